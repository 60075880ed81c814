// vornapiapp with bad words in every place of every command: unknown words,
// numbers at and beyond the bounds of int and uint32, a 10 kB word, printf
// directives and bytes that are no UTF-8. The tool must end normally (no
// signal, no sanitizer report), and a failure must say why.
//
// Each program is built for one board (VORN_BAD_INPUT_BOARD, the model
// string) and instantiates only the rows of the families that run there, so
// no case is skipped and the names say which board ran them (the test
// prefix).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board.h"

using namespace vorntest;

namespace {

constexpr unsigned kRv820b = 1, kRg640c = 2, kBoth = kRv820b | kRg640c;

unsigned thisBoard()
{
    const std::string model = VORN_BAD_INPUT_BOARD;
    return model == "VORN RV820B" ? kRv820b : model == "VORN RG640C" ? kRg640c : 0;
}

struct Family {
    const char* name;  // the test's name: the family word, with a suffix where a family is split
    unsigned boards;   // the boards whose program runs this row
    std::vector<std::vector<std::string>> commands;  // good commands; every word gets replaced in turn

    friend void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }
};

const std::vector<std::string>& badWords()
{
    static const std::vector<std::string> words{
        "zzz",
        "-1",
        "4294967295",
        "4294967296",
        "-2147483649",
        "99999999999999999999",
        "0xfffffffffffffffff",
        "%s%s%s%s%n%n%x",
        "\xff\xfe\xc0\xaf\xed\xa0\x80",
        std::string(10240, '7'),
        std::string(10240, 'w'),
    };
    return words;
}

// The vehicle-computer and connectivity families talk to the simulated MCU
// or start the modem and failover tools for every command that passes the
// tool's checks, so they are split into rows that ctest runs side by side.
const Family kFamilies[] = {
    {"boardinfo", kRv820b, {{"getstring", "2"}, {"getvalue", "131072"}, {"setvalue", "0x00110000", "1"}}},
    {"led", kRv820b, {{"led", "turnon", "1", "1"}, {"led", "setoccupied", "1", "1"}, {"led", "turnoff", "1"},
                      {"led", "getnumberofleds"}, {"led", "getcap"}}},
    {"systemboot", kRv820b, {{"systemboot", "get", "0"}, {"systemboot", "set", "0", "1", "1", "1", "1", "1", "1"}}},
    // The last word of watchdog start is the pause between triggers (ms):
    // a huge one is a valid, long wait, so it keeps its good value.
    {"watchdog", kRv820b, {{"watchdog", "getcap"}, {"watchdog", "start", "0", "0", "5000", "0"}}},
    {"i2c", kRv820b, {{"i2c", "getbuscap", "1"}, {"i2c", "probedevice", "1", "0x50"},
                      {"i2c", "readtransfer", "1", "0x50", "0x00", "4"},
                      {"i2c", "writetransfer", "1", "0x50", "0x00", "0x12", "1"},
                      {"i2c", "writereadraw", "1", "0x50", "0x00", "1", "4"}, {"i2c", "readraw", "1", "0x50", "4"},
                      {"i2c", "writeraw", "1", "0x50", "0x00", "2"}}},
    {"gpio", kRg640c, {{"gpio", "getcap", "0"}, {"gpio", "getdirection", "0x10000", "0xf"},
                       {"gpio", "getlevel", "0x10000", "0xf"}, {"gpio", "setdirection", "0x10000", "0xf0", "0"},
                       {"gpio", "setlevel", "0x10000", "0xf0", "0xf0"}}},
    {"vcprtc", kRv820b, {{"vcprtc", "get"}, {"vcprtc", "set", "2024", "2", "29", "13", "45", "7", "4"}}},
    {"vcppowermgmt", kRv820b, {{"vcppowermgmt", "setlbpthreshold", "11.5"}, {"vcppowermgmt", "getlbpthreshold"},
                               {"vcppowermgmt", "seteventdelay", "1", "30"},
                               {"vcppowermgmt", "geteventdelay", "2"}}},
    {"vcpwakeup", kRv820b, {{"vcpwakeup", "getenabledwakeuptype"}, {"vcpwakeup", "getlastwakeupsource"},
                            {"vcpwakeup", "enable", "0x40"}, {"vcpwakeup", "disable", "0x40"}}},
    {"vcpcomport", kRv820b, {{"vcpcomport", "enable", "3"}, {"vcpcomport", "disable", "4"},
                             {"vcpcomport", "init", "3", "232", "115200", "1", "1", "1", "1"},
                             {"vcpcomport", "read", "3", "4"}, {"vcpcomport", "write", "4", "AB", "4"}}},
    {"vcpsensor_values", kRv820b, {{"vcpsensor", "read"}, {"vcpsensor", "getoffset"},
                                   {"vcpsensor", "setoffset", "100", "-50", "25"}, {"vcpsensor", "available"},
                                   {"vcpsensor", "getstatus"}, {"vcpsensor", "enable"}, {"vcpsensor", "disable"}}},
    {"vcpsensor_alarm", kRv820b, {{"vcpsensor", "getresolution"}, {"vcpsensor", "setresolution", "4g"},
                                  {"vcpsensor", "setalarmthreshold", "2g", "5"}, {"vcpsensor", "getalarmthreshold"},
                                  {"vcpsensor", "enablealarm", "xz"}, {"vcpsensor", "disablealarm"},
                                  {"vcpsensor", "getalarm"}}},
    {"cm_modem", kBoth, {{"cm", "getmodeminfo"}, {"cm", "getnumberofmodems"}, {"cm", "startnetwork", "0"},
                         {"cm", "stopnetwork", "0"}, {"cm", "poweron", "0"}, {"cm", "poweroff", "0"},
                         {"cm", "restart", "0"}, {"cm", "switchsim", "0", "1"}, {"cm", "unlockpin", "0", "1234"},
                         {"cm", "setflightmode", "0", "1"}}},
    {"cm_reports", kBoth, {{"cm", "getattachedstatus", "0"}, {"cm", "getstatus", "0"}, {"cm", "checkcarrier", "0"},
                           {"cm", "switchcarrier", "0", "001", "01"}, {"cm", "geticcid", "0"},
                           {"cm", "getimsi", "0"}, {"cm", "getsignalstrength", "0"},
                           {"cm", "getcelllocationinfo", "0"}, {"cm", "getadvancedsignalinfo", "0"}}},
    {"cm_profile", kBoth, {{"cm", "setapn", "internet"}, {"cm", "setuser", "user"}, {"cm", "setpassword", "secret"},
                           {"cm", "setiptype", "2"}, {"cm", "getprofile"}, {"cm", "resetprofile"},
                           {"cm", "setkeepalive", "1"}, {"cm", "getkeepalivestatus"}}},
    {"cm_failover", kBoth, {{"cm", "setfailover", "1"}, {"cm", "getfailoverstatus"},
                            {"cm", "setfailovergroup", "wwan0", "eth0"}, {"cm", "getfailovergroup"},
                            {"cm", "cleanfailovergroup"}}},
};

