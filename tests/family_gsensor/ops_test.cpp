// The accelerometer operations, called directly on a simulated RV820B:
// conversions against the sensor's registers, failures and messages, the
// register dumps and the monitor loop.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "gsensor_fixture.h"
#include "mcui_gsensor.h"

using namespace vorntest;
using namespace gstest;

namespace {

// Compares all three axes with EXPECT, so one wrong axis does not hide the other two. The values
// are whole milli-g, and the conversions below are therefore checked after rounding.
void expectValue(const mcui_gsensor_value_t &v, int x, int y, int z)
{
    EXPECT_EQ(v.x_mg, x);
    EXPECT_EQ(v.y_mg, y);
    EXPECT_EQ(v.z_mg, z);
}

// The strings are raw counts when bare and milli-g with an "mg" suffix. At the 2 g range "1024"
// and "1000mg" mean the same acceleration. ASSERT_TRUE only leaves this helper on failure: the
// calling test is marked failed but runs on.
void setSamples(const char *x, const char *y, const char *z)
{
    ASSERT_TRUE(simSet("accel.samples.x", x));
    ASSERT_TRUE(simSet("accel.samples.y", y));
    ASSERT_TRUE(simSet("accel.samples.z", z));
}

// The dump line of a 64-register image.
bool hasDump(const std::vector<std::string> &lines)
{
    // Each register prints as five characters such as "0xFA ", so 64 of them take 320, and the 11
    // characters of ", length:64" follow. The size test has to come first, because it keeps
    // substr() from starting before the string. 0xFA is what register 0 reads as, so the image
    // must start there.
    for (const std::string &l : lines)
        if (l.size() > 320 && l.compare(0, 5, "0xFA ") == 0 && l.substr(l.size() - 11) == ", length:64")
            return true;
    return false;
}

}  // namespace

