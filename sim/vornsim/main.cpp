// vornsim: create simulated boards, run commands on them, read and set
// board state and fault knobs. Each verb is a row of kVerbs (name, help,
// handler); main parses its options and answers --help for all of them.
#include "../core/board.h"
#include "../core/fd.h"
#include "cli.h"
#include "launch.h"
#ifdef VORNSIM_HAVE_CELLTOOLS
#include "../tools/install_tools.h"
#endif

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#ifndef VORNSIM_LIBEXEC_FROM_BIN
// Path from the folder of the executable to the private folder. A build may define its own, but it
// must be a string literal, since libexecDir joins it to "/" at compile time.
#define VORNSIM_LIBEXEC_FROM_BIN "../libexec/vornsim"
#endif

using namespace vornsim;

namespace {

// What a verb takes after its name.
enum class Takes {
    Options,            // the common options
    OptionsAndCommand,  // and --wait, -- COMMAND [ARG...]
    Nothing,            // only --help
};

// ---- The simulator's own files -------------------------------------------------

std::string exeDir()
{
    char buf[PATH_MAX];
    // readlink writes no terminating NUL, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    std::string dir(buf, static_cast<size_t>(n));
    // Cuts the program name and the slash before it: "/usr/bin/vornsim" becomes "/usr/bin".
    dir.resize(dir.rfind('/'));
    return dir;
}

// The simulator's private folder: the shim and the tool substitutes.
std::string libexecDir() { return exeDir() + "/" VORNSIM_LIBEXEC_FROM_BIN; }

// Puts the simulated modem and failover tools into the board's /usr/sbin.
void installTools(const std::string& root)
{
#ifdef VORNSIM_HAVE_CELLTOOLS
    // A failure here only warns, so init and run go on with a board that lacks these tools.
    if (!installCellTools(root, libexecDir()))
        std::fprintf(stderr, "vornsim: warning: the modem and failover tools could not be put on the board\n");
#else
    (void)root;
#endif
}

// Callback for nftw in ~TemporaryRoot. With FTW_DEPTH a folder is reported as FTW_DP after its
// contents, so rmdir meets it when its entries have already been handled.
int removeEntry(const char* path, const struct stat*, int type, struct FTW*)
{
    if (type == FTW_DP)
        ::rmdir(path);
    else
        ::unlink(path);
    // Zero keeps the walk going, so one entry that cannot be removed does not stop the removal of
    // the others.
    return 0;
}

// The temporary board root of a `vornsim run` without --root: made under
// /tmp, removed with everything in it however the run ends.
class TemporaryRoot {
public:
    TemporaryRoot()
    {
        char tmpl[] = "/tmp/vornsim.XXXXXX";
        // mkdtemp fills in the X's in place and creates the folder for this user alone. On failure
        // path_ stays empty, which cmdRun checks and the destructor skips.
        if (mkdtemp(tmpl))
            path_ = tmpl;
    }
    ~TemporaryRoot()
    {
        // FTW_PHYS keeps the walk from following symbolic links, so a link inside the board root
        // is removed but the files it points to outside stay. 16 limits the folders nftw holds
        // open at once.
        if (!path_.empty())
            nftw(path_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    // A copy would remove the same folder a second time, possibly while the other object still
    // uses it.
    TemporaryRoot(const TemporaryRoot&) = delete;
    TemporaryRoot& operator=(const TemporaryRoot&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// ---- The verbs -----------------------------------------------------------------

constexpr const char* kInitHelp =
    "Usage: vornsim init --board MODEL [--model-string TEXT] [--set KEY=VALUE]... --root DIR\n"
    "Creates the board root DIR for MODEL (see `vornsim boards`). DIR must be missing or an\n"
    "empty folder. On a board root of the same model init changes nothing: files you edited\n"
    "or removed stay so. A board root of another model is refused.\n"
    "  --board MODEL        short name, exact model string, or none (no device-tree model)\n"
    "  --model-string TEXT  device-tree model text to use instead of the preset's\n"
    "  --root DIR           the board root\n"
    "  --set KEY=VALUE      set a board state value or fault knob (repeatable)\n";

constexpr const char* kRunHelp =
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

constexpr const char* kGetHelp =
    "Usage: vornsim get --root DIR [KEY]\n"
    "Prints the value of KEY, or every key as KEY=VALUE when KEY is left out.\n"
    "`vornsim set --help` lists the keys.\n";

constexpr const char* kSetHelp =
    "Usage: vornsim set --root DIR KEY VALUE\n"
    "Sets a board state value or fault knob. Numbers are decimal or 0x hex.\n";

constexpr const char* kResetHelp =
    "Usage: vornsim reset --root DIR\n"
    "Puts every board state value and fault knob back to its default. The board's model and\n"
    "the files in DIR stay as they are.\n";

constexpr const char* kBoardsHelp =
    "Usage: vornsim boards\n"
    "Lists the board presets: short name and model string.\n";

int cmdInit(const Args& a)
{
    if (a.root.empty())
        return usageError("init", "--root DIR is needed");
    if (!a.rest.empty())
        return usageError("init", "unexpected word " + a.rest[0]);
    // The options and all --set pairs are checked before initBoardRoot touches the disk. Both
    // checks print their own message and leave the exit status in `rc`.
    BoardSetup setup;
    int rc = 0;
    if (!boardSetup("init", a, setup, rc) || !checkSets("init", a.sets, rc))
        return rc;
    std::string err;
    if (!initBoardRoot(absolute(a.root), setup, err))
        return failure("init", err, 1);
    // The sets come before the tools here too, for the same reason as in prepareRun.
    if (!applySets(absolute(a.root), a.sets))
        return failure("init", "cannot write the board state", 1);
    installTools(absolute(a.root));
    return 0;
}

// The board of a run on `root`: made when needed, locked for this run, its
// knobs set and tools installed. 0 when it is ready, else the exit status.
int prepareRun(const Args& a, const std::string& root, std::optional<Fd>& lock)
{
    BoardSetup setup;
    // An existing board root used without --board or --model-string keeps its own model, so only
    // the model is filled in. In every other case boardSetup needs one of the two options.
    if (isBoardRoot(root) && a.board.empty() && !a.haveModelString) {
        setup.model = boardRootModel(root).value_or("");
    } else if (int rc = 0; !boardSetup("run", a, setup, rc)) {
        return rc;
    }
    // This also runs for an existing root, and must come before the lock: O_CREAT makes the lock
    // file but not the .work folder around it.
    if (std::string err; !initBoardRoot(root, setup, err))
        return failure("run", err, 125);
    // One run at a time per board root: the overlays share its folders.
    const int fd = lock.emplace(::open((root + "/.work/inuse").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)).get();
    // The lock belongs to the open file, which lives in the caller's `lock`, so it is held until
    // cmdRun returns and not just until the end of this function. With --wait, flock blocks until
    // the other run lets go; otherwise LOCK_NB makes it fail at once.
    if (fd < 0 || ::flock(fd, a.wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0)
        return failure("run",
                       "the board root " + root +
                           " is in use by another `vornsim run`; wait for it to end, pass --wait, or use another --root",
                       125);
    // The sets first: an install knob given with --set acts on this run.
    if (!applySets(root, a.sets))
        return failure("run", "cannot write the board state of " + root, 125);
    installTools(root);
    return 0;
}

int cmdRun(const Args& a)
{
    if (!a.rest.empty())
        return usageError("run", "unexpected word " + a.rest[0] + " (put the command after --)");
    if (a.command.empty())
        return usageError("run", "no command given after --");
    // Checked before any folder is made, so a bad --set creates neither a temporary nor a named
    // board root.
    if (int rc = 0; !checkSets("run", a.sets, rc))
        return rc;
    // Stays empty when --root is given, so a named root is not removed. Otherwise its destructor
    // clears the folder on each return below. This works because launch forks and comes back with
    // a status; replacing this process with the command would leave the folder behind.
    std::optional<TemporaryRoot> temporary;
    std::string root = absolute(a.root);
    if (a.root.empty()) {
        if (temporary.emplace().path().empty()) {
            std::perror("vornsim run: cannot create a temporary board root");
            return 125;
        }
        root = temporary->path();
    }
    std::optional<Fd> lock;  // closed before the temporary root goes
    if (int rc = prepareRun(a, root, lock); rc != 0)
        return rc;
    // The values follow the field order of LaunchOptions: root, shim, argv.
    LaunchOptions opt{root, shimPreload(root, libexecDir()), a.command};
    // With an empty shim the command still runs, and launch leaves LD_PRELOAD as it found it.
    if (opt.shim.empty())
        std::fprintf(stderr, "vornsim run: warning: libvornsim_shim.so not found; devices are not emulated\n");
    // The result is passed on unchanged as vornsim's own exit status, so a command killed by
    // signal 9 gives 137.
    return launch(opt);
}

int cmdGet(const Args& a)
{
    int rc = 0;
    if (!needBoardRoot("get", a, rc))
        return rc;
    if (a.rest.size() > 1)
        return usageError("get", "one KEY at most");
    std::optional<KnobInfo> knob;
    // An empty `knob` after this check means that no KEY was given, which selects the full listing
    // below.
    if (!a.rest.empty() && !(knob = findKnob(a.rest[0])))
        return usageError("get", "unknown key \"" + a.rest[0] + "\"");
    // The output is collected first and printed only after withBoardState has succeeded, so a
    // failure does not leave half a listing on standard output.
    std::string out;
    if (!withBoardState(absolute(a.root), [&](StateStore& s) {
            settleBoard(s);
            if (knob)
                out = s.get(knob->key) + "\n";
            else
                for (const auto& k : allKnobs())
                    out += k.key + "=" + s.get(k.key) + "\n";
        }))
        return failure("get", "cannot read the board state of " + a.root, 1);
    std::fputs(out.c_str(), stdout);
    return 0;
}

int cmdSet(const Args& a)
{
    int rc = 0;
    if (!needBoardRoot("set", a, rc))
        return rc;
    // A negative number gets this far because parse treats "-1" as a word. Another value that
    // begins with '-', such as "-x", is already refused there as an unknown option.
    if (a.rest.size() != 2)
        return usageError("set", "KEY and VALUE are needed");
    // knobFor has printed the reason and set `rc` when it returns nothing.
    auto knob = knobFor("set", a.rest[0], a.rest[1], rc);
    if (!knob)
        return rc;
    if (!withBoardState(absolute(a.root), [&](StateStore& s) {
            settleBoard(s);
            // The text is handed over as typed: "0x05" passes the number check but is not turned
            // into "5" here.
            s.set(knob->key, a.rest[1]);
        }))
        return failure("set", "cannot write the board state of " + a.root, 1);
    return 0;
}

// Needs an existing board root and creates none. Stray words are refused before anything is reset,
// so `reset --root DIR KEY` does not wipe the whole state when a single key was meant.
int cmdReset(const Args& a)
{
    int rc = 0;
    if (!needBoardRoot("reset", a, rc))
        return rc;
    if (!a.rest.empty())
        return usageError("reset", "unexpected word " + a.rest[0]);
    if (!resetBoardState(absolute(a.root)))
        return failure("reset", "cannot write the board state of " + a.root, 1);
    return 0;
}

// Takes an Args it does not use because the handlers in kVerbs share one signature.
int cmdBoards(const Args&)
{
    std::fputs(boardList().c_str(), stdout);
    return 0;
}

struct Verb {
    const char* name;
    const char* summary;  // its line in the general help
    const char* help;     // `vornsim NAME --help`
    // Tells main whether to call parse at all, and whether parse accepts --wait and a command
    // after "--".
    Takes takes;
    // When true, main prints the list of knobs from knobHelp after the help text.
    bool helpListsKeys;
    // Returns the exit status of vornsim. Handlers print their own errors.
    int (*run)(const Args&);
};

// The order here is the order in the general help. A new verb needs its handler defined above and
// a row here; main and mainHelp pick it up from the table.
constexpr Verb kVerbs[] = {
    {"init", "create a board root", kInitHelp, Takes::Options, false, cmdInit},
    {"run", "run a command on a board", kRunHelp, Takes::OptionsAndCommand, false, cmdRun},
    {"get", "print board state and fault knobs", kGetHelp, Takes::Options, true, cmdGet},
    {"set", "change board state or a fault knob", kSetHelp, Takes::Options, true, cmdSet},
    {"reset", "put the board state back to its defaults", kResetHelp, Takes::Options, false, cmdReset},
    {"boards", "list the board presets", kBoardsHelp, Takes::Nothing, false, cmdBoards},
};

std::string mainHelp()
{
    std::string s = "Usage: vornsim COMMAND [OPTIONS]\n"
                    "A simulated Vornel board: run any command with the board's /proc, /dev, /etc,\n"
                    "/usr/share, /usr/sbin and /var/log taken from a board root folder.\n"
                    "\n"
                    "Commands:\n";
    // Names are padded to 8 columns: "run" gets 5 blanks, "boards" 2. A name must stay below 8
    // characters, since the subtraction is unsigned and would wrap for one longer than 8.
    for (const Verb& v : kVerbs)
        s += "  " + std::string(v.name) + std::string(8 - std::strlen(v.name), ' ') + v.summary + "\n";
    return s + "\nvornsim COMMAND --help describes each command.\n";
}

bool isHelp(const std::string& w) { return w == "--help" || w == "-h"; }

}  // namespace

int main(int argc, char** argv)
{
    // A call without a verb is an error, so the help goes to stderr with status 2. Help that was
    // asked for goes to stdout with status 0.
    if (argc < 2) {
        std::fputs(mainHelp().c_str(), stderr);
        return 2;
    }
    const std::string cmd = argv[1];
    if (isHelp(cmd) || cmd == "help") {
        std::fputs(mainHelp().c_str(), stdout);
        return 0;
    }
    for (const Verb& v : kVerbs) {
        if (cmd != v.name)
            continue;
        Args a;
        std::string err;
        // A verb without options skips parse, so only the word right after its name is tested for
        // help.
        if (v.takes == Takes::Nothing)
            a.help = argc > 2 && isHelp(argv[2]);
        else if (!parse(argc, argv, a, err, v.takes == Takes::OptionsAndCommand))
            return usageError(v.name, err);
        // Help is answered before the handler runs, so `vornsim run --help` works without a board
        // or a command. An option error found by parse still comes first.
        if (!a.help)
            return v.run(a);
        std::fputs(v.help, stdout);
        if (v.helpListsKeys)
            std::fputs(knobHelp().c_str(), stdout);
        return 0;
    }
    // Reached only when no row of kVerbs matched, since a matching verb returns from inside the
    // loop.
    std::fprintf(stderr, "vornsim: unknown command \"%s\"\n%s", cmd.c_str(), mainHelp().c_str());
    return 2;
}
