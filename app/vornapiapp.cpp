// vornapiapp: runs one library operation per invocation.
//
// main checks the words of the command line against the table below before
// anything is opened, turns logging on around the command and exits with
// the low 8 bits of the handler's status.
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <span>

#include "AppLog.h"
#include "LogLine.h"

namespace {

using Handler = int (*)(int argc, char **argv);

// Extra check of one word after the word count passed.
enum class Extra {
    None,
    OneOf,    // word `word` must be one of `allowed`; else msg with the word
    NonZero,  // word `word`, read with strtol base 0, must not be 0; else msg with the value
};

struct OpRule {
    const char *op;
    int minArgs;             // minimum word count (0: no check)
    const char *msg = nullptr;  // nullptr: "ERROR on argc with <op>:%d\n"
    Extra extra = Extra::None;
    int word = 0;            // 1-based word number of the extra check
    const char *const *allowed = nullptr;
    const char *extraMsg = nullptr;
};

struct FamilyRule {
    const char *family;
    int minArgs;
    std::span<const OpRule> ops;  // empty: the family has no operation word
    Handler handler;
};

constexpr const char *kRanges[] = {"2g", "4g", "8g", "16g", nullptr};
constexpr const char *kAxes[] = {"x", "y", "z", "xy", "xz", "yz", "xyz", nullptr};

constexpr OpRule kLedOps[] = {
    {"turnon", 5}, {"setoccupied", 5}, {"turnoff", 4}, {"getnumberofleds", 0}, {"getcap", 0},
};
constexpr OpRule kSystemBootOps[] = {{"get", 4}, {"set", 10}};
constexpr OpRule kWatchdogOps[] = {
    {"getcap", 0}, {"start", 7, "ERROR on argc with watchdog start:%d\n"},
};
constexpr OpRule kRtcOps[] = {{"get", 0}, {"set", 10}};
constexpr OpRule kPowerOps[] = {
    {"setlbpthreshold", 4}, {"getlbpthreshold", 0}, {"seteventdelay", 5}, {"geteventdelay", 4},
};
constexpr OpRule kWakeupOps[] = {
    {"getenabledwakeuptype", 0}, {"getlastwakeupsource", 0}, {"enable", 4}, {"disable", 4},
};
constexpr OpRule kComPortOps[] = {
    {"enable", 4}, {"disable", 4}, {"init", 10}, {"read", 5},
    {"write", 6, nullptr, Extra::NonZero, 6, nullptr, "ERROR on argc with write ByteCnt:%d\n"},
};
constexpr OpRule kSensorOps[] = {
    {"read", 0}, {"getoffset", 0}, {"enable", 0}, {"disable", 0}, {"getresolution", 0},
    {"getalarmthreshold", 0}, {"disablealarm", 0}, {"getalarm", 0}, {"available", 0},
    {"getstatus", 0}, {"setoffset", 6},
    {"setalarmthreshold", 5, nullptr, Extra::OneOf, 4, kRanges,
     "ERROR on argc with setalarmthreshold:%s\n"},
    {"enablealarm", 4, nullptr, Extra::OneOf, 4, kAxes, "ERROR on argc with enablealarm:%s\n"},
    {"setresolution", 4, nullptr, Extra::OneOf, 4, kRanges,
     "ERROR on argc with setresolution:%s\n"},
};
constexpr OpRule kI2cOps[] = {
    {"getbuscap", 4},     {"probedevice", 5},   {"readtransfer", 7}, {"writetransfer", 8},
    {"writereadraw", 8},  {"readraw", 6},       {"writeraw", 7},
};
constexpr OpRule kCmOps[] = {
    {"startnetwork", 4},      {"stopnetwork", 4},        {"getattachedstatus", 4},
    {"getstatus", 4},         {"poweron", 4},            {"poweroff", 4},
    {"restart", 4},           {"checkcarrier", 4},       {"geticcid", 4},
    {"getimsi", 4},           {"getsignalstrength", 4},  {"getcelllocationinfo", 4},
    {"getadvancedsignalinfo", 4}, {"setfailovergroup", 4}, {"setfailover", 4},
    {"setkeepalive", 4},      {"setiptype", 4},          {"setapn", 4},
    {"setuser", 4},           {"setpassword", 4},        {"switchsim", 5},
    {"unlockpin", 5},         {"setflightmode", 5},      {"switchcarrier", 6},
    {"getmodeminfo", 0},      {"getnumberofmodems", 0},  {"cleanfailovergroup", 0},
    {"getfailovergroup", 0},  {"resetprofile", 0},       {"getprofile", 0},
    {"getfailoverstatus", 0}, {"getkeepalivestatus", 0},
};
constexpr OpRule kGpioOps[] = {
    {"getcap", 4}, {"getdirection", 5}, {"getlevel", 5}, {"setdirection", 6}, {"setlevel", 6},
};

// The board-information commands take their numbers with atoi.
int runGetString(int, char **argv) { return eapiGetString(atoi(argv[2])); }
int runGetValue(int, char **argv) { return eapiGetValue(atoi(argv[2])); }
int runSetValue(int, char **argv) { return eapiSetValue(atoi(argv[2]), atoi(argv[3])); }

constexpr FamilyRule kFamilies[] = {
    {"getstring", 3, {}, runGetString},
    {"getvalue", 3, {}, runGetValue},
    {"setvalue", 4, {}, runSetValue},
    {"led", 3, kLedOps, eapiLed},
    {"systemboot", 3, kSystemBootOps, eapiSystemBoot},
    {"watchdog", 3, kWatchdogOps, eapiWatchdog},
    {"vcprtc", 3, kRtcOps, EApiVcpRtc},
    {"vcppowermgmt", 3, kPowerOps, EApiVcpPowerMgmt},
    {"vcpwakeup", 3, kWakeupOps, EApiVcpWakeup},
    {"vcpcomport", 3, kComPortOps, EApiVcpComPort},
    {"vcpsensor", 3, kSensorOps, EApiVcpGSensor},
    {"i2c", 3, kI2cOps, eapiI2C},
    {"cm", 3, kCmOps, eapiModemMgmt},
    {"gpio", 3, kGpioOps, eapiGpio},
};

bool oneOf(const char *word, const char *const *allowed)
{
    for (; *allowed; ++allowed)
        if (strcmp(word, *allowed) == 0)
            return true;
    return false;
}

// The word-count and word checks of one command line; prints the message
// of the first failed check and returns false.
bool validate(const FamilyRule &family, int argc, char **argv)
{
    if (argc < family.minArgs) {
        LOGFILE_STDOUT("ERROR on argc with %s:%d\n", family.family, argc);
        return false;
    }
    if (family.ops.empty())
        return true;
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
        return true;
    }
    LOGFILE_STDOUT("ERROR on argv with %s:%s\n", family.family, opWord);
    return false;
}

}  // namespace

