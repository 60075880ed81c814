// Helpers for the tests that run Debian's i2c-tools on a simulated board.
#pragma once

#include "board.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace i2ctools {

// Runs one i2c-tools program (found on the board's PATH) with its arguments.
inline vorntest::RunResult tool(const std::string& name, const std::vector<std::string>& args)
{
    std::vector<std::string> argv{name};
    argv.insert(argv.end(), args.begin(), args.end());
    return vorntest::run(argv);
}

// The standard output of a run that must succeed.
inline std::string ok(const std::string& name, const std::vector<std::string>& args)
{
    auto r = tool(name, args);
    EXPECT_EQ(r.status, 0) << name << " " << testing::PrintToString(args) << ": " << r.err;
    return r.out;
}

// The addresses an i2cdetect grid shows as answering (its "UU" included).
inline std::set<int> detected(const std::string& grid)
{
    std::set<int> found;
    std::istringstream in(grid);
    std::string line;
    std::getline(in, line);  // column header
    while (std::getline(in, line)) {
        unsigned row = 0;
        if (line.size() < 4 || std::sscanf(line.c_str(), "%x:", &row) != 1)
            continue;
        for (int col = 0; col < 16; ++col) {
            const size_t at = 4 + static_cast<size_t>(col) * 3;
            if (at + 2 > line.size())
                break;
            const std::string cell = line.substr(at, 2);
            if (cell != "--" && cell != "  ")
                found.insert(static_cast<int>(row) + col);
        }
    }
    return found;
}

}  // namespace i2ctools
