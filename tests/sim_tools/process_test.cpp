// The vorn_cellctl and linkswap executables on a board root: arguments
// arrive as they were given (no shell), state lives from one run to the
// next, faults reach the exit status, and the install step honours its knobs.
#include "celltools.h"
#include "install_tools.h"
#include "run_process.h"
#include "temp_tree.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace vornsim::test {
namespace {

using Proc = vorntest::RunResult;

// Starts `exe` with `args` as its argv (no shell anywhere) in directory
// `cwd`, with an environment of PATH and, unless empty, VORNSIM_ROOT.
Proc spawn(const std::string& exe, const std::vector<std::string>& args, const std::string& root,
           const std::string& cwd)
{
    // The program path is argv[0] and every argument stays its own element, so nothing is joined
    // or quoted on the way.
    std::vector<std::string> argv{exe};
    argv.insert(argv.end(), args.begin(), args.end());
    vorntest::RunOptions options;
    options.cwd = cwd;
    // Has to be assigned before VORNSIM_ROOT is appended, because the append reaches through env
    // with ->.
    options.env = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
    if (!root.empty())
        options.env->push_back("VORNSIM_ROOT=" + root);
    return vorntest::runWith(argv, options);
}

// Gives each test a temporary board root of its own. Separate tool processes in one test share the
// state kept there, and TearDown deletes the tree so that no knob or setting carries over to
// another test.
class ToolProcess : public ::testing::Test {
protected:
    std::string root;

    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/vorn-celltools-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        fs::create_directories(fs::path(root) / "state");
    }
    void TearDown() override { vorntest::removeTree(root); }

    // The root is also the working directory, so a file created under a relative name by a stray
    // shell would land where the tests look for it.
    Proc cellctl(const std::vector<std::string>& args) { return spawn(VORN_CELLCTL_EXE, args, root, root); }
    Proc linkswap(const std::vector<std::string>& args) { return spawn(VORN_LINKSWAP_EXE, args, root, root); }
    void setKnob(const std::string& key, const std::string& value)
    {
        // Writes to the same board state that the spawned tools read. ASSERT_TRUE needs a function
        // returning void, and on failure it leaves this helper but not the calling test.
        ASSERT_TRUE(withBoardState(root, [&](StateStore& s) { s.set(key, value); }));
    }
};

TEST_F(ToolProcess, CallerTextArrivesUnchanged)
{
    // Mixes both kinds of quotes, separators, substitutions, a pipe, a redirection and a wildcard.
    // If a shell ever read it, files such as pwned, pwned2, pwned3 or x could appear in the root.
    const std::string nasty = "my apn \"quoted\" 'single'; touch pwned; $(touch pwned2) `touch pwned3` | & > x *";
    for (const char* cmd : {"set_apn", "set_user", "set_password"}) {
        Proc set = cellctl({cmd, nasty});
        ASSERT_EQ(set.status, 0) << set.err;
    }
    Proc get = cellctl({"get_profile"});
    ASSERT_EQ(get.status, 0) << get.err;
    // Cuts the answer off before "Ipv4: ", so the comparison covers just the three fields written
    // above.
    EXPECT_EQ(get.out.substr(0, get.out.find("Ipv4: ")),
              "Apn: " + nasty + "\nUser: " + nasty + "\nPassword: " + nasty + "\n");

    // Shell characters are legal in interface names here; the names leave out the blank, comma,
    // slash and colon, which a group write refuses.
    const std::vector<std::string> names = {"a;b", "$(id)", "'q'", "\"d\"", "`x`", "*"};
    std::vector<std::string> args = {"set", "group"};
    args.insert(args.end(), names.begin(), names.end());
    Proc group = linkswap(args);
    ASSERT_EQ(group.status, 0) << group.out;
    EXPECT_EQ(linkswap({"show", "group"}).out, "a;b $(id) 'q' \"d\" `x` *\n");

    for (const char* f : {"pwned", "pwned2", "pwned3", "x"})
        EXPECT_FALSE(fs::exists(fs::path(root) / f)) << f;
}

