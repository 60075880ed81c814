// The commands of vornapiapp: the handler of every operation and the
// command runner they share.
//
// Where a command is declared
//   The table in vornapiapp.cpp is the one place: a row per family (its
//   word and word count) and, for families with operation words, a row per
//   operation with its word count, its extra word checks and its handler.
//   main checks the words against the table, turns logging on, calls the
//   handler of the row that matched, turns logging off and exits with the
//   low 8 bits of the handler's status. A handler never looks at the
//   operation word again: it is reached only for its own row.
//
// A handler
//   takes the word count and the word list (word 1 is the program name,
//   word 3 the operation) and returns the command's status. It runs the
//   command skeleton through runCommand below, with its family's prefix.
//
// Families not built yet (the weak group at the end of this header)
//   Their handlers are declared weak and defined nowhere, so their addresses
//   are null. For a row whose handler is null, main prints
//       vornapiapp: the <family> commands are not available in this build
//   on standard error and exits with 255, at the place where the handler
//   would have run (after the word checks, with logging on).
//
// Adding a family's commands
//   Add one source app/Cmd<Family>.cpp that includes "Commands.h" and
//   defines every handler its rows name, as ordinary functions at global
//   scope (not static, not in an unnamed namespace). Nothing else needs to
//   change: the tool builds every source in app/, and the linker puts the
//   definitions where the null addresses were. A family may move its
//   declarations out of the weak group when it lands, and may rename its
//   handlers together with its rows. A new operation word is a new row plus
//   its handler here.
#pragma once

#include "AppLog.h"

// The type of every handler of the table.
using CommandHandler = int(int argc, char **argv);

// The board-information commands, with the numbers main read from the words.
int eapiGetString(int id);
int eapiGetValue(int id);
int eapiSetValue(int id, int value);

// led (CmdLed.cpp)
CommandHandler ledTurnOn, ledSetOccupied, ledTurnOff, ledGetNumberOfLeds, ledGetCap;
// systemboot (CmdSystemBoot.cpp)
CommandHandler systemBootGet, systemBootSet;
// watchdog (CmdWatchdog.cpp)
CommandHandler watchdogGetCap, watchdogStart;
// i2c (CmdI2C.cpp)
CommandHandler i2cGetBusCap, i2cProbeDevice, i2cReadTransfer, i2cWriteTransfer, i2cWriteReadRaw,
    i2cReadRaw, i2cWriteRaw;
// gpio (CmdGpio.cpp)
CommandHandler gpioGetCap, gpioGetDirection, gpioGetLevel, gpioSetDirection, gpioSetLevel;
// vcpsensor (CmdVcpSensor.cpp)
CommandHandler vcpSensorRead, vcpSensorGetOffset, vcpSensorEnable, vcpSensorDisable,
    vcpSensorGetResolution, vcpSensorGetAlarmThreshold, vcpSensorDisableAlarm, vcpSensorGetAlarm,
    vcpSensorAvailable, vcpSensorGetStatus, vcpSensorSetOffset, vcpSensorSetAlarmThreshold,
    vcpSensorEnableAlarm, vcpSensorSetResolution;

// cm (CmdCm.cpp)
CommandHandler cmStartNetwork, cmStopNetwork, cmGetAttachedStatus,
    cmGetStatus, cmPowerOn, cmPowerOff, cmRestart, cmCheckCarrier, cmGetIccid, cmGetImsi,
    cmGetSignalStrength, cmGetCellLocationInfo, cmGetAdvancedSignalInfo, cmSetFailoverGroup,
    cmSetFailover, cmSetKeepAlive, cmSetIpType, cmSetApn, cmSetUser, cmSetPassword, cmSwitchSim,
    cmUnlockPin, cmSetFlightMode, cmSwitchCarrier, cmGetModemInfo, cmGetNumberOfModems,
    cmCleanFailoverGroup, cmGetFailoverGroup, cmResetProfile, cmGetProfile, cmGetFailoverStatus,
    cmGetKeepAliveStatus;

// The weak group: families whose command files are not built yet.
#define VORN_COMMAND_NOT_BUILT __attribute__((weak))
// vcprtc (CmdVcpRtc.cpp)
VORN_COMMAND_NOT_BUILT CommandHandler vcpRtcGet, vcpRtcSet;
// vcppowermgmt (CmdVcpPowerMgmt.cpp)
VORN_COMMAND_NOT_BUILT CommandHandler vcpPowerSetLbpThreshold, vcpPowerGetLbpThreshold,
    vcpPowerSetEventDelay, vcpPowerGetEventDelay;
// vcpwakeup (CmdVcpWakeup.cpp)
VORN_COMMAND_NOT_BUILT CommandHandler vcpWakeupGetEnabledWakeupType, vcpWakeupGetLastWakeupSource,
    vcpWakeupEnable, vcpWakeupDisable;
// vcpcomport (CmdVcpComPort.cpp)
VORN_COMMAND_NOT_BUILT CommandHandler vcpComPortEnable, vcpComPortDisable, vcpComPortInit,
    vcpComPortRead, vcpComPortWrite;

// The command skeleton: initialise the library, run `op`, uninitialise.
// `prefix` names the handler in its opening lines, `closingPrefix` in its
// closing ones. `op` returns the operation's status; it sets `finished`
// when it has already uninitialised the library and ended the command.
template <typename Op>
int runCommand(const char *prefix, const char *closingPrefix, Op op)
{
    uint32_t status = EAPI_STATUS_ERROR;
    uint32_t rc = EApiLibInitialize();
    if (rc != EAPI_STATUS_SUCCESS) {
        resultLine("%s() FAIL on eApiLibInitialize:%d\n", prefix, static_cast<int>(rc));
        return static_cast<int>(rc);
    }
    LOG_FILE("%s() eApiLibInitialize return success\n", prefix);
    bool finished = false;
    status = op(finished);
    if (finished)
        return static_cast<int>(status);
    LOG_FILE("%s() StatusCode:%d\n", closingPrefix, static_cast<int>(status));
    rc = EApiLibUnInitialize();
    if (rc != EAPI_STATUS_SUCCESS) {
        resultLine("%s() FAIL on eApiLibUnInitialize:%d\n", closingPrefix, static_cast<int>(rc));
        return static_cast<int>(status != EAPI_STATUS_SUCCESS ? status : rc);
    }
    LOG_FILE("%s() eApiLibUnInitialize return success\n", closingPrefix);
    return static_cast<int>(status);
}

template <typename Op>
int runCommand(const char *prefix, Op op)
{
    return runCommand(prefix, prefix, op);
}
