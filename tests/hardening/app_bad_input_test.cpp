// vornapiapp with bad words in every place of every command: unknown words,
// numbers at and beyond the bounds of int and uint32, a 10 kB word, printf
// directives and bytes that are no UTF-8. The tool must end normally (no
// signal, no sanitizer report), and a failure must say why.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board.h"

using namespace vorntest;

namespace {

struct Family {
    const char* name;
    const char* board;  // the model whose board runs this family's rows (the other program skips them)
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

const Family kFamilies[] = {
    {"boardinfo", "VORN RV820B", {{"getstring", "2"}, {"getvalue", "131072"}, {"setvalue", "0x00110000", "1"}}},
    {"led", "VORN RV820B", {{"led", "turnon", "1", "1"}, {"led", "setoccupied", "1", "1"}, {"led", "turnoff", "1"},
             {"led", "getnumberofleds"}, {"led", "getcap"}}},
    {"systemboot", "VORN RV820B", {{"systemboot", "get", "0"}, {"systemboot", "set", "0", "1", "1", "1", "1", "1", "1"}}},
    // The last word of watchdog start is the pause between triggers (ms):
    // a huge one is a valid, long wait, so it keeps its good value.
    {"watchdog", "VORN RV820B", {{"watchdog", "getcap"}, {"watchdog", "start", "0", "0", "5000", "0"}}},
    {"i2c", "VORN RV820B", {{"i2c", "getbuscap", "1"}, {"i2c", "probedevice", "1", "0x50"},
             {"i2c", "readtransfer", "1", "0x50", "0x00", "4"},
             {"i2c", "writetransfer", "1", "0x50", "0x00", "0x12", "1"},
             {"i2c", "writereadraw", "1", "0x50", "0x00", "1", "4"}, {"i2c", "readraw", "1", "0x50", "4"},
             {"i2c", "writeraw", "1", "0x50", "0x00", "2"}}},
    {"gpio", "VORN RG640C", {{"gpio", "getcap", "0"}, {"gpio", "getdirection", "0x10000", "0xf"},
              {"gpio", "getlevel", "0x10000", "0xf"}, {"gpio", "setdirection", "0x10000", "0xf0", "0"},
              {"gpio", "setlevel", "0x10000", "0xf0", "0xf0"}}},
};

bool isPauseWord(const std::vector<std::string>& cmd, size_t i)
{
    return cmd[0] == "watchdog" && cmd.size() > 1 && cmd[1] == "start" && i == 5;
}

class BadInput : public ::testing::TestWithParam<Family> {};

TEST_P(BadInput, EveryWordOfEveryCommand)
{
    if (readFile("/proc/device-tree/model") != GetParam().board)
        GTEST_SKIP() << GetParam().name << " runs on the " << GetParam().board;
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
                if (i == 1 && good[0] != "getstring" && good[0] != "getvalue" && good[0] != "setvalue") {
                    EXPECT_EQ(r.status, 255) << shown;
                    EXPECT_NE(r.out.find("ERROR on argv with " + good[0] + ":"), std::string::npos)
                        << shown << ": " << r.out;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, BadInput, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& p) { return std::string(p.param.name); });

}  // namespace
