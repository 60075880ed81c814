// Shared pieces of the GPIO, I2C and watchdog tests on a simulated board.
#pragma once

#include <gtest/gtest.h>
#include <vornapi/vornapi.h>

#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "board.h"

namespace iotest {

// Fills the simulated EEPROM (bus 1, 0x50) with 00 01 02 ... ff.
inline void fillEeprom()
{
    std::string hex;
    char b[3];
    for (int i = 0; i < 256; ++i) {
        std::snprintf(b, sizeof b, "%02x", i);
        hex += b;
    }
    ASSERT_TRUE(vorntest::simSet("eeprom.data", hex));
}

// Log lines without the line prefix, with the line number, process id and
// thread id of report lines replaced by '#', so reports compare exactly.
inline std::vector<std::string> normalised(const std::vector<std::string>& in)
{
    static const std::regex head(R"(^([EL])\d{4} )");
    static const std::regex ids(R"( \| \d+ \| \d+ \| )");
    std::vector<std::string> out;
    // A trace that ends in "\n " leaves a blank before the next line's prefix.
    std::vector<std::string> trimmed;
    for (const auto& line : in)
        trimmed.push_back(line.rfind(" [", 0) == 0 ? line.substr(1) : line);
    for (const auto& line : vorntest::stripPrefixes(trimmed)) {
        std::string s = std::regex_replace(line, head, "$1#### ", std::regex_constants::format_first_only);
        if (s != line)
            s = std::regex_replace(s, ids, " | # | # | ", std::regex_constants::format_first_only);
        out.push_back(s);
    }
    return out;
}

// A report line as normalised() shows it.
inline std::string report(char kind, const char* src, const char* func, const char* status,
                          const std::string& text)
{
    const char* file = src;
    for (const char* p = src; *p; ++p)
        if (*p == '/')
            file = p + 1;
    char head[128];
    std::snprintf(head, sizeof head, "%c#### %-15.15s %-30s | # | # | %-25s | ", kind, file, func, status);
    return head + text;
}

// True when `want` appears in `log` in this order (other lines may come
// between them).
inline ::testing::AssertionResult inOrder(const std::vector<std::string>& log,
                                          const std::vector<std::string>& want)
{
    size_t at = 0;
    for (const auto& w : want) {
        while (at < log.size() && log[at] != w)
            ++at;
        if (at == log.size()) {
            std::string all;
            for (const auto& l : log)
                all += "  " + l + "\n";
            return ::testing::AssertionFailure() << "missing (in order): \"" << w << "\"\nlog:\n" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

inline bool contains(const std::vector<std::string>& log, const std::string& line)
{
    for (const auto& l : log)
        if (l == line)
            return true;
    return false;
}

inline long long simInt(const std::string& key) { return std::stoll(vorntest::simGet(key), nullptr, 0); }

// The library initialised with its log on, for one test.
class LibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(vorntest::onBoard()) << "run through vornsim (ctest)";
        beforeInit();
        vorntest::enableLibraryLog();
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    }
    void TearDown() override { EApiLibUnInitialize(); }
    virtual void beforeInit() {}
    // The library log; uninitialises first, which flushes and closes it.
    std::vector<std::string> log()
    {
        EApiLibUnInitialize();
        return normalised(vorntest::libLogLines());
    }
};

// Standard output of vornapiapp with the line prefixes taken off.
inline std::vector<std::string> appLines(const vorntest::RunResult& r)
{
    return vorntest::stripPrefixes(vorntest::lines(r.out));
}

}  // namespace iotest
