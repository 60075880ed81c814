// Running a command on a simulated board (private mount namespace), with
// the device shim preloaded.
#pragma once

#include <string>
#include <vector>

namespace vornsim {

struct LaunchOptions {
    std::string root;               // absolute path of an initialised board root
    std::string shim;               // path of libvornsim_shim.so ("" = none)
    std::vector<std::string> argv;  // the command
};

// Runs the command on the board and returns its exit status (128 + signal
// when it was killed); 125 when the board could not be set up (the reason
// is printed on stderr).
int launch(const LaunchOptions& opt);

// The LD_PRELOAD entry of the device shim for the board `root`, from the
// shim folders in `libexec` (preload.cpp); VORNSIM_SHIM when set, "" when
// there is no shim for this machine.
std::string shimPreload(const std::string& root, const std::string& libexec);

}  // namespace vornsim
