// linkswap: failover state, interface group and the modem keep-alive switch.
#include "tool_fixture.h"

namespace vornsim::test {
namespace {

// Drives linkswap on an in-memory state and reads each setting back through a show command, or
// through cellctl for the keep-alive switch. Both tools work on the fixture's one state, which is
// why a write by one is visible to the other. Rejected input is checked twice: by the status, and
// by the earlier value still being there.
TEST_F(CellToolTest, FailoverStatusFollowsSetStatus)
{
    EXPECT_EQ(linkswap({"show", "status"}).out, "off\n");
    ASSERT_EQ(linkswap({"set", "status", "on"}).status, 0);
    EXPECT_EQ(linkswap({"show", "status"}).out, "on\n");
    ASSERT_EQ(linkswap({"set", "status", "off"}).status, 0);
    EXPECT_EQ(linkswap({"show", "status"}).out, "off\n");
    ToolRun bad = linkswap({"set", "status", "maybe"});
    EXPECT_NE(bad.status, 0);
    EXPECT_EQ(linkswap({"show", "status"}).out, "off\n");
}

TEST_F(CellToolTest, GroupIsKeptInOrder)
{
    ToolRun set = linkswap({"set", "group", "wlan0", "wwan0", "eth1"});
    EXPECT_EQ(set.status, 0);
    EXPECT_EQ(set.out, "") << "a group write answers with nothing";
    EXPECT_EQ(linkswap({"show", "group"}).out, "wlan0 wwan0 eth1\n");

    // The single word "null" is not stored as a name; it clears the group.
    ASSERT_EQ(linkswap({"set", "group", "null"}).out, "");
    EXPECT_EQ(linkswap({"show", "group"}).out, "\n") << "the empty group is an empty line";

    ASSERT_EQ(linkswap({"set", "group", "eth0"}).status, 0);
    EXPECT_EQ(linkswap({"show", "group"}).out, "eth0\n");

    // A name as long as a caller's 256-byte row can hold is kept whole.
    const std::string longName(255, 'n');
    ASSERT_EQ(linkswap({"set", "group", "wwan0", longName}).out, "");
    EXPECT_EQ(linkswap({"show", "group"}).out, "wwan0 " + longName + "\n");
}

TEST_F(CellToolTest, GroupWriteRejectsBadNamesOnStandardOutput)
{
    // Starts from a known two-name group, so a partial write by any rejected command would show in
    // the read-back.
    ASSERT_EQ(linkswap({"set", "group", "eth0", "wwan0"}).status, 0);
    // Covers a missing name, a slash, a colon, an empty name, a blank and a comma inside a name, a
    // duplicate, and "..". A blank or comma would make one name read as two when the group is
    // shown.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"set", "group"},
             {"set", "group", "eth/0"},
             {"set", "group", "a:b"},
             {"set", "group", ""},
             {"set", "group", "eth0 wlan0"},
             {"set", "group", "eth0,wlan0"},
             {"set", "group", "eth0", "eth0"},
             {"set", "group", ".."}}) {
        ToolRun r = linkswap(args);
        EXPECT_NE(r.status, 0) << args.back();
        // A successful group write prints nothing, so a caller can tell a refusal by there being
        // text at all.
        ASSERT_FALSE(r.out.empty()) << args.back();
        EXPECT_NE(r.out, "\n");
        EXPECT_EQ(linkswap({"show", "group"}).out, "eth0 wwan0\n") << args.back();
    }
}

TEST_F(CellToolTest, KeepAliveIsSetByLinkswapAndShownByCellctl)
{
    ASSERT_EQ(linkswap({"set", "mm_keepalive", "on"}).status, 0);
    EXPECT_EQ(cellctl({"keepalive", "status"}).out, "Keepalive status: on\n");
    ASSERT_EQ(linkswap({"set", "mm_keepalive", "off"}).status, 0);
    EXPECT_EQ(cellctl({"keepalive", "status"}).out, "Keepalive status: off\n");
    // The switch is off at this point, so "yes" being taken for "on" would show in the next line.
    EXPECT_NE(linkswap({"set", "mm_keepalive", "yes"}).status, 0);
    EXPECT_EQ(cellctl({"keepalive", "status"}).out, "Keepalive status: off\n");
}

TEST_F(CellToolTest, LinkswapRejectsUnknownCommands)
{
    // Besides missing and misspelt words, the list has a valid command with one word too many:
    // "show status now" must not pass as "show status".
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"show"}, {"show", "groups"}, {"set", "status"}, {"show", "status", "now"}, {"get", "group"}}) {
        auto before = state.entries();
        ToolRun r = linkswap(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_FALSE(r.out.empty());
        EXPECT_EQ(state.entries(), before);
    }
}

}  // namespace
}  // namespace vornsim::test