std::vector<Family> familiesOfThisBoard()
{
    std::vector<Family> out;
    for (const Family& f : kFamilies)
        if (f.boards & thisBoard())
            out.push_back(f);
    return out;
}

// The device tree keeps the model NUL-terminated; the simulator writes it
// without the NUL. Either way the text before it is the model.
std::string boardModel()
{
    std::string model = readFile("/proc/device-tree/model");
    return model.substr(0, model.find('\0'));
}

bool isPauseWord(const std::vector<std::string>& cmd, size_t i)
{
    return cmd[0] == "watchdog" && cmd.size() > 1 && cmd[1] == "start" && i == 5;
}

bool hasOperationWord(const std::string& family)
{
    return family != "getstring" && family != "getvalue" && family != "setvalue";
}

class BadInput : public ::testing::TestWithParam<Family> {};

TEST_P(BadInput, EveryWordOfEveryCommand)
{
    ASSERT_EQ(boardModel(), VORN_BAD_INPUT_BOARD) << "this program runs on the board it was built for";
    for (const auto& good : GetParam().commands) {
        for (size_t i = 0; i < good.size(); ++i) {
            if (isPauseWord(good, i))
                continue;
            for (const auto& bad : badWords()) {
                auto words = good;
                words[i] = bad;
                const std::string shown =
                    good[0] + " " + (i == 0 ? "<bad>" : good[1]) + " word " + std::to_string(i + 1) + "=" +
                    bad.substr(0, 24);
                auto r = app(words);
                ASSERT_GE(r.status, 0) << shown << " ended by a signal: " << r.err;
                EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << shown << ": " << r.err;
                EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << shown << ": " << r.err;
                if (r.status != 0) {
                    EXPECT_FALSE(r.out.empty() && r.err.empty()) << shown << ": failed without a word";
                }
                if (i == 0) {
                    EXPECT_EQ(r.status, 255) << shown;
                    EXPECT_NE(r.out.find("Unknown arg:"), std::string::npos) << shown << ": " << r.out;
                }
                if (i == 1 && hasOperationWord(good[0])) {
                    EXPECT_EQ(r.status, 255) << shown;
                    EXPECT_NE(r.out.find("ERROR on argv with " + good[0] + ":"), std::string::npos)
                        << shown << ": " << r.out;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, BadInput, ::testing::ValuesIn(familiesOfThisBoard()),
                         [](const ::testing::TestParamInfo<Family>& p) { return std::string(p.param.name); });

}  // namespace
