// Failover and keep-alive through the failover tool: switching failover
// (its tool failures included), its status words, the group split and the
// group write with the "null" group.
#include "cm_fixture.h"

using namespace cmtest;

namespace {

// These tests cover the calls that go through the linkswap tool: the failover switch, its status,
// the interface group and the modem keep-alive. Keys under linkswap.fault shape the answer of one
// tool command, and the tests compare status, out values, board state and log. The calls judge the
// tool by different rules: the switch goes by the exit status, the status query by the printed
// word, and the group write by whether anything was printed. Out values start with marks such as 9
// or '#', so an untouched value can be told from a written one.
class Failover : public CmTest {};

TEST_F(Failover, SwitchFollowsTheToolsExitStatus)
{
    struct {
        const char *knob;
        uint32_t enable, status;
        const char *state;  // linkswap.status afterwards
    } const cases[] = {
        {"", 1, EAPI_STATUS_SUCCESS, "on"},
        {"line=warning: nothing to do", 1, EAPI_STATUS_SUCCESS, "on"},
        {"line=error: cannot;exit=1", 1, EAPI_STATUS_ERROR, "off"},
        {"signal=15", 1, EAPI_STATUS_ERROR, "off"},
        {"long=200000", 1, EAPI_STATUS_SUCCESS, "on"},  // a long answer is read, not cut off
        {"", 0, EAPI_STATUS_SUCCESS, "off"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.knob);
        // The board starts in the opposite state. A successful switch must therefore change it,
        // and a failed one must leave it as it was.
        ASSERT_TRUE(simSet("linkswap.status", c.enable ? "off" : "on"));
        ASSERT_TRUE(simSet("linkswap.fault.set_status", c.knob));
        uint32_t status = 0;
        auto log = session([&] { status = VornConnMgrSetFailover(c.enable); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(simGet("linkswap.status"), c.state);
        const std::string e = std::to_string(c.enable);
        // Three entry lines and two closing lines are certain. Output of the tool may come between
        // them, so the closing lines are counted from the end.
        ASSERT_GE(log.size(), 5u);
        EXPECT_EQ(log[0], "vornConnMgrSetFailover() Enable:" + e + " ");
        EXPECT_EQ(log[1], "eApiConnMgmtSetFailoverEmul() Enable:" + e);
        EXPECT_EQ(log[2], "vornCMTSetFailover() Enable:" + e + " ");
        EXPECT_EQ(log[log.size() - 2], std::string("eApiConnMgmtSetFailoverEmul() ret:0x") +
                                           (c.status ? "fffff0ff " : "00 "));
        EXPECT_EQ(log.back(), emulReport(c.status ? 'E' : 'L', "EApiConnMgmtSetFailoverEmul",
                                         c.status ? "ERROR" : "SUCCESS"));
    }
}

TEST_F(Failover, StatusWords)
{
    // A word counts by its beginning: "online" is taken as on and "offline" as off, while "On"
    // fails because the case of letters matters. A word that is not understood gives an error and
    // still sets the value to 1. The exit status is not consulted: "off" with exit=1 is a success
    // with 0.
    struct {
        const char *knob;
        uint32_t status, value;
    } const cases[] = {{"", EAPI_STATUS_SUCCESS, 0},          {"word=on", EAPI_STATUS_SUCCESS, 1},
                       {"word=online", EAPI_STATUS_SUCCESS, 1}, {"word=offline", EAPI_STATUS_SUCCESS, 0},
                       {"word=On", EAPI_STATUS_ERROR, 1},       {"word=unknown", EAPI_STATUS_ERROR, 1},
                       {"empty", EAPI_STATUS_ERROR, 1},         {"word=off;exit=1", EAPI_STATUS_SUCCESS, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.knob);
        ASSERT_TRUE(simSet("linkswap.fault.show_status", c.knob));
        uint32_t value = 9, status = 0;
        auto log = session([&] { status = VornConnMgrGetFailoverStatus(&value); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(value, c.value);
        EXPECT_TRUE(contains(log, "vornCMTGetFailoverStatus()"));
    }
}

// A caller's table of n rows with `column` bytes each, which must be at least 1. Rows are filled
// with '#' and terminated, so an untouched row of 16 bytes reads as 15 marks. ptrs points into the
// rows, so the rows must not be resized and a Table must not be copied once it is built.
struct Table {
    std::vector<std::vector<char>> rows;
    std::vector<char *> ptrs;
    Table(uint32_t n, uint32_t column) : rows(n, std::vector<char>(column, '#'))
    {
        for (auto &r : rows) {
            r.back() = '\0';
            ptrs.push_back(r.data());
        }
    }
    std::string row(size_t i) const { return rows[i].data(); }
};

TEST_F(Failover, GroupSplitAtBlanksCommasAndLineFeeds)
{
    ASSERT_TRUE(simSet("linkswap.group", "wwan0 eth0 wlan0"));
    for (const char *sep : {"sep=blank", "sep=comma", "sep=mixed", "sep=newline"}) {
        SCOPED_TRACE(sep);
        ASSERT_TRUE(simSet("linkswap.fault.show_group", sep));
        // Four rows for three names: the spare row must keep its marks, which shows that nothing
        // is written past the returned count.
        Table t(4, 16);
        // The count goes in as the number of rows available and comes back as the number of names
        // found. The two log lines checked below show it before and after.
        uint32_t count = 4, status = 0;
        auto log = session([&] { status = VornConnMgrGetFailoverGroup(t.ptrs.data(), &count, 16); });
        ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
        // A line feed ends the first line: the tool's group on separate
        // lines gives its first name only.
        std::vector<std::string> want = std::string(sep) == "sep=newline"
                                            ? std::vector<std::string>{"wwan0"}
                                            : std::vector<std::string>{"wwan0", "eth0", "wlan0"};
        ASSERT_EQ(count, want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(t.row(i), want[i]);
        EXPECT_EQ(t.row(3), std::string(15, '#'));
        EXPECT_TRUE(contains(log, "eApiConnMgmtGetFailoverGroupEmul() *ByteCntOfRow:4, ByteCndOfColumn:16 "));
        EXPECT_TRUE(contains(log, "eApiConnMgmtGetFailoverGroupEmul() ret:0x00, *ByteCntOfRow:" +
                                      std::to_string(want.size()) + ", ByteCndOfColumn:16"));
    }
}

TEST_F(Failover, GroupTableTooSmall)
{
    ASSERT_TRUE(simSet("linkswap.group", "eth0 wwan0 wlan0"));
    Table t(3, 5);
    // Only two rows are offered for three names. The names are counted before any is copied, so
    // the first row keeps its marks and the count stays at 2.
    uint32_t count = 2, status = 0;
    auto log = session([&] { status = VornConnMgrGetFailoverGroup(t.ptrs.data(), &count, 5); });
    EXPECT_EQ(status, EAPI_STATUS_MORE_DATA);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(t.row(0), "####");
    EXPECT_TRUE(contains(log, "vornCMTGetFailoverGroup() ERROR totalNumOfInterface:3 "));

    // Now the rows suffice but not their width. "eth0" needs 4 + 1 = 5 bytes and just fits;
    // "wwan0" needs 6, the length in the log, and ends the copying. The row already copied stays
    // filled, so after MORE_DATA the table may be partly written.
    count = 3;
    log = session([&] { status = VornConnMgrGetFailoverGroup(t.ptrs.data(), &count, 5); });
    EXPECT_EQ(status, EAPI_STATUS_MORE_DATA);
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(t.row(0), "eth0");
    EXPECT_EQ(t.row(1), "####");
    EXPECT_TRUE(contains(log, "vornCMTGetFailoverGroup() ERROR pStrLen:6 "));
    EXPECT_EQ(log.back(), emulReport('E', "EApiConnMgmtGetFailoverGroupEmul", "MORE_DATA"));
}

TEST_F(Failover, EmptyAndLongGroups)
{
    ASSERT_TRUE(simSet("linkswap.group", ""));
    Table t(200, 8);
    uint32_t count = 200, status = 0;
    session([&] { status = VornConnMgrGetFailoverGroup(t.ptrs.data(), &count, 8); });
    // An empty group is a valid answer: success, a count of 0 and no row touched.
    EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(t.row(0), std::string(7, '#'));

    // 150 names in one line: all counted and copied.
    std::string group;
    std::vector<std::string> names;
    for (int i = 0; i < 150; ++i) {
        // The first 26 names are single letters and the rest are pairs, so all differ: 26 gives
        // "aa", and 149 gives "et", as 123 / 26 is 4 and 123 % 26 is 19.
        std::string n = i < 26 ? std::string(1, char('a' + i))
                               : std::string(1, char('a' + (i - 26) / 26)) + char('a' + (i - 26) % 26);
        names.push_back(n);
        group += (i ? " " : "") + n;
    }
    // Guards the test data: the line must stay below the 511 characters that are read. It has 26 +
    // 124 * 2 letters and 149 blanks, 423 in total.
    ASSERT_LT(group.size(), 511u);
    ASSERT_TRUE(simSet("linkswap.group", group));
    count = 200;
    session([&] { status = VornConnMgrGetFailoverGroup(t.ptrs.data(), &count, 8); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    ASSERT_EQ(count, 150u);
    EXPECT_EQ(t.row(0), "a");
    EXPECT_EQ(t.row(149), names[149]);
    EXPECT_EQ(t.row(150), std::string(7, '#'));

    // Names past the first 511 characters of the line are not read.
    ASSERT_TRUE(simSet("linkswap.fault.show_group", "long=600"));
    count = 200;
    // Columns of 1024 bytes make sure that the name is cut by the reading limit and not by the
    // width of the row.
    Table wide(2, 1024);
    session([&] { status = VornConnMgrGetFailoverGroup(wide.ptrs.data(), &count, 1024); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(wide.row(0), std::string(511, 'x'));
}

TEST_F(Failover, GroupWrite)
{
    // Apart from the first, the names hold characters that a shell or an option parser would act
    // on. The board must show them unchanged, joined by single blanks.
    char a[] = "wwan0", b[] = "$(id)", c[] = "-e", d[] = "a;b'c\"";
    char *names[] = {a, b, c, d};
    uint32_t status = 0;
    auto log = session([&] { status = VornConnMgrSetFailoverGroup(names, 4); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simGet("linkswap.group"), "wwan0 $(id) -e a;b'c\"");
    EXPECT_TRUE(contains(log, "vornCMTSetFailoverGroup() pInterface[1]:$(id), strlen:5"));
    EXPECT_TRUE(contains(log, "eApiConnMgmtSetFailoverGroupEmul() InterfaceCnt:4"));

    // The null group empties it.
    log = session([&] { status = VornConnMgrSetFailoverGroup(nullptr, 0); });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simGet("linkswap.group"), "");
    EXPECT_FALSE(anyHolds(log, "pInterface["));

    // Any answer but an empty line is a failure; an empty line is none.
    char bad[] = "a/b";
    char *rejected[] = {bad};
    // The tool refuses this name with a message, and it is the message that makes the call fail.
    session([&] { status = VornConnMgrSetFailoverGroup(rejected, 1); });
    EXPECT_EQ(status, EAPI_STATUS_ERROR);
    ASSERT_TRUE(simSet("linkswap.fault.set_group", "line="));
    session([&] { status = VornConnMgrSetFailoverGroup(names, 1); });
    EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
    // The count decides how much of the array is used: with 1, only the first name is written.
    EXPECT_EQ(simGet("linkswap.group"), "wwan0");
    // Even a friendly "ok" counts as a failure here, whereas the failover switch ignores such text
    // as long as the exit status is good.
    ASSERT_TRUE(simSet("linkswap.fault.set_group", "line=ok"));
    session([&] { status = VornConnMgrSetFailoverGroup(names, 2); });
    EXPECT_EQ(status, EAPI_STATUS_ERROR);
}

TEST_F(Failover, KeepAliveSwitch)
{
    uint32_t status = 0, value = 9;
    auto log = session([&] {
        status = VornConnMgrModemSetKeepAlive(1);
        // Read in the same session, directly after the switch, so the value must come from the
        // state just set.
        EXPECT_EQ(VornConnMgrModemGetKeepAliveStatus(&value), EAPI_STATUS_SUCCESS);
    });
    ASSERT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(value, 1u);
    EXPECT_TRUE(contains(log, "eApiModemMgmtSetKeepAliveEmul() Enable:1"));
    EXPECT_TRUE(contains(log, "vornMMTSetKeepAlive() Enable:1 "));
    EXPECT_TRUE(contains(log, "vornMMTSetKeepAlive() execute:linkswap set mm_keepalive on "));
    EXPECT_TRUE(contains(log, "vornMMTSetKeepAlive() log:modem keep-alive on "));

    // The tool now fails, so switching off must give an error and leave the keep-alive on, as the
    // session before set it.
    ASSERT_TRUE(simSet("linkswap.fault.set_mm_keepalive", "exit=1"));
    session([&] { status = VornConnMgrModemSetKeepAlive(0); });
    EXPECT_EQ(status, EAPI_STATUS_ERROR);
    EXPECT_EQ(simGet("cell.keepalive"), "on");
}

TEST_F(Failover, AbsentFailoverTool)
{
    removeFile("/sbin/linkswap");
    uint32_t value = 9, count = 1;
    char row[8];
    char *rows[] = {row};
    auto log = session([&] {
        EXPECT_EQ(VornConnMgrSetFailover(1), EAPI_STATUS_UNSUPPORTED);
        EXPECT_EQ(VornConnMgrGetFailoverStatus(&value), EAPI_STATUS_UNSUPPORTED);
        EXPECT_EQ(VornConnMgrGetFailoverGroup(rows, &count, sizeof row), EAPI_STATUS_UNSUPPORTED);
        EXPECT_EQ(VornConnMgrSetFailoverGroup(nullptr, 0), EAPI_STATUS_UNSUPPORTED);
        // The keep-alive switch checks the modem tool only; the failover
        // tool then cannot be started.
        EXPECT_EQ(VornConnMgrModemSetKeepAlive(1), EAPI_STATUS_ERROR);
    });
    // Neither out value may change when the tool is absent. The return trace still prints the
    // value, which is why the log line below shows the caller's own 9.
    EXPECT_EQ(value, 9u);
    EXPECT_EQ(count, 1u);
    EXPECT_TRUE(contains(log, "eApiConnMgmtGetFailoverStatusEmul() ret:0xfffffcff, *pValue:9"));
    // The reason for the failed start is logged only where the platform's spawn reports it to the
    // parent; the ERROR status above is required everywhere.
    if (spawnReportsExecFailure()) {
        EXPECT_TRUE(anyHolds(log, "vornMMTSetKeepAlive() ERROR cannot run linkswap"));
    }
}

}  // namespace
