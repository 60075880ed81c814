// vornsim: create simulated boards, run commands on them, read and set
// board state and fault knobs.
#include "../core/board.h"
#include "launch.h"
#ifdef VORNSIM_HAVE_CELLTOOLS
#include "../tools/install_tools.h"
#endif

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <sys/file.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef VORNSIM_LIBEXEC_FROM_BIN
#define VORNSIM_LIBEXEC_FROM_BIN "../libexec/vornsim"
#endif

using namespace vornsim;

namespace {

const char* kMainHelp =
    "Usage: vornsim COMMAND [OPTIONS]\n"
    "A simulated Vornel board: run any command with the board's /proc, /dev, /etc,\n"
    "/usr/share, /usr/sbin and /var/log taken from a board root folder.\n"
    "\n"
    "Commands:\n"
    "  init    create a board root\n"
    "  run     run a command on a board\n"
    "  get     print board state and fault knobs\n"
    "  set     change board state or a fault knob\n"
    "  reset   put the board state back to its defaults\n"
    "  boards  list the board presets\n"
    "\n"
    "vornsim COMMAND --help describes each command.\n";

const char* kInitHelp =
    "Usage: vornsim init --board MODEL [--model-string TEXT] [--set KEY=VALUE]... --root DIR\n"
    "Creates the board root DIR for MODEL (see `vornsim boards`). DIR must be missing or an\n"
    "empty folder. On a board root of the same model init changes nothing: files you edited\n"
    "or removed stay so. A board root of another model is refused.\n"
    "  --board MODEL        short name, exact model string, or none (no device-tree model)\n"
    "  --model-string TEXT  device-tree model text to use instead of the preset's\n"
    "  --root DIR           the board root\n"
    "  --set KEY=VALUE      set a board state value or fault knob (repeatable)\n";

const char* kRunHelp =
    "Usage: vornsim run [--board MODEL] [--model-string TEXT] [--root DIR] [--set KEY=VALUE]... [--wait]\n"
    "                   -- COMMAND [ARG...]\n"
    "Runs COMMAND on the board and exits with its exit status (128+N when killed by signal N,\n"
    "125 when the board could not be set up). Standard input, output and error pass through.\n"
    "  --board MODEL        board preset; needed when DIR is not a board root yet\n"
    "  --model-string TEXT  device-tree model text instead of the preset's\n"
    "  --root DIR           board root (created when missing); without it a temporary root is\n"
    "                       used and removed afterwards\n"
    "  --set KEY=VALUE      set a board state value or fault knob first (repeatable;\n"
    "                       for example --set expander.inputs=0x05)\n"
    "  --wait               wait while another `vornsim run` uses DIR instead of failing\n"
    "Needs root, or unprivileged user namespaces.\n";

const char* kGetHelp =
    "Usage: vornsim get --root DIR [KEY]\n"
    "Prints the value of KEY, or every key as KEY=VALUE when KEY is left out.\n"
    "`vornsim set --help` lists the keys.\n";

const char* kResetHelp =
    "Usage: vornsim reset --root DIR\n"
    "Puts every board state value and fault knob back to its default. The board's model and\n"
    "the files in DIR stay as they are.\n";

const char* kBoardsHelp = "Usage: vornsim boards\nLists the board presets: short name and model string.\n";

int usageError(const char* cmd, const std::string& msg)
{
    std::fprintf(stderr, "vornsim %s: %s\nTry `vornsim %s --help`.\n", cmd, msg.c_str(), cmd);
    return 2;
}

struct Args {
    std::string board, modelString, root;
    bool haveModelString = false, wait = false, help = false;
    std::vector<std::pair<std::string, std::string>> sets;  // --set KEY=VALUE
    std::vector<std::string> rest;  // positional words
    std::vector<std::string> command;
};

// Parses OPTIONS of a command; returns false with a message on error.
bool parse(int argc, char** argv, int first, Args& a, std::string& err, bool allowCommand)
{
    for (int i = first; i < argc; ++i) {
        std::string w = argv[i];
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
            a.haveModelString = true;
        } else if (w == "--root") {
            if (!value(a.root))
                return false;
        } else if (w == "--set") {
            std::string kv;
            if (!value(kv))
                return false;
            auto eq = kv.find('=');
            if (eq == std::string::npos || eq == 0) {
                err = "--set takes KEY=VALUE, not \"" + kv + "\"";
                return false;
            }
            a.sets.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
        } else if (w == "--wait" && allowCommand) {
            a.wait = true;
        } else if (w == "--" && allowCommand) {
            for (++i; i < argc; ++i)
                a.command.push_back(argv[i]);
        } else if (w.size() > 1 && w[0] == '-' && !std::isdigit(static_cast<unsigned char>(w[1]))) {
            // A negative number ("-1", "-900mg") is a value, not an option.
            err = "unknown option " + w;
            return false;
        } else {
            a.rest.push_back(w);
        }
    }
    return true;
}

