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
// Adding a family's commands
//   Declare its handlers below and define them in one source
//   app/Cmd<Family>.cpp that includes "Commands.h", as ordinary functions at
//   global scope (not static, not in an unnamed namespace); the tool builds
//   every source in app/. A handler named by a row must be defined: a
//   missing or renamed one fails the link. A new operation word is a new row
//   plus its handler.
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

// vcprtc (CmdVcpRtc.cpp)
CommandHandler vcpRtcGet, vcpRtcSet;
// vcppowermgmt (CmdVcpPowerMgmt.cpp)
CommandHandler vcpPowerSetLbpThreshold, vcpPowerGetLbpThreshold, vcpPowerSetEventDelay,
    vcpPowerGetEventDelay;
// vcpwakeup (CmdVcpWakeup.cpp)
CommandHandler vcpWakeupGetEnabledWakeupType, vcpWakeupGetLastWakeupSource, vcpWakeupEnable,
    vcpWakeupDisable;
// vcpcomport (CmdVcpComPort.cpp)
CommandHandler vcpComPortEnable, vcpComPortDisable, vcpComPortInit, vcpComPortRead, vcpComPortWrite;

// cm (CmdCm.cpp)
CommandHandler cmStartNetwork, cmStopNetwork, cmGetAttachedStatus,
    cmGetStatus, cmPowerOn, cmPowerOff, cmRestart, cmCheckCarrier, cmGetIccid, cmGetImsi,
    cmGetSignalStrength, cmGetCellLocationInfo, cmGetAdvancedSignalInfo, cmSetFailoverGroup,
    cmSetFailover, cmSetKeepAlive, cmSetIpType, cmSetApn, cmSetUser, cmSetPassword, cmSwitchSim,
    cmUnlockPin, cmSetFlightMode, cmSwitchCarrier, cmGetModemInfo, cmGetNumberOfModems,
    cmCleanFailoverGroup, cmGetFailoverGroup, cmResetProfile, cmGetProfile, cmGetFailoverStatus,
    cmGetKeepAliveStatus;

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
