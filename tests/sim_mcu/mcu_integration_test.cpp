// The MCU model on a simulated RV820B, driven by the real i2ctransfer in
// separate processes, exactly as the library's command lines drive it.
#include "run_process.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Outcome = vorntest::RunResult;
using vorntest::run;

class McuOnBoard : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/vornsim-mcu-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = fs::path(tmpl) / "board";
        Outcome r = run({VORNSIM_BIN, "init", "--board", "rv820b", "--root", root.string()});
        ASSERT_EQ(r.status, 0) << "vornsim init";
    }
    void TearDown() override { vorntest::removeTree(root.parent_path()); }

    // One i2ctransfer run on bus 3 of the board, message words as given.
    Outcome i2c(const std::vector<std::string>& words)
    {
        std::vector<std::string> argv{VORNSIM_BIN, "run", "--root", root.string(), "--", "/usr/sbin/i2ctransfer",
                                      "-y", "3"};
        argv.insert(argv.end(), words.begin(), words.end());
        return run(argv);
    }
    std::string get(const std::string& key)
    {
        Outcome r = run({VORNSIM_BIN, "get", "--root", root.string(), key});
        EXPECT_EQ(r.status, 0) << "vornsim get " << key;
        while (!r.out.empty() && r.out.back() == '\n')
            r.out.pop_back();
        return r.out;
    }
    void set(const std::string& key, const std::string& value)
    {
        EXPECT_EQ(run({VORNSIM_BIN, "set", "--root", root.string(), key, value}).status, 0)
            << "vornsim set " << key << " " << value;
    }
    // Status and response reads as the library's fixed command lines.
    std::string status() { return i2c({"w1@0x10", "0", "r4"}).out; }
    std::string response() { return i2c({"w1@0x10", "0x03", "r33"}).out; }
    std::string nextPart() { return i2c({"w1@0x10", "0x09", "r33"}).out; }

    fs::path root;
};

TEST_F(McuOnBoard, StandardExchangeAcrossThreeRuns)
{
    set("mcu.wakeup.enabled", "0x51");
    set("mcu.wakeup.last", "0x10");
    Outcome req = i2c({"w4@0x10", "0x02", "0x02", "0x30", "0x0F"});
    EXPECT_EQ(req.status, 0);
    EXPECT_EQ(req.out, "");
    EXPECT_EQ(status(), "0x01 0x00 0x00 0x00\n");
    const std::string resp = response();
    ASSERT_EQ(resp.size(), 165u);
    EXPECT_EQ(resp.substr(0, 44), "0x07 0x31 0x0f 0x00 0x51 0x00 0x10 0x00 0x00");
    EXPECT_EQ(status(), "0x00 0x00 0x00 0x00\n");
}

TEST_F(McuOnBoard, StateOutlivesTheProcesses)
{
    set("mcu.rtc.run", "0");
    // The clock set of 2024-02-29 13:45:07, day of week 4.
    EXPECT_EQ(i2c({"w10@0x10", "0x02", "0x08", "0x0A", "0x49", "0x24", "0x82", "0x29", "0x13", "0x45", "0x07"}).status,
              0);
    EXPECT_EQ(status(), "0x01 0x00 0x00 0x00\n");
    EXPECT_EQ(response().substr(0, 19), "0x03 0x0b 0x49 0x00");
    EXPECT_EQ(get("mcu.rtc"), "2024-02-29 13:45:07 w4");
    EXPECT_EQ(i2c({"w4@0x10", "0x02", "0x02", "0x0A", "0x48"}).status, 0);
    EXPECT_EQ(status(), "0x01 0x00 0x00 0x00\n");
    EXPECT_EQ(response().substr(0, 49), "0x09 0x0b 0x48 0x00 0x24 0x82 0x29 0x13 0x45 0x07");
}

TEST_F(McuOnBoard, AccelerometerImageInThreeParts)
{
    set("accel.samples.x", "500mg");
    // Master Write-Read of 64 bytes from register 0, written as the library
    // writes it (plain "0" for bus and register).
    EXPECT_EQ(i2c({"w8@0x10", "0x02", "0x06", "0x06", "0x52", "0", "0x30", "0x40", "0"}).status, 0);
    const std::string p1 = response(), p2 = nextPart(), p3 = nextPart();
    EXPECT_EQ(p1.substr(0, 34), "0x20 0x00 0x01 0x07 0x52 0x00 0xfa");
    // X = 512 counts at 2 g: 0x02 = 0x01 (bits 3-0 zero, new data), 0x03 = 0x20.
    EXPECT_EQ(p1.substr(40, 9), "0x01 0x20");
    EXPECT_EQ(p2.substr(0, 9), "0x20 0x00");
    EXPECT_EQ(p3.substr(0, 9), "0x07 0xff");
}

TEST_F(McuOnBoard, CalibrationRecordWrittenWithDecimalBytes)
{
    EXPECT_EQ(i2c({"w9@0x10", "0x02", "0x07", "0x30", "0xEE", "0", "223", "10", "251", "0"}).status, 0);
    EXPECT_EQ(response().substr(0, 19), "0x03 0x31 0xee 0x00");
    EXPECT_EQ(get("accel.eeprom"), "00df0afb00");
}

TEST_F(McuOnBoard, FaultKnobsSetFromVornsim)
{
    set("mcu.fault.busy", "1");
    EXPECT_EQ(i2c({"w4@0x10", "0x02", "0x02", "0x30", "0x0F"}).status, 0);
    EXPECT_EQ(status(), "0x00 0x00 0x00 0x80\n");
    EXPECT_EQ(status(), "0x01 0x00 0x00 0x00\n");
    // A response read the MCU does not acknowledge: i2ctransfer fails and
    // prints no line.
    set("mcu.fault.nak", "1");
    Outcome r = i2c({"w1@0x10", "0x03", "r33"});
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(get("mcu.fault.nak"), "0");
    // A request write or a status read that is not acknowledged fails the
    // same way.
    set("mcu.fault.nak.request", "1");
    r = i2c({"w4@0x10", "0x02", "0x02", "0x30", "0x91"});
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    set("mcu.fault.nak.status", "1");
    r = i2c({"w1@0x10", "0", "r4"});
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(response().substr(0, 14), "0x07 0x31 0x0f") << "the delay request was not taken";
}

}  // namespace
