// Modem tool commands and the safety of every tool run: caller texts reach
// the tool as single arguments, secrets never reach the log, odd outputs
// never overrun a buffer, missing or broken tools give a status, and every
// child is reaped with no descriptor left open.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>

#include "cm_fixture.h"

using namespace cmtest;

namespace {

class Commands : public CmTest {};

TEST_F(Commands, PowerOnTracesEveryLayer)
{
    // The power goes off first, so that reading "on" afterwards shows that the command had an
    // effect.
    ASSERT_TRUE(simSet("cell.modem.0.power", "off"));
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemPowerOn(0); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simGet("cell.modem.0.power"), "on");
    // Seven lines are the least possible: four on the way in, at least one line of tool output,
    // then the return trace and the report. The last two are addressed from the end because the
    // amount of tool output may vary.
    ASSERT_GE(log.size(), 7u);
    EXPECT_EQ(log[0], "vornConnMgrModemPowerOn() Index:0 ");
    EXPECT_EQ(log[1], "eApiModemMgmtPowerOnEmul() ");
    EXPECT_EQ(log[2], "vornMMTPowerOn() Index:0 ");
    EXPECT_EQ(log[3], "vornMMTPowerOn() execute:vorn_cellctl power_on 0 ");
    // Walks only the output lines between the four entry lines and the two closing ones; with
    // seven lines that is index 4 alone. Adding 2 on the left avoids subtracting from an unsigned
    // size.
    for (size_t i = 4; i + 2 < log.size(); ++i)
        EXPECT_EQ(log[i].rfind("vornMMTPowerOn() log:", 0), 0u) << log[i];
    EXPECT_EQ(log[log.size() - 2], "eApiModemMgmtPowerOnEmul() ret:0x00 ");
    EXPECT_EQ(log.back(), emulReport('L', "EApiModemMgmtPowerOnEmul", "SUCCESS"));
}

