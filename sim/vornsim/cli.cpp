// vornsim's options and the checks the verbs share.
#include "cli.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace vornsim {

bool parse(int argc, char** argv, Args& a, std::string& err, bool allowCommand)
{
    for (int i = 2; i < argc; ++i) {
        std::string w = argv[i];
        // Takes the next word as the option's value, whatever it looks like, and moves `i` past
        // it: in "--root --wait" the root is "--wait".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                err = w + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (w == "--help" || w == "-h") {
            a.help = true;
        } else if (w == "--board") {
            if (!value(a.board))
                return false;
        } else if (w == "--model-string") {
            if (!value(a.modelString))
                return false;
            // Kept apart from the text itself, so that an empty --model-string still counts as
            // given in boardSetup.
            a.haveModelString = true;
        } else if (w == "--root") {
            if (!value(a.root))
                return false;
        } else if (w == "--set") {
            std::string kv;
            if (!value(kv))
                return false;
            // Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". "a=" sets an
            // empty value, while "=b" has no key and is refused.
            auto eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) {
                err = "--set takes KEY=VALUE, not \"" + kv + "\"";
                return false;
            }
            a.sets.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (w == "--wait" && allowCommand) {
            // For verbs without a command, this word and "--" fall through to the unknown option
            // error below.
            a.wait = true;
        } else if (w == "--" && allowCommand) {
            // Everything after "--" belongs to the command, even words like --help. `i` ends at
            // argc, which ends the outer loop too.
            for (++i; i < argc; ++i)
                a.command.push_back(argv[i]);
        } else if (w.size() > 1 && w[0] == '-' && !std::isdigit(static_cast<unsigned char>(w[1]))) {
            // A negative number ("-1", "-900mg") is a value, not an option.
            err = "unknown option " + w;
            return false;
        } else {
            // A lone "-" lands here as well, because the option test above wants at least two
            // characters.
            a.rest.push_back(w);
        }
    }
    return true;
}

int usageError(const char* cmd, const std::string& msg)
{
    std::fprintf(stderr, "vornsim %s: %s\nTry `vornsim %s --help`.\n", cmd, msg.c_str(), cmd);
    return 2;
}

int failure(const char* cmd, const std::string& msg, int status)
{
    std::fprintf(stderr, "vornsim %s: %s\n", cmd, msg.c_str());
    return status;
}

std::string absolute(const std::string& p)
{
    // An empty path stays empty, which cmdRun relies on when no --root is given. Otherwise the
    // current folder is only put in front: "." and ".." parts are not resolved.
    if (p.empty() || p[0] == '/')
        return p;
    char buf[PATH_MAX];
    if (!getcwd(buf, sizeof buf))
        return p;
    return std::string(buf) + "/" + p;
}

// Base 0 lets strtoll take decimal, 0x hex and octal with a leading 0. The whole text must be used
// up, so "0x1F" passes and "12a" does not.
bool isInteger(const std::string& v)
{
    if (v.empty())
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old error would make
    // a good number fail.
    errno = 0;
    std::strtoll(v.c_str(), &end, 0);
    return errno == 0 && *end == '\0';
}

std::string boardList()
{
    std::string s;
    // Pads names to a column of 14: a name of 5 characters gets 9 blanks. The cap at 13 leaves at
    // least one blank and keeps the unsigned subtraction from wrapping.
    for (const auto& p : presets())
        s += "  " + std::string(p.name) + std::string(14 - std::min<size_t>(13, p.name.size()), ' ') +
             (p.model.empty() ? std::string("(no device-tree model)") : "\"" + std::string(p.model) + "\"") + "\n";
    return s;
}

bool boardSetup(const char* cmd, const Args& a, BoardSetup& setup, int& rc)
{
    const BoardPreset* p = a.board.empty() ? nullptr : findPreset(a.board);
    // A wrong board name is refused even when a model string is given too.
    if (!a.board.empty() && !p) {
        rc = usageError(cmd, "unknown board \"" + a.board + "\"; the boards are:\n" + boardList());
        return false;
    }
    if (!p && !a.haveModelString) {
        rc = usageError(cmd, "--board MODEL is needed to create a board root");
        return false;
    }
    // `p` may be null only when a model string was given, so the other branch can dereference it.
    setup.model = a.haveModelString ? a.modelString : std::string(p->model);
    setup.boardinfo = p ? std::string(p->boardinfo) : "Vornel board\n";
    setup.boardver = p ? std::string(p->boardver) : "A1\n";
    // the devices follow the preset; a model string alone brings its own
    setup.hardware = p ? std::string(p->model) : setup.model;
    return true;
}

bool needBoardRoot(const char* cmd, const Args& a, int& rc)
{
    // `rc` is written only on failure: 2 for the missing option, 1 for a folder that is no board
    // root.
    if (a.root.empty()) {
        rc = usageError(cmd, "--root DIR is needed");
        return false;
    }
    if (!isBoardRoot(absolute(a.root))) {
        rc = failure(cmd, a.root + " is not a board root (create one with `vornsim init`)", 1);
        return false;
    }
    return true;
}

std::optional<KnobInfo> knobFor(const char* cmd, const std::string& key, const std::string& value, int& rc)
{
    auto knob = findKnob(key);
    // Whether a knob is numeric follows from its default: with default "0", the value "0x05"
    // passes and "on" is refused, unless the knob is marked as text.
    if (!knob)
        rc = usageError(cmd, "unknown key \"" + key + "\"");
    else if (!knob->text && isInteger(knob->defaultValue) && !isInteger(value))
        rc = usageError(cmd, key + " takes a number, not \"" + value + "\"");
    else
        return knob;
    return std::nullopt;
}

// Stops at the first bad pair. cmdInit and cmdRun call this before they create a board root, so a
// mistyped key leaves nothing behind.
bool checkSets(const char* cmd, const std::vector<std::pair<std::string, std::string>>& sets, int& rc)
{
    for (const auto& [key, value] : sets)
        if (!knobFor(cmd, key, value, rc))
            return false;
    return true;
}

bool applySets(const std::string& root, const std::vector<std::pair<std::string, std::string>>& sets)
{
    // Without pairs the board state is not even opened.
    if (sets.empty())
        return true;
    // All pairs go into one withBoardState call, in the order given, so for a repeated key the
    // last value is set last.
    return withBoardState(root, [&](StateStore& s) {
        settleBoard(s);
        for (const auto& [key, value] : sets)
            s.set(key, value);
    });
}

std::string knobHelp()
{
    std::string s = "Keys:\n";
    // Keys are padded to 26 columns, and a longer key still gets one blank before its help text.
    for (const auto& k : allKnobs())
        s += "  " + k.key + std::string(k.key.size() < 26 ? 26 - k.key.size() : 1, ' ') + k.help +
             (k.defaultValue.empty() ? "" : " (default " + k.defaultValue + ")") + "\n";
    return s;
}

}  // namespace vornsim
