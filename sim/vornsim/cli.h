// vornsim's options and the checks the verbs share. Each check prints what
// is wrong and hands back the exit status in `rc`.
#pragma once

#include "../core/board.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vornsim {

struct Args {
    std::string board, modelString, root;
    bool haveModelString = false, wait = false, help = false;
    std::vector<std::pair<std::string, std::string>> sets;  // --set KEY=VALUE
    std::vector<std::string> rest;  // positional words
    std::vector<std::string> command;
};

// Parses the options of a verb (argv[2] on); returns false with a message
// on error. `allowCommand`: --wait and -- COMMAND [ARG...] too.
bool parse(int argc, char** argv, Args& a, std::string& err, bool allowCommand);

// "vornsim CMD: MSG" and the hint to --help; gives 2.
int usageError(const char* cmd, const std::string& msg);
// "vornsim CMD: MSG"; gives `status`.
int failure(const char* cmd, const std::string& msg, int status);

std::string absolute(const std::string& path);
bool isInteger(const std::string& v);

// The board presets, one line each.
std::string boardList();
// The setup of a new board root from --board / --model-string.
bool boardSetup(const char* cmd, const Args& a, BoardSetup& setup, int& rc);
// --root names a board root.
bool needBoardRoot(const char* cmd, const Args& a, int& rc);

// The registered knob of KEY, when VALUE suits it.
std::optional<KnobInfo> knobFor(const char* cmd, const std::string& key, const std::string& value, int& rc);
// Checks KEY=VALUE pairs against the registered knobs.
bool checkSets(const char* cmd, const std::vector<std::pair<std::string, std::string>>& sets, int& rc);
// Sets the KEY=VALUE pairs in the board state of `root`; false when it cannot be written.
bool applySets(const std::string& root, const std::vector<std::pair<std::string, std::string>>& sets);
// "Keys:" and a line per registered knob, for --help.
std::string knobHelp();

}  // namespace vornsim
