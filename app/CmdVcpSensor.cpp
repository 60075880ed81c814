// The vcpsensor commands: read, getoffset, setoffset, enable, disable,
// getresolution, setresolution, setalarmthreshold, getalarmthreshold,
// enablealarm, disablealarm, getalarm, available, getstatus.
#include <stdlib.h>
#include <string.h>

#include "Commands.h"

namespace {

// Drives the motion sensor: axis values and offsets, measuring range, alarm threshold, alarm axes
// and state flags. Handlers translate their words with rangeOf, axesOf and number, then run one
// library call inside sensorCommand, which supplies the library session. Settings report through
// passOrError; queries print through a helper that returns early on failure, so output variables
// are printed only after a successful call. The two name tables are indexed directly by the values
// the library returns, so their order is part of the contract.
const char *const kRangeNames[] = {"2G", "4G", "8G", "16G"};
// The position is a sum of axis bits, with X adding 1, Y adding 2 and Z adding 4. Index 5 is 1 +
// 4, so it names ENABLE_X_Z.
const char *const kAlarmNames[] = {"DISABLE",  "ENABLE_X",   "ENABLE_Y",   "ENABLE_X_Y",
                                   "ENABLE_Z", "ENABLE_X_Z", "ENABLE_Y_Z", "ENABLE_X_Y_Z"};

// Range word of the command line ("2g" ... "16g"); main has checked it.
VCP_GSENSOR_RES rangeOf(const char *word)
{
    // The match is exact and in lower case. "2g" has no test of its own and reaches the final
    // return, as would any other word.
    if (strcmp(word, "4g") == 0)
        return VCP_GSENSOR_RES_4G;
    if (strcmp(word, "8g") == 0)
        return VCP_GSENSOR_RES_8G;
    if (strcmp(word, "16g") == 0)
        return VCP_GSENSOR_RES_16G;
    return VCP_GSENSOR_RES_2G;
}

// Axis word of the command line ("x" ... "xyz"); main has checked it.
VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING axesOf(const char *word)
{
    // Letters are looked up independently, so their order does not matter: "xz" and "zx" both set
    // the X and Z bits. A word with none of the three leaves the mask at 0.
    unsigned mask = 0;
    if (strchr(word, 'x'))
        mask |= VCP_GSENSOR_ALARM_ENABLE_X;
    if (strchr(word, 'y'))
        mask |= VCP_GSENSOR_ALARM_ENABLE_Y;
    if (strchr(word, 'z'))
        mask |= VCP_GSENSOR_ALARM_ENABLE_Z;
    return static_cast<VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING>(mask);
}

// Base 10 with a sign, so an offset such as -15 is accepted, while "0x10" stops at the x and gives
// 0.
int number(const char *word) { return static_cast<int>(strtol(word, nullptr, 10)); }

// A keyword result: the tool log with a newline, standard output by puts.
void keyword(const char *word)
{
    LOG_FILE("%s\n", word);
    puts(word);
}

// read and getoffset: the three axes.
uint32_t printValue(uint32_t (*call)(VcpGSensorValue_s *))
{
    // One routine serves both queries because their library functions have the same signature; the
    // caller passes the function to use.
    VcpGSensorValue_s value = {0, 0, 0};
    uint32_t status = call(&value);
    if (failed(status))
        return status;
    resultLine("x: %d\n", value.x_mg);
    resultLine("y: %d\n", value.y_mg);
    resultLine("z: %d\n", value.z_mg);
    return status;
}

uint32_t getResolution()
{
    VCP_GSENSOR_RES res = VCP_GSENSOR_RES_2G;
    uint32_t status = VornVcpGSensorGetResolution(&res);
    if (failed(status))
        return status;
    // Made unsigned so that the single test below rejects negative values too before the value
    // indexes the table of four names.
    unsigned r = static_cast<unsigned>(res);
    if (r < 4)
        keyword(kRangeNames[r]);
    else
        resultLine("FAIL, code:%d\n", static_cast<int>(status));
    return status;
}

uint32_t getAlarmThreshold()
{
    VCP_GSENSOR_RES res = VCP_GSENSOR_RES_2G;
    int value = 0;
    uint32_t status = VornVcpGSensorGetAlarmThreshold(&res, &value);
    if (failed(status))
        return status;
    // The threshold is printed beside its range, for example "500, 4G" for a value of 500 and
    // index 1.
    unsigned r = static_cast<unsigned>(res);
    if (r < 4)
        resultLine("%d, %s\n", value, kRangeNames[r]);
    else
        resultLine("FAIL, code:%d\n", static_cast<int>(status));
    return status;
}

uint32_t getAlarm()
{
    VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING enable = VCP_GSENSOR_ALARM_DISABLE;
    uint32_t status = VornVcpGSensorGetAlarm(&enable);
    if (failed(status))
        return status;
    // Eight names cover the combinations of three axis bits, 0 to 7; a larger value must not reach
    // the table.
    unsigned e = static_cast<unsigned>(enable);
    if (e < 8)
        keyword(kAlarmNames[e]);
    else
        resultLine("FAIL, code:%d\n", static_cast<int>(status));
    return status;
}

// available and getstatus: a one-byte flag.
uint32_t printFlag(uint32_t (*call)(char *))
{
    char flag = 0;
    uint32_t status = call(&flag);
    if (failed(status))
        return status;
    // Only exact 0 and 1 count as answers. Another value, such as 2, takes the FAIL line, although
    // the call's status is still what is returned.
    if (flag == 0)
        keyword("0");
    else if (flag == 1)
        keyword("1");
    else
        resultLine("FAIL StatusCode:%d \n", static_cast<int>(status));
    return status;
}

}  // namespace

