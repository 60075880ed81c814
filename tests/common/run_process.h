// Running a program from a test or a benchmark: the one process runner of
// the project's tests (no shell anywhere; argv is passed as it is).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorntest {

struct RunResult {
    int status = -1;  // exit status (0-255), or -1 when the program did not exit normally
    int signal = 0;   // the signal that ended the program, or 0
    std::string out;  // standard output
    std::string err;  // standard error
};

struct RunOptions {
    std::string input;  // fed to standard input
    std::string cwd;    // working folder; empty: this process's
    // The whole environment ("NAME=VALUE" words); unset: this process's.
    std::optional<std::vector<std::string>> env;
};

// Runs a program (argv[0] is a path, or a name found through this process's
// PATH) and collects its output. A program that cannot be started gives
// status -1, signal 0 and the reason in `err`.
RunResult runWith(const std::vector<std::string>& argv, const RunOptions& options);

// The same with only a standard input.
RunResult run(const std::vector<std::string>& argv, const std::string& input = {});

}  // namespace vorntest
