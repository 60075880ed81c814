// The connectivity family's tool runs, shared by its board-support sources
// (VornEapiModemMgmt.cpp: the runner, the report reader and the commands
// that change something; VornEapiModemReports.cpp: the reports; VornEapiFailover.cpp:
// failover and keep-alive). A tool is started by name through the search
// path, without a shell, each value one argument of its own.
//
// A command is a row: the tool, its fixed words and the kinds of the values
// after them. The calling function's name (__func__) goes with every run:
// its execute, output and failure lines are traced under it.
#pragma once

#include <stdint.h>

#include <vornapi/vornapi.h>

#include "ChildProcess.h"

namespace vorn::modem {

constexpr const char kCellctl[] = "vorn_cellctl";
constexpr const char kLinkswap[] = "linkswap";

// A value after a command's fixed words.
enum class Arg : unsigned char {
    None,
    Index,   // the modem index, as "%d"
    Number,  // another number (the SIM slot), as "%d"
    Text,    // a caller text, or a word the function chose
    Secret,  // a caller text that never reaches the log
};

struct ToolCommand {
    const char *tool;
    const char *words[2];  // the fixed words (the second may be null)
    Arg args[2];           // the values after them, in the tool's order
};

// The values of one run.
struct ToolValues {
    uint32_t index = 0;
    uint32_t number = 0;
    const char *text = nullptr;
};

// The argument array of one run (the numbers formatted), NULL-terminated.
class ToolArgv {
public:
    ToolArgv(const ToolCommand &command, const ToolValues &values);
    const char *const *get() const { return argv_; }
    // The value of an Arg::Secret, or nullptr.
    const char *secret() const { return secret_; }

private:
    char numbers_[2][16];
    const char *argv_[6];
    const char *secret_ = nullptr;
};

// "<func>() ERROR cannot run <tool>, errno:%d\n" (errno of the failed start)
void traceStartFailure(const char *func, const char *tool);
// The tool's exit status: 0 is success, anything else EAPI_STATUS_ERROR.
VornModemMgmtStatus_t exitStatus(ChildProcess &child);

// A command whose output is read line by line (a report); its lines are
// traced under the function `func`.
class Report {
public:
    Report(const char *func, const ToolCommand &command, const ToolValues &values = {})
        : func_(func), argv_(command, values)
    {
    }

    // Execute trace, presence check, start. EAPI_STATUS_SUCCESS when the
    // tool runs. The modem list has checked the tool through the count
    // already and writes no execute line (`listed`).
    VornModemMgmtStatus_t open(bool listed = false);
    // The next line: traced as read (a password line excepted), then its
    // line feed removed. False at the end of the output.
    bool next();
    // The value of the current line when it begins with `label`: the text
    // two characters after the label's colon, to the end of the line.
    char *value(const char *label);
    // End of the output: the tool's exit status decides.
    VornModemMgmtStatus_t close();
    // Early end: the rest of the output is dropped, the tool waited for.
    VornModemMgmtStatus_t stop(VornModemMgmtStatus_t status);

    // The whole report: open(listed), then `line()` for every line (read
    // through value()); a status other than EAPI_STATUS_SUCCESS from it
    // ends the report with that status (stop), else close() decides.
    template <typename Line>
    VornModemMgmtStatus_t read(Line line, bool listed = false)
    {
        VornModemMgmtStatus_t status = open(listed);
        if (status != EAPI_STATUS_SUCCESS)
            return status;
        while (next()) {
            status = line();
            if (status != EAPI_STATUS_SUCCESS)
                return stop(status);
        }
        return close();
    }

private:
    const char *func_;
    ToolArgv argv_;
    ChildProcess child_;
    LineStore line_;
};

// A command judged by its exit status alone, its output only traced: the
// execute line (not for a command with a secret, whose echo is masked in
// the output lines), the modem tool's presence check, the run.
VornModemMgmtStatus_t runCommand(const char *func, const ToolCommand &command,
                                 const ToolValues &values = {});

}  // namespace vorn::modem