// Every vcpsensor command runs the skeleton under "eApiVcpGSensor".
template <typename Op>
static int sensorCommand(Op op)
{
    return runCommand("eApiVcpGSensor", [&](bool &) -> uint32_t { return op(); });
}

int vcpSensorRead(int, char **) { return sensorCommand([] { return printValue(VornVcpGSensorRead); }); }

int vcpSensorGetOffset(int, char **)
{
    return sensorCommand([] { return printValue(VornVcpGSensorGetOffset); });
}

int vcpSensorSetOffset(int, char **argv)
{
    return sensorCommand([&] {
        // The three words are the x, y and z offsets, in the order of the structure's fields.
        VcpGSensorValue_s value = {number(argv[3]), number(argv[4]), number(argv[5])};
        return passOrError(VornVcpGSensorSetOffset(value));
    });
}

int vcpSensorEnable(int, char **) { return sensorCommand([] { return passOrError(VornVcpGSensorEnable()); }); }

int vcpSensorDisable(int, char **)
{
    return sensorCommand([] { return passOrError(VornVcpGSensorDisable()); });
}

int vcpSensorGetResolution(int, char **) { return sensorCommand(getResolution); }

int vcpSensorSetResolution(int, char **argv)
{
    return sensorCommand([&] { return passOrError(VornVcpGSensorSetResolution(rangeOf(argv[3]))); });
}

int vcpSensorSetAlarmThreshold(int, char **argv)
{
    return sensorCommand([&] {
        // The range word comes first and the threshold second, matching the order in which
        // getAlarmThreshold prints its two results in reverse.
        return passOrError(VornVcpGSensorSetAlarmThreshold(rangeOf(argv[3]), number(argv[4])));
    });
}

int vcpSensorGetAlarmThreshold(int, char **) { return sensorCommand(getAlarmThreshold); }

int vcpSensorEnableAlarm(int, char **argv)
{
    return sensorCommand([&] { return passOrError(VornVcpGSensorSetAlarm(axesOf(argv[3]))); });
}

int vcpSensorDisableAlarm(int, char **)
{
    // There is no separate disable call: switching off means setting the alarm with no axis,
    // through the same function that enables it.
    return sensorCommand([] { return passOrError(VornVcpGSensorSetAlarm(VCP_GSENSOR_ALARM_DISABLE)); });
}

int vcpSensorGetAlarm(int, char **) { return sensorCommand(getAlarm); }

int vcpSensorAvailable(int, char **)
{
    return sensorCommand([] { return printFlag(VornVcpGSensorAvailable); });
}

int vcpSensorGetStatus(int, char **)
{
    return sensorCommand([] { return printFlag(VornVcpGSensorGetStatus); });
}
