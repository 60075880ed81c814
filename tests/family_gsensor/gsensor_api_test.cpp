// The 13 G-sensor functions of the real library on a simulated RV820B:
// statuses, out-values and the library log through the three layers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <vornapi/vornapi.h>

#include "gsensor_fixture.h"
#include "log_lines.h"

using namespace vorntest;
using namespace gstest;

namespace {

// A report line as the normaliser shows it.
std::string report(char kind, const char *file, const char *func, const char *status,
                   const std::string &text = "")
{
    return reportLine(kind, file, func, status, text);
}

// Runs one call in an initialised session and returns its status and log.
std::pair<uint32_t, std::vector<std::string>> session(const std::function<uint32_t()> &call)
{
    // Every call gets its own initialise and uninitialise. What one session leaves for the next is
    // therefore in the simulated sensor's registers and the calibration file, and the tests below
    // rely on that when they set a value in one session and read it in another.
    enableLibraryLog();
    EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    uint32_t status = call();
    EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
    // The status is taken before the library is shut down, and the log is collected after it. The
    // exact comparisons below expect the lines of the call itself, without any from initialisation
    // or shutdown.
    return {status, callLines()};
}

// The file column of report lines written by the emulation layer. Argument errors carry "iotapi"
// there instead, which tells at which layer a call ended.
const char kEmul[] = "EApiEmulVcpGSensor";

std::string apiError(const char *func, const std::string &text)
{
    return report('E', "iotapi", func, "INVALID_PARAMETER", text);
}

// A call with its arguments already bound, so that functions with different signatures fit one
// table. The lambdas may capture a test's variables by reference, and those must outlive the
// table.
struct Named {
    const char *name;
    std::function<uint32_t()> call;
};

}  // namespace

TEST(GsensorApi, EveryFunctionRefusesBeforeInitialisation)
{
    // Most of these arguments are invalid as well: null pointers, and 9 for the enumerations. The
    // status must still be NOT_INITIALIZED, which shows that the session check comes before the
    // argument checks. If the two were swapped, these calls would answer INVALID_PARAMETER.
    const std::vector<Named> calls = {
        {"Enable", [] { return VornVcpGSensorEnable(); }},
        {"Disable", [] { return VornVcpGSensorDisable(); }},
        {"Read", [] { return VornVcpGSensorRead(nullptr); }},
        {"GetResolution", [] { return VornVcpGSensorGetResolution(nullptr); }},
        {"SetResolution", [] { return VornVcpGSensorSetResolution(static_cast<VCP_GSENSOR_RES>(9)); }},
        {"GetAlarmThreshold", [] { return VornVcpGSensorGetAlarmThreshold(nullptr, nullptr); }},
        {"SetAlarmThreshold",
         [] { return VornVcpGSensorSetAlarmThreshold(static_cast<VCP_GSENSOR_RES>(9), 0); }},
        {"GetAlarm", [] { return VornVcpGSensorGetAlarm(nullptr); }},
        {"SetAlarm",
         [] { return VornVcpGSensorSetAlarm(static_cast<VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING>(9)); }},
        {"Available", [] { return VornVcpGSensorAvailable(nullptr); }},
        {"GetStatus", [] { return VornVcpGSensorGetStatus(nullptr); }},
        {"GetOffset", [] { return VornVcpGSensorGetOffset(nullptr); }},
        {"SetOffset", [] { return VornVcpGSensorSetOffset(VcpGSensorValue_s{1, 2, 3}); }},
    };
    for (const Named &c : calls)
        EXPECT_EQ(c.call(), EAPI_STATUS_NOT_INITIALIZED) << c.name;
    // Checked once after the whole table: none of the refused calls may have sent a request.
    EXPECT_EQ(lastRequest(), "");
}

