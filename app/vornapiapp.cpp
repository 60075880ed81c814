// vornapiapp: runs one library operation per invocation.
//
// main checks the words of the command line against the table below before
// anything is opened, turns logging on around the command and exits with
// the low 8 bits of the handler's status. The table is the one place a
// command is declared: each operation row names its handler (Commands.h
// tells how a family's command file provides them).
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <span>

#include "Commands.h"
#include "LogLine.h"
#include "Paths.h"

namespace {

// Extra check of one word after the word count passed.
enum class Extra {
    None,
    OneOf,    // word `word` must be one of `allowed`; else msg with the word
    NonZero,  // word `word`, read with strtol base 0, must not be 0; else msg with the value
};

// One operation of a family: its word, its checks and its handler.
struct OpRule {
    const char *op;
    int minArgs;             // minimum word count (0: no check)
    CommandHandler *run;
    const char *msg = nullptr;  // nullptr: "ERROR on argc with <op>:%d\n"
    Extra extra = Extra::None;
    int word = 0;            // 1-based word number of the extra check
    const char *const *allowed = nullptr;
    const char *extraMsg = nullptr;
};

struct FamilyRule {
    const char *family;
    int minArgs;
    std::span<const OpRule> ops;     // empty: the family has no operation word
    CommandHandler *run = nullptr;   // the handler of a family without operation words
};

constexpr const char *kRanges[] = {"2g", "4g", "8g", "16g", nullptr};
constexpr const char *kAxes[] = {"x", "y", "z", "xy", "xz", "yz", "xyz", nullptr};

constexpr OpRule kLedOps[] = {
    {"turnon", 5, ledTurnOn},
    {"setoccupied", 5, ledSetOccupied},
    {"turnoff", 4, ledTurnOff},
    {"getnumberofleds", 0, ledGetNumberOfLeds},
    {"getcap", 0, ledGetCap},
};
constexpr OpRule kSystemBootOps[] = {
    {"get", 4, systemBootGet},
    {"set", 10, systemBootSet},
};
constexpr OpRule kWatchdogOps[] = {
    {"getcap", 0, watchdogGetCap},
    {"start", 7, watchdogStart, "ERROR on argc with watchdog start:%d\n"},
};
constexpr OpRule kRtcOps[] = {
    {"get", 0, vcpRtcGet},
    {"set", 10, vcpRtcSet},
};
constexpr OpRule kPowerOps[] = {
    {"setlbpthreshold", 4, vcpPowerSetLbpThreshold},
    {"getlbpthreshold", 0, vcpPowerGetLbpThreshold},
    {"seteventdelay", 5, vcpPowerSetEventDelay},
    {"geteventdelay", 4, vcpPowerGetEventDelay},
};
constexpr OpRule kWakeupOps[] = {
    {"getenabledwakeuptype", 0, vcpWakeupGetEnabledWakeupType},
    {"getlastwakeupsource", 0, vcpWakeupGetLastWakeupSource},
    {"enable", 4, vcpWakeupEnable},
    {"disable", 4, vcpWakeupDisable},
};
constexpr OpRule kComPortOps[] = {
    {"enable", 4, vcpComPortEnable},
    {"disable", 4, vcpComPortDisable},
    {"init", 10, vcpComPortInit},
    {"read", 5, vcpComPortRead},
    {"write", 6, vcpComPortWrite, nullptr, Extra::NonZero, 6, nullptr,
     "ERROR on argc with write ByteCnt:%d\n"},
};
constexpr OpRule kSensorOps[] = {
    {"read", 0, vcpSensorRead},
    {"getoffset", 0, vcpSensorGetOffset},
    {"enable", 0, vcpSensorEnable},
    {"disable", 0, vcpSensorDisable},
    {"getresolution", 0, vcpSensorGetResolution},
    {"getalarmthreshold", 0, vcpSensorGetAlarmThreshold},
    {"disablealarm", 0, vcpSensorDisableAlarm},
    {"getalarm", 0, vcpSensorGetAlarm},
    {"available", 0, vcpSensorAvailable},
    {"getstatus", 0, vcpSensorGetStatus},
    {"setoffset", 6, vcpSensorSetOffset},
    {"setalarmthreshold", 5, vcpSensorSetAlarmThreshold, nullptr, Extra::OneOf, 4, kRanges,
     "ERROR on argc with setalarmthreshold:%s\n"},
    {"enablealarm", 4, vcpSensorEnableAlarm, nullptr, Extra::OneOf, 4, kAxes,
     "ERROR on argc with enablealarm:%s\n"},
    {"setresolution", 4, vcpSensorSetResolution, nullptr, Extra::OneOf, 4, kRanges,
     "ERROR on argc with setresolution:%s\n"},
};
constexpr OpRule kI2cOps[] = {
    {"getbuscap", 4, i2cGetBusCap},
    {"probedevice", 5, i2cProbeDevice},
    {"readtransfer", 7, i2cReadTransfer},
    {"writetransfer", 8, i2cWriteTransfer},
    {"writereadraw", 8, i2cWriteReadRaw},
    {"readraw", 6, i2cReadRaw},
    {"writeraw", 7, i2cWriteRaw},
};
constexpr OpRule kCmOps[] = {
    {"startnetwork", 4, cmStartNetwork},
    {"stopnetwork", 4, cmStopNetwork},
    {"getattachedstatus", 4, cmGetAttachedStatus},
    {"getstatus", 4, cmGetStatus},
    {"poweron", 4, cmPowerOn},
    {"poweroff", 4, cmPowerOff},
    {"restart", 4, cmRestart},
    {"checkcarrier", 4, cmCheckCarrier},
    {"geticcid", 4, cmGetIccid},
    {"getimsi", 4, cmGetImsi},
    {"getsignalstrength", 4, cmGetSignalStrength},
    {"getcelllocationinfo", 4, cmGetCellLocationInfo},
    {"getadvancedsignalinfo", 4, cmGetAdvancedSignalInfo},
    {"setfailovergroup", 4, cmSetFailoverGroup},
    {"setfailover", 4, cmSetFailover},
    {"setkeepalive", 4, cmSetKeepAlive},
    {"setiptype", 4, cmSetIpType},
    {"setapn", 4, cmSetApn},
    {"setuser", 4, cmSetUser},
    {"setpassword", 4, cmSetPassword},
    {"switchsim", 5, cmSwitchSim},
    {"unlockpin", 5, cmUnlockPin},
    {"setflightmode", 5, cmSetFlightMode},
    {"switchcarrier", 6, cmSwitchCarrier},
    {"getmodeminfo", 0, cmGetModemInfo},
    {"getnumberofmodems", 0, cmGetNumberOfModems},
    {"cleanfailovergroup", 0, cmCleanFailoverGroup},
    {"getfailovergroup", 0, cmGetFailoverGroup},
    {"resetprofile", 0, cmResetProfile},
    {"getprofile", 0, cmGetProfile},
    {"getfailoverstatus", 0, cmGetFailoverStatus},
    {"getkeepalivestatus", 0, cmGetKeepAliveStatus},
};
constexpr OpRule kGpioOps[] = {
    {"getcap", 4, gpioGetCap},
    {"getdirection", 5, gpioGetDirection},
    {"getlevel", 5, gpioGetLevel},
    {"setdirection", 6, gpioSetDirection},
    {"setlevel", 6, gpioSetLevel},
};

// The board-information commands take their numbers with atoi.
int runGetString(int, char **argv) { return eapiGetString(atoi(argv[2])); }
int runGetValue(int, char **argv) { return eapiGetValue(atoi(argv[2])); }
int runSetValue(int, char **argv) { return eapiSetValue(atoi(argv[2]), atoi(argv[3])); }

// In the order main compares the first word with the families.
constexpr FamilyRule kFamilies[] = {
    {"getstring", 3, {}, runGetString},
    {"getvalue", 3, {}, runGetValue},
    {"setvalue", 4, {}, runSetValue},
    {"led", 3, kLedOps},
    {"systemboot", 3, kSystemBootOps},
    {"watchdog", 3, kWatchdogOps},
    {"vcprtc", 3, kRtcOps},
    {"vcppowermgmt", 3, kPowerOps},
    {"vcpwakeup", 3, kWakeupOps},
    {"vcpcomport", 3, kComPortOps},
    {"vcpsensor", 3, kSensorOps},
    {"i2c", 3, kI2cOps},
    {"cm", 3, kCmOps},
    {"gpio", 3, kGpioOps},
};

bool oneOf(const char *word, const char *const *allowed)
{
    for (; *allowed; ++allowed)
        if (strcmp(word, *allowed) == 0)
            return true;
    return false;
}

// The word-count and word checks of one command line; prints the message
// of the first failed check and returns false. On success `run` is the
// handler of the matched row.
bool validate(const FamilyRule &family, int argc, char **argv, CommandHandler *&run)
{
    if (argc < family.minArgs) {
        LOGFILE_STDOUT("ERROR on argc with %s:%d\n", family.family, argc);
        return false;
    }
    if (family.ops.empty()) {
        run = family.run;
        return true;
    }
    const char *opWord = argv[2];
    for (const OpRule &op : family.ops) {
        if (strcmp(opWord, op.op) != 0)
            continue;
        if (argc < op.minArgs) {
            if (op.msg)
                LOGFILE_STDOUT(op.msg, argc);
            else
                LOGFILE_STDOUT("ERROR on argc with %s:%d\n", op.op, argc);
            return false;
        }
        const char *word = op.word > 0 && op.word <= argc ? argv[op.word - 1] : nullptr;
        if (op.extra == Extra::OneOf && word && !oneOf(word, op.allowed)) {
            LOGFILE_STDOUT(op.extraMsg, word);
            return false;
        }
        if (op.extra == Extra::NonZero && word) {
            long value = strtol(word, nullptr, 0);
            if (value == 0) {
                LOGFILE_STDOUT(op.extraMsg, static_cast<int>(value));
                return false;
            }
        }
        run = op.run;
        return true;
    }
    LOGFILE_STDOUT("ERROR on argv with %s:%s\n", family.family, opWord);
    return false;
}

}  // namespace

