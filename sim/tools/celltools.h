// The simulated modem tool (vorn_cellctl) and failover tool (linkswap).
//
// Each tool is a function of its argument list and the board state, so it can
// be tested without a board; the executables are thin mains around them that
// load the board state of the board they run on.
#pragma once

#include "../core/device.h"

#include <string>
#include <vector>

namespace vornsim {

// What one run of a tool does: its exit status (or the signal that ends it
// when `signal` is not 0), and what it prints on standard output and standard
// error.
struct ToolRun {
    int status = 0;
    int signal = 0;
    std::string out;
    std::string err;
};

// Run a command (the arguments after the program name). The state is only
// changed when the command succeeds: a command that fails, or is made to fail
// by a fault knob, leaves it as it was.
ToolRun cellctlRun(const std::vector<std::string>& args, StateStore& state);
ToolRun linkswapRun(const std::vector<std::string>& args, StateStore& state);

// The body of each executable's main: loads the state of the current board
// (VORNSIM_ROOT), runs the command, prints its output and ends as it says.
int cellToolMain(const char* name, ToolRun (*run)(const std::vector<std::string>&, StateStore&),
                 int argc, char** argv);

}  // namespace vornsim
