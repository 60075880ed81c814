// The cm commands of vornapiapp on a simulated board: standard output, the
// tool log between the library's initialisation and the status line (field
// lines with their lengths, headings on standard output only), the exit
// status, and no PIN or password in either log.
#include <regex>

#include "cm_fixture.h"

using namespace cmtest;

namespace {

// Runs the cm commands through the application and compares what each prints, logs and returns. A
// test lists its commands as CliCase rows; runCli removes the tool log, runs one row and has opLog
// cut that run's lines out of the new log. Rows of a table share one simulated board and run in
// order, so a setting made by one row is what a later row reads back. Failing commands call the
// application directly, because their output is matched by pattern.
class CmCli : public CmTest {};

// The tool-log lines of the operation: after the initialisation's success
// line, up to the "StatusCode" line.
std::vector<std::string> opLog()
{
    std::vector<std::string> all = normaliseLines(lines(readFile(kAppLog)));
    auto begin = std::find(all.begin(), all.end(), "eapiModemMgmt() eApiLibInitialize return success");
    auto end = std::find_if(all.begin(), all.end(), [](const std::string &l) {
        // Only the start of the line is compared, since the code that follows depends on the
        // outcome.
        return l.rfind("eapiModemMgmt() StatusCode:", 0) == 0;
    });
    // Also catches a status line that stands before the initialisation line, which would give a
    // reversed range. The placeholder line makes the comparison fail with a readable message,
    // where an empty list could pass for an operation that logged nothing.
    if (begin == all.end() || end == all.end() || end < begin)
        return {"(no operation in the tool log)"};
    // Leaves out both marker lines; if they are adjacent the result is empty.
    return std::vector<std::string>(begin + 1, end);
}

struct CliCase {
    // The words after cm; at least one is needed, as runCli reads the first for its label.
    std::vector<std::string> words;
    std::string out;
    std::vector<std::string> log;
    // Rows that leave it out expect success.
    int status = 0;
};

void runCli(const std::vector<CliCase> &cases)
{
    for (const CliCase &c : cases) {
        SCOPED_TRACE(c.words[0] + (c.words.size() > 1 ? " " + c.words[1] : ""));
        // opLog takes the first markers it finds, so lines of an earlier run would be mistaken for
        // those of the current one.
        removeFile(kAppLog);
        std::vector<std::string> words = {"cm"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        RunResult r = app(words);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(opLog(), c.log);
    }
}

TEST_F(CmCli, StatusFieldsWithTheirLengthsInTheLog)
{
    // In the log each field is followed by its length, which counts the terminating zero: "yes"
    // gives 4, "wwan0" gives 6, and the two DNS addresses with the space between them, 27
    // characters, give 28.
    runCli({{{"getstatus", "0"},
             "Connected:yes\nInterface:wwan0\nApn:internet\nRoaming:no\n"
             "IPv4_Address:192.0.2.10\nIPv4_Gateway:192.0.2.1\nIPv4_Mtu:1500\n"
             "IPv4_Dns:198.51.100.53 198.51.100.54\nIPv6_Address:2001:db8:0::17\n"
             "IPv6_Gateway:2001:db8:0::1\nIPv6_Mtu:1500\nIPv6_Dns:2001:db8::53\n",
             {"eapiModemMgmt() getstatus, index:0", "Connected:yes", "4", "Interface:wwan0", "6",
              "Apn:internet", "9", "Roaming:no", "3", "IPv4_Address:192.0.2.10", "11",
              "IPv4_Gateway:192.0.2.1", "10", "IPv4_Mtu:1500", "5",
              "IPv4_Dns:198.51.100.53 198.51.100.54", "28", "IPv6_Address:2001:db8:0::17", "15",
              "IPv6_Gateway:2001:db8:0::1", "14", "IPv6_Mtu:1500", "5", "IPv6_Dns:2001:db8::53", "13"}}});
}

TEST_F(CmCli, ReportsOfOneModem)
{
    // The readings come first because the later rows power the modem off and change its SIM,
    // flight mode and carrier. Index 0x0 is logged as 0, so hexadecimal is accepted. Only the
    // carrier and cell texts are logged with lengths; the numbers and the ICCID are not.
    runCli({
        {{"getattachedstatus", "0x0"},
         "RegistrationState:671756\nRadioInterface:675855\nFlightModeState:0\n",
         {"eapiModemMgmt() getattachedstatus, index:0", "RegistrationState:671756",
          "RadioInterface:675855", "FlightModeState:0"}},
        {{"checkcarrier", "0"},
         "Mcc:001\nMnc:01\nOperatorName:Vornsim Mobile\n",
         {"eapiModemMgmt() checkcarrier, index:0", "Mcc:001", "4", "Mnc:01", "3",
          "OperatorName:Vornsim Mobile", "15"}},
        {{"geticcid", "0"},
         "89001012012341234400\n",
         {"eapiModemMgmt() geticcid, index:0", "89001012012341234400"}},
        {{"getsignalstrength", "0"}, "75\n", {"eapiModemMgmt() getsignalstrength, index:0", "75"}},
        {{"getcelllocationinfo", "0"},
         "OperatorCode:00101\nOperatorName:Vornsim Mobile\nLocationAreaCode:2B1C\n"
         "TrackingAreaCode:3D2E\nCellId:01A2B3C4\n",
         {"eapiModemMgmt() getcelllocationinfo, index:0", "OperatorCode:00101", "6",
          "OperatorName:Vornsim Mobile", "15", "LocationAreaCode:2B1C", "5", "TrackingAreaCode:3D2E",
          "5", "CellId:01A2B3C4", "9"}},
        {{"poweroff", "0"}, "PASS\n", {"eapiModemMgmt() poweroff, index:0", "PASS"}},
        {{"switchsim", "0", "1"}, "PASS\n", {"eapiModemMgmt() switchsim, index:0, slotid:1", "PASS"}},
        {{"setflightmode", "0", "1"}, "PASS\n",
         {"eapiModemMgmt() setflightmode, index:0, flightMode:1", "PASS"}},
        {{"switchcarrier", "0", "310", "260"}, "PASS\n",
         {"eapiModemMgmt() switchcarrier, index:0, mcc:310, mnc:260", "PASS"}},
    });
    // PASS is only the tool's word; the board's own state confirms that the carrier and flight
    // mode were really changed.
    EXPECT_EQ(simGet("cell.modem.0.mcc"), "310");
    EXPECT_EQ(simGet("cell.modem.0.flight"), "on");
}

TEST_F(CmCli, AdvancedSignalHeadingsOnStandardOutputOnly)
{
    // Each heading is a label filled to four characters, such as "GSM=", followed by these 47
    // signs, 51 characters in all.
    const std::string bar(47, '=');
    // All four sections are printed even though only LTE has values here; the others show flag
    // 0x00 and zeros. Without headings the log repeats lines such as "Valid Flag: 0x00", so only
    // their order tells the sections apart.
    runCli({{{"getadvancedsignalinfo", "0"},
             "Evdo" + bar + "\nValid Flag: 0x00\nRSSI: 0.000000\nECIO: 0.000000\nSINR: 0.000000\n"
             "IO: 0.000000\nGSM=" + bar + "\nValid Flag: 0x00\nRSSI: 0.000000\nUMTS" + bar +
                 "\nValid Flag: 0x00\nRSSI: 0.000000\nRSCP: 0.000000\nECIO: 0.000000\nLTE=" + bar +
                 "\nValid Flag: 0x0f\nRSSI: -65.000000\nRSRQ: -9.500000\nRSRP: -95.500000\n"
                 "SNR: 13.000000\n",
             {"eapiModemMgmt() getadvancedsignalinfo, index:0", "Valid Flag: 0x00", "RSSI: 0.000000",
              "ECIO: 0.000000", "SINR: 0.000000", "IO: 0.000000", "Valid Flag: 0x00", "RSSI: 0.000000",
              "Valid Flag: 0x00", "RSSI: 0.000000", "RSCP: 0.000000", "ECIO: 0.000000",
              "Valid Flag: 0x0f", "RSSI: -65.000000", "RSRQ: -9.500000", "RSRP: -95.500000",
              "SNR: 13.000000"}}});
}

TEST_F(CmCli, ModemList)
{
    const std::string modem0 =
        "{\"index\":0,\"FirmwareRevision\":\"VW4.02.07 2024-03-12 10:21:33\",\"ModemName\":\"VW-LTE4 "
        "Cat-4\",\"Manufacturer\":\"Vornel Wireless\",\"Path\":\"/org/vornel/cell/Modem/0\"}";
    // getmodeminfo logs the count before the modem's line but prints only the modem's line.
    runCli({{{"getmodeminfo"}, modem0 + "\n", {"eapiModemMgmt() getmodeminfo", "Number of Modems: 1", modem0}},
            {{"getnumberofmodems"}, "Number of Modems: 1\n",
             {"eapiModemMgmt() getnumberofmodems", "Number of Modems: 1"}}});
    ASSERT_TRUE(simSet("cell.modems", "0"));
    // Having no modem is printed as an error, yet the exit status expected is still 0.
    runCli({{{"getmodeminfo"}, "ERROR, Number of Modems: 0\n",
             {"eapiModemMgmt() getmodeminfo", "ERROR, Number of Modems: 0"}}});
}

TEST_F(CmCli, ProfileCommandsKeepThePasswordOffTheLogs)
{
    // Distinctive values, so that finding one in a log can only mean that it was written there.
    const std::string password = "Pw-Sentinel-31337", pin = "24681357";
    ASSERT_TRUE(simSet("cell.modem.0.sim0.pin", pin));
    // The SIM is locked first so that unlockpin has something to do; the lock is read back after
    // the run.
    ASSERT_TRUE(simSet("cell.modem.0.sim0.locked", "1"));
    // Spaces, a semicolon, $(x) and a leading dash must come back from getprofile unchanged,
    // neither run by a shell nor taken as an option. The password is printed but logged only as
    // its length, 17 characters plus the terminating zero. IP type 1 shows as IPv4 disabled and
    // IPv6 automatic.
    runCli({
        {{"setapn", "my apn; $(x)"}, "PASS\n", {"eapiModemMgmt() setapn, apn:my apn; $(x)", "PASS"}},
        {{"setuser", "-u"}, "PASS\n", {"eapiModemMgmt() setuser, user:-u", "PASS"}},
        {{"setpassword", password}, "PASS\n", {"eapiModemMgmt() setpassword", "PASS"}},
        {{"unlockpin", "0", pin}, "PASS\n", {"eapiModemMgmt() unlockpin, index:0", "PASS"}},
        {{"setiptype", "1"}, "PASS\n", {"eapiModemMgmt() setiptype, iptype:1", "PASS"}},
        {{"getprofile"},
         "Apn:my apn; $(x)\nUserName:-u\nPassword:" + password + "\nIPv4Method:disabled\nIPv6Method:automatic\n",
         {"eapiModemMgmt() getprofile", "Apn:my apn; $(x)", "13", "UserName:-u", "3", "18",
          "IPv4Method:disabled", "9", "IPv6Method:automatic", "10"}},
    });
    EXPECT_EQ(simGet("cell.modem.0.sim0.locked"), "0");
    // runCli removed the tool log before each row, so at this point it covers only getprofile, the
    // command that prints the password.
    for (const char *log : {kAppLog, kLibLog}) {
        SCOPED_TRACE(log);
        std::string text = readFile(log);
        EXPECT_EQ(text.find(password), std::string::npos);
        EXPECT_EQ(text.find(pin), std::string::npos);
    }
    // The tool log of every run so far is kept: unlock and set again.
    app({"cm", "unlockpin", "0", pin});
    // Called directly, not through runCli, so the log of the unlock is not removed and one read
    // covers both secrets.
    app({"cm", "setpassword", password});
    EXPECT_EQ(readFile(kAppLog).find(pin), std::string::npos);
    EXPECT_EQ(readFile(kAppLog).find(password), std::string::npos);
    EXPECT_EQ(readFile(kLibLog).find(password), std::string::npos);
}

TEST_F(CmCli, FailoverCommands)
{
    // Each setting is followed by the query that reads it back, so the rows cannot be reordered.
    // The lengths here leave out the terminating zero: wwan0 gives 5 and eth0 gives 4. 30 is the
    // number of rows offered and 2 the number filled. An emptied group is a success that reports 0
    // interfaces.
    runCli({
        {{"setfailovergroup", "wwan0", "eth0"}, "PASS\n",
         {"setfailovergroup() cntRow:2,cntColumn:256", "setfailovergroup() pInterface[0]:wwan0",
          "setfailovergroup() pInterface[1]:eth0", "eapiModemMgmt() setfailovergroup, cntRow:2", "PASS"}},
        {{"getfailovergroup"}, "pInterface[0]:wwan0\npInterface[1]:eth0\n",
         {"eapiModemMgmt() getfailovergroup, cntRow:30, cntColumn:256", "inCntRow:2",
          "pInterface[0]:wwan0", "strlen:5", "pInterface[1]:eth0", "strlen:4", "cntRow:30"}},
        {{"cleanfailovergroup"}, "PASS\n", {"eapiModemMgmt() cleanfailovergroup", "PASS"}},
        {{"getfailovergroup"}, "NumberOfInterfaces:0\n",
         {"eapiModemMgmt() getfailovergroup, cntRow:30, cntColumn:256", "NumberOfInterfaces:0",
          "cntRow:30"}},
        {{"setfailover", "1"}, "PASS\n", {"eapiModemMgmt() setfailover, enable:1", "PASS"}},
        {{"getfailoverstatus"}, "1\n", {"eapiModemMgmt() getfailoverstatus", "1"}},
        {{"setkeepalive", "1"}, "PASS\n", {"eapiModemMgmt() setkeepalive, enable:1", "PASS"}},
        {{"getkeepalivestatus"}, "1\n", {"eapiModemMgmt() getkeepalivestatus", "1"}},
        {{"resetprofile"}, "PASS\n", {"eapiModemMgmt() resetprofile", "PASS"}},
    });
}

TEST_F(CmCli, FailuresPrintTheStatusName)
{
    // Makes the modem tool fail for power-on only, so the command is well formed and the error
    // comes from running it.
    ASSERT_TRUE(simSet("cell.fault.power_on", "exit=1"));
    RunResult r = app({"cm", "poweron", "0"});
    EXPECT_EQ(r.status, 255);
    EXPECT_TRUE(std::regex_search(r.out, std::regex(std::string("^") + kPrefixRe +
                                                    "VORN_API_STATUS_ERROR\n\n$")))
        << r.out;
    EXPECT_EQ(opLog(), (std::vector<std::string>{"eapiModemMgmt() poweron, index:0", "VORN_API_STATUS_ERROR"}));

    // No fault is needed: 3 is outside the accepted IP types and is refused as an argument.
    r = app({"cm", "setiptype", "3"});
    EXPECT_EQ(r.status, 255);
    EXPECT_NE(r.out.find("VORN_API_STATUS_INVALID_PARAMETER"), std::string::npos);

    // The index is missing. The number in the message is the argument count with the program's
    // name included: program, cm, getstatus, so 3.
    r = app({"cm", "getstatus"});
    EXPECT_EQ(r.status, 255);
    EXPECT_TRUE(std::regex_search(r.out, std::regex("ERROR on argc with getstatus:3\n\n$"))) << r.out;

    // An unknown command is reported by name, even though an index follows it.
    r = app({"cm", "status", "0"});
    EXPECT_EQ(r.status, 255);
    EXPECT_TRUE(std::regex_search(r.out, std::regex("ERROR on argv with cm:status\n\n$"))) << r.out;
}

}  // namespace
