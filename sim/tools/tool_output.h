// Output lines, fault knobs and staged state changes shared by both tools.
#pragma once

#include "../core/device.h"
#include "celltools.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornsim::cell {

// One output line: a value line (label and value; the label may be empty for
// an answer line without label) or a plain message line.
struct Line {
    std::string label;
    std::string value;
    bool isValue = true;
};

inline Line message(std::string text) { return Line{"", std::move(text), false}; }

// The fault items of one command, parsed from "cell.fault.all" and
// "cell.fault.<command>" (or the linkswap keys). Items are separated by ';'.
struct Faults {
    std::optional<int> exit;            // exit=N
    int signal = 0;                     // signal=N
    bool empty = false;                 // empty: print nothing at all
    bool nonl = false;                  // nonl: no line feed after the last line
    bool extra = false;                 // extra: canned unlabelled lines before and after
    bool colons = false;                // colons: every value gets a suffix with colons and blanks
    bool missing = false;               // missing: no value lines at all
    bool nul = false;                   // nul: every value followed by a NUL byte and "tail"
    std::vector<std::string> head;      // line=TEXT: a line before the answer
    std::vector<std::string> tail;      // tail=TEXT: a line after it
    std::vector<std::string> drop;      // drop=LABEL: value lines whose label starts so are left out
    std::vector<int> longLines;         // long=N: an unlabelled line of N characters first
    int pad = 0;                        // pad=N: value lines padded with 'x' to N characters
    std::optional<std::string> word;    // word=TEXT: every value replaced by TEXT
    std::string sep = "blank";          // sep=...: separators of a group answer
    std::vector<std::string> ignored;   // items not understood
};

// Adds the fault items of a knob value ("exit=1;extra") to `f`.
void parseFaults(std::string_view items, Faults& f);

// The text a command prints, with the faults applied.
std::string render(const std::vector<Line>& lines, const Faults& f, std::string_view tool);

// Changes to a state collected on the side and applied by commit(), so a
// failing command leaves the board state as it was.
class StagedStore : public StateStore {
public:
    explicit StagedStore(StateStore& base) : base_(base) {}
    std::optional<std::string> stored(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void erase(std::string_view key) override;
    void commit();

private:
    StateStore& base_;
    std::map<std::string, std::optional<std::string>, std::less<>> changes_;
};

// Common frame of a command run: the state staged, the faults of the command
// applied, the state committed only when the run succeeds.
struct Command {
    StagedStore state;
    std::vector<Line> lines;
    std::string err;
    int status = 0;
    Faults faults;

    explicit Command(StateStore& base) : state(base) {}
    std::string get(std::string_view key) const { return state.get(key); }
    void fail(int st, const std::string& text) { status = st; err += text + "\n"; }
    void say(std::string text) { lines.push_back(message(std::move(text))); }
    void show(std::string label, std::string v) { lines.push_back(Line{std::move(label), std::move(v), true}); }
};

// Reads the faults of `command` for the tool whose keys begin with `prefix`
// ("cell" or "linkswap").
Faults faultsFor(const StateStore& st, std::string_view prefix, std::string_view command);

// The run of `tool --help` (also -h and help): the usage on standard output.
std::optional<ToolRun> helpRun(const std::vector<std::string>& args, const char* usage);

// Renders, applies the exit and signal faults and commits the state.
ToolRun finish(Command& c, std::string_view tool);

}  // namespace vornsim::cell
