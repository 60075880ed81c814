// Output helpers of vornapiapp: the tool log, result lines, status names
// and the command skeleton every handler follows.
#pragma once

#include <stdint.h>
#include <stdio.h>

#include <vornapi/vornapi.h>

#define APP_LOG_FILE "/var/log/vornapiapp.log"
#define APP_DEBUG_SETTING_FILE "/var/log/enable_debug.setting"
#define APP_LIB_LOG_FILE "/var/log/vornapi.log"

extern FILE *AppOutputStream;

// A line with the prefix to the tool log only.
int LOG_FILE(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// A line with the prefix to standard output (followed by "\n") and the tool log.
void LOGFILE_STDOUT(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The name of a status, through LOGFILE_STDOUT.
void parseErrorCode(uint32_t code);

// A result line: the tool log (with prefix) first, then standard output.
void resultLine(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The "PASS" result line.
void printPass(void);

int enableLog(void);
int disableLog(void);
void printHelp(void);
void printCmdHelp(const char *topic);

// Command handlers.
int eapiGetString(int id);
int eapiGetValue(int id);
int eapiSetValue(int id, int value);
int eapiLed(int argc, char **argv);
int eapiSystemBoot(int argc, char **argv);
int eapiWatchdog(int argc, char **argv);
int EApiVcpRtc(int argc, char **argv);
int EApiVcpPowerMgmt(int argc, char **argv);
int EApiVcpWakeup(int argc, char **argv);
int EApiVcpComPort(int argc, char **argv);
int EApiVcpGSensor(int argc, char **argv);
int eapiI2C(int argc, char **argv);
int eapiModemMgmt(int argc, char **argv);
int eapiGpio(int argc, char **argv);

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