int enableLog(void)
{
    LOG_FILE("EnableLog() \n");

    FILE *setting = fopen(APP_DEBUG_SETTING_FILE, "w");
    if (setting)
        fclose(setting);
    (void)chmod(APP_DEBUG_SETTING_FILE, 0666);

    FILE *libLog = fopen(APP_LIB_LOG_FILE, "r");
    if (libLog == NULL)
        libLog = fopen(APP_LIB_LOG_FILE, "w");
    (void)chmod(APP_LIB_LOG_FILE, 0666);
    if (libLog)
        fclose(libLog);

    AppOutputStream = vorn::openLogBySizeRule(APP_LOG_FILE);
    if (AppOutputStream == NULL)
        LOGFILE_STDOUT("Cannot create log file in %s; errno:%d\n", APP_LOG_FILE, errno);
    else
        LOG_FILE("The version of vornapiapp is %d.%d.%d \n", 1, 0, 0);
    return 0;
}

int disableLog(void)
{
    LOG_FILE("DisableLog() \n");
    if (remove(APP_DEBUG_SETTING_FILE) == 0)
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
        if (!validate(family, argc, argv))
            return -1;
        enableLog();
        int status = family.handler(argc, argv);
        disableLog();
        return status;
    }
    LOGFILE_STDOUT("Unknown arg:%s\n", argv[1]);
    return -1;
}
