// The tools as programs of a simulated board: installed in /sbin, found by
// name, reached with knobs set through vornsim. Every test runs on a fresh
// board.
#include "board.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

namespace {

using vorntest::lines;
using vorntest::run;

// Runs the installed tools by bare name and by full path, and changes their behaviour through the
// simulator's state. The default answers checked here, modem index 0 and the group "wwan0 eth0",
// rely on a board that no earlier test has altered. Knobs are stored before the command they are
// meant to affect.
TEST(CellToolsOnBoard, InstalledInSbinAndFoundByName)
{
    EXPECT_EQ(access("/sbin/vorn_cellctl", R_OK | X_OK), 0);
    EXPECT_EQ(access("/sbin/linkswap", R_OK | X_OK), 0);
    auto modems = run({"vorn_cellctl", "get_modems"});
    ASSERT_EQ(modems.status, 0) << modems.err;
    ASSERT_FALSE(lines(modems.out).empty());
    EXPECT_EQ(lines(modems.out)[0], "Index: 0");
    auto group = run({"linkswap", "show", "group"});
    EXPECT_EQ(group.status, 0);
    EXPECT_EQ(group.out, "wwan0 eth0\n");
}

TEST(CellToolsOnBoard, ArgumentsReachTheToolUnchanged)
{
    const std::string apn = "a b \"c\" 'd'; e $(f) `g` | h";
    ASSERT_EQ(run({"vorn_cellctl", "set_apn", apn}).status, 0);
    auto profile = run({"/sbin/vorn_cellctl", "get_profile"});
    ASSERT_EQ(profile.status, 0);
    ASSERT_FALSE(lines(profile.out).empty());
    EXPECT_EQ(lines(profile.out)[0], "Apn: " + apn);
}

TEST(CellToolsOnBoard, KnobsSetThroughVornsim)
{
    ASSERT_TRUE(vorntest::simSet("linkswap.fault.show_group", "sep=comma"));
    ASSERT_TRUE(vorntest::simSet("cell.modems", "2"));
    ASSERT_TRUE(vorntest::simSet("cell.fault.signal", "exit=7"));
    EXPECT_EQ(run({"linkswap", "show", "group"}).out, "wwan0,eth0\n");
    auto modems = lines(run({"vorn_cellctl", "get_modems"}).out);
    // Index 1 appears only because the modem count was raised to 2, as numbering starts at 0.
    EXPECT_EQ(std::count(modems.begin(), modems.end(), "Index: 1"), 1);
    EXPECT_EQ(run({"vorn_cellctl", "signal", "0"}).status, 7);
    // The separator knob changes the printed answer alone; the stored group keeps its blank.
    EXPECT_EQ(vorntest::simGet("linkswap.group"), "wwan0 eth0");
}

TEST(CellToolsOnBoard, ATestMayTakeAToolAway)
{
    vorntest::removeFile("/sbin/linkswap");
    EXPECT_FALSE(vorntest::exists("/sbin/linkswap"));
    // With the file gone the name cannot be resolved, so the run must report a status other than
    // 0.
    EXPECT_NE(run({"linkswap", "show", "status"}).status, 0);
    EXPECT_EQ(run({"vorn_cellctl", "keepalive", "status"}).status, 0) << "the other tool stays";
}

}  // namespace
