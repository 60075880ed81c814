// Shared pieces of the GPIO, I2C and watchdog tests on a simulated board.
#pragma once

#include <gtest/gtest.h>
#include <vornapi/vornapi.h>

#include <cstdint>
#include <cstdio>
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

// A report line as the normalised log shows it (the shared builder).
inline constexpr auto& report = vorntest::reportLine;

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
        return vorntest::normaliseLines(vorntest::libLogLines());
    }
};

// Standard output of vornapiapp with the line prefixes taken off.
inline std::vector<std::string> appLines(const vorntest::RunResult& r)
{
    return vorntest::stripPrefixes(vorntest::lines(r.out));
}

}  // namespace iotest