int enableLog(void)
{
    LOG_FILE("EnableLog() \n");

    FILE *setting = fopen(vorn::kDebugSettingPath, "w");
    if (setting)
        fclose(setting);
    (void)chmod(vorn::kDebugSettingPath, 0666);

    FILE *libLog = fopen(vorn::kLibLogPath, "r");
    if (libLog == NULL)
        libLog = fopen(vorn::kLibLogPath, "w");
    (void)chmod(vorn::kLibLogPath, 0666);
    if (libLog)
        fclose(libLog);

    AppOutputStream = vorn::openLogBySizeRule(vorn::kAppLogPath);
    if (AppOutputStream == NULL)
        LOGFILE_STDOUT("Cannot create log file in %s; errno:%d\n", vorn::kAppLogPath, errno);
    else
        LOG_FILE("The version of vornapiapp is %d.%d.%d \n", 1, 0, 0);
    return 0;
}

int disableLog(void)
{
    LOG_FILE("DisableLog() \n");
    if (remove(vorn::kDebugSettingPath) == 0)
        LOG_FILE("DisableLog() delete file success\n");
    else
        LOG_FILE("DisableLog() ERROR delete file\n");
    if (AppOutputStream != NULL) {
        fclose(AppOutputStream);
        AppOutputStream = NULL;
    }
    return 0;
}

int main(int argc, char **argv)
{
    // Options end at the first word that is not one ("+"): the words after
    // the family keep their places, and a negative number stays a number.
    int opt;
    while ((opt = getopt(argc, argv, "+h:")) != -1) {
        if (opt == 'h') {
            printCmdHelp(optarg);
            return 0;
        }
    }
    if (argc < 2) {
        LOGFILE_STDOUT("ERROR on argc:%d\n", argc);
        return -1;
    }
    if (strcmp(argv[1], "-h") == 0) {
        printHelp();
        return 0;
    }
    for (const FamilyRule &family : kFamilies) {
        if (strcmp(argv[1], family.family) != 0)
            continue;
        CommandHandler *run = nullptr;
        if (!validate(family, argc, argv, run))
            return -1;
        enableLog();
        int status = run(argc, argv);
        disableLog();
        return status;
    }
    LOGFILE_STDOUT("Unknown arg:%s\n", argv[1]);
    return -1;
}
