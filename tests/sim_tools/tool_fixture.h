// Shared helpers of the modem and failover tool tests: a board state in
// memory and short ways to run a command on it.
#pragma once

#include "celltools.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vornsim::test {

class CellToolTest : public ::testing::Test {
protected:
    MemoryStateStore state;

    ToolRun cellctl(std::vector<std::string> args) { return cellctlRun(args, state); }
    ToolRun linkswap(std::vector<std::string> args) { return linkswapRun(args, state); }

    void setAll(std::initializer_list<std::pair<const char*, const char*>> kv)
    {
        for (const auto& [k, v] : kv)
            state.set(k, v);
    }
};

inline std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l))
        out.push_back(l);
    return out;
}

}  // namespace vornsim::test
