// Modem reports of the real library on a simulated board: the label tables,
// the text out-field contract with its exact MORE_DATA order, the word and
// number rules, and the modem list against the count.
#include "cm_fixture.h"

using namespace cmtest;

namespace {

// Adds nothing to CmTest; it gives these tests a group name of their own. A test sets simulator
// knobs with simSet() where it needs special tool output, runs the library call inside session(),
// which returns the log as lines, and then checks the status, the caller's fields and the log
// against each other. Fields are filled beforehand with marker values, so that "left alone" and
// "written" can be told apart.
class Reports : public CmTest {};

TEST_F(Reports, StatusFillsTwelveFieldsAndTracesEachLineAsRead)
{
    StatusRecord s;
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemGetStatus(0, &s.rec); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(s.connected.text(), "yes");
    // A length counts the terminator: "yes" has 3 characters, so 4 comes back. The same rule gives
    // 15 for the 14 characters of the IPv6 address below.
    EXPECT_EQ(s.connected.len, 4u);
    EXPECT_EQ(s.interface.text(), "wwan0");
    EXPECT_EQ(s.apn.text(), "internet");
    EXPECT_EQ(s.roaming.text(), "no");
    EXPECT_EQ(s.v4[0].text(), "192.0.2.10");
    EXPECT_EQ(s.v4[1].text(), "192.0.2.1");
    EXPECT_EQ(s.v4[2].text(), "1500");
    EXPECT_EQ(s.v4[3].text(), "198.51.100.53 198.51.100.54");
    EXPECT_EQ(s.v6[0].text(), "2001:db8:0::17");
    EXPECT_EQ(s.v6[0].len, 15u);
    EXPECT_EQ(s.v6[3].text(), "2001:db8::53");

    // The fixed indexes 0 to 5 are read next, so a shorter log has to end the test here.
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ(log[0], "vornConnMgrModemGetStatus() Index:0 ");
    EXPECT_EQ(log[1], "eApiModemMgmtGetStatusEmul() ");
    EXPECT_EQ(log[2], "vornMMTGetStatus() Index:0 ");
    EXPECT_EQ(log[3], "vornMMTGetStatus() execute:vorn_cellctl status 0 ");
    // Each output line traced with its own line feed.
    EXPECT_EQ(log[4], "vornMMTGetStatus() log:Connected: yes");
    // The trace adds a blank and a line feed after the text. As the text still carries its own
    // line feed, that blank ends up alone on the following log line, and the entry before it has
    // none at its end.
    EXPECT_EQ(log[5], " ");
    EXPECT_EQ(log[log.size() - 2], "eApiModemMgmtGetStatusEmul() ret:0x00 ");
    EXPECT_EQ(log.back(), emulReport('L', "EApiModemMgmtGetStatusEmul", "SUCCESS"));
}

TEST_F(Reports, TooSmallFieldStopsTheReportWithTheSizeNeeded)
{
    StatusRecord s;
    // Three usable characters plus the terminator, too few for "internet". The field replaces the
    // roomy one of StatusRecord, so the report has to stop in the middle.
    Field apn(4, '#');
    s.rec.pApn = apn.p();
    s.rec.pApnLen = &apn.len;
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemGetStatus(0, &s.rec); });
    EXPECT_EQ(status, EAPI_STATUS_MORE_DATA);
    // 8 characters of "internet" plus the terminator. A caller can allocate this size and call
    // again, as the second half does.
    EXPECT_EQ(apn.len, 9u);
    EXPECT_EQ(apn.text(), "###");  // untouched
    // Fields are stored line by line while the output is read, so those printed before the Apn
    // line are already filled when MORE_DATA is returned. After such a status the record is partly
    // new and partly old.
    EXPECT_EQ(s.connected.text(), "yes");
    EXPECT_EQ(s.interface.text(), "wwan0");
    EXPECT_EQ(s.roaming.len, 64u);  // printed after the Apn line: not read
    EXPECT_EQ(s.roaming.text(), std::string(63, '#'));
    // Reading stops at the line that does not fit; a Roaming trace would show that later lines
    // were still consumed.
    EXPECT_FALSE(anyHolds(log, "log:Roaming"));
    EXPECT_EQ(log.back(), emulReport('E', "EApiModemMgmtGetStatusEmul", "MORE_DATA"));

    // A capacity exactly the value's length plus 1 is enough.
    Field fit(9);
    s.rec.pApn = fit.p();
    s.rec.pApnLen = &fit.len;
    session([&] { status = VornConnMgrModemGetStatus(0, &s.rec); });
    EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(fit.text(), "internet");
}

