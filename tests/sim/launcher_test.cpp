// vornsim from the host: board roots, what a command on the board sees,
// that nothing outside the board root changes, the CLI and its errors.
#include "board.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>

using vorntest::exists;
using vorntest::readFile;
using vorntest::run;
using Result = vorntest::RunResult;
namespace fs = std::filesystem;

namespace {

// Runs the built vornsim with these arguments and the given standard input. args is taken by
// value, so putting the program in front leaves the caller's list alone.
Result vornsim(std::vector<std::string> args, const std::string& input = {})
{
    args.insert(args.begin(), VORNSIM_EXE);
    return run(args, input);
}

// A fresh, not yet initialised board root path, removed afterwards.
class Launcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/vornsim-test.XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        base = tmpl;
        // root itself is not created here, so init or run has to make it; base is what TearDown
        // removes, along with anything else a test puts beside the root.
        root = base + "/board";
    }
    void TearDown() override { vorntest::removeTree(base); }
    // Runs a shell script on the board in root. It passes no --board, so the tests call init()
    // first. Several calls in one test work on the same root and see what earlier ones left.
    Result onBoard(const std::string& script, const std::string& input = {})
    {
        return vornsim({"run", "--root", root, "--", "sh", "-c", script}, input);
    }
    // A failing ASSERT returns from this helper alone; the test is marked as failed but its body
    // goes on.
    void init(const std::string& board)
    {
        auto r = vornsim({"init", "--board", board, "--root", root});
        ASSERT_EQ(r.status, 0) << r.err;
    }
    std::string base, root;
};

TEST_F(Launcher, NothingOutsideTheBoardRootChanges)
{
    init("rg640c");
    // The process id keeps the file names apart from those of another test run on the same host at
    // the same time.
    const std::string tag = "vornsim-isolation-" + std::to_string(::getpid());
    const std::vector<std::string> dirs{"/etc", "/usr/share", "/usr/sbin", "/dev", "/var/log"};
    std::string script;
    // Each folder gets a file holding the folder's own name, so a file that ended up in the wrong
    // layer is recognised by its content. The && chain stops at the first write that fails, and
    // then "done" is missing.
    for (const auto& d : dirs)
        script += "echo " + d + " > " + d + "/" + tag + " && ";
    script += "rm -f /etc/hostname.vornsim-none && echo done";
    // Taken right before the run and compared right after it, so that a mount made for the board
    // and still visible here shows up as a difference.
    const std::string mountsBefore = readFile("/proc/self/mountinfo");
    auto r = onBoard(script);
    EXPECT_EQ(readFile("/proc/self/mountinfo"), mountsBefore) << "a mount leaked to the host";
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "done\n");
    for (const auto& d : dirs) {
        EXPECT_FALSE(exists(d + "/" + tag)) << d << " changed on the host";
        // Without root, /dev is a tmpfs of the run: what a command makes
        // directly in it is not kept in the root (sim/README.md).
        if (d == "/dev" && ::geteuid() != 0)
            EXPECT_FALSE(exists(root + d + "/" + tag)) << d;
        else
            EXPECT_EQ(readFile(root + d + "/" + tag), d + "\n") << d;
    }
    // what the board wrote is there for the next command, and only there
    r = onBoard("cat /etc/" + tag + " /var/log/" + tag);
    // A second run on the same root reads the files back, so they live in the root and not in the
    // finished process.
    EXPECT_EQ(r.out, "/etc\n/var/log\n");
    // a command started in an overlaid folder sees the board's version of it
    r = run({"sh", "-c", "cd /etc && exec \"$0\" run --root \"$1\" -- sh -c \"pwd; cat ./$2\"", VORNSIM_EXE, root,
             tag});
    // The first /etc is what pwd prints, the second the content of the tagged file, which exists
    // on the board and not on the host.
    EXPECT_EQ(r.out, "/etc\n/etc\n") << r.err;
    // the host's own files show through, and devices keep working
    r = onBoard("test -x /usr/sbin/i2ctransfer && test -r /etc/passwd && echo x > /dev/null && head -c 4 /dev/zero | wc -c");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "4\n");
}