// A result is counts * range / 2048, cut toward zero, with both lines of the calibration file
// added. A change of rounding shows up here first.
TEST(GsensorOps, SampleScaledByRangeWithOffsetAndCalibration)
{
    writeFile(kCalFile, "0;0;0\n0;0;0");
    // At 2 g, 1024 * 2000 / 2048 gives 1000. One negative count is -0.98 mg and must come out as
    // 0, not -1, which tells truncation from rounding down.
    setSamples("1024", "-1", "0");
    mcui_gsensor_value_t v;
    EXPECT_EQ(mcui_gsensor_read(&v), ERR_MCUI_NO_ERROR);
    expectValue(v, 1000, 0, 0);

    // The samples are the two ends of the 12-bit signed range and one value between them.
    setSamples("2047", "-2048", "100");
    writeFile(kCalFile, "1;2;3\n10;20;30");
    ASSERT_EQ(mcui_gsensor_set_resolution(MCUI_GSENSOR_RES_16G), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(accelRegs().at(0x0F), 0x0C);
    enableGsLog();
    EXPECT_EQ(mcui_gsensor_read(&v), ERR_MCUI_NO_ERROR);
    // At 16 g a count is 7.8125 mg: 2047 gives 15992.2 and 100 gives 781.25, both cut to whole
    // numbers. The added terms are sums over the two file lines, for x 1 + 10 = 11.
    expectValue(v, 15992 + 11, -16000 + 22, 781 + 33);
    std::vector<std::string> lines = gsLines();
    EXPECT_TRUE(hasLine(lines, "Mcui_gsensor_read; short_pmu_lpw:0"));
    EXPECT_TRUE(hasLine(lines, "Mcui_gsensor_read; regist:(2047, -2048, 100)"));
    EXPECT_TRUE(hasLine(lines, "Mcui_gsensor_read; calibr:(1, 2, 3)"));
    EXPECT_TRUE(hasLine(lines, "Mcui_gsensor_read; offset:(10, 20, 30)"));
    EXPECT_TRUE(hasLine(lines, "Mcui_gsensor_read; (16003, -15978, 814)"));
    EXPECT_FALSE(hasDump(lines));

    // An unrecognised range code counts as 2 g; only bits 3-0 count.
    writeFile(kCalFile, "0;0;0\n0;0;0");
    // Code 0x07 is read as 2 g, so 2047 gives 1999 and 100 gives 97 (from 97.66). In 0x85 the
    // upper bits are dropped, which leaves 0x05 for 4 g and 3998 for the same 2047.
    setAccelRegs({{0x0F, 0x07}});
    EXPECT_EQ(mcui_gsensor_read(&v), ERR_MCUI_NO_ERROR);
    expectValue(v, 1999, -2000, 97);
    setAccelRegs({{0x0F, 0x85}});
    EXPECT_EQ(mcui_gsensor_read(&v), ERR_MCUI_NO_ERROR);
    expectValue(v, 3998, -4000, 195);
}

// Switching off does not suppress the sample. The caller still gets converted numbers, 512 counts
// as 500 mg plus 5 from the file, and only the return code tells that they are not current.
TEST(GsensorOps, SampleWhileSwitchedOffIsDeliveredAsInvalid)
{
    writeFile(kCalFile, "0;0;0\n5;5;5");
    setSamples("512", "0", "0");
    ASSERT_EQ(mcui_gsensor_disable(), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(accelRegs().at(0x11), 0x80);
    mcui_gsensor_value_t v;
    EXPECT_EQ(mcui_gsensor_read(&v), ERR_MCUI_GSENSOR_DATA_INVALID);
    expectValue(v, 505, 5, 5);
    // Starts at 9, a value the call does not produce, so the 0 below proves that the output was
    // written.
    char status = 9;
    EXPECT_EQ(mcui_gsensor_get_status(&status), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(mcui_gsensor_enable(), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(accelRegs().at(0x11), 0x00);
    EXPECT_EQ(mcui_gsensor_read(&v), ERR_MCUI_NO_ERROR);
}

TEST(GsensorOps, SampleReadTriesFortyTimes)
{
    writeFile(kCalFile, "0;0;0\n0;0;0");
    // A count of -1 makes requests fail without end, while a positive number fails that many and
    // then lets them through.
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "-1"));
    mcui_gsensor_value_t v = {1, 1, 1};
    testing::internal::CaptureStdout();
    EXPECT_EQ(mcui_gsensor_read(&v), ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL);
    std::vector<std::string> out = lines(testing::internal::GetCapturedStdout());
    // After the last retry the output is zeroed, so the ones it held before the call do not
    // survive as a plausible sample.
    expectValue(v, 0, 0, 0);
    int retries = 0;
    // Each retry number is looked up by itself, so the total checks the numbering from 1 to 40 as
    // well as the amount. A final line without a retry number follows them and must be the last
    // one printed.
    for (int i = 1; i <= 40; ++i)
        retries += countLines(out, "ERROR on Mcui_gsensor_read; gsensor read registers fail; retry:" +
                                       std::to_string(i) + ", ret:-2");
    EXPECT_EQ(retries, 40);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), "ERROR on Mcui_gsensor_read; gsensor read registers fail; ret:-2");

    // A few failures in a row are absorbed.
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "3"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(mcui_gsensor_read(&v), ERR_MCUI_NO_ERROR);
    out = lines(testing::internal::GetCapturedStdout());
    // Three failures use up retries 1 to 3 and the fourth attempt succeeds, so a line for retry 4
    // must not appear.
    EXPECT_EQ(countLines(out, "ERROR on Mcui_gsensor_read; gsensor read registers fail; retry:3, ret:-2"), 1);
    EXPECT_EQ(countLines(out, "ERROR on Mcui_gsensor_read; gsensor read registers fail; retry:4, ret:-2"), 0);
    expectValue(v, 0, 0, 1000);
}