TEST_F(ToolProcess, StateLivesFromOneRunToTheNext)
{
    ASSERT_EQ(linkswap({"set", "mm_keepalive", "on"}).status, 0);
    EXPECT_EQ(cellctl({"keepalive", "status"}).out, "Keepalive status: on\n");
    ASSERT_EQ(cellctl({"power_off", "0"}).status, 0);
    EXPECT_EQ(cellctl({"attach_status", "0"}).out,
              "Registration state: disabled\nFlight mode: off\nRadio interface: lte\n");
    std::string keepalive;
    // Reads the stored value without going through a tool, which shows that the switch is kept
    // under this key as the plain word "on".
    ASSERT_TRUE(withBoardState(root, [&](StateStore& s) { keepalive = s.get("cell.keepalive"); }));
    EXPECT_EQ(keepalive, "on");
}

TEST_F(ToolProcess, FaultsReachTheExitStatus)
{
    setKnob("cell.fault.start", "exit=5;line=modem busy");
    Proc start = cellctl({"start", "0"});
    EXPECT_EQ(start.status, 5);
    // Compares only the beginning, since the chosen line comes first and other output may follow
    // it.
    EXPECT_EQ(start.out.rfind("modem busy\n", 0), 0u);

    setKnob("linkswap.fault.show_status", "signal=9");
    Proc killed = linkswap({"show", "status"});
    // A process ended by a signal has no exit status of its own, so the signal field is checked.
    // Signal 9 cannot be caught, so the answer must have left the tool's buffers before it.
    EXPECT_EQ(killed.signal, 9);
    EXPECT_EQ(killed.out, "off\n") << "the answer was printed before the end";

    Proc usage = cellctl({"no_such_command"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.out, "");
    EXPECT_NE(usage.err.find("usage"), std::string::npos);
}

TEST_F(ToolProcess, OffTheBoardTheToolsSaySo)
{
    // The empty root makes spawn leave VORNSIM_ROOT out of the environment. The result is status
    // 1, distinct from the 2 given for a usage error.
    Proc r = spawn(VORN_CELLCTL_EXE, {"get_modems"}, "", root);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("VORNSIM_ROOT"), std::string::npos);
}

TEST_F(ToolProcess, InstallHonoursItsKnobs)
{
    const std::string exeDir = fs::path(VORN_CELLCTL_EXE).parent_path();
    // The install step takes a single source directory, so it can find both tools only if they
    // share one.
    ASSERT_EQ(fs::path(VORN_LINKSWAP_EXE).parent_path(), fs::path(exeDir)) << "the tools live side by side";
    const fs::path cell = fs::path(root) / "usr/sbin/vorn_cellctl";
    const fs::path swap = fs::path(root) / "usr/sbin/linkswap";
    // Returns the permission bits without the file type, or -1 when the file cannot be examined, a
    // value that equals none of the expected modes.
    auto mode = [](const fs::path& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
    };

    ASSERT_TRUE(installCellTools(root, exeDir));
    EXPECT_EQ(mode(cell), 0755);
    EXPECT_EQ(mode(swap), 0755);
    // Runs the installed file and not the one in the build directory, to show that it works from
    // its new place.
    Proc installed = spawn(cell.string(), {"signal", "0"}, root, root);
    EXPECT_EQ(installed.out, "Signal strength: 75%\n");

    setKnob("cell.fault.install", "absent");
    setKnob("linkswap.fault.install", "noexec");
    // Installs over the earlier result on purpose: "absent" has to remove a tool that is already
    // there, and "noexec" has to take its execute bits away, from 0755 to 0644.
    ASSERT_TRUE(installCellTools(root, exeDir));
    EXPECT_FALSE(fs::exists(cell));
    EXPECT_EQ(mode(swap), 0644);
    EXPECT_EQ(access(swap.c_str(), R_OK), 0) << "present, so its presence check passes";

    setKnob("cell.fault.install", "present");
    setKnob("linkswap.fault.install", "present");
    ASSERT_TRUE(installCellTools(root, exeDir));
    EXPECT_EQ(mode(cell), 0755);
    EXPECT_EQ(mode(swap), 0755);

    // A source directory that does not exist makes the install report failure.
    EXPECT_FALSE(installCellTools(root, root + "/nowhere"));
}