TEST_F(Launcher, ProcHoldsTheBoardFilesAndTheProcessLinks)
{
    init("rv820b");
    auto r = onBoard("cat /proc/device-tree/model; echo '|'; cat /proc/boardinfo /proc/boardver; "
                     "readlink /proc/self/exe; test -r /proc/self/maps && test -d /proc/thread-self/fd && echo links");
    ASSERT_EQ(r.status, 0) << r.err;
    // The | directly after the model shows that the file has no newline at its end. /proc/self/exe
    // must name readlink, the process that reads it, and not the launcher or the shell.
    EXPECT_EQ(r.out, "VORN RV820B|\nRV820B\nA2\n/usr/bin/readlink\nlinks\n");
}

TEST_F(Launcher, PresetsAndModelStrings)
{
    struct Case {
        std::vector<std::string> opts;
        std::string model;  // "-" = no model file
        bool expander;
    } cases[] = {
        {{"--board", "rv820b"}, "VORN RV820B", false},
        {{"--board", "ln5q-sb-k"}, "VORN LN5Q-SB-K", false},
        {{"--board", "rg640c"}, "VORN RG640C", true},
        {{"--board", "VORN RG640C"}, "VORN RG640C", true},
        {{"--board", "wren-core-k"}, "VORN Wren Core K", false},
        {{"--board", "wren-3-3l"}, "VORN Wren panel 3/3L", false},
        {{"--board", "wren-core-m"}, "VORN Wren Core M", false},
        {{"--board", "wren-l"}, "VORN Wren Panel (L)", false},
        {{"--board", "none"}, "-", false},
        {{"--model-string", "vorn rv820b\n"}, "vorn rv820b\n", false},
        {{"--board", "rg640c", "--model-string", "VORN RG640C "}, "VORN RG640C ", true},  // devices follow --board
    };
    for (const auto& c : cases) {
        // No --root is given, so each case gets a temporary root and cannot see the devices or
        // model of the one before.
        std::vector<std::string> args{"run"};
        args.insert(args.end(), c.opts.begin(), c.opts.end());
        for (std::string w : {"--", "sh", "-c",
                              "if test -e /proc/device-tree/model; then cat /proc/device-tree/model; else echo -n -; fi;"
                              " echo '|'; test -e /dev/i2c-2 && echo expander; test -e /dev/i2c-1 && test -e "
                              "/dev/i2c/1 && test -e /dev/watchdog && echo devices"})
            args.push_back(w);
        auto r = vornsim(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // The | marks where the model ends, so a trailing space or newline from --model-string has
        // to arrive unchanged: "vorn rv820b\n" must print as that line followed by a line with
        // only the bar.
        EXPECT_EQ(r.out, c.model + "|\n" + (c.expander ? "expander\n" : "") + "devices\n") << c.opts[1];
    }
}

TEST_F(Launcher, ExitStatusStdinAndTemporaryRoot)
{
    auto r = vornsim({"run", "--board", "rg640c", "--", "sh", "-c", "cat; echo \"$VORNSIM_ROOT\"; exit 7"}, "hello\n");
    EXPECT_EQ(r.status, 7);
    // rfind with position 0 tests for a prefix. It is an ASSERT because the substr below needs at
    // least the six characters of "hello\n".
    ASSERT_EQ(r.out.rfind("hello\n/tmp/vornsim.", 0), 0u) << r.out;
    // Drops the 6 characters of "hello\n" in front and the newline at the end, hence size - 7,
    // which leaves the path that echo printed.
    std::string tmpRoot = r.out.substr(6, r.out.size() - 7);
    EXPECT_FALSE(exists(tmpRoot)) << "temporary root left behind";
    r = vornsim({"run", "--board", "rg640c", "--", "sh", "-c", "kill -TERM $$"});
    // A command killed by a signal is reported as a shell does it, 128 plus the signal number: 143
    // for SIGTERM.
    EXPECT_EQ(r.status, 128 + SIGTERM);
    r = vornsim({"run", "--board", "rg640c", "--", "/nonexistent/program"});
    // 127 is the shell's status for a command that was not found.
    EXPECT_EQ(r.status, 127);
}

TEST_F(Launcher, TemporaryRootIsRemovedOnEveryPath)
{
    // Each run sees /tmp through an overlay of its own, so what it left in
    // /tmp is what the overlay's upper layer holds afterwards; a file size
    // limit makes the board's files fail to write.
    const std::string layers = "mount -t tmpfs vornsim-test /mnt && mkdir /mnt/upper /mnt/work && "
                               "mount -t overlay vornsim-test -o lowerdir=/tmp,upperdir=/mnt/upper,workdir=/mnt/work "
                               "/tmp";
    // Tries the same mounts first, so a host that does not allow them skips the test. They are
    // made in the namespace of the unshare process and vanish with it.
    if (run({"unshare", "--mount", "sh", "-c", layers + " && echo ready"}).out != "ready\n")
        GTEST_SKIP() << "needs a mount namespace of its own with an overlay on /tmp (root)";
    // The file limit arrives as $0 and the vornsim command as "$@". The limit is set in a
    // subshell, so it does not bind the commands that follow. With XFSZ ignored, a write past the
    // limit returns an error instead of killing vornsim, which can then clean up.
    const std::string script = layers + " || exit 99\n"
                                        "(trap '' XFSZ; ulimit -f \"$0\"; exec \"$@\")\n"
                                        "echo \"exit $?\"; ls -A /mnt/upper";
    // Larger than the limit of 2 in the first case, whether the shell counts blocks of 512 or 1024
    // bytes (1024 or 2048 in all), while the limit of 0 already stops the first file with content.
    const std::string longValue(3000, 'x');
    struct Case {
        const char* fileLimit;
        std::vector<std::string> args;
        int status;
        std::string errPart;
    } cases[] = {
        {"2", {"--set", "cell.profile.apn=" + longValue}, 125, "cannot write the board state of /tmp/vornsim."},
        {"0", {}, 125, "cannot create the board root"},
        {"unlimited", {"--model-string", "VORN RV820B", "--board", "rx999"}, 2, "unknown board"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{"unshare", "--mount", "sh", "-c", script, c.fileLimit, VORNSIM_EXE, "run",
                                      "--board", "rg640c"};
        // The options of the case go before the "--", so vornsim reads them and not the command.
        // In the last case the second --board takes effect, which gives the error for rx999.
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        for (const char* w : {"--", "true"})
            argv.push_back(w);
        auto r = run(argv);
        // The output must be the exit line and nothing more: a name listed by ls after it would be
        // something the run left in /tmp.
        EXPECT_EQ(r.out, "exit " + std::to_string(c.status) + "\n") << c.errPart << ": left in /tmp after the run";
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    }
}

TEST_F(Launcher, BoardToolsAreFoundByNameWhateverThePath)
{
    // The caller's PATH has no sbin folder, yet both tools must be found in /usr/sbin on the
    // board.
    auto r = run({"env", "PATH=/usr/bin:/bin", VORNSIM_EXE, "run", "--board", "rv820b", "--", "sh", "-c",
                  "command -v vorn_cellctl; command -v linkswap"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "/usr/sbin/vorn_cellctl\n/usr/sbin/linkswap\n");
}

TEST_F(Launcher, PreparedRootIsKeptAsTheTestLeftIt)
{
    init("rv820b");
    fs::remove(root + "/proc/device-tree/model");
    std::ofstream(root + "/proc/boardinfo") << "Custom\n";
    init("rv820b");  // idempotent: changes nothing
    auto r = onBoard("test -e /proc/device-tree/model && echo model; cat /proc/boardinfo");
    // "Custom" alone shows both things: the edited file was not rewritten, and the removed model
    // file did not come back.
    EXPECT_EQ(r.out, "Custom\n");
    // Another board on the same root is refused. The message still names the RV820B although its
    // model file is gone, so the board is not identified by that file.
    r = vornsim({"init", "--board", "rg640c", "--root", root});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("is a board root for \"VORN RV820B\""), std::string::npos) << r.err;
}

TEST_F(Launcher, EepromThroughI2ctransferAcrossRunsAndLayouts)
{
    init("wren-l");
    // w3 sends the memory address 0x40 and two data bytes. The read comes from a separate run, so
    // the bytes have to be kept in the root in between.
    auto r = onBoard("i2ctransfer -y 1 w3@0x50 0x40 0x12 0x34");
    ASSERT_EQ(r.status, 0) << r.err;
    fs::remove(root + "/dev/i2c/1");  // only /dev/i2c-1 is left
    r = onBoard("i2ctransfer -y 1 w1@0x50 0x40 r2");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0x12 0x34\n");
    // With both spellings of the bus path gone there is nothing left to open, and the error names
    // /dev/i2c-1.
    fs::remove(root + "/dev/i2c-1");
    r = onBoard("i2ctransfer -y 1 w1@0x50 0x40 r2");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("/dev/i2c-1"), std::string::npos) << r.err;
}

TEST_F(Launcher, GetSetReset)
{
    init("rg640c");
    EXPECT_EQ(vornsim({"get", "--root", root, "wdt.round"}).out, "1\n");
    EXPECT_EQ(vornsim({"set", "--root", root, "wdt.round", "4"}).status, 0);
    EXPECT_EQ(vornsim({"set", "--root", root, "expander.inputs", "0x0f"}).status, 0);
    EXPECT_EQ(vornsim({"get", "--root", root, "wdt.round"}).out, "4\n");
    auto all = vornsim({"get", "--root", root}).out;
    // The value is kept as the text that was given; 0x0f is not turned into 15.
    EXPECT_NE(all.find("expander.inputs=0x0f\n"), std::string::npos) << all;
    EXPECT_NE(all.find("board.model=VORN RG640C\n"), std::string::npos) << all;
    EXPECT_EQ(vornsim({"reset", "--root", root}).status, 0);
    EXPECT_EQ(vornsim({"get", "--root", root, "wdt.round"}).out, "1\n");
    // reset puts the knobs back to their defaults but the root stays the same board.
    EXPECT_EQ(vornsim({"get", "--root", root, "board.model"}).out, "VORN RG640C\n");
    // knobs set by the launcher for one run
    auto r = vornsim({"run", "--root", root, "--set", "expander.inputs=0x05", "--set", "expander.direction=0x0f", "--",
                      "i2ctransfer", "-y", "2", "w1@0x20", "0x09", "r1"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Direction 0x0f makes pins 0-3 inputs, which read 0x05; pins 4-7 show the latch, which is 0
    // after the reset.
    EXPECT_EQ(r.out, "0x05\n");
    // the state file is plain text
    EXPECT_NE(readFile(root + "/state/board.state").find("board.model=VORN RG640C\n"), std::string::npos);
}

TEST_F(Launcher, ClearErrors)
{
    init("rg640c");
    // The statuses tell the kinds of failure apart: 2 for a wrong command line, 1 when get is
    // pointed at a folder that is no board root, and 125 when run cannot set up the board, a value
    // apart from the command's own usual results.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string errPart;
    } cases[] = {
        {{"run", "--board", "rx999", "--", "true"}, 2, "unknown board \"rx999\""},
        {{"init", "--board", "rx999", "--root", "/tmp/x"}, 2, "unknown board"},
        {{"get", "--root", root, "no.such.key"}, 2, "unknown key \"no.such.key\""},
        {{"set", "--root", root, "no.such.key", "1"}, 2, "unknown key"},
        {{"set", "--root", root, "wdt.round", "four"}, 2, "takes a number"},
        {{"get", "--root", "/tmp", "wdt.round"}, 1, "is not a board root"},
        {{"run", "--root", "/usr", "--board", "rg640c", "--", "true"}, 125, "not an empty folder or a board root"},
        {{"run", "--board", "rg640c"}, 2, "no command given"},
        {{"run", "--board", "rg640c", "--set", "no.such.key=1", "--", "true"}, 2, "unknown key \"no.such.key\""},
        {{"init", "--board", "rg640c", "--set", "expander.inputs", "--root", "/tmp/x"}, 2, "--set takes KEY=VALUE"},
        {{"frobnicate"}, 2, "unknown command"},
    };
    for (const auto& c : cases) {
        auto r = vornsim(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[0] << " " << r.err;
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    }
    for (const char* cmd : {"init", "run", "get", "set", "reset"}) {
        auto r = vornsim({cmd, "--help"});
        EXPECT_EQ(r.status, 0) << cmd;
        // Help goes to standard output and has to start with the usage line of that very command.
        EXPECT_EQ(r.out.rfind(std::string("Usage: vornsim ") + cmd, 0), 0u) << r.out;
    }
}

TEST_F(Launcher, BoardRootInUse)
{
    init("rg640c");
    // flock belongs to the open file, so this descriptor stands against the one vornsim opens,
    // just as another process would. O_CREAT covers a root in which the lock file is not there
    // yet.
    int fd = ::open((root + "/.work/inuse").c_str(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);  // as a running `vornsim run` holds it
    auto r = onBoard("true");
    EXPECT_EQ(r.status, 125);
    EXPECT_NE(r.err.find("is in use by another `vornsim run`"), std::string::npos) << r.err;
    ::close(fd);
    // Closing the descriptor dropped the lock, so the same root is usable again with no cleanup.
    EXPECT_EQ(onBoard("true").status, 0);
}

TEST_F(Launcher, WorksWithoutRootThroughAUserNamespace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to switch to an unprivileged user";
    // Makes the same switch of user with a harmless command first, so a host that forbids such
    // namespaces skips the test instead of failing it.
    if (run({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "unshare", "--user", "true"}).status != 0)
        GTEST_SKIP() << "this host allows no unprivileged user namespaces";
    // Under qemu-user every program has the emulator's thread beside its
    // own, and a process with more than one thread cannot enter a new user
    // namespace (EINVAL).
    if (std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()) > 1)
        GTEST_SKIP() << "programs here run with more than one thread (qemu-user): no user namespace for them";
    // mkdtemp creates the folder for its owner alone; the unprivileged user has to create the
    // board root in it.
    ASSERT_EQ(::chmod(base.c_str(), 0777), 0);
    // The user may not reach the build folder (a checkout below /root or in
    // any 0700 folder): it runs a copy of vornsim and of its private folder
    // (shim, tool substitutes), laid out as in the build, where it can reach
    // them.
    const fs::path exe(VORNSIM_EXE);
    // The private folder is found relative to the program, so the copies below keep the same
    // layout, bin beside libexec.
    const fs::path libexec = exe.parent_path() / ".." / "libexec" / "vornsim";
    const std::string bin = base + "/bin";
    ASSERT_TRUE(fs::create_directories(bin));
    fs::copy_file(exe, bin + "/vornsim");
    if (fs::exists(libexec)) {
        fs::create_directories(base + "/libexec");
        fs::copy(libexec, base + "/libexec/vornsim", fs::copy_options::recursive);
    }
    // Runs the copied vornsim as user and group 65534 without extra groups, so no right of root is
    // left to help it.
    auto as = [&](std::vector<std::string> args) {
        std::vector<std::string> argv{"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", bin + "/vornsim"};
        argv.insert(argv.end(), args.begin(), args.end());
        return run(argv);
    };
    // There is no init() before this: run with --board and --root creates the root as the
    // unprivileged user, who then owns it.
    auto r = as({"run", "--board", "rg640c", "--root", root, "--", "sh", "-c",
                 "cat /proc/device-tree/model; echo; echo log > /var/log/u && echo etc > /etc/u-" +
                     std::to_string(::getpid()) +
                     " && i2ctransfer -y 1 w3@0x50 0x00 0xab 0xcd && i2ctransfer -y 1 w1@0x50 0x00 r2 "
                     "&& echo n > /dev/null && id -u"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The write prints nothing, so the one data line is the read-back. The final 0 is id -u:
    // inside the namespace the user is mapped to root.
    EXPECT_EQ(r.out, "VORN RG640C\n0xab 0xcd\n0\n");
    EXPECT_EQ(readFile(root + "/var/log/u"), "log\n");
    // The script was built with this process's id in the file name, so the same name can be looked
    // up here, on the host and in the root.
    EXPECT_FALSE(exists("/etc/u-" + std::to_string(::getpid())));
    EXPECT_TRUE(exists(root + "/etc/u-" + std::to_string(::getpid())));
}

}  // namespace