std::string absolute(const std::string& p)
{
    if (p.empty() || p[0] == '/')
        return p;
    char buf[PATH_MAX];
    if (!getcwd(buf, sizeof buf))
        return p;
    return std::string(buf) + "/" + p;
}

std::string boardList()
{
    std::string s;
    for (const auto& p : presets())
        s += "  " + std::string(p.name) + std::string(14 - std::min<size_t>(13, p.name.size()), ' ') +
             (p.model.empty() ? std::string("(no device-tree model)") : "\"" + std::string(p.model) + "\"") + "\n";
    return s;
}

// The setup of a new board root from --board / --model-string.
bool boardSetup(const char* cmd, const Args& a, BoardSetup& setup, int& rc)
{
    const BoardPreset* p = a.board.empty() ? nullptr : findPreset(a.board);
    if (!a.board.empty() && !p) {
        rc = usageError(cmd, "unknown board \"" + a.board + "\"; the boards are:\n" + boardList());
        return false;
    }
    if (!p && !a.haveModelString) {
        rc = usageError(cmd, "--board MODEL is needed to create a board root");
        return false;
    }
    setup.model = a.haveModelString ? a.modelString : std::string(p->model);
    setup.boardinfo = p ? std::string(p->boardinfo) : "Vornel board\n";
    setup.boardver = p ? std::string(p->boardver) : "A1\n";
    // the devices follow the preset; a model string alone brings its own
    setup.hardware = p ? std::string(p->model) : setup.model;
    return true;
}

std::string exeDir()
{
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    std::string dir(buf, static_cast<size_t>(n));
    dir.resize(dir.rfind('/'));
    return dir;
}

// The simulator's private folder: the shim and the tool substitutes.
std::string libexecDir() { return exeDir() + "/" VORNSIM_LIBEXEC_FROM_BIN; }

// Puts the simulated modem and failover tools into the board's /usr/sbin.
void installTools(const std::string& root)
{
#ifdef VORNSIM_HAVE_CELLTOOLS
    if (!installCellTools(root, libexecDir()))
        std::fprintf(stderr, "vornsim: warning: the modem and failover tools could not be put on the board\n");
#else
    (void)root;
#endif
}

// The shim has a folder per machine type, named as the dynamic loader's
// $PLATFORM. The path keeps the token, so each process loads the shim of its
// own machine type: an emulated aarch64 program and the host's shell or
// i2ctransfer that it starts alike.
std::string shimPath()
{
    if (const char* env = std::getenv("VORNSIM_SHIM"); env && *env)
        return env;
    const char* platform = reinterpret_cast<const char*>(getauxval(AT_PLATFORM));
    const std::string dir = libexecDir();
    if (platform && access((dir + "/" + platform + "/libvornsim_shim.so").c_str(), R_OK) == 0)
        return dir + "/$PLATFORM/libvornsim_shim.so";
    return {};
}

int removeEntry(const char* path, const struct stat*, int type, struct FTW*)
{
    if (type == FTW_DP)
        ::rmdir(path);
    else
        ::unlink(path);
    return 0;
}

bool isInteger(const std::string& v);

// Checks KEY=VALUE pairs against the registered knobs; prints the error.
bool checkSets(const char* cmd, const std::vector<std::pair<std::string, std::string>>& sets, int& rc)
{
    for (const auto& [key, value] : sets) {
        auto knob = findKnob(key);
        if (!knob) {
            rc = usageError(cmd, "unknown key \"" + key + "\"");
            return false;
        }
        if (!knob->text && isInteger(knob->defaultValue) && !isInteger(value)) {
            rc = usageError(cmd, key + " takes a number, not \"" + value + "\"");
            return false;
        }
    }
    return true;
}

