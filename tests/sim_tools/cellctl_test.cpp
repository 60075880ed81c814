// vorn_cellctl: commands, value lines and the state they keep.
#include "tool_fixture.h"

namespace vornsim::test {
namespace {

using Kv = std::vector<std::pair<std::string, std::string>>;

// One report to check: the state keys to set, the arguments to run, and the exact standard output
// expected. The name becomes part of the test's name, so it must be unique and hold only
// characters GoogleTest accepts there.
struct ReportCase {
    const char* name;
    std::vector<std::string> args;
    Kv state;
    std::string out;
};

// Test listings show the case's name, not its bytes.
[[maybe_unused]] void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// Joins the tool fixture with the table, so each row runs as a test of its own with its own
// fixture object and state.
class CellctlReports : public CellToolTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(CellctlReports, PrintsTheLabelledLinesOfTheState)
{
    // Keys a row leaves out keep their defaults. AttachStatusWords sets no flight mode, for
    // example, yet expects "Flight mode: off".
    for (const auto& [k, v] : GetParam().state)
        state.set(k, v);
    ToolRun r = cellctl(GetParam().args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, GetParam().out);
}

// The output is compared as a whole, so labels, line order and line ends all count. TwoModems
// shows the blank line between modems and an index, 12, that differs from the 1 in the state keys.
// StatusIpv6Disabled shows that labels stay when their values are empty, and SignalAdvanced that a
// missing reading and an empty one print differently.
const ReportCase kReports[] = {
    {"TwoModems",
     {"get_modems"},
     {{"cell.modems", "2"},
      {"cell.modem.0.path", "/p/0"}, {"cell.modem.0.manufacturer", "Maker A"},
      {"cell.modem.0.name", "M1"}, {"cell.modem.0.version", "1.0 2024-01-02 03:04:05"},
      {"cell.modem.1.index", "12"}, {"cell.modem.1.path", "/p/1"},
      {"cell.modem.1.manufacturer", "Maker B"}, {"cell.modem.1.name", "M2"},
      {"cell.modem.1.version", "v2"}},
     "Index: 0\nPath: /p/0\nManufacturer: Maker A\nName: M1\nVersion: 1.0 2024-01-02 03:04:05\n"
     "\nIndex: 12\nPath: /p/1\nManufacturer: Maker B\nName: M2\nVersion: v2\n"},
    {"NoModem", {"get_modems"}, {{"cell.modems", "0"}}, ""},
    {"AttachStatusWords",
     {"attach_status", "0"},
     {{"cell.modem.0.registration", "Registered"}, {"cell.modem.0.radio", "hspa_plus"}},
     "Registration state: Registered\nFlight mode: off\nRadio interface: hspa_plus\n"},
    {"StatusConnected",
     {"status", "0"},
     {{"cell.profile.apn", "web.example"}, {"cell.modem.0.interface", "wwan7"},
      {"cell.modem.0.roaming", "yes"}, {"cell.modem.0.ipv4.address", "192.0.2.5"},
      {"cell.modem.0.ipv4.gateway", "192.0.2.1"}, {"cell.modem.0.ipv4.mtu", "1430"},
      {"cell.modem.0.ipv4.dns", "192.0.2.53"}, {"cell.modem.0.ipv6.address", "2001:db8::1"},
      {"cell.modem.0.ipv6.gateway", "fe80::1"}, {"cell.modem.0.ipv6.mtu", "1280"},
      {"cell.modem.0.ipv6.dns", "2001:db8::53 2001:db8::54"}},
     "Connected: yes\nInterface: wwan7\nApn: web.example\nRoaming: yes\n"
     "IPv4 address: 192.0.2.5\nIPv4 gateway: 192.0.2.1\nIPv4 mtu: 1430\nIPv4 dns: 192.0.2.53\n"
     "IPv6 address: 2001:db8::1\nIPv6 gateway: fe80::1\nIPv6 mtu: 1280\n"
     "IPv6 dns: 2001:db8::53 2001:db8::54\n"},
    {"StatusIpv6Disabled",
     {"status", "0"},
     {{"cell.profile.ipv6", "disabled"}, {"cell.modem.0.ipv4.address", "a"},
      {"cell.modem.0.ipv4.gateway", "b"}, {"cell.modem.0.ipv4.mtu", "c"}, {"cell.modem.0.ipv4.dns", "d"},
      {"cell.profile.apn", "x"}, {"cell.modem.0.interface", "i"}, {"cell.modem.0.roaming", "no"}},
     "Connected: yes\nInterface: i\nApn: x\nRoaming: no\nIPv4 address: a\nIPv4 gateway: b\n"
     "IPv4 mtu: c\nIPv4 dns: d\nIPv6 address: \nIPv6 gateway: \nIPv6 mtu: \nIPv6 dns: \n"},
    {"Carrier",
     {"check_carrier", "0"},
     {{"cell.modem.0.mcc", "262"}, {"cell.modem.0.mnc", "01"}, {"cell.modem.0.operator", "Net: One"}},
     "MCC: 262\nMNC: 01\nOperator name: Net: One\n"},
    {"IccidOfActiveSlot",
     {"iccid", "0"},
     {{"cell.modem.0.sim0.iccid", "89490200001234567890"}},
     "Iccid: 89490200001234567890\n"},
    {"Imsi", {"imsi", "0"}, {{"cell.modem.0.sim0.imsi", "262011234567890"}}, "Imsi: 262011234567890\n"},
    {"Signal", {"signal", "0"}, {{"cell.modem.0.signal", "42"}}, "Signal strength: 42%\n"},
    {"SignalAdvanced",
     {"signal_adv", "0"},
     {{"cell.modem.0.sig.evdo_rssi", "--"}, {"cell.modem.0.sig.evdo_ecio", "--"},
      {"cell.modem.0.sig.evdo_sinr", "--"}, {"cell.modem.0.sig.evdo_io", "--"},
      {"cell.modem.0.sig.gsm_rssi", "-70 dBm"}, {"cell.modem.0.sig.umts_rssi", "--"},
      {"cell.modem.0.sig.umts_rscp", "--"}, {"cell.modem.0.sig.umts_ecio", "--"},
      {"cell.modem.0.sig.lte_rssi", "-65 dBm"}, {"cell.modem.0.sig.lte_rsrq", "--"},
      {"cell.modem.0.sig.lte_rsrp", "-95.5 dBm"}, {"cell.modem.0.sig.lte_snr", ""}},
     "Evdo rssi: --\nEvdo ecio: --\nEvdo sinr: --\nEvdo io: --\nGsm rssi: -70 dBm\n"
     "Umts rssi: --\nUmts rscp: --\nUmts ecio: --\nLte rssi: -65 dBm\nLte rsrq: --\n"
     "Lte rsrp: -95.5 dBm\nLte snr: \n"},
    {"Profile",
     {"get_profile"},
     {{"cell.profile.apn", "apn"}, {"cell.profile.user", "u"}, {"cell.profile.password", "p w"},
      {"cell.profile.ipv4", "automatic"}, {"cell.profile.ipv6", "disabled"}},
     "Apn: apn\nUser: u\nPassword: p w\nIpv4: automatic\nIpv6: disabled\n"},
    {"Location",
     {"location_info"},
     {{"cell.location.operator_code", "26201"}, {"cell.location.operator_name", "Net"},
      {"cell.location.lac", "1"}, {"cell.location.tac", "2"}, {"cell.location.cell_id", "3"}},
     "Operator code: 26201\nOperator name: Net\nLocation area code: 1\nTracking area code: 2\nCell id: 3\n"},
    {"Keepalive", {"keepalive", "status"}, {{"cell.keepalive", "on"}}, "Keepalive status: on\n"},
};

// Names each test after its row instead of its position, so adding a row in the middle doesn't
// rename the others.
INSTANTIATE_TEST_SUITE_P(Cellctl, CellctlReports, ::testing::ValuesIn(kReports),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing is set beforehand, so this pins the defaults that other tests here build on. Five lines
// mean exactly one modem, since a second would add a blank line and five more.
TEST_F(CellToolTest, DefaultBoardAnswersEveryReport)
{
    // Out of the box one registered, connected modem with a complete profile.
    EXPECT_EQ(lines(cellctl({"get_modems"}).out).size(), 5u);
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: connected");
    EXPECT_EQ(lines(cellctl({"status", "0"}).out)[0], "Connected: yes");
    // The label is 7 characters long and the card number 20, so the line must have 27.
    EXPECT_EQ(lines(cellctl({"iccid", "0"}).out)[0].size(), std::string("Iccid: ").size() + 20);
    EXPECT_EQ(cellctl({"keepalive", "status"}).out, "Keepalive status: off\n");
    // The twelve lines are four for evdo, one for gsm, three for umts and four for lte, all
    // present even on the default board.
    EXPECT_EQ(lines(cellctl({"signal_adv", "0"}).out).size(), 12u);
}

// Two commands must have the same visible effect on every report, so both run through the same
// checks.
TEST_F(CellToolTest, PowerAndFlightModeTakeTheRadioDown)
{
    for (const auto& down : {std::vector<std::string>{"power_off", "0"},
                             std::vector<std::string>{"set_flight_mode", "on", "0"}}) {
        // Each round starts from the defaults. Otherwise the second command would find the radio
        // already down and prove nothing.
        state = MemoryStateStore();
        ASSERT_EQ(cellctl(down).status, 0);
        EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: disabled");
        auto st = lines(cellctl({"status", "0"}).out);
        EXPECT_EQ(st[0], "Connected: no");
        EXPECT_EQ(st[4], "IPv4 address: ");
        EXPECT_EQ(cellctl({"signal", "0"}).out, "Signal strength: 0%\n");
        // Comparing the last four characters checks the end of the label and the value at once,
        // whatever the label is.
        for (const auto& l : lines(cellctl({"signal_adv", "0"}).out))
            EXPECT_EQ(l.substr(l.size() - 4), ": --") << l;
        EXPECT_EQ(cellctl({"start", "0"}).status, 1) << "no connection without radio";
    }
    // This goes on from the state the loop left behind, so set_flight_mode must stay the last
    // entry of the list. With power_off last, the modem would still be without power here.
    ASSERT_EQ(cellctl({"set_flight_mode", "off", "0"}).status, 0);
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[1], "Flight mode: off");
    // Leaving flight mode brings the connection back by itself, unlike the power cycle in the next
    // test, which ends at "registered".
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: connected");
}

// Keeps registration and connection apart: stop ends the connection but the modem stays
// registered, and start connects it again.
TEST_F(CellToolTest, StartStopAndPowerCycleChangeTheConnection)
{
    ASSERT_EQ(cellctl({"stop", "0"}).status, 0);
    EXPECT_EQ(lines(cellctl({"status", "0"}).out)[0], "Connected: no");
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: registered");
    ASSERT_EQ(cellctl({"start", "0"}).status, 0);
    EXPECT_EQ(lines(cellctl({"status", "0"}).out)[0], "Connected: yes");
    ToolRun cycle = cellctl({"power_cycle", "0"});
    ASSERT_EQ(cycle.status, 0);
    EXPECT_EQ(lines(cycle.out).size(), 2u) << "one command, off and on";
    // The modem was connected before the cycle and is only registered after it, so a caller has to
    // run start again. Separate power_off and power_on commands end the same way.
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: registered");
    ASSERT_EQ(cellctl({"power_off", "0"}).status, 0);
    ASSERT_EQ(cellctl({"power_on", "0"}).status, 0);
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: registered");
}

// Each SIM slot has its own card number, PIN and lock, and the reports follow the active slot.
// Note the argument order: switch_sim takes the modem first, while unlock_pin takes the modem
// last.
TEST_F(CellToolTest, SimSlotsAndPin)
{
    // Only slot 1 is locked, so the state turns to "locked" through the switch alone.
    setAll({{"cell.modem.0.sim1.iccid", "111"}, {"cell.modem.0.sim1.pin", "4321"},
            {"cell.modem.0.sim1.locked", "1"}});
    ASSERT_EQ(cellctl({"switch_sim", "0", "1"}).status, 0);
    EXPECT_EQ(cellctl({"iccid", "0"}).out, "Iccid: 111\n");
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: locked");

    ToolRun wrong = cellctl({"unlock_pin", "9999", "0"});
    EXPECT_EQ(wrong.status, 1);
    // Both streams are searched, because an error message could repeat the argument just as well
    // as normal output. The right PIN below gets the same check.
    EXPECT_EQ((wrong.out + wrong.err).find("9999"), std::string::npos) << "a PIN is never printed";
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: locked");

    ToolRun right = cellctl({"unlock_pin", "4321", "0"});
    // A right PIN takes the modem to "registered", not "connected", as after a power cycle.
    EXPECT_EQ(right.status, 0);
    EXPECT_EQ((right.out + right.err).find("4321"), std::string::npos);
    EXPECT_EQ(lines(cellctl({"attach_status", "0"}).out)[0], "Registration state: registered");
    ASSERT_EQ(cellctl({"switch_sim", "0", "0"}).status, 0);
    // The active slot is kept in the board state under the modem's own key, so later commands find
    // it there.
    EXPECT_EQ(state.get("cell.modem.0.sim"), "0");
}

TEST_F(CellToolTest, ProfileCommands)
{
    ASSERT_EQ(cellctl({"set_apn", "my apn"}).status, 0);
    ASSERT_EQ(cellctl({"set_user", "bob"}).status, 0);
    ToolRun pw = cellctl({"set_password", "s3cret"});
    ASSERT_EQ(pw.status, 0);
    // Setting the password must not echo it. The get_profile report below does print it, as one of
    // its value lines.
    EXPECT_EQ((pw.out + pw.err).find("s3cret"), std::string::npos);
    // One type sets both protocol lines: ipv6 turns IPv4 off and IPv6 to automatic, ipv4 does the
    // reverse, and ipv4v6 makes both automatic.
    ASSERT_EQ(cellctl({"set_ip_type", "ipv6"}).status, 0);
    EXPECT_EQ(cellctl({"get_profile"}).out,
              "Apn: my apn\nUser: bob\nPassword: s3cret\nIpv4: disabled\nIpv6: automatic\n");
    ASSERT_EQ(cellctl({"set_ip_type", "ipv4"}).status, 0);
    EXPECT_EQ(lines(cellctl({"get_profile"}).out)[3], "Ipv4: automatic");
    EXPECT_EQ(lines(cellctl({"get_profile"}).out)[4], "Ipv6: disabled");
    // IPv4 is automatic from the step before, so only the IPv6 line has to change here.
    ASSERT_EQ(cellctl({"set_ip_type", "ipv4v6"}).status, 0);
    EXPECT_EQ(lines(cellctl({"get_profile"}).out)[4], "Ipv6: automatic");

    ASSERT_EQ(cellctl({"reset_profile"}).status, 0);
    // An untouched store supplies the expected defaults, so this check still holds when a default
    // value changes.
    MemoryStateStore fresh;
    EXPECT_EQ(cellctl({"get_profile"}).out, cellctlRun({"get_profile"}, fresh).out);
    // An empty value is a value too.
    ASSERT_EQ(cellctl({"set_apn", ""}).status, 0);
    EXPECT_EQ(lines(cellctl({"get_profile"}).out)[0], "Apn: ");
}

// The first three digits are the MCC and the remaining two or three the MNC: 310260 gives 310 and
// 260, and 26201 gives 262 and 01. The leading zero must survive, so the MNC can't be kept as a
// plain number.
TEST_F(CellToolTest, SwitchCarrierTakesMccAndMncAsOneWord)
{
    ASSERT_EQ(cellctl({"switch_carrier", "310260", "0"}).status, 0);
    auto c = lines(cellctl({"check_carrier", "0"}).out);
    EXPECT_EQ(c[0], "MCC: 310");
    EXPECT_EQ(c[1], "MNC: 260");
    ASSERT_EQ(cellctl({"switch_carrier", "26201", "0"}).status, 0);
    EXPECT_EQ(lines(cellctl({"check_carrier", "0"}).out)[1], "MNC: 01");
}

// The index a modem shows and its position in the state keys may differ. Here the modem at
// position 1 shows 12, so 12 finds it and 1 finds nothing.
TEST_F(CellToolTest, ModemsAreAddressedByTheirShownIndex)
{
    setAll({{"cell.modems", "2"}, {"cell.modem.1.index", "12"}, {"cell.modem.1.sim0.imsi", "999"}});
    EXPECT_EQ(cellctl({"imsi", "12"}).out, "Imsi: 999\n");
    EXPECT_EQ(cellctl({"imsi", "1"}).status, 1);
    ASSERT_EQ(cellctl({"stop", "12"}).status, 0);
    // The command takes the shown index, but the change is stored under the position. Modem 0 must
    // not even gain a key.
    EXPECT_EQ(state.get("cell.modem.1.connected"), "no");
    EXPECT_FALSE(state.has("cell.modem.0.connected"));
}

// A command line that must fail, with its exit status. Status 2 stands for a wrong command line,
// status 1 for a well-formed command that can't be carried out.
struct BadCase {
    std::vector<std::string> args;
    int status;
};

// Prints the arguments and the expected status, so a failing case can be told from the others
// without a name of its own.
[[maybe_unused]] void PrintTo(const BadCase& c, std::ostream* os)
{
    for (const auto& a : c.args)
        *os << a << ' ';
    *os << "-> " << c.status;
}

// Like the report suite, but with command lines to refuse as its parameters.
class CellctlRejects : public CellToolTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(CellctlRejects, WithItsStatusAndNoChange)
{
    // Flight mode is on for all cases, because the plain "start 0" among them fails only while the
    // radio is down.
    setAll({{"cell.modem.0.flight", "on"}});
    // Taken after the setup above, so the comparison at the end shows whether the refused command
    // itself wrote anything, including a half-done change.
    auto before = state.entries();
    ToolRun r = cellctl(GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_FALSE(r.err.empty());
    EXPECT_EQ(state.entries(), before);
}

// Status 2 covers no command, an unknown one, a wrong number of arguments, and words outside a
// fixed choice, such as slot 2 or "ipv5". Status 1 covers a modem that isn't there, a start
// without radio, and values refused for their content. "3102" is one of these, as it leaves a
// single digit for the MNC, and so is a name with a line break, since reports give each value one
// line.
INSTANTIATE_TEST_SUITE_P(
    Cellctl, CellctlRejects,
    ::testing::Values(BadCase{{}, 2}, BadCase{{"reboot"}, 2}, BadCase{{"start"}, 2},
                      BadCase{{"start", "0", "1"}, 2}, BadCase{{"status", "3"}, 1},
                      BadCase{{"start", "0"}, 1}, BadCase{{"switch_sim", "0", "2"}, 2},
                      BadCase{{"set_flight_mode", "maybe", "0"}, 2},
                      BadCase{{"set_ip_type", "ipv5"}, 2}, BadCase{{"keepalive", "on"}, 2},
                      BadCase{{"switch_carrier", "31026x", "0"}, 1},
                      BadCase{{"switch_carrier", "3102", "0"}, 1},
                      BadCase{{"set_apn", "two\nlines"}, 1}));

// Searches for each name anywhere in the text, so the order and layout of the help can change
// freely. A new command should be added to this list by hand.
TEST_F(CellToolTest, HelpListsEveryCommand)
{
    ToolRun r = cellctl({"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* c : {"get_modems", "start", "power_cycle", "switch_sim", "unlock_pin", "set_flight_mode",
                          "set_password", "set_ip_type", "reset_profile", "switch_carrier", "signal_adv",
                          "get_profile", "location_info", "keepalive status"})
        EXPECT_NE(r.out.find(c), std::string::npos) << c;
}

}  // namespace
}  // namespace vornsim::test