TEST(GsensorApi, ArgumentChecksInOrder)
{
    // The expected entry trace, including its trailing blank, and the function name and text of
    // the error line that follows it.
    struct Case {
        std::function<uint32_t()> call;
        std::string trace;
        const char *func;
        const char *text;
    };
    // Resolutions are tried on both sides of the valid 0..3, because a check of the upper bound
    // alone would let -1 through. For the alarm setting, 8 is the first value above the three axis
    // bits, whose sum is 7.
    const Case cases[] = {
        {[] { return VornVcpGSensorRead(nullptr); }, "vornVcpGSensorRead() ", "VornVcpGSensorRead",
         "(pGsensorValue == NULL)"},
        {[] { return VornVcpGSensorGetOffset(nullptr); }, "vornVcpGSensorGetOffset() ",
         "VornVcpGSensorGetOffset", "(pGsensorValue == NULL)"},
        {[] { return VornVcpGSensorGetResolution(nullptr); }, "vornVcpGSensorGetResolution() ",
         "VornVcpGSensorGetResolution", "(pGsensorRes == NULL)"},
        {[] { return VornVcpGSensorSetResolution(static_cast<VCP_GSENSOR_RES>(4)); },
         "vornVcpGSensorSetResolution() ", "VornVcpGSensorSetResolution", "Unsupported gsensor resolution"},
        {[] { return VornVcpGSensorSetResolution(static_cast<VCP_GSENSOR_RES>(-1)); },
         "vornVcpGSensorSetResolution() ", "VornVcpGSensorSetResolution", "Unsupported gsensor resolution"},
        {[] { return VornVcpGSensorGetAlarmThreshold(nullptr, nullptr); },
         "vornVcpGSensorGetAlarmThreshold() ", "VornVcpGSensorGetAlarmThreshold", "(pGsensorRes == NULL)"},
        {[] {
             // With a valid first pointer the check moves on to the second, so the text names
             // pValue. With both null, as in the case before, the first check answers and pValue
             // is not mentioned.
             VCP_GSENSOR_RES r;
             return VornVcpGSensorGetAlarmThreshold(&r, nullptr);
         },
         "vornVcpGSensorGetAlarmThreshold() ", "VornVcpGSensorGetAlarmThreshold", "(pValue == NULL)"},
        {[] { return VornVcpGSensorSetAlarmThreshold(static_cast<VCP_GSENSOR_RES>(4), 500); },
         "vornVcpGSensorSetAlarmThreshold() ", "VornVcpGSensorSetAlarmThreshold",
         "Unsupported gsensor resolution"},
        {[] { return VornVcpGSensorGetAlarm(nullptr); }, "vornVcpGSensorGetAlarm() ", "VornVcpGSensorGetAlarm",
         "(pEnable == NULL)"},
        {[] { return VornVcpGSensorSetAlarm(static_cast<VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING>(8)); },
         "vornVcpGSensorSetAlarm() ", "VornVcpGSensorSetAlarm", "Unsupported gsensor alarm enable"},
        {[] { return VornVcpGSensorAvailable(nullptr); }, "vornVcpGSensorAvailable() ",
         "VornVcpGSensorAvailable", "(supported == NULL)"},
        {[] { return VornVcpGSensorGetStatus(nullptr); }, "vornVcpGSensorGetStatus() ",
         "VornVcpGSensorGetStatus", "(status == NULL)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.trace + c.text);
        auto [status, log] = session(c.call);
        EXPECT_EQ(status, EAPI_STATUS_INVALID_PARAMETER);
        // The whole log is compared, not searched: one entry trace and one error line. A trace
        // from the emulation or board layer would fail the test, so bad arguments must stop in the
        // top layer.
        EXPECT_EQ(log, (std::vector<std::string>{c.trace, apiError(c.func, c.text)}));
    }
    EXPECT_EQ(lastRequest(), "");
}

TEST(GsensorApi, OtherBoardsAreRefusedWithoutMcuTraffic)
{
    // The model is set before the first session opens. All arguments below are valid, so the
    // refusal can come only from the board check, two layers below the API function.
    setModel("VORN RG640C");
    struct Case {
        Named call;
        // Written with a capital E, as the report line shows it; the trace lines use the same name
        // with a small e.
        const char *emul;      // emulation function
        const char *board;     // board-support trace name
        // The exit traces print the output variables even when the call failed, so this text
        // depends on the starting values below. SetOffset has a single blank here and the other
        // setters have nothing.
        std::string exitTail;  // the emulation exit trace after "ret:0xfffffcff"
    };
    // The starting values differ from 0, so an output that was cleared would show up in the trace.
    // The cases share these variables, and a call that wrote to one would also upset later cases
    // that print it.
    VcpGSensorValue_s v = {7, 8, 9};
    VCP_GSENSOR_RES res = VCP_GSENSOR_RES_8G;
    int value = 11;
    // The emulation trace labels the alarm setting "res" too, so the ", res:2" of GetAlarm is this
    // Y setting and not the 8G resolution above, which also prints as 2.
    VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING en = VCP_GSENSOR_ALARM_ENABLE_Y;
    char flag = 5;
    const Case cases[] = {
        {{"Enable", [] { return VornVcpGSensorEnable(); }}, "EApiVcpGSensorEnableEmul",
         "vornVcpGSensorEnableSensor", ""},
        {{"Disable", [] { return VornVcpGSensorDisable(); }}, "EApiVcpGSensorDisableEmul",
         "vornVcpGSensorDisableSensor", ""},
        {{"Read", [&] { return VornVcpGSensorRead(&v); }}, "EApiVcpGSensorReadEmul", "vornVcpGSensorReadValue",
         ", x:7, y:8, z:9"},
        {{"GetResolution", [&] { return VornVcpGSensorGetResolution(&res); }},
         "EApiVcpGSensorGetResolutionEmul", "vornVcpGSensorGetRes", ", res:2"},
        {{"SetResolution", [] { return VornVcpGSensorSetResolution(VCP_GSENSOR_RES_16G); }},
         "EApiVcpGSensorSetResolutionEmul", "vornVcpGSensorSetRes", ""},
        {{"GetAlarmThreshold", [&] { return VornVcpGSensorGetAlarmThreshold(&res, &value); }},
         "EApiVcpGSensorGetAlarmThresholdEmul", "vornVcpGSensorGetAlarmThres", ", res:2, value:11"},
        {{"SetAlarmThreshold", [] { return VornVcpGSensorSetAlarmThreshold(VCP_GSENSOR_RES_2G, 500); }},
         "EApiVcpGSensorSetAlarmThresholdEmul", "vornVcpGSensorSetAlarmThres", ""},
        {{"GetAlarm", [&] { return VornVcpGSensorGetAlarm(&en); }}, "EApiVcpGSensorGetAlarmEmul",
         "vornVcpGSensorGetAlarmStatus", ", res:2"},
        {{"SetAlarm", [] { return VornVcpGSensorSetAlarm(VCP_GSENSOR_ALARM_ENABLE_X_Y_Z); }},
         "EApiVcpGSensorSetAlarmEmul", "vornVcpGSensorSetAlarmStatus", ""},
        {{"Available", [&] { return VornVcpGSensorAvailable(&flag); }}, "EApiVcpGSensorAvailableEmul",
         "vornVcpGSensorGSensorAvailable", ", supported:5"},
        {{"GetStatus", [&] { return VornVcpGSensorGetStatus(&flag); }}, "EApiVcpGSensorGetStatusEmul",
         "vornVcpGSensorGetGSensorStatus", ", status:5"},
        {{"GetOffset", [&] { return VornVcpGSensorGetOffset(&v); }}, "EApiVcpGSensorGetOffsetEmul",
         "vornVcpGSensorGetOffsetValue", ", x:7, y:8, z:9"},
        {{"SetOffset", [] { return VornVcpGSensorSetOffset(VcpGSensorValue_s{1, 2, 3}); }},
         "EApiVcpGSensorSetOffsetEmul", "vornVcpGSensorSetOffsetValue", " "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.call.name);
        auto [status, log] = session(c.call.call);
        EXPECT_EQ(status, EAPI_STATUS_UNSUPPORTED);
        std::string api = std::string("vornVcpGSensor") + c.call.name + "() ";
        std::string emul = std::string(c.emul);
        // The copy is changed for the traces; c.emul keeps its capital for the report line at the
        // end.
        emul[0] = 'e';
        // The call passes down through API, emulation and board support, and the refusal comes
        // back up. The board layer logs the model name it read, the emulation layer turns the
        // refusal into 0xfffffcff, and a single error report closes the log. The API layer adds no
        // second report of its own.
        EXPECT_EQ(log, (std::vector<std::string>{
                           api,
                           emul + "() ",
                           std::string(c.board) + "()",
                           std::string(c.board) + "() ERROR iRet:0, modelName:VORN RG640C",
                           emul + "() ret:0xfffffcff" + c.exitTail,
                           report('E', kEmul, c.emul, "UNSUPPORTED"),
                       }));
    }
    // A refused getter leaves the caller's variables as they were.
    EXPECT_EQ(v.x_mg, 7);
    EXPECT_EQ(res, VCP_GSENSOR_RES_8G);
    EXPECT_EQ(flag, 5);
    EXPECT_EQ(lastRequest(), "");
    // Reading a sample on a supported board creates the calibration file when it is missing. On
    // another board neither that call nor SetOffset may leave one behind.
    EXPECT_FALSE(exists(kCalFile));
}

TEST(GsensorApi, SuccessThroughTheLayers)
{
    // Starts at a value other than the expected 2G, so success with an untouched output would be
    // noticed.
    VCP_GSENSOR_RES res = VCP_GSENSOR_RES_16G;
    auto [status, log] = session([&] { return VornVcpGSensorGetResolution(&res); });
    EXPECT_EQ(status, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(res, VCP_GSENSOR_RES_2G);
    // On success the same layers appear as in a refusal, but the board layer logs the value it
    // read and the closing report is of kind L instead of E.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "vornVcpGSensorGetResolution() ",
                       "eApiVcpGSensorGetResolutionEmul() ",
                       "vornVcpGSensorGetRes()",
                       "vornVcpGSensorGetRes() res:0",
                       "eApiVcpGSensorGetResolutionEmul() ret:0x00, res:0",
                       report('L', kEmul, "EApiVcpGSensorGetResolutionEmul", "SUCCESS"),
                   }));

    EXPECT_EQ(session([] { return VornVcpGSensorSetResolution(VCP_GSENSOR_RES_16G); }).first,
              EAPI_STATUS_SUCCESS);
    // The enumeration value 3 is stored as the range code 0x0C, not as 3.
    EXPECT_EQ(accelRegs().at(0x0F), 0x0C);
    EXPECT_EQ(session([] { return VornVcpGSensorSetAlarm(VCP_GSENSOR_ALARM_ENABLE_X_Y_Z); }).first,
              EAPI_STATUS_SUCCESS);
    EXPECT_EQ(accelRegs().at(0x17), 0x07);
    // A negative threshold is accepted, not refused: -5 mg divided by the 62.5 mg step of the 16 g
    // range is -0.08 and rounds to 0.
    EXPECT_EQ(session([] { return VornVcpGSensorSetAlarmThreshold(VCP_GSENSOR_RES_16G, -5); }).first,
              EAPI_STATUS_SUCCESS);
    EXPECT_EQ(accelRegs().at(0x26), 0x00);
    EXPECT_EQ(session([] { return VornVcpGSensorSetAlarmThreshold(VCP_GSENSOR_RES_16G, 4000); }).first,
              EAPI_STATUS_SUCCESS);
    // 4000 / 62.5 = 64, which the getter below turns back into 4000. The result would differ if
    // the 16 g range had not been selected first.
    EXPECT_EQ(accelRegs().at(0x26), 64);

    int value = 0;
    auto [s2, log2] = session([&] { return VornVcpGSensorGetAlarmThreshold(&res, &value); });
    EXPECT_EQ(s2, EAPI_STATUS_SUCCESS);
    // The getter returns the range together with the threshold, since the register counts steps
    // whose size depends on the range.
    EXPECT_EQ(res, VCP_GSENSOR_RES_16G);
    EXPECT_EQ(value, 4000);
    EXPECT_TRUE(std::count(log2.begin(), log2.end(), "vornVcpGSensorGetAlarmThres() res:3"));
    EXPECT_TRUE(std::count(log2.begin(), log2.end(),
                           "eApiVcpGSensorGetAlarmThresholdEmul() ret:0x00, res:3, value:4000"));

    VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING en = VCP_GSENSOR_ALARM_DISABLE;
    auto [s3, log3] = session([&] { return VornVcpGSensorGetAlarm(&en); });
    EXPECT_EQ(s3, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(en, VCP_GSENSOR_ALARM_ENABLE_X_Y_Z);
    EXPECT_TRUE(std::count(log3.begin(), log3.end(), "vornVcpGSensorGetAlarmStatus() value:7"));
    EXPECT_TRUE(std::count(log3.begin(), log3.end(), "eApiVcpGSensorGetAlarmEmul() ret:0x00, res:7"));

    char flag = 9;
    auto [s4, log4] = session([&] { return VornVcpGSensorAvailable(&flag); });
    EXPECT_EQ(s4, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(std::count(log4.begin(), log4.end(), "vornVcpGSensorGSensorAvailable() supported:1"));
    // A different chip id is not an error of the call: the status stays SUCCESS and the answer is
    // the 0 in the output. The fault is not cleared again, so it comes last in this test.
    ASSERT_TRUE(simSet("accel.fault.chipid", "0xFB"));
    EXPECT_EQ(session([&] { return VornVcpGSensorAvailable(&flag); }).first, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(flag, 0);
}

TEST(GsensorApi, SampleOffsetAndSwitching)
{
    // The steps of this test build on one another: the missing file, its creation by a sample, a
    // new offset, and then the power states. Changing their order changes the expected values.
    VcpGSensorValue_s v = {7, 7, 7};
    // No calibration file yet: the offset cannot be read.
    auto [s1, log1] = session([&] { return VornVcpGSensorGetOffset(&v); });
    // Reading the offset does not create the file; it fails with board-level error 1, and the 7s
    // stay in the caller's variable and in the exit trace.
    EXPECT_EQ(s1, EAPI_STATUS_ERROR);
    EXPECT_EQ(v.x_mg, 7);
    EXPECT_EQ(log1, (std::vector<std::string>{
                        "vornVcpGSensorGetOffset() ",
                        "eApiVcpGSensorGetOffsetEmul() ",
                        "vornVcpGSensorGetOffsetValue()",
                        "vornVcpGSensorGetOffsetValue() ERROR ret_mcui_err: 1",
                        "eApiVcpGSensorGetOffsetEmul() ret:0xfffff0ff, x:7, y:7, z:7",
                        report('E', kEmul, "EApiVcpGSensorGetOffsetEmul", "ERROR"),
                    }));

    // A sample creates the file from the EEPROM (calibration 2, -4, 9 mg).
    EXPECT_EQ(session([&] { return VornVcpGSensorRead(&v); }).first, EAPI_STATUS_SUCCESS);
    // The new file has offset 0, 0, 0, so only the calibration is added: the simulated sample 0,
    // 0, 1000 mg becomes 2, -4, 1009.
    EXPECT_EQ(v.x_mg, 2);
    EXPECT_EQ(v.y_mg, -4);
    EXPECT_EQ(v.z_mg, 1009);
    // The same call that failed above now succeeds, because the sample has created the file in
    // between.
    EXPECT_EQ(session([&] { return VornVcpGSensorGetOffset(&v); }).first, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(v.x_mg, 0);
    EXPECT_EQ(v.y_mg, 0);
    EXPECT_EQ(v.z_mg, 0);

    EXPECT_EQ(session([] { return VornVcpGSensorSetOffset(VcpGSensorValue_s{100, -50, 25}); }).first,
              EAPI_STATUS_SUCCESS);
    // Setting the offset rewrites the second line and carries the calibration line over unchanged.
    EXPECT_EQ(readFile(kCalFile), "2;-4;9\n100;-50;25");
    EXPECT_EQ(session([&] { return VornVcpGSensorRead(&v); }).first, EAPI_STATUS_SUCCESS);
    // Calibration and offset both count: 0 + 2 + 100, 0 - 4 - 50 and 1000 + 9 + 25.
    EXPECT_EQ(v.x_mg, 102);
    EXPECT_EQ(v.y_mg, -54);
    EXPECT_EQ(v.z_mg, 1034);

    // Neither 0 nor 1, so both a missing write and a wrong one are caught.
    char status = 9;
    EXPECT_EQ(session([] { return VornVcpGSensorDisable(); }).first, EAPI_STATUS_SUCCESS);
    auto [s2, log2] = session([&] { return VornVcpGSensorGetStatus(&status); });
    EXPECT_EQ(s2, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(std::count(log2.begin(), log2.end(), "vornVcpGSensorGetGSensorStatus() status:0"));

    // Switched off: the sample is refused and the caller's value kept.
    v = {1, 2, 3};
    auto [s3, log3] = session([&] { return VornVcpGSensorRead(&v); });
    EXPECT_EQ(s3, EAPI_STATUS_ERROR);
    EXPECT_EQ(v.x_mg, 1);
    EXPECT_EQ(v.y_mg, 2);
    EXPECT_EQ(v.z_mg, 3);
    // Error 2 distinguishes a sensor that is switched off from the missing file, which gave 1
    // above; the API status is ERROR for both.
    EXPECT_TRUE(std::count(log3.begin(), log3.end(), "vornVcpGSensorReadValue() ERROR ret_mcui_err: 2"));

    // An unrecognised power state: an error with status 0.
    setAccelRegs({{0x11, 0xC0}});
    status = 9;
    EXPECT_EQ(session([&] { return VornVcpGSensorGetStatus(&status); }).first, EAPI_STATUS_ERROR);
    // Unlike the refused sample, this failure does overwrite the output. 0 is also the answer for
    // a sensor that is switched off, so only the return status tells the two apart.
    EXPECT_EQ(status, 0);

    // Enable also works from the unrecognised state and brings the sensor back to one that
    // GetStatus accepts.
    EXPECT_EQ(session([] { return VornVcpGSensorEnable(); }).first, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(session([&] { return VornVcpGSensorGetStatus(&status); }).first, EAPI_STATUS_SUCCESS);
    EXPECT_EQ(status, 1);

    // The sensor does not answer: errors, outputs as documented.
    ASSERT_TRUE(simSet("accel.fault.nak", "-1"));
    VCP_GSENSOR_RES res = VCP_GSENSOR_RES_8G;
    int value = 5;
    EXPECT_EQ(session([&] { return VornVcpGSensorGetAlarmThreshold(&res, &value); }).first, EAPI_STATUS_ERROR);
    // The two outputs behave differently on failure: the range keeps the caller's value while the
    // threshold is cleared to 0. A caller must look at the status before using either.
    EXPECT_EQ(res, VCP_GSENSOR_RES_8G);
    EXPECT_EQ(value, 0);
    // Switching on needs an answer from the sensor as well, so a silent one is reported and not
    // taken as enabled.
    EXPECT_EQ(session([] { return VornVcpGSensorEnable(); }).first, EAPI_STATUS_ERROR);
}