TEST_F(Commands, EachCommandRunsItsToolCommand)
{
    // The cases share one board and run in this order, and several rely on the state left by the
    // case before: start follows stop, restart follows power off, flight off follows flight on,
    // ipv4v6 follows ipv6 and reset follows user. In another order an expected value could already
    // be there, and the case would pass without its command doing anything.
    struct {
        const char *name;
        std::function<uint32_t()> call;
        const char *execute;  // the execute trace line
        const char *key, *value;  // board state afterwards
    } const cases[] = {
        {"stop", [] { return VornConnMgrModemStopNetwork(0); },
         "vornMMTStopNetwork() execute:vorn_cellctl stop 0 ", "cell.modem.0.connected", "no"},
        {"start", [] { return VornConnMgrModemStartNetwork(0); },
         "vornMMTStartNetwork() execute:vorn_cellctl start 0 ", "cell.modem.0.connected", "yes"},
        {"power off", [] { return VornConnMgrModemPowerOff(0); },
         "vornMMTPowerOff() execute:vorn_cellctl power_off 0 ", "cell.modem.0.power", "off"},
        {"restart", [] { return VornConnMgrModemRestart(0); },
         "vornMMTRestart() execute:vorn_cellctl power_cycle 0 ", "cell.modem.0.power", "on"},
        {"flight on", [] { return VornConnMgrModemSetFlightMode(0, VORN_CMM_FLIGHT_MODE_ON); },
         "vornMMTSetFlightMode() execute:vorn_cellctl set_flight_mode on 0 ", "cell.modem.0.flight", "on"},
        {"flight off", [] { return VornConnMgrModemSetFlightMode(0, VORN_CMM_FLIGHT_MODE_OFF); },
         "vornMMTSetFlightMode() execute:vorn_cellctl set_flight_mode off 0 ", "cell.modem.0.flight", "off"},
        {"sim 1", [] { return VornConnMgrModemSwitchSIM(0, 1); },
         "vornMMTSwitchSIM() execute:vorn_cellctl switch_sim 0 1 ", "cell.modem.0.sim", "1"},
        {"ipv6", [] { return VornConnMgrModemSetIPType(1); },
         "vornMMTSetIPType() execute:vorn_cellctl set_ip_type ipv6 ", "cell.profile.ipv4", "disabled"},
        {"ipv4v6", [] { return VornConnMgrModemSetIPType(2); },
         "vornMMTSetIPType() execute:vorn_cellctl set_ip_type ipv4v6 ", "cell.profile.ipv4", "automatic"},
        {"user", [] { return VornConnMgrModemSetUser("me"); },
         "vornMMTSetUser() execute:vorn_cellctl set_user me ", "cell.profile.user", "me"},
        {"reset", [] { return VornConnMgrModemResetProfile(); },
         "vornMMTResetProfile() execute:vorn_cellctl reset_profile ", "cell.profile.user", ""},
        {"carrier", [] {
             // The lengths count the three digits without the terminator. The two texts reach the
             // tool joined as 310260, while the board check looks at the network part, 260, alone.
             // The buffers are locals of the lambda and live until the call has returned.
             char mcc[] = "310", mnc[] = "260";
             uint32_t l1 = 3, l2 = 3;
             ConnMgrModemCarrierMcc_t m{mcc, &l1};
             ConnMgrModemCarrierMnc_t n{mnc, &l2};
             return VornConnMgrModemSwitchCarrier(0, &m, &n);
         },
         "vornMMTSwitchCarrier() execute:vorn_cellctl switch_carrier 310260 0 ", "cell.modem.0.mnc", "260"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t status = 0;
        auto log = session([&] { status = c.call(); });
        EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
        // contains() compares whole lines, so the blank at the end of each expected execute line
        // is part of the check.
        EXPECT_TRUE(contains(log, c.execute));
        EXPECT_EQ(simGet(c.key), c.value);
    }
}

TEST_F(Commands, CallerTextReachesTheToolAsOneArgument)
{
    // Each text holds something that a shell or an option parser would act on: separators, quotes,
    // command substitution, leading dashes, pipes and redirections, or a wildcard. The profile
    // must hold the same characters afterwards.
    const std::string texts[] = {"my apn; rm -rf /tmp/x", "it's \"quoted\"", "$(touch /tmp/pwned)",
                                 "`id`", "-leading-dash", "--help", "a|b&c>d<e", "*"};
    for (const std::string &t : texts) {
        SCOPED_TRACE(t);
        uint32_t status = 0;
        auto log = session([&] { status = VornConnMgrModemSetAPN(t.c_str()); });
        EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
        EXPECT_EQ(simGet("cell.profile.apn"), t);
        // The two layers end their trace differently: this one stops right after the text, the
        // next one adds a blank. Both are matched as whole lines.
        EXPECT_TRUE(contains(log, "eApiModemMgmtSetAPNEmul() pApn:" + t));
        EXPECT_TRUE(contains(log, "vornMMTSetAPN() pApn:" + t + " "));
        // session() has closed the library by now, so this call must be refused. It also must not
        // store anything: the check at the end of the test expects the user to be still empty.
        EXPECT_EQ(VornConnMgrModemSetUser(t.c_str()), EAPI_STATUS_NOT_INITIALIZED);
    }
    // This file would exist only if the $(touch ...) text had been expanded by a shell on its way
    // to the tool.
    EXPECT_FALSE(exists("/tmp/pwned"));
    // A line break is the tool's to refuse: it gets the text whole and fails.
    uint32_t status = 0;
    session([&] { status = VornConnMgrModemSetUser("two\nlines"); });
    EXPECT_EQ(status, EAPI_STATUS_ERROR);
    EXPECT_EQ(simGet("cell.profile.user"), "");
}

TEST_F(Commands, PinAndPasswordNeverReachTheLog)
{
    const std::string pin = "98761234";  // sentinel values
    const std::string password = "pw-Sentinel-4711";
    // The PIN is stored for SIM 1 and that SIM is then selected, so the unlock calls below are
    // checked against this value.
    ASSERT_TRUE(simSet("cell.modem.0.sim1.pin", pin));
    ASSERT_TRUE(simSet("cell.modem.0.sim", "1"));
    uint32_t unlock = 0, wrong = 0, setpw = 0, getpw = 0;
    ProfileRecord profile;
    auto log = session([&] {
        // The wrong PIN is tried before the echo is set up. The echoed line holds the right PIN,
        // which this call is not given, so an echo at this point would put into the log a text
        // that the call has no means to recognise.
        wrong = VornConnMgrModemUnlockSIMByPIN(0, "0000");
        // A tool that echoes what it was given.
        ASSERT_TRUE(simSet("cell.fault.unlock_pin", "line=got " + pin + " for " + pin));
        ASSERT_TRUE(simSet("cell.fault.set_password", "line=password " + password));
        unlock = VornConnMgrModemUnlockSIMByPIN(0, pin.c_str());
        setpw = VornConnMgrModemSetPassword(password.c_str());
        // Reading the profile back shows that the password was stored unmasked and reaches the
        // caller, while the log search below still must not find it.
        getpw = VornConnMgrModemGetProfile(&profile.rec);
    });
    EXPECT_EQ(wrong, EAPI_STATUS_ERROR);
    EXPECT_EQ(unlock, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simGet("cell.modem.0.sim1.locked"), "0");
    EXPECT_EQ(setpw, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(getpw, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(profile.password.text(), password);
    // Both echoes of the eight-character PIN are replaced, each by eight stars, and the text
    // around them stays.
    EXPECT_TRUE(contains(log, "vornMMTUnlockPIN() log:got ******** for ******** "));
    // The entry traces of these two calls carry the function name alone, unlike the one of the APN
    // call, which shows its text.
    EXPECT_TRUE(contains(log, "eApiModemMgmtUnlockPINEmul() "));
    EXPECT_TRUE(contains(log, "eApiModemMgmtSetPasswordEmul() "));
    // The search covers the log file itself, not just the lines that session() returned.
    const std::string whole = readFile(kLibLog);
    EXPECT_EQ(whole.find(pin), std::string::npos);
    EXPECT_EQ(whole.find(password), std::string::npos);
    // An execute trace shows the arguments of the tool, as the user command does with "me". For
    // these two commands the line must therefore be absent altogether.
    EXPECT_EQ(whole.find("execute:vorn_cellctl unlock_pin"), std::string::npos);
    EXPECT_EQ(whole.find("execute:vorn_cellctl set_password"), std::string::npos);
}

TEST_F(Commands, EchoedSecretIsMaskedWhereverTheLogCutsTheLine)
{
    // The log takes output in pieces of 255 characters: an echo across a cut,
    // and a password longer than a piece, are masked all the same (found by
    // fuzzing).
    const std::string pin = "98761234";
    // 300 characters, more than one log piece can hold. The two halves use different letters, so
    // the checks at the end can tell a leak from either half.
    const std::string password = std::string(150, 'P') + std::string(150, 'w');
    ASSERT_TRUE(simSet("cell.modem.0.sim1.pin", pin));
    ASSERT_TRUE(simSet("cell.modem.0.sim", "1"));
    // 251 letters and the eight-character PIN make 259 characters. The first piece of 255 thus
    // ends after four PIN characters and the second starts with the other four, so neither piece
    // holds the whole PIN.
    ASSERT_TRUE(simSet("cell.fault.unlock_pin", "line=" + std::string(251, 'a') + pin));
    ASSERT_TRUE(simSet("cell.fault.set_password", "line=password " + password));
    uint32_t unlock = 0, setpw = 0;
    auto log = session([&] {
        unlock = VornConnMgrModemUnlockSIMByPIN(0, pin.c_str());
        setpw = VornConnMgrModemSetPassword(password.c_str());
    });
    EXPECT_EQ(unlock, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(setpw, EAPI_STATUS_SUCCESS);
    EXPECT_TRUE(contains(log, "vornMMTUnlockPIN() log:" + std::string(251, 'a') + "**** "));
    EXPECT_TRUE(contains(log, "vornMMTUnlockPIN() log:**** "));
    // The word and its blank take 9 of the 255 characters, which leaves 246 password characters in
    // the first piece and 300 - 246 = 54 in the second.
    EXPECT_TRUE(contains(log, "vornMMTSetPassword() log:password " + std::string(246, '*') + " "));
    EXPECT_TRUE(contains(log, "vornMMTSetPassword() log:" + std::string(54, '*') + " "));
    const std::string whole = readFile(kLibLog);
    // Searching for the whole password would prove nothing here, as the cut splits it anyway. A
    // run of four letters also finds a part that was left unmasked.
    EXPECT_EQ(whole.find("PPPP"), std::string::npos);
    EXPECT_EQ(whole.find("wwww"), std::string::npos);
}

TEST_F(Commands, OutputReadInPiecesOf255Characters)
{
    // 300 characters are split into 255 and 45, while 254 characters fit into a single piece.
    ASSERT_TRUE(simSet("cell.fault.power_on", "long=300;long=254;nonl"));
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemPowerOn(0); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    std::vector<std::string> pieces;
    // The prefix is 21 characters long, so substr(21) leaves the output text with the blank that
    // ends each trace line. That is why the expected pieces end in a blank.
    for (const auto &l : log)
        if (l.rfind("vornMMTPowerOn() log:", 0) == 0)
            pieces.push_back(l.substr(21));
    // Three pieces come from the two long lines; the fourth or a later one is the last line of the
    // tool. A last piece of only a blank would mean that its text was lost.
    ASSERT_GE(pieces.size(), 4u);
    EXPECT_EQ(pieces[0], std::string(255, 'x') + " ");
    EXPECT_EQ(pieces[1], std::string(45, 'x') + " ");
    EXPECT_EQ(pieces[2], std::string(254, 'x') + " ");
    EXPECT_NE(pieces.back(), " ");  // the last line, without its line feed, is whole
}

TEST_F(Commands, OddOutputsNeverOverrun)
{
    // Megabytes on one line, NUL bytes, no output at all.
    ASSERT_TRUE(simSet("cell.fault.status", "long=3000000"));
    ASSERT_TRUE(simSet("cell.fault.iccid", "nul"));
    ASSERT_TRUE(simSet("cell.fault.check_carrier", "empty"));
    ASSERT_TRUE(simSet("cell.fault.power_off", "long=2000000;nonl"));
    StatusRecord s;
    char iccid[64];
    uint32_t iccidLen = sizeof iccid;
    CarrierRecord carrier;
    uint32_t st1 = 0, st2 = 0, st3 = 0, st4 = 0;
    session([&] {
        st1 = VornConnMgrModemGetStatus(0, &s.rec);
        st2 = VornConnMgrModemGetICCID(0, iccid, &iccidLen);
        st3 = VornConnMgrModemCheckCarrier(0, &carrier.rec);
        st4 = VornConnMgrModemPowerOff(0);
    });
    // The huge line does not push out the real answer: the APN is still found and copied.
    EXPECT_EQ(st1, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(s.apn.text(), "internet");
    EXPECT_EQ(st2, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(std::string(iccid), "89001012012341234400");  // the value ends at the NUL
    // The length goes in as the size of the buffer and comes back as 20 digits plus the
    // terminator.
    EXPECT_EQ(iccidLen, 21u);
    EXPECT_EQ(st3, EAPI_STATUS_SUCCESS);
    // With no output there is nothing to copy. The call still succeeds, and the length keeps the
    // capacity of 64 that the record started with.
    EXPECT_EQ(carrier.mcc.len, 64u);
    EXPECT_EQ(st4, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simGet("cell.modem.0.power"), "off");
}

TEST_F(Commands, ExitStatusAndSignalDecide)
{
    // The text that the tool prints has no say: "fine" with exit status 2 is an error, and "ERROR:
    // something bad" from a tool that ends normally is a success.
    struct {
        const char *knob;
        uint32_t status;
    } const cases[] = {{"exit=1", EAPI_STATUS_ERROR},
                       {"exit=2;line=fine", EAPI_STATUS_ERROR},
                       {"signal=9", EAPI_STATUS_ERROR},
                       {"signal=15;empty", EAPI_STATUS_ERROR},
                       {"line=ERROR: something bad", EAPI_STATUS_SUCCESS},
                       {"empty", EAPI_STATUS_SUCCESS}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.knob);
        ASSERT_TRUE(simSet("cell.fault.start", c.knob));
        uint32_t status = 0;
        auto log = session([&] { status = VornConnMgrModemStartNetwork(0); });
        EXPECT_EQ(status, c.status);
        // The status serves as a condition here and in the next test, which works because success
        // is zero and the tables hold no failure other than ERROR.
        EXPECT_EQ(log.back(), emulReport(c.status ? 'E' : 'L', "EApiModemMgmtStartNetworkEmul",
                                         c.status ? "ERROR" : "SUCCESS"));
    }
}

TEST_F(Commands, ModemCountFailsWithTheTool)
{
    ASSERT_TRUE(simSet("cell.modems", "2"));
    // The count is the number of output lines that hold "Index", in this case of letters. Two
    // modems give 2; the extra lines "Index: 9" and "xIndexx" raise it to 4, while "index lower
    // case" adds nothing. A failing tool changes the status but not the count: with exit=1 the
    // value is still 2.
    struct {
        const char *knob;
        uint32_t status, count;
    } const cases[] = {{"", EAPI_STATUS_SUCCESS, 2},
                       {"exit=1", EAPI_STATUS_ERROR, 2},
                       {"signal=9", EAPI_STATUS_ERROR, 2},
                       {"empty", EAPI_STATUS_SUCCESS, 0},
                       {"empty;exit=3", EAPI_STATUS_ERROR, 0},
                       {"nonl;tail=Index: 9;line=xIndexx", EAPI_STATUS_SUCCESS, 4},
                       {"line=index lower case", EAPI_STATUS_SUCCESS, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.knob);
        ASSERT_TRUE(simSet("cell.fault.get_modems", c.knob));
        uint32_t value = 77, status = 0;
        auto log = session([&] { status = VornConnMgrModemGetNumberofModems(&value); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(value, c.count);
        const std::string n = std::to_string(c.count);
        // The complete log is compared, so a failing tool may change the return code and the
        // report but may not add or drop a line.
        EXPECT_EQ(log, (std::vector<std::string>{
                           "vornConnMgrModemGetNumberofModems() ", "eApiModemMgmtGetNumberofModemsEmul() ",
                           "vornMMTGetNumberofModems() ", "vornMMTGetNumberofModems() log:" + n + " ",
                           "eApiModemMgmtGetNumberofModemsEmul() ret:0x" +
                               std::string(c.status ? "fffff0ff" : "00") + ", *pValue:" + n,
                           emulReport(c.status ? 'E' : 'L', "EApiModemMgmtGetNumberofModemsEmul",
                                      c.status ? "ERROR" : "SUCCESS")}));
    }
}

TEST_F(Commands, AbsentToolRunsNothing)
{
    removeFile("/sbin/vorn_cellctl");
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemPowerOn(2); });
    EXPECT_EQ(status, EAPI_STATUS_UNSUPPORTED);
    // The command is traced before the missing tool is noticed, hence an execute line with no
    // output line after it.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "vornConnMgrModemPowerOn() Index:2 ", "eApiModemMgmtPowerOnEmul() ",
                       "vornMMTPowerOn() Index:2 ", "vornMMTPowerOn() execute:vorn_cellctl power_on 2 ",
                       "eApiModemMgmtPowerOnEmul() ret:0xfffffcff ",
                       emulReport('E', "EApiModemMgmtPowerOnEmul", "UNSUPPORTED")}));

    uint32_t value = 77;
    session([&] { status = VornConnMgrModemGetNumberofModems(&value); });
    EXPECT_EQ(status, EAPI_STATUS_UNSUPPORTED);
    // The out value keeps its 77: with the tool absent, nothing is written to it. A tool that is
    // present but cannot start gives 0 instead, as the next test shows.
    EXPECT_EQ(value, 77u);

    ConnMgrModemAdvSignalInfo_t info;
    // Filling the record with ones makes the check below meaningful: the valid flags can be zero
    // only if the call cleared them although it failed.
    std::memset(&info, 0xFF, sizeof info);
    session([&] { status = VornConnMgrModemGetAdvancedSignalInfo(0, &info); });
    EXPECT_EQ(status, EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(info.Evdo.validFlag | info.Gsm.validFlag | info.Umts.validFlag | info.Lte.validFlag, 0u);

    // The keep-alive switch needs the modem tool too.
    session([&] { status = VornConnMgrModemSetKeepAlive(1); });
    EXPECT_EQ(status, EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(simGet("cell.keepalive"), "off");
}

TEST_F(Commands, ToolThatCannotStartGivesError)
{
    // Present for the presence check, but not executable.
    ASSERT_EQ(chmod("/sbin/vorn_cellctl", 0644), 0);
    uint32_t status = 0, value = 77;
    StatusRecord s;
    auto log = session([&] {
        status = VornConnMgrModemStopNetwork(0);
        EXPECT_EQ(VornConnMgrModemGetStatus(0, &s.rec), EAPI_STATUS_ERROR);
        EXPECT_EQ(VornConnMgrModemGetNumberofModems(&value), EAPI_STATUS_ERROR);
    });
    EXPECT_EQ(status, EAPI_STATUS_ERROR);
    // Unlike with an absent tool, the presence check passes here and the count is written, as 0.
    EXPECT_EQ(value, 0u);
    // Whether the parent learns the reason for a failed start depends on the platform's spawn. The
    // log lines are checked only where it does; the status must be ERROR either way.
    if (spawnReportsExecFailure()) {
        EXPECT_TRUE(anyHolds(log, "vornMMTStopNetwork() ERROR cannot run vorn_cellctl, errno:"));
        EXPECT_TRUE(anyHolds(log, "vornMMTGetStatus() ERROR cannot run vorn_cellctl, errno:"));
    }
    // The length still equals the capacity, so the failed status call has not filled this field.
    EXPECT_EQ(s.connected.len, 64u);
}

// The result includes the two dot entries and the descriptor that opendir itself holds. These are
// the same in each count, so only the difference between two results has a meaning.
int openDescriptors()
{
    int n = 0;
    if (DIR *d = opendir("/proc/self/fd")) {
        while (readdir(d) != nullptr)
            ++n;
        closedir(d);
    }
    return n;
}

TEST_F(Commands, EveryChildReapedAndNoDescriptorLeft)
{
    // The long outputs leave the tool with more to write when a call gives up early, which is when
    // a child or a pipe end is most easily left behind.
    ASSERT_TRUE(simSet("cell.fault.keepalive", "word=unknown;long=100000"));
    ASSERT_TRUE(simSet("cell.fault.status", "long=100000;long=100000"));
    ASSERT_TRUE(simSet("linkswap.fault.show_group", "long=5000"));
    // The library is opened here and not through session(), so that the log stays open and both
    // descriptor counts are taken in the same state.
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    auto series = [] {
        // Fields of two bytes are too small for the status texts, so the call ends with MORE_DATA
        // before it has used all of the output.
        StatusRecord small(2);
        uint32_t v = 0;
        char row[600];
        char *rows[] = {row};
        uint32_t nrows = 1;
        EXPECT_EQ(VornConnMgrModemGetStatus(0, &small.rec), EAPI_STATUS_MORE_DATA);  // stops early
        EXPECT_EQ(VornConnMgrModemGetKeepAliveStatus(&v), EAPI_STATUS_UNSUPPORTED);  // stops early
        EXPECT_EQ(VornConnMgrModemGetNumberofModems(&v), EAPI_STATUS_SUCCESS);
        EXPECT_EQ(VornConnMgrGetFailoverGroup(rows, &nrows, sizeof row), EAPI_STATUS_SUCCESS);
        EXPECT_EQ(VornConnMgrSetFailover(1), EAPI_STATUS_SUCCESS);
        EXPECT_EQ(VornConnMgrModemPowerOn(0), EAPI_STATUS_SUCCESS);
    };
    series();  // the log is open from here on
    int before = openDescriptors();
    for (int i = 0; i < 5; ++i)
        series();
    EXPECT_EQ(openDescriptors(), before);
    // waitpid gives -1 with ECHILD only when the process has no children at all. A child still
    // running would give 0, and one that ended without being reaped would give its process id.
    // errno is cleared first so that an old value cannot pass the check.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
    ASSERT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
}

}  // namespace