TEST_F(Reports, ValuesKeepColonsAndTheLastLineWithoutLineFeed)
{
    // Three faults in one knob, separated by semicolons: extra text holding colons in the values,
    // no line feed after the last line, and additional output. The value has to be split off at
    // the label, not at the last colon, and the final line must not be lost or shortened for want
    // of a line feed.
    ASSERT_TRUE(simSet("cell.fault.check_carrier", "colons;nonl;extra"));
    CarrierRecord c;
    uint32_t status = 0;
    session([&] { status = VornConnMgrModemCheckCarrier(0, &c.rec); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    const std::string note = " (note: at 12:30:45, see: a:b c)";
    EXPECT_EQ(c.mcc.text(), "001" + note);
    EXPECT_EQ(c.mnc.text(), "01" + note);
    EXPECT_EQ(c.name.text(), "Vornsim Mobile" + note);
    // The length follows the whole value including the note, again with one byte for the
    // terminator.
    EXPECT_EQ(c.name.len, c.name.text().size() + 1);
}

TEST_F(Reports, RepeatedLabelStoredEachTimeAndUnlabelledLinesPassedOver)
{
    // Labels match exactly, with case and the colon right after the name: "apn:" and "Apnx:" store
    // nothing. The two tail lines do match, so the field goes from its normal value to "second"
    // and then to the empty string.
    ASSERT_TRUE(simSet("cell.fault.get_profile",
                       "line=apn: lower;line=Apnx: no blank;tail=Apn: second;tail=Apn: "));
    ProfileRecord p;
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemGetProfile(&p.rec); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(p.apn.text(), "");  // the last "Apn: " line wins, an empty value
    // An empty value is still stored, as a lone terminator, so the length is 1 and not 0.
    EXPECT_EQ(p.apn.len, 1u);
    EXPECT_EQ(p.ipv4.text(), "automatic");
    // A line that matches no label is still traced; being passed over concerns only the fields.
    EXPECT_TRUE(contains(log, "vornMMTGetProfile() log:apn: lower"));
}

TEST_F(Reports, RepeatedLabelIsMeasuredAgainstTheCallersCapacity)
{
    // A second, longer value of the same label fits the caller's 64 bytes:
    // stored, although the first value was shorter (found by fuzzing).
    ASSERT_TRUE(simSet("cell.fault.get_profile", "tail=Apn: a.much.longer.access.point.name"));
    // The length variable is both input and output. After the first Apn line it holds 9 for
    // "internet", so a check of the second line against it would refuse a value of 32 bytes. The
    // capacity has to be remembered from before the first store.
    ProfileRecord p;
    uint32_t status = 0;
    session([&] { status = VornConnMgrModemGetProfile(&p.rec); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(p.apn.text(), "a.much.longer.access.point.name");
    EXPECT_EQ(p.apn.len, 32u);

    // Beyond the caller's capacity it is still MORE_DATA with the size needed.
    ASSERT_TRUE(simSet("cell.fault.get_profile", "tail=Apn: " + std::string(70, 'a')));
    // A fresh record, because the length in p has been lowered to 32 by the call above and would
    // be taken as the capacity.
    ProfileRecord q;
    session([&] { status = VornConnMgrModemGetProfile(&q.rec); });
    EXPECT_EQ(status, EAPI_STATUS_MORE_DATA);
    EXPECT_EQ(q.apn.len, 71u);
    EXPECT_EQ(q.apn.text(), "internet");  // the first value stays
}

TEST_F(Reports, PasswordLineFillsTheFieldButNeverTheLog)
{
    ASSERT_TRUE(simSet("cell.profile.password", "S3cr3t-Sentinel"));
    ProfileRecord p;
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemGetProfile(&p.rec); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(p.password.text(), "S3cr3t-Sentinel");
    EXPECT_EQ(p.password.len, 16u);
    EXPECT_FALSE(anyHolds(log, "S3cr3t"));
    // The label is absent as well: the whole line is kept out of the log, not just its value
    // masked.
    EXPECT_FALSE(anyHolds(log, "Password"));
    // Shows that the neighbouring lines are traced in this same session; without it the two checks
    // above would also pass on an empty log.
    EXPECT_TRUE(anyHolds(log, "log:User: "));
}

TEST_F(Reports, IdentityBytesTracedUpToTheCapacity)
{
    // Exactly full with its terminator, so each of the 4 bytes has a known value in the trace and
    // a read beyond them would show up as a further pBuffer line.
    char buf[4] = {'a', 'b', 'c', '\0'};
    uint32_t len = 4;
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemGetICCID(0, buf, &len); });
    EXPECT_EQ(status, EAPI_STATUS_MORE_DATA);
    // The length now says 21 although the buffer has 4 bytes. The trace must therefore be bounded
    // by the capacity given at the call; a loop up to the new length would read 17 bytes past the
    // array.
    EXPECT_EQ(len, 21u);
    EXPECT_STREQ(buf, "abc");
    std::vector<std::string> bytes;
    for (const auto &l : log)
        if (l.rfind("pBuffer[", 0) == 0)
            bytes.push_back(l);
    EXPECT_EQ(bytes, (std::vector<std::string>{"pBuffer[0]:0x61", "pBuffer[1]:0x62",
                                               "pBuffer[2]:0x63", "pBuffer[3]:0x00"}));
    EXPECT_TRUE(contains(log, "eApiModemMgmtGetICCIDEmul() *pBufLen:4"));

    char imsi[32];
    // The length was overwritten with 21 by the previous call and has to be set to the new
    // buffer's size.
    len = sizeof imsi;
    log = session([&] { status = VornConnMgrModemGetIMSI(0, imsi, &len); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(len, 16u);
    EXPECT_EQ(std::strlen(imsi), 15u);
    // Here the bound is the other one: 15 digits and the terminator make 16 traced bytes, although
    // the buffer has 32. The bytes after the terminator are uninitialised and stay out of the log.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string &l) { return l.rfind("pBuffer[", 0) == 0; }),
              16);
    EXPECT_TRUE(contains(log, "pBuffer[15]:0x00"));
}

TEST_F(Reports, SignalStrengthJoinsTheDigitRuns)
{
    struct {
        const char *word;
        // Digits are collected and everything else is skipped, which also drops a sign: "-51 dBm"
        // gives 51, and "75% (2)" gives 75 followed by 2, so 752. A word without digits gives 0
        // with success, which a caller cannot tell from a real 0.
        uint32_t value;
    } const cases[] = {{"75", 75}, {"-51 dBm", 51}, {"75% (2)", 752}, {"none", 0}, {"", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        ASSERT_TRUE(simSet("cell.fault.signal", std::string("word=") + c.word));
        // 1234 matches no row, so the expected zeros must have been written by the call.
        uint32_t value = 1234, status = 0;
        auto log = session([&] { status = VornConnMgrModemGetSignalStrength(0, &value); });
        EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
        EXPECT_EQ(value, c.value);
        EXPECT_TRUE(contains(log, "eApiModemMgmtGetSignalStrengthEmul() ret:0x00, *pValue:" +
                                      std::to_string(c.value) + " "));
    }
    // Without the line the caller's value stays.
    ASSERT_TRUE(simSet("cell.fault.signal", "missing"));
    uint32_t value = 1234, status = 0;
    session([&] { status = VornConnMgrModemGetSignalStrength(0, &value); });
    EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(value, 1234u);
}

TEST_F(Reports, MeasurementsSetTheirBitsAfterTheFlagsAreCleared)
{
    ASSERT_TRUE(simSet("cell.modem.0.sig.lte_snr", ""));
    // Appends a Gsm line with text after the number; the number in front is taken and the rest
    // ignored.
    ASSERT_TRUE(simSet("cell.fault.signal_adv", "tail=Gsm rssi: -71 dBm extra"));
    ConnMgrModemAdvSignalInfo_t info;
    std::memset(&info, 0, sizeof info);
    // Bits that no measurement here sets. If the library only added its bits to the old flags, Gsm
    // would end as 0xF1 instead of 1.
    info.Evdo.validFlag = info.Gsm.validFlag = info.Umts.validFlag = info.Lte.validFlag = 0xF0;
    // A marker that has to be replaced by -9.5, while the Evdo marker below has to survive. A flag
    // decides whether a value is current, since a value without its bit may be left from an
    // earlier call.
    info.Lte.rsrq = 42.0f;
    info.Evdo.rssi = 7.0f;
    uint32_t status = 0;
    session([&] { status = VornConnMgrModemGetAdvancedSignalInfo(0, &info); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(info.Evdo.validFlag, 0u);
    EXPECT_EQ(info.Evdo.rssi, 7.0f);  // "--": kept
    EXPECT_EQ(info.Gsm.validFlag, 1u);
    EXPECT_EQ(info.Gsm.rssi, -71.0f);
    EXPECT_EQ(info.Umts.validFlag, 0u);
    EXPECT_EQ(info.Lte.validFlag, 1u | 2u | 4u | 8u);
    EXPECT_EQ(info.Lte.rssi, -65.0f);
    EXPECT_EQ(info.Lte.rsrq, -9.5f);
    EXPECT_EQ(info.Lte.rsrp, -95.5f);
    EXPECT_EQ(info.Lte.snr, 0.0f);  // empty value: 0 with its bit

    // No measurement at all: every flag cleared.
    ASSERT_TRUE(simSet("cell.fault.signal_adv", "missing"));
    // Dirtied again so that the zeros can only come from this second call, which has no line to
    // set a bit from.
    info.Gsm.validFlag = info.Lte.validFlag = 0xFF;
    session([&] { status = VornConnMgrModemGetAdvancedSignalInfo(0, &info); });
    EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(info.Gsm.validFlag | info.Lte.validFlag, 0u);
}

TEST_F(Reports, AttachWordsIgnoreCaseAndUnknownWordsAreNoFailure)
{
    // Whole words are compared without regard to case, so a trailing blank is enough to miss:
    // "registered " becomes UNKNOWN. The fields differ on a miss: registration and radio are set
    // to their UNKNOWN value, while the flight mode keeps what the caller had, here 77.
    struct {
        const char *registration, *radio, *flight;
        uint32_t reg, rad, fl;
    } const cases[] = {
        {"Registered", "LTE", "OFF", CMMODEM_STATE_REGISTERED, CMMODEM_ACCESS_TECHNOLOGY_LTE, 0},
        {"searching", "hspa_plus", "on", CMMODEM_STATE_SEARCHING,
         CMMODEM_ACCESS_TECHNOLOGY_HSPA_PLUS, 1},
        {"failed", "gsm_compact", "maybe", CMMODEM_STATE_FAILED,
         CMMODEM_ACCESS_TECHNOLOGY_GSM_COMPACT, 77},
        {"registered ", "nr5g", "off ", CMMODEM_STATE_UNKNOWN, CMMODEM_ACCESS_TECHNOLOGY_UNKNOWN,
         77},
        {"initializing", "5gnr", "On", CMMODEM_STATE_INITIALIZING, CMMODEM_ACCESS_TECHNOLOGY_5GNR,
         1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.registration);
        ASSERT_TRUE(simSet("cell.modem.0.registration", c.registration));
        ASSERT_TRUE(simSet("cell.modem.0.radio", c.radio));
        // The simulator's own flight line is removed and one with the wanted word appended, so
        // there is just one such line to read.
        ASSERT_TRUE(simSet("cell.fault.attach_status",
                           std::string("drop=Flight;tail=Flight mode: ") + c.flight));
        ConnMgrModemAttachedStatus_t st;
        // Start values that no row expects, so registration and radio must be written in each
        // case, and a remaining 77 means the flight mode was not.
        st.RegistrationState = CMMODEM_STATE_CONNECTED;
        st.RadioInterface = CMMODEM_ACCESS_TECHNOLOGY_ANY;
        st.FlightModeState = static_cast<VORN_CMM_FLIGHT_MODE_STATE>(77);
        uint32_t status = 0;
        session([&] { status = VornConnMgrModemGetAttachedStatus(0, &st); });
        ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
        EXPECT_EQ(static_cast<uint32_t>(st.RegistrationState), c.reg);
        EXPECT_EQ(static_cast<uint32_t>(st.RadioInterface), c.rad);
        EXPECT_EQ(static_cast<uint32_t>(st.FlightModeState), c.fl);
    }
}

TEST_F(Reports, KeepAliveWords)
{
    // Unlike the attach words, these are matched by case and only at the start: "online" counts as
    // on, "On" is UNSUPPORTED and leaves the caller's 5. No line at all is a success that also
    // leaves 5. With exit=1 the word has been stored before the exit status turns the result into
    // ERROR, so the value is 1.
    struct {
        const char *knob;
        uint32_t status, value;
    } const cases[] = {
        {"", EAPI_STATUS_SUCCESS, 0},
        {"word=on", EAPI_STATUS_SUCCESS, 1},
        {"word=online", EAPI_STATUS_SUCCESS, 1},
        {"word=off", EAPI_STATUS_SUCCESS, 0},
        {"word=On", EAPI_STATUS_UNSUPPORTED, 5},
        {"word=disabled", EAPI_STATUS_UNSUPPORTED, 5},
        {"missing", EAPI_STATUS_SUCCESS, 5},
        {"word=on;exit=1", EAPI_STATUS_ERROR, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.knob);
        ASSERT_TRUE(simSet("cell.fault.keepalive", c.knob));
        uint32_t value = 5, status = 0;
        auto log = session([&] { status = VornConnMgrModemGetKeepAliveStatus(&value); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(value, c.value);
        EXPECT_TRUE(contains(log, "vornMMTGetKeepAliveStatus() execute:vorn_cellctl keepalive status "));
    }
}

TEST_F(Reports, CellLocationPassesNoIndex)
{
    CellRecord c;
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemGetCellLocationInfo(3, &c.rec); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_TRUE(contains(log, "vornMMTGetCellLocationInfo() Index:3 "));
    // The index 3 appears in the trace above but not in the command, so the report does not depend
    // on which modem the caller names.
    EXPECT_TRUE(contains(log, "vornMMTGetCellLocationInfo() execute:vorn_cellctl location_info "));
    EXPECT_EQ(c.code.text(), "00101");
    EXPECT_EQ(c.name.text(), "Vornsim Mobile");
    EXPECT_EQ(c.lac.text(), "2B1C");
    EXPECT_EQ(c.tac.text(), "3D2E");
    EXPECT_EQ(c.cell.text(), "01A2B3C4");
}

TEST_F(Reports, FailingToolKeepsTheValuesReadSoFar)
{
    // The tool prints its report and then exits with 3. The exit status is known only after the
    // output has been read, so the fields are filled by then and are not taken back.
    ASSERT_TRUE(simSet("cell.fault.status", "exit=3"));
    StatusRecord s;
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrModemGetStatus(0, &s.rec); });
    EXPECT_EQ(status, EAPI_STATUS_ERROR);
    EXPECT_EQ(s.connected.text(), "yes");
    EXPECT_EQ(log.back(), emulReport('E', "EApiModemMgmtGetStatusEmul", "ERROR"));
    EXPECT_TRUE(contains(log, "eApiModemMgmtGetStatusEmul() ret:0xfffff0ff "));
}

TEST_F(Reports, ModemListAgainstTheCount)
{
    ASSERT_TRUE(simSet("cell.modems", "2"));
    // A modem's Index is a single character, so of "12" only the '1' reaches the list, as checked
    // below.
    ASSERT_TRUE(simSet("cell.modem.1.index", "12"));
    uint32_t n = 0, status = 0;
    session([&] { status = VornConnMgrModemGetNumberofModems(&n); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(n, 2u);

    ConnMgrModemInfo_t list[3];
    // Fills the elements with a marker so that an untouched one can be recognised by its 'z'.
    std::memset(list, 'z', sizeof list);
    uint32_t cnt = 1;
    auto log = session([&] { status = VornConnMgrModemGetModemInfo(list, &cnt); });
    EXPECT_EQ(status, EAPI_STATUS_MORE_DATA);
    // The count works like a text length: capacity going in, number needed coming out. With too
    // little room no element is filled, not even the first, which would have fitted.
    EXPECT_EQ(cnt, 2u);
    EXPECT_EQ(list[0].Index, 'z');
    EXPECT_TRUE(contains(log, "vornMMTGetModemInfo() ERROR need more data, with ARRAY_SIZE(ModemMap): 2 "));

    cnt = 3;
    log = session([&] { status = VornConnMgrModemGetModemInfo(list, &cnt); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(cnt, 2u);
    EXPECT_EQ(list[0].Index, '0');
    EXPECT_EQ(list[1].Index, '1');
    EXPECT_STREQ(list[0].Path, "/org/vornel/cell/Modem/0");
    EXPECT_STREQ(list[1].Manufacturer, "Vornel Wireless");
    EXPECT_STREQ(list[1].ModemName, "VW-LTE4 Cat-4");
    EXPECT_STREQ(list[1].FirmwareRevision, "VW4.02.07 2024-03-12 10:21:33");
    // One element of room is left over and is not cleared, so a caller must stop at the returned
    // count.
    EXPECT_EQ(list[2].Index, 'z');
    EXPECT_TRUE(contains(log, "vornMMTGetModemInfo() Success with *pModemCnt: 2 "));

    // A line that holds Index elsewhere counts, but opens no element.
    ASSERT_TRUE(simSet("cell.fault.get_modems", "line=Old Index list"));
    std::memset(list, 'z', sizeof list);
    cnt = 3;
    session([&] { status = VornConnMgrModemGetModemInfo(list, &cnt); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    // The count comes from the lines holding the word, the elements from lines that begin a modem.
    // The stray line makes them differ: 3 counted, 2 filled, and the third element keeps its old
    // bytes.
    EXPECT_EQ(cnt, 3u);
    EXPECT_EQ(list[1].Index, '1');
    EXPECT_EQ(list[2].Index, 'z');
}

TEST_F(Reports, ModemFieldsCutTo255Bytes)
{
    ASSERT_TRUE(simSet("cell.modem.0.path", std::string(300, 'p')));
    ASSERT_TRUE(simSet("cell.modem.0.index", ""));
    ConnMgrModemInfo_t list[1];
    // No zero byte is left in the element, so the comparison of Path below holds only if the
    // library writes the terminator itself after the 255th character.
    std::memset(list, 'z', sizeof list);
    uint32_t cnt = 1, status = 0;
    session([&] { status = VornConnMgrModemGetModemInfo(list, &cnt); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    // An empty index stores a zero character rather than leaving the marker.
    EXPECT_EQ(list[0].Index, '\0');
    EXPECT_EQ(std::string(list[0].Path), std::string(255, 'p'));
}

TEST_F(Reports, NoModemOrNoToolEmptiesTheList)
{
    ASSERT_TRUE(simSet("cell.modems", "0"));
    ConnMgrModemInfo_t list[1];
    uint32_t cnt = 1, status = 0;
    auto log = session([&] { status = VornConnMgrModemGetModemInfo(list, &cnt); });
    EXPECT_EQ(status, EAPI_STATUS_UNSUPPORTED);
    // The count is set to 0 along with the failure, so a loop over it does nothing. The list
    // itself is uninitialised here and is not looked at.
    EXPECT_EQ(cnt, 0u);
    EXPECT_TRUE(contains(log, "vornMMTGetModemInfo() ERROR unsupport, with ARRAY_SIZE(ModemMap): 0 "));
}

}  // namespace