TEST(GsensorOps, PowerStatesRangesAndDetection)
{
    // Bits 7-5 of register 0x11 decide. None set means on, exactly one set means off, and two or
    // more are an unknown state that still writes 0 to the status. Bits 4-0 have no influence, as
    // 0x1F shows.
    const std::pair<uint8_t, std::pair<int, mcui_err>> power[] = {
        {0x00, {1, ERR_MCUI_NO_ERROR}},       {0x1F, {1, ERR_MCUI_NO_ERROR}},
        {0x20, {0, ERR_MCUI_NO_ERROR}},       {0x40, {0, ERR_MCUI_NO_ERROR}},
        {0x80, {0, ERR_MCUI_NO_ERROR}},       {0x60, {0, ERR_MCUI_UNKNOWN_ERROR}},
        {0xC0, {0, ERR_MCUI_UNKNOWN_ERROR}},  {0xE0, {0, ERR_MCUI_UNKNOWN_ERROR}},
    };
    for (auto [reg, want] : power) {
        SCOPED_TRACE(int(reg));
        setAccelRegs({{0x11, reg}});
        char status = 9;
        EXPECT_EQ(mcui_gsensor_get_status(&status), want.second);
        EXPECT_EQ(status, want.first);
    }

    // The results 0 to 3 stand for 2, 4, 8 and 16 g. 0x83 shows that the upper half of the
    // register is masked away before the comparison.
    const std::pair<uint8_t, int> ranges[] = {{0x03, 0}, {0x05, 1}, {0x08, 2}, {0x0C, 3}, {0x83, 0}};
    for (auto [code, res] : ranges) {
        setAccelRegs({{0x0F, code}});
        mcui_gsensor_res r = MCUI_GSENSOR_RES_16G;
        EXPECT_EQ(mcui_gsensor_get_resolution(&r), ERR_MCUI_NO_ERROR);
        EXPECT_EQ(r, res) << int(code);
    }
    // Here an unknown code is an error and the caller's variable is left alone, whereas a sample
    // read takes the same code as 2 g.
    setAccelRegs({{0x0F, 0x07}});
    mcui_gsensor_res r = MCUI_GSENSOR_RES_8G;
    EXPECT_EQ(mcui_gsensor_get_resolution(&r), ERR_MCUI_UNKNOWN_ERROR);
    EXPECT_EQ(r, MCUI_GSENSOR_RES_8G);

    ASSERT_TRUE(simSet("mcu.req", ""));
    testing::internal::CaptureStdout();
    // 4 is one past the last range. The refusal must come before any traffic, which lastRequest()
    // confirms.
    EXPECT_EQ(mcui_gsensor_set_resolution(static_cast<mcui_gsensor_res>(4)), ERR_MCUI_UNKNOWN_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR on gsensor set resolution; res:4\n");
    EXPECT_EQ(lastRequest(), "");
    EXPECT_EQ(mcui_gsensor_set_resolution(MCUI_GSENSOR_RES_4G), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(accelRegs().at(0x0F), 0x05);

    char supported = 9;
    EXPECT_EQ(mcui_gsensor_available(&supported), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(supported, 1);
    // A foreign chip ID is a valid answer, not a failure: the call succeeds and reports 0.
    ASSERT_TRUE(simSet("accel.fault.chipid", "0x55"));
    enableGsLog();
    EXPECT_EQ(mcui_gsensor_available(&supported), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(supported, 0);
    std::vector<std::string> lines = gsLines();
    EXPECT_TRUE(hasLine(lines, "short_bgw_chipid:0x0055"));
    EXPECT_TRUE(hasLine(lines, "supported[0]:0"));
    // One failed request is enough to fail this call, so unlike the sample read it does not try
    // again. The output is still written, changing from 9 to 0.
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "1"));
    supported = 9;
    testing::internal::CaptureStdout();
    EXPECT_EQ(mcui_gsensor_available(&supported), ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL);
    EXPECT_EQ(supported, 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find(
                  "ERROR on Mcui_gsensor_available; gsensor get registers fail; ret:-2\n"),
              std::string::npos);
}

TEST(GsensorOps, ThresholdEnableMaskAndTheirDumps)
{
    // One threshold step is range / 256, which is 7.8125 mg at 2 g and doubles with each range. 64
    // steps are therefore 500, 1000, 2000 and 4000 mg.
    const int at64[] = {500, 1000, 2000, 4000};
    const uint8_t codes[] = {0x03, 0x05, 0x08, 0x0C};
    for (int res = 0; res < 4; ++res) {
        setAccelRegs({{0x0F, codes[res]}, {0x26, 64}});
        mcui_gsensor_res r = MCUI_GSENSOR_RES_2G;
        int mg = 0;
        EXPECT_EQ(mcui_gsensor_get_alarm_threshold(&r, &mg), ERR_MCUI_NO_ERROR);
        EXPECT_EQ(r, res);
        EXPECT_EQ(mg, at64[res]);
    }
    // The unknown range code falls back to 2 g here, without an error. One step of 7.8125 mg is
    // reported as 8, so thresholds are rounded to nearest where samples are cut.
    setAccelRegs({{0x0F, 0x07}, {0x26, 1}});
    mcui_gsensor_res r = MCUI_GSENSOR_RES_16G;
    int mg = 0;
    EXPECT_EQ(mcui_gsensor_get_alarm_threshold(&r, &mg), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(r, MCUI_GSENSOR_RES_2G);
    EXPECT_EQ(mg, 8);

    enableGsLog();
    // The step size comes from the range argument, not from register 0x0F, which still holds 0x07.
    // -100 mg at 2 g is -12.8 steps, rounded to -13 and stored as the byte 0xF3. An unknown range
    // such as 9 uses the 16 g step of 62.5 mg, so 125 gives 2.
    const std::tuple<int, int, uint8_t> writes[] = {
        {0, 500, 0x40}, {1, 1000, 0x40}, {0, 2000, 0x00}, {0, -100, 0xF3}, {3, -5, 0x00}, {9, 125, 0x02}};
    for (auto [res, value, reg] : writes) {
        EXPECT_EQ(mcui_gsensor_set_alarm_threshold(static_cast<mcui_gsensor_res>(res), value),
                  ERR_MCUI_NO_ERROR);
        EXPECT_EQ(accelRegs().at(0x26), reg) << res << " " << value;
    }
    std::vector<std::string> lines = gsLines();
    EXPECT_TRUE(hasLine(lines, "set alarm threshold; mg:-100; iValue:-13; cData:0xF3"));
    EXPECT_TRUE(hasLine(lines, "set alarm threshold; mg:2000; iValue:256; cData:0x00"));
    EXPECT_TRUE(hasDump(lines));

    const std::pair<int, uint8_t> masks[] = {{5, 0x05}, {7, 0x07}, {9, 0x00}, {0, 0x00}, {1, 0x01}};
    for (auto [enable, reg] : masks) {
        // The preset upper bits must be gone afterwards, so the call writes the whole register and
        // does not merge into it. 9 is no known mask and writes 0x00, the same as switching the
        // alarm off.
        setAccelRegs({{0x17, 0xF8}});
        EXPECT_EQ(mcui_gsensor_set_alarm(static_cast<mcui_gsensor_alarm_enable>(enable)), ERR_MCUI_NO_ERROR);
        EXPECT_EQ(accelRegs().at(0x17), reg) << enable;
    }
    // Only bits 2-0 are looked at: 0xFE leaves 6, the Y and Z bits.
    setAccelRegs({{0x17, 0xFE}});
    mcui_gsensor_alarm_enable e = MCUI_GSENSOR_ALARM_DISABLE;
    EXPECT_EQ(mcui_gsensor_get_alarm(&e), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(e, MCUI_GSENSOR_ALARM_ENABLE_Y_Z);
    EXPECT_TRUE(hasLine(gsLines(), "short_int_en_0:6, enable[0]:6"));

    // This fault shows as ret:-1, where a failed request gave -2. On failure the mask read back is
    // DISABLE, not the value the variable held before.
    ASSERT_TRUE(simSet("accel.fault.nak", "1"));
    e = MCUI_GSENSOR_ALARM_ENABLE_X;
    testing::internal::CaptureStdout();
    EXPECT_EQ(mcui_gsensor_get_alarm(&e), ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR on Mcui_gsensor_get_alarm; gsensor read registers fail; ret:-1\n");
    EXPECT_EQ(e, MCUI_GSENSOR_ALARM_DISABLE);
}

TEST(GsensorOps, HysteresisTriggerDelayTriggeredAxesAndRawRegisters)
{
    // The hysteresis sits in bits 7-6 and the other six bits must survive. 0x95 has 0x15 in those
    // six, so setting 3 gives 0xC0 | 0x15 = 0xD5. Each call works on what the previous one left,
    // and the unknown 7 is stored as 0.
    setAccelRegs({{0x24, 0x95}});
    EXPECT_EQ(mcui_gsensor_set_alarm_hysteresis(MCUI_GSENSOR_ALARM_HYSTERESIS_3), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(accelRegs().at(0x24), 0xD5);
    EXPECT_EQ(mcui_gsensor_set_alarm_hysteresis(static_cast<mcui_gsensor_alarm_hysteresis>(7)),
              ERR_MCUI_NO_ERROR);
    EXPECT_EQ(accelRegs().at(0x24), 0x15);
    EXPECT_EQ(mcui_gsensor_set_alarm_hysteresis(MCUI_GSENSOR_ALARM_HYSTERESIS_1), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(accelRegs().at(0x24), 0x55);

    // 0xC1 holds 3 in its top bits, and the low bits do not count. At 4 g that is reported as 750
    // mg, or 250 mg a step.
    setAccelRegs({{0x0F, 0x05}, {0x24, 0xC1}});
    mcui_gsensor_alarm_hysteresis h = MCUI_GSENSOR_ALARM_HYSTERESIS_0;
    mcui_gsensor_res r = MCUI_GSENSOR_RES_2G;
    int mg = -1;
    EXPECT_EQ(mcui_gsensor_get_alarm_hysteresis(&h, &r, &mg), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(h, MCUI_GSENSOR_ALARM_HYSTERESIS_3);
    EXPECT_EQ(r, MCUI_GSENSOR_RES_4G);
    EXPECT_EQ(mg, 750);
    // With an unknown range code the setting itself is still delivered, 2 from 0x80. The range
    // variable stays untouched and the milli-g figure becomes 0, since there is no scale to
    // compute it with.
    setAccelRegs({{0x0F, 0x0A}, {0x24, 0x80}});
    r = MCUI_GSENSOR_RES_16G;
    testing::internal::CaptureStdout();
    EXPECT_EQ(mcui_gsensor_get_alarm_hysteresis(&h, &r, &mg), ERR_MCUI_GSENSOR_DATA_INVALID);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR on Mcui_gsensor_get_alarm_hysteresis; short_pmu_range:10\n");
    EXPECT_EQ(h, MCUI_GSENSOR_ALARM_HYSTERESIS_2);
    EXPECT_EQ(r, MCUI_GSENSOR_RES_16G);
    EXPECT_EQ(mg, 0);

    enableGsLog();
    // The register holds ms / 2 - 1, with the delay first limited to 2 to 512 ms. 100 gives 49
    // (0x31), 1000 is limited to 512 and gives 255, and 7 loses its odd millisecond and gives 2.
    const std::pair<uint16_t, uint8_t> delays[] = {{1, 0x00}, {0, 0x00}, {100, 0x31}, {1000, 0xFF}, {7, 0x02}};
    for (auto [ms, reg] : delays) {
        EXPECT_EQ(mcui_gsensor_set_alarm_trigger_delay(ms), ERR_MCUI_NO_ERROR);
        EXPECT_EQ(accelRegs().at(0x25), reg) << ms;
    }
    std::vector<std::string> lines = gsLines();
    EXPECT_TRUE(hasLine(lines, "set alarm trigger delay; ms:2; value:0; cData:0x00"));
    EXPECT_TRUE(hasLine(lines, "set alarm trigger delay; ms:512; value:255; cData:0xFF"));
    EXPECT_EQ(countLines(lines, "gsensor set alarm trigger delay successfully"), 5);
    uint16_t ms = 0;
    EXPECT_EQ(mcui_gsensor_get_alarm_trigger_delay(&ms), ERR_MCUI_NO_ERROR);
    // The register still holds 2 from the last write, and (2 + 1) * 2 reads back as 6 where 7 was
    // asked for.
    EXPECT_EQ(ms, 6);
    setAccelRegs({{0x25, 0xFF}});
    EXPECT_EQ(mcui_gsensor_get_alarm_trigger_delay(&ms), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(ms, 512);

    // The interrupt status is the sensor's own while it measures: switched
    // off, the register keeps what is put there.
    setAccelRegs({{0x11, 0x80}, {0x0C, 0x0E}});
    mcui_gsensor_alarm_triggered_axes axes = MCUI_GSENSOR_ALARM_UNTRIGGERED;
    EXPECT_EQ(mcui_gsensor_get_alarm_triggered_axes(&axes), ERR_MCUI_NO_ERROR);
    // 0x0E has both the Y and Z bits set, but just one axis is reported, and Y comes before Z.
    EXPECT_EQ(axes, MCUI_GSENSOR_ALARM_TRIGGERED_BY_Y);
    EXPECT_TRUE(hasLine(gsLines(), "short_int_status_3:6, axes[0]:2"));
    // Measuring: an enabled axis above the threshold triggers.
    setAccelRegs({{0x11, 0x00}, {0x0F, 0x03}, {0x17, 0x04}, {0x26, 64}});
    setSamples("2000mg", "0mg", "-900mg");
    EXPECT_EQ(mcui_gsensor_get_alarm_triggered_axes(&axes), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(axes, MCUI_GSENSOR_ALARM_TRIGGERED_BY_Z);

    EXPECT_EQ(mcui_gsensor_set_register("0x26", "0x3C"), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(accelRegs().at(0x26), 0x3C);
    char value = 0;
    EXPECT_EQ(mcui_gsensor_get_register("0x26", &value), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(value, 0x3C);
    EXPECT_EQ(mcui_gsensor_get_register("0x0", &value), ERR_MCUI_NO_ERROR);
    // Where char is signed, 0xFA would be -6 and never equal 250, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(value), 0xFA);
    lines = gsLines();
    EXPECT_TRUE(hasLine(lines, "gsensor set register successfully"));
    EXPECT_TRUE(hasLine(lines, "value[0]:60"));
    EXPECT_TRUE(hasLine(lines, "value[0]:250"));
}

TEST(GsensorOps, OffsetLivesInLineTwoOfTheFile)
{
    mcui_gsensor_value_t v = {1, 1, 1};
    testing::internal::CaptureStdout();
    // Reading the offset does not create a missing file. It zeroes the output and reports an
    // error.
    EXPECT_EQ(mcui_gsensor_get_offset(&v), ERR_MCUI_UNKNOWN_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ERROR on fOpen gSENCAL\n");
    expectValue(v, 0, 0, 0);
    EXPECT_FALSE(exists(kCalFile));

    writeFile(kCalFile, "0;0;0\n5;-3;12");
    EXPECT_EQ(mcui_gsensor_get_offset(&v), ERR_MCUI_NO_ERROR);
    expectValue(v, 5, -3, 12);

    // One line: refused, not repaired here; an offset write repairs it.
    writeFile(kCalFile, "1;2;3");
    v = {1, 1, 1};
    EXPECT_EQ(mcui_gsensor_get_offset(&v), ERR_MCUI_UNKNOWN_ERROR);
    expectValue(v, 0, 0, 0);
    EXPECT_EQ(readFile(kCalFile), "1;2;3");
    EXPECT_EQ(mcui_gsensor_set_offset(mcui_gsensor_value_t{7, -8, 100000}), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(readFile(kCalFile), "2;-4;9\n7;-8;100000");
    EXPECT_EQ(mcui_gsensor_get_offset(&v), ERR_MCUI_NO_ERROR);
    expectValue(v, 7, -8, 100000);

    // Line 1 stays as it is on later writes.
    writeFile(kCalFile, "-1;-2;-3\n0;0;0");
    EXPECT_EQ(mcui_gsensor_set_offset(mcui_gsensor_value_t{1, 2, 3}), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(readFile(kCalFile), "-1;-2;-3\n1;2;3");

    // Neither readable nor creatable.
    removeFile(kCalFile);
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "1"));
    testing::internal::CaptureStdout();
    EXPECT_EQ(mcui_gsensor_set_offset(mcui_gsensor_value_t{1, 2, 3}), ERR_MCUI_UNKNOWN_ERROR);
    std::string out = testing::internal::GetCapturedStdout();
    // 40 is the length of the expected message with its newline. Change the two together.
    EXPECT_EQ(out.substr(out.size() - 40), "ERROR on get calibration data from file\n");
    EXPECT_FALSE(exists(kCalFile));
}

TEST(GsensorOps, MonitorLoopRunsUntilTheSensorFails)
{
    writeFile(kCalFile, "0;0;0\n0;0;0");
    // Ten steps at 2 g are 78 mg, so 300 mg on X is above the threshold.
    setAccelRegs({{0x17, 0x01}, {0x26, 10}});
    setSamples("300mg", "0", "1024");
    enableGsLog();
    // The call returns only when the sensor fails, so it runs in a child process while this one
    // watches its log and then causes the failure.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        mcui_gsensor_value_t v = {5, 5, 5};
        mcui_err err = mcui_gsensor_get_alarm_data(&v);
        // Packs two results into the exit status: the error code times ten, plus 1 if the sample
        // was zeroed. A status has eight bits, so the sum must stay below 256. _exit() keeps the
        // child from running the test program's own exit handlers.
        _exit(static_cast<int>(err) * 10 + (v.x_mg == 0 && v.y_mg == 0 && v.z_mg == 0));
    }
    // Let it make two passes, then make every request fail.
    for (int i = 0; i < 600 && countLines(gsLines(), "(299, 0, 1000)") < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "-1"));
    int status = 0;
    // Without the fault set just before, this would wait forever. Waiting here also means that the
    // child has finished logging before its lines are read.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL * 10 + 1);

    std::vector<std::string> lines = gsLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "bInterrupt:0");
    EXPECT_GE(countLines(lines, "(299, 0, 1000)"), 2);
    EXPECT_GE(countLines(lines, "short_int_status_0:2"), 2);
    EXPECT_EQ(countLines(lines, "ERROR on Mcui_gsensor_get_alarm_data; gsensor read registers fail; retry:40, ret:-2"), 1);
    EXPECT_EQ(lines.back(), "ERROR on Mcui_gsensor_get_alarm_data; gsensor read registers fail; ret:-2");
}
