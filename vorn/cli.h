// How vorn's commands are declared and run.
//
// A family's commands are rows: the words that select the command, a line
// of help, its arguments and its handler. cli.cpp builds the CLI11 parser
// from every row, the manual and the bash completion are made from the same
// rows (`vorn --list-commands`, dist/), and main runs the handler of the
// row that matched. A handler reads its arguments from the Invocation,
// collects parts or acts through the Library, and returns the exit status
// through Context (show, done, fail).
#pragma once

#include <stdio.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "library.h"
#include "model.h"

namespace vorncli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;      // the operation failed
inline constexpr int kExitUsage = 2;       // bad words on the command line
inline constexpr int kExitNotOnBoard = 3;  // the board has no such part (or tool)

enum ArgFlags : unsigned {
    kRequired = 1,  // a positional that must be given
    kMany = 2,      // a positional that takes every word left
    kFlag = 4,      // an option without a value
};

struct Arg {
    const char *name;   // positional "PORT", option "--on-delay"
    const char *meta;   // the option's value ("SECONDS"); nullptr for positionals and flags
    const char *help;
    unsigned flags = 0;
    const char *const *choices = nullptr;  // the words the value may be (nullptr-terminated)
};

class Invocation;
using Handler = int (*)(Invocation &);

struct Row {
    std::vector<const char *> words;  // {"power", "set"}
    const char *help;                 // one line
    std::vector<Arg> args;
    Handler run = nullptr;            // nullptr: a word that only groups commands
    // Reads a secret: a parse error never repeats the command line's words
    // (someone may have typed the secret there).
    bool secret = false;
};

// A bad command line: printed with the usage hint, exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    bool json = false;
    bool color = false;
    bool verbose = false;
};

// Output and the board, shared by every handler of one run.
class Context {
public:
    explicit Context(const Options &o) : opt(o), lib(o.verbose) {}
    Options opt;
    Library lib;

    // Prints a read command's document; 0, or 1 when a part failed (the
    // first failure also goes to standard error).
    int show(Document doc);
    // The same for one part: a part that is not on this board is an error (3).
    int showPart(const std::string &kind, Part part);
    // Prints what an action did; 0.
    int done(const Result &r);
    // Prints a failure on standard error; 3 when it means "not on this
    // board", else 1.
    int fail(const Failure &f);
    // Prints a usage error on standard error; 2.
    int usage(const std::string &command, const std::string &message);
};

class Invocation {
public:
    Invocation(Context &c, const Row &r, std::map<std::string, std::vector<std::string>> v)
        : ctx(c), row(r), values_(std::move(v)) {}
    Context &ctx;
    const Row &row;

    // The command's words ("power set").
    std::string command() const;
    bool has(const char *name) const;
    // The value of an argument that was given ("" when not).
    std::string text(const char *name) const;
    std::vector<std::string> list(const char *name) const;
    // Throws a usage error about this command.
    [[noreturn]] void bad(const std::string &message) const;

private:
    std::map<std::string, std::vector<std::string>> values_;
};

// Every row of every family, in the order of the help and the manual.
const std::vector<Row> &allRows();

// The families' rows (one function per family source).
void boardRows(std::vector<Row> &rows);
void mcuRows(std::vector<Row> &rows);
void gsensorRows(std::vector<Row> &rows);
void ioRows(std::vector<Row> &rows);
void absentFamilyRows(std::vector<Row> &rows);
void modemRows(std::vector<Row> &rows);
void watchdogRows(std::vector<Row> &rows);
void metricsRows(std::vector<Row> &rows);

// Parses the command line and runs the command; the exit status.
int runCommandLine(int argc, char **argv);

}  // namespace vorncli