bool applySets(const std::string& root, const std::vector<std::pair<std::string, std::string>>& sets)
{
    if (sets.empty())
        return true;
    return withBoardState(root, [&](StateStore& s) {
        settleBoard(s);
        for (const auto& [key, value] : sets)
            s.set(key, value);
    });
}

int cmdInit(int argc, char** argv)
{
    Args a;
    std::string err;
    if (!parse(argc, argv, 2, a, err, false))
        return usageError("init", err);
    if (a.help) {
        std::fputs(kInitHelp, stdout);
        return 0;
    }
    if (a.root.empty())
        return usageError("init", "--root DIR is needed");
    if (!a.rest.empty())
        return usageError("init", "unexpected word " + a.rest[0]);
    BoardSetup setup;
    int rc = 0;
    if (!boardSetup("init", a, setup, rc) || !checkSets("init", a.sets, rc))
        return rc;
    if (!initBoardRoot(absolute(a.root), setup, err)) {
        std::fprintf(stderr, "vornsim init: %s\n", err.c_str());
        return 1;
    }
    if (!applySets(absolute(a.root), a.sets)) {
        std::fprintf(stderr, "vornsim init: cannot write the board state\n");
        return 1;
    }
    installTools(absolute(a.root));
    return 0;
}

int cmdRun(int argc, char** argv)
{
    Args a;
    std::string err;
    if (!parse(argc, argv, 2, a, err, true))
        return usageError("run", err);
    if (a.help) {
        std::fputs(kRunHelp, stdout);
        return 0;
    }
    if (!a.rest.empty())
        return usageError("run", "unexpected word " + a.rest[0] + " (put the command after --)");
    if (a.command.empty())
        return usageError("run", "no command given after --");
    if (int rc = 0; !checkSets("run", a.sets, rc))
        return rc;

    bool temporary = a.root.empty();
    std::string root = absolute(a.root);
    if (temporary) {
        char tmpl[] = "/tmp/vornsim.XXXXXX";
        if (!mkdtemp(tmpl)) {
            std::perror("vornsim run: cannot create a temporary board root");
            return 125;
        }
        root = tmpl;
    }
    BoardSetup setup;
    if (isBoardRoot(root) && a.board.empty() && !a.haveModelString) {
        setup.model = boardRootModel(root).value_or("");
    } else {
        int rc = 0;
        if (!boardSetup("run", a, setup, rc)) {
            if (temporary)
                ::rmdir(root.c_str());
            return rc;
        }
    }
    if (!initBoardRoot(root, setup, err)) {
        std::fprintf(stderr, "vornsim run: %s\n", err.c_str());
        if (temporary)
            nftw(root.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
        return 125;
    }
    // One run at a time per board root: the overlays share its folders.
    std::string lockPath = root + "/.work/inuse";
    int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || ::flock(lock, a.wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
        std::fprintf(stderr,
                     "vornsim run: the board root %s is in use by another `vornsim run`; wait for it to end, "
                     "pass --wait, or use another --root\n",
                     root.c_str());
        return 125;
    }

    // The sets first: an install knob given with --set acts on this run.
    if (!applySets(root, a.sets)) {
        std::fprintf(stderr, "vornsim run: cannot write the board state of %s\n", root.c_str());
        return 125;
    }
    installTools(root);

    LaunchOptions opt{root, shimPath(), a.command};
    if (opt.shim.empty())
        std::fprintf(stderr, "vornsim run: warning: libvornsim_shim.so not found; devices are not emulated\n");
    int rc = launch(opt);
    ::close(lock);
    if (temporary)
        nftw(root.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    return rc;
}

bool needBoardRoot(const char* cmd, const Args& a, int& rc)
{
    if (a.root.empty()) {
        rc = usageError(cmd, "--root DIR is needed");
        return false;
    }
    if (!isBoardRoot(absolute(a.root))) {
        std::fprintf(stderr, "vornsim %s: %s is not a board root (create one with `vornsim init`)\n", cmd,
                     a.root.c_str());
        rc = 1;
        return false;
    }
    return true;
}

std::string knobHelp()
{
    std::string s = "Keys:\n";
    for (const auto& k : allKnobs())
        s += "  " + k.key + std::string(k.key.size() < 26 ? 26 - k.key.size() : 1, ' ') + k.help +
             (k.defaultValue.empty() ? "" : " (default " + k.defaultValue + ")") + "\n";
    return s;
}

int cmdGet(int argc, char** argv)
{
    Args a;
    std::string err;
    if (!parse(argc, argv, 2, a, err, false))
        return usageError("get", err);
    if (a.help) {
        std::fputs(kGetHelp, stdout);
        std::fputs(knobHelp().c_str(), stdout);
        return 0;
    }
    int rc = 0;
    if (!needBoardRoot("get", a, rc))
        return rc;
    if (a.rest.size() > 1)
        return usageError("get", "one KEY at most");
    std::optional<KnobInfo> knob;
    if (!a.rest.empty() && !(knob = findKnob(a.rest[0])))
        return usageError("get", "unknown key \"" + a.rest[0] + "\"");
    std::string out;
    if (!withBoardState(absolute(a.root), [&](StateStore& s) {
            settleBoard(s);
            if (knob)
                out = s.get(knob->key) + "\n";
            else
                for (const auto& k : allKnobs())
                    out += k.key + "=" + s.get(k.key) + "\n";
        })) {
        std::fprintf(stderr, "vornsim get: cannot read the board state of %s\n", a.root.c_str());
        return 1;
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}

bool isInteger(const std::string& v)
{
    if (v.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    std::strtoll(v.c_str(), &end, 0);
    return errno == 0 && *end == '\0';
}

int cmdSet(int argc, char** argv)
{
    Args a;
    std::string err;
    if (!parse(argc, argv, 2, a, err, false))
        return usageError("set", err);
    if (a.help) {
        std::fputs("Usage: vornsim set --root DIR KEY VALUE\n"
                   "Sets a board state value or fault knob. Numbers are decimal or 0x hex.\n",
                   stdout);
        std::fputs(knobHelp().c_str(), stdout);
        return 0;
    }
    int rc = 0;
    if (!needBoardRoot("set", a, rc))
        return rc;
    if (a.rest.size() != 2)
        return usageError("set", "KEY and VALUE are needed");
    auto knob = findKnob(a.rest[0]);
    if (!knob)
        return usageError("set", "unknown key \"" + a.rest[0] + "\"");
    const std::string& value = a.rest[1];
    if (!knob->text && isInteger(knob->defaultValue) && !isInteger(value))
        return usageError("set", knob->key + " takes a number, not \"" + value + "\"");
    if (!withBoardState(absolute(a.root), [&](StateStore& s) {
            settleBoard(s);
            s.set(knob->key, value);
        })) {
        std::fprintf(stderr, "vornsim set: cannot write the board state of %s\n", a.root.c_str());
        return 1;
    }
    return 0;
}

int cmdReset(int argc, char** argv)
{
    Args a;
    std::string err;
    if (!parse(argc, argv, 2, a, err, false))
        return usageError("reset", err);
    if (a.help) {
        std::fputs(kResetHelp, stdout);
        return 0;
    }
    int rc = 0;
    if (!needBoardRoot("reset", a, rc))
        return rc;
    if (!a.rest.empty())
        return usageError("reset", "unexpected word " + a.rest[0]);
    if (!resetBoardState(absolute(a.root))) {
        std::fprintf(stderr, "vornsim reset: cannot write the board state of %s\n", a.root.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(kMainHelp, stderr);
        return 2;
    }
    std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kMainHelp, stdout);
        return 0;
    }
    if (cmd == "init")
        return cmdInit(argc, argv);
    if (cmd == "run")
        return cmdRun(argc, argv);
    if (cmd == "get")
        return cmdGet(argc, argv);
    if (cmd == "set")
        return cmdSet(argc, argv);
    if (cmd == "reset")
        return cmdReset(argc, argv);
    if (cmd == "boards") {
        if (argc > 2 && (std::string(argv[2]) == "--help" || std::string(argv[2]) == "-h"))
            std::fputs(kBoardsHelp, stdout);
        else
            std::fputs(boardList().c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "vornsim: unknown command \"%s\"\n%s", cmd.c_str(), kMainHelp);
    return 2;
}