// Through the launcher: the tools' keys take text where the tool prints text
// (an MNC 08, an IMSI beginning with 0, an MTU that is no number), numbers
// stay checked, and an install knob given with --set acts on that run.
TEST_F(ToolProcess, LauncherSetsTheirKeysAndInstallsByTheKnobsOfTheRun)
{
    // Lies below the fixture's root, so TearDown removes this board as well.
    const std::string board = root + "/board";
    // The launcher gets no VORNSIM_ROOT; each call names its board with --root instead.
    auto vornsim = [&](const std::vector<std::string>& args) { return spawn(VORNSIM_EXE, args, "", root); };
    Proc init = vornsim({"init", "--board", "rv820b", "--root", board});
    ASSERT_EQ(init.status, 0) << init.err;

    // Pairs a key and the text stored under it with the cellctl command that prints it and the
    // complete line expected.
    struct TextCase {
        const char* key;
        const char* value;
        std::vector<std::string> command;
        std::string line;
    };
    // Treating these as numbers would damage them: 08 would become 8, and 00108 would become 108.
    // The empty index must still print its label.
    const TextCase cases[] = {
        {"cell.modem.0.mnc", "08", {"check_carrier", "0"}, "MNC: 08"},
        {"cell.modem.0.sim0.imsi", "001019876543210", {"imsi", "0"}, "Imsi: 001019876543210"},
        {"cell.modem.0.ipv4.mtu", "n/a", {"status", "0"}, "IPv4 mtu: n/a"},
        {"cell.location.operator_code", "00108", {"location_info"}, "Operator code: 00108"},
        {"cell.modem.0.index", "", {"get_modems"}, "Index: "},
    };
    for (const auto& c : cases) {
        Proc set = vornsim({"set", "--root", board, c.key, c.value});
        ASSERT_EQ(set.status, 0) << c.key << ": " << set.err;
        Proc out = spawn(VORN_CELLCTL_EXE, c.command, board, board);
        EXPECT_EQ(out.status, 0) << c.key << ": " << out.err;
        // The added line feeds tie the match to a whole line, including the first: "MNC: 08" is
        // not found in "MNC: 080".
        EXPECT_NE(("\n" + out.out).find("\n" + c.line + "\n"), std::string::npos) << c.key << ":\n" << out.out;
    }
    for (const char* key : {"cell.modems", "cell.modem.0.signal", "cell.modem.0.sim0.locked"})
        EXPECT_EQ(vornsim({"set", "--root", board, key, "two"}).status, 2) << key << " takes a number";

    // Exits with 0 only if both tools exist. Taking away vorn_cellctl alone is enough to make it
    // exit with 1, and the launcher passes that status on.
    const std::vector<std::string> probe = {"/bin/sh", "-c", "test -e /sbin/vorn_cellctl && test -e /sbin/linkswap"};
    auto runWith = [&](const std::string& install) {
        // The "--" ends the launcher's own options; what follows is the command to run on the
        // board.
        std::vector<std::string> args = {"run", "--root", board, "--set", "cell.fault.install=" + install, "--"};
        args.insert(args.end(), probe.begin(), probe.end());
        return vornsim(args);
    };
    Proc gone = runWith("absent");
    EXPECT_EQ(gone.status, 1) << gone.err;
    // Uses the same board as the run before, so a tool missing there must come back under the new
    // knob.
    Proc back = runWith("present");
    EXPECT_EQ(back.status, 0) << back.err;
}

}  // namespace
}  // namespace vornsim::test
