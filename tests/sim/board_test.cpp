// Device emulation seen from a program on a simulated RG640C board: this
// program runs inside `vornsim run` (every test case in a fresh board), and
// drives the devices directly, through the C program devprobe and through
// the real i2ctransfer.
#include "board.h"
#include "children.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <linux/watchdog.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

using vorntest::boardRoot;
using vorntest::run;

namespace {

// Asks the simulator's command-line program for one value of this board's state and drops the
// newline that ends the output. A failed call is recorded but does not stop the test; the caller
// then compares whatever was printed.
std::string simGet(const std::string& key)
{
    auto r = run({VORNSIM_EXE, "get", "--root", boardRoot(), key});
    EXPECT_EQ(r.status, 0) << r.err;
    if (!r.out.empty() && r.out.back() == '\n')
        r.out.pop_back();
    return r.out;
}

// Sets a value of the board's state from outside, as a test's way to inject inputs, faults and
// clock changes. ASSERT_EQ returns from this helper alone, so after a failed set the calling test
// is marked failed but goes on.
void simSet(const std::string& key, const std::string& value)
{
    auto r = run({VORNSIM_EXE, "set", "--root", boardRoot(), key, value});
    ASSERT_EQ(r.status, 0) << r.err;
}

// Runs one devprobe process that performs the operations in order and returns their printed
// results. A refused operation shows up as "err N" in that text while the exit status stays 0.
// Each call is a new process, so anything seen by a later call has to come from the board's state.
std::string probe(const std::vector<std::string>& ops)
{
    std::vector<std::string> argv{DEVPROBE_EXE};
    argv.insert(argv.end(), ops.begin(), ops.end());
    auto r = run(argv);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// An open bus descriptor, closed at the end of the scope.
struct Bus {
    // `fmt` must hold exactly one integer conversion, which takes the bus number. A failed open
    // leaves fd at -1 for the test to check.
    explicit Bus(int n, const char* fmt = "/dev/i2c-%d")
    {
        char path[32];
        std::snprintf(path, sizeof path, fmt, n);
        fd = ::open(path, O_RDWR);
    }
    // The object owns fd. A test that closes the descriptor itself must set fd to -1, or the
    // number would be closed twice, possibly after something else has reused it.
    ~Bus()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
};

// One I2C_RDWR; returns the ioctl result and sets `err` to errno.
int rdwr(int fd, std::vector<i2c_msg> msgs, int* err = nullptr)
{
    // The messages go out in one call, and on success the result is their number, not a byte
    // count: a write plus a read gives 2. The list is this function's own copy, but its buffers
    // still belong to the caller, so read data lands in the caller's vectors.
    i2c_rdwr_ioctl_data data{msgs.data(), static_cast<__u32>(msgs.size())};
    int rc = ::ioctl(fd, I2C_RDWR, &data);
    if (err)
        *err = rc < 0 ? errno : 0;
    return rc;
}

// The message only points into `buf`, which must stay alive and keep its size until the transfer
// is done. An empty vector makes a message of length 0.
i2c_msg wr(uint16_t addr, std::vector<uint8_t>& buf)
{
    return {addr, 0, static_cast<__u16>(buf.size()), buf.data()};
}

// The number of bytes to read is the vector's size at this moment, so callers size it first: r(4)
// asks for four bytes.
i2c_msg rd(uint16_t addr, std::vector<uint8_t>& buf)
{
    return {addr, I2C_M_RD, static_cast<__u16>(buf.size()), buf.data()};
}

// Skipping in SetUp keeps the test body from running, so outside a board no test opens the host's
// own buses or watchdog.
class Board : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (boardRoot().empty())
            GTEST_SKIP() << "not on a simulated board";
    }
};

TEST_F(Board, FunctionalityPerAdapter)
{
    // Bus 4 is the adapter without plain I2C transfers. The same trait makes I2C_RDWR fail with
    // EOPNOTSUPP and i2ctransfer refuse the bus in the tests below.
    struct Case {
        int bus;
        bool plainI2c;
    } cases[] = {{0, true}, {1, true}, {2, true}, {4, false}};
    for (const auto& c : cases) {
        Bus b(c.bus);
        ASSERT_GE(b.fd, 0) << c.bus;
        unsigned long funcs = 0;
        ASSERT_EQ(::ioctl(b.fd, I2C_FUNCS, &funcs), 0);
        EXPECT_EQ((funcs & I2C_FUNC_I2C) != 0, c.plainI2c) << "bus " << c.bus;
    }
}

TEST_F(Board, SlaveAddressChecks)
{
    Bus b(1);
    struct Case {
        // 0x7f is the highest 7-bit address and 0x80 the first one refused. 0x3ff would fit in ten
        // bits, but ten-bit mode was not switched on. The forced request skips none of this range
        // check.
        unsigned long req;
        long addr;
        int err;
    } cases[] = {{I2C_SLAVE, 0x50, 0}, {I2C_SLAVE_FORCE, 0x50, 0}, {I2C_SLAVE, 0x7f, 0},
                 {I2C_SLAVE, 0x80, EINVAL}, {I2C_SLAVE_FORCE, 0x3ff, EINVAL}};
    for (const auto& c : cases) {
        errno = 0;
        int rc = ::ioctl(b.fd, c.req, c.addr);
        EXPECT_EQ(rc, c.err ? -1 : 0) << std::hex << c.addr;
        // errno means something only after a failure, so for the accepted addresses both sides are
        // 0.
        EXPECT_EQ(c.err ? errno : 0, c.err) << std::hex << c.addr;
    }
}

TEST_F(Board, EepromWriteThenReadBack)
{
    Bus b(1);
    // The first byte of a write is the memory offset, the rest is data: this fills 0x10 to 0x13.
    std::vector<uint8_t> w{0x10, 0xde, 0xad, 0xbe, 0xef};
    ASSERT_EQ(rdwr(b.fd, {wr(0x50, w)}), 1);
    // a read after a write in one call: repeated start from offset 0x10
    std::vector<uint8_t> off{0x10}, r(4);
    ASSERT_EQ(rdwr(b.fd, {wr(0x50, off), rd(0x50, r)}), 2);
    EXPECT_EQ(r, (std::vector<uint8_t>{0xde, 0xad, 0xbe, 0xef}));
    // a read alone continues at the current address (after 0x13)
    std::vector<uint8_t> next(2);
    ASSERT_EQ(rdwr(b.fd, {rd(0x50, next)}), 1);
    // The read of four bytes from 0x10 left the address at 0x14, where nothing has been written,
    // and unwritten cells read 0xff.
    EXPECT_EQ(next, (std::vector<uint8_t>{0xff, 0xff}));
    // a write crossing the 8-byte page boundary wraps within the page
    std::vector<uint8_t> wrap{0x06, 1, 2, 3, 4}, from0{0x00}, page(8);
    // From offset 0x06 the values 1 and 2 go to 0x06 and 0x07; then the address wraps to 0x00, not
    // 0x08, so 3 and 4 land in 0x00 and 0x01.
    ASSERT_EQ(rdwr(b.fd, {wr(0x50, wrap)}), 1);
    ASSERT_EQ(rdwr(b.fd, {wr(0x50, from0), rd(0x50, page)}), 2);
    EXPECT_EQ(page, (std::vector<uint8_t>{3, 4, 0xff, 0xff, 0xff, 0xff, 1, 2}));
}

TEST_F(Board, ProbeAndNak)
{
    struct Case {
        int bus;
        uint16_t addr;
        int err;  // 0 = acknowledged
    } cases[] = {{1, 0x50, 0}, {1, 0x51, EREMOTEIO}, {2, 0x20, 0}, {2, 0x50, EREMOTEIO},
                 {0, 0x50, EREMOTEIO}, {0, 0x20, EREMOTEIO}, {4, 0x50, EOPNOTSUPP}};
    for (const auto& c : cases) {
        Bus b(c.bus);
        ASSERT_GE(b.fd, 0);
        std::vector<uint8_t> none;
        int err = 0;
        // An acknowledged probe returns 1 because the empty message still counts as one message
        // carried out.
        int rc = rdwr(b.fd, {wr(c.addr, none)}, &err);  // zero-length write: address only
        EXPECT_EQ(rc, c.err ? -1 : 1) << "bus " << c.bus << " addr " << c.addr;
        EXPECT_EQ(err, c.err) << "bus " << c.bus << " addr " << c.addr;
    }
}

TEST_F(Board, SeveralDevicesInOneCallAndNakStopsIt)
{
    Bus b(2);  // only the expander is on bus 2
    std::vector<uint8_t> dir{0x00, 0x0f}, latch{0x0a, 0xa0}, port{0x09}, val(1);
    // Direction 0x0f makes pins 4-7 outputs and latch 0xa0 sets pins 5 and 7. The third message
    // only selects register 0x09 for the read after it. All the steps depend on the messages being
    // handled in order.
    ASSERT_EQ(rdwr(b.fd, {wr(0x20, dir), wr(0x20, latch), wr(0x20, port), rd(0x20, val)}), 4);
    EXPECT_EQ(val[0], 0xa0);
    std::vector<uint8_t> latch2{0x0a, 0x50}, nobody{0x00};
    int err = 0;
    // One message without an acknowledgement turns the whole result into -1; the caller gets no
    // count of the messages before it.
    EXPECT_EQ(rdwr(b.fd, {wr(0x20, latch2), wr(0x21, nobody)}, &err), -1);
    EXPECT_EQ(err, EREMOTEIO);
    // One message more than the call allows. The copies share one buffer, which does no harm as
    // the call is refused for its length.
    std::vector<i2c_msg> tooMany(I2C_RDWR_IOCTL_MAX_MSGS + 1, wr(0x20, port));
    EXPECT_EQ(rdwr(b.fd, tooMany, &err), -1);
    EXPECT_EQ(err, EINVAL);
}

TEST_F(Board, ExpanderPinsFollowDirectionLatchAndInputs)
{
    EXPECT_EQ(simGet("expander.direction"), "255");  // all inputs after power-up
    // The simulator takes hexadecimal here but reports numbers in decimal, hence the "255" above
    // and the std::to_string below.
    simSet("expander.inputs", "0x05");
    // Both helpers open the bus anew for every access, so the register values they see must live
    // in the device and not in a descriptor.
    auto read = [](uint8_t reg) {
        Bus b(2);
        std::vector<uint8_t> w{reg}, r(1);
        EXPECT_EQ(rdwr(b.fd, {wr(0x20, w), rd(0x20, r)}), 2);
        return r[0];
    };
    auto write = [](uint8_t reg, uint8_t v) {
        Bus b(2);
        std::vector<uint8_t> w{reg, v};
        EXPECT_EQ(rdwr(b.fd, {wr(0x20, w)}), 1);
    };
    write(0x0a, 0xa0);
    EXPECT_EQ(read(0x09), 0x05);  // all inputs: the latch drives nothing
    // A 1 bit in the direction register means input. With 0x0f the port reads (0xa0 & 0xf0) |
    // (0x05 & 0x0f) = 0xa5.
    write(0x00, 0x0f);
    EXPECT_EQ(read(0x00), 0x0f);
    EXPECT_EQ(read(0x09), 0xa5);  // pins 4-7 from the latch, 0-3 from outside
    EXPECT_EQ(read(0x0a), 0xa0);
    write(0x09, 0x30);            // writing the port writes the latch
    EXPECT_EQ(read(0x0a), 0x30);
    EXPECT_EQ(simGet("expander.latch"), std::to_string(0x30));

    // With this knob set, the expander's address, which answered until now, fails with the same
    // error as an empty address.
    simSet("expander.fail", "1");
    Bus b(2);
    std::vector<uint8_t> w{0x09}, r(1);
    int err = 0;
    EXPECT_EQ(rdwr(b.fd, {wr(0x20, w), rd(0x20, r)}, &err), -1);
    EXPECT_EQ(err, EREMOTEIO);
}

TEST_F(Board, DuplicatedDescriptorsShareTheDevice)
{
    Bus b(1);
    ASSERT_EQ(::ioctl(b.fd, I2C_SLAVE, 0x50), 0);
    int d1 = ::dup(b.fd);
    // Asks for the lowest free number from 100 up, so the copy lies well away from the original's
    // number.
    int d2 = ::fcntl(b.fd, F_DUPFD_CLOEXEC, 100);
    ASSERT_GE(d2, 100);
    ::close(b.fd);
    // The original is closed already; -1 stops the destructor from closing its number again. From
    // here on only the copies keep the bus open.
    b.fd = -1;
    unsigned long funcs = 0;
    EXPECT_EQ(::ioctl(d1, I2C_FUNCS, &funcs), 0);
    std::vector<uint8_t> w{0x00}, r(1);
    EXPECT_EQ(rdwr(d2, {wr(0x50, w), rd(0x50, r)}), 2);
    // dup2 closes what d2 held before and makes it a copy of d1, so the emulation has to forget
    // one binding and take on another for the same number.
    ASSERT_EQ(::dup2(d1, d2), d2);  // d2 now the same bus through d1
    EXPECT_EQ(rdwr(d2, {wr(0x50, w), rd(0x50, r)}), 2);
    ::close(d1);
    ::close(d2);
    // a plain file is still a plain file
    int f = ::open("/proc/self/status", O_RDONLY);
    errno = 0;
    EXPECT_EQ(::ioctl(f, I2C_FUNCS, &funcs), -1);
    // the kernel's answer; qemu-user gives ENOSYS for a request it does not
    // translate for a plain file
    EXPECT_TRUE(errno == ENOTTY || errno == ENOSYS) << errno;
    ::close(f);
}

TEST_F(Board, BothDeviceLayoutsFromC)
{
    // devprobe opens /dev/i2c/N first and falls back to /dev/i2c-N
    char funcs[64];
    std::snprintf(funcs, sizeof funcs, "funcs 0x%lx\n", static_cast<unsigned long>(I2C_FUNC_I2C | I2C_FUNC_SMBUS_EMUL_ALL));
    // In an "xfer" result the first number counts messages, so "xfer 2 ff ff" is a one-byte write
    // followed by a two-byte read.
    EXPECT_EQ(probe({"open-i2c", "1", "force", "0x50", "funcs", "xfer", "0x50", "00", "2", "close"}),
              std::string("open ok\nslave ok\n") + funcs + "xfer 2 ff ff\nclose ok\n");
    for (const char* fmt : {"/dev/i2c/%d", "/dev/i2c-%d"}) {
        Bus b(1, fmt);
        ASSERT_GE(b.fd, 0) << fmt;
        std::vector<uint8_t> w{0x00, 0x42}, off{0x00}, r(1);
        ASSERT_EQ(rdwr(b.fd, {wr(0x50, w)}), 1);
        ASSERT_EQ(rdwr(b.fd, {wr(0x50, off), rd(0x50, r)}), 2);
        EXPECT_EQ(r[0], 0x42) << fmt;
    }
}

TEST_F(Board, ThousandTransfersLeaveNoDescriptorOpen)
{
    std::string out = probe({"loop-xfer", "1000", "1", "0x50", "00", "4"});
    int before = -1, after = -1, fails = -1;
    // Demanding three parsed numbers first matters: if nothing were parsed, `before` and `after`
    // would both still be -1 and compare equal.
    ASSERT_EQ(std::sscanf(out.c_str(), "fds %d %d fails %d", &before, &after, &fails), 3) << out;
    EXPECT_EQ(before, after);
    EXPECT_EQ(fails, 0);
}

TEST_F(Board, StateSurvivesFromOneProcessToTheNext)
{
    // The hexadecimal string starts with the offset 0x20, followed by four data bytes. A read
    // length of 0 adds no read message, so the result is 1.
    EXPECT_EQ(probe({"open-i2c", "1", "xfer", "0x50", "2011223344", "0"}), "open ok\nxfer 1\n");
    EXPECT_EQ(probe({"open-i2c", "1", "xfer", "0x50", "20", "4"}), "open ok\nxfer 2 11 22 33 44\n");
    auto r = run({"i2ctransfer", "-y", "1", "w1@0x50", "0x20", "r4"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0x11 0x22 0x33 0x44\n");
    // The stored EEPROM is text with two hexadecimal digits per byte, so byte 0x20 starts at
    // character 64 and four bytes take 8 characters.
    EXPECT_EQ(simGet("eeprom.data").substr(0x20 * 2, 8), "11223344");
}

TEST_F(Board, ConcurrentProcessesAndThreadsLoseNoUpdate)
{
    // Each writer owns its own EEPROM bytes; every write rewrites the whole
    // stored EEPROM, so an update without the lock would drop the others'.
    constexpr int kProcs = 4, kThreads = 2, kBytes = 16;
    // Threads within one process and separate processes compete at the same time, so the locking
    // has to hold for both kinds.
    simtest::inChildren(kProcs, [](int p) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([p, t] {
                for (int i = 0; i < kBytes; ++i) {
                    Bus b(1);
                    // Writer p * 2 + t gets 16 bytes of its own. The last one, p = 3 and t = 1,
                    // ends at 7 * 16 + 15 = 127, so the writers together cover bytes 0 to 127
                    // without overlap.
                    uint8_t off = static_cast<uint8_t>((p * kThreads + t) * kBytes + i);
                    // The value follows from the offset, so a lost or misplaced write shows. An
                    // unwritten 0xff cannot pass for a right value: that would need offset 0xa5,
                    // beyond the 128 bytes used.
                    std::vector<uint8_t> w{off, static_cast<uint8_t>(off ^ 0x5a)};
                    if (rdwr(b.fd, {wr(0x50, w)}) != 1)
                        ::_exit(1);
                }
            });
        // The threads must be joined before the child reports success; destroying a running
        // std::thread would also abort the process.
        for (auto& th : threads)
            th.join();
        return true;
    });
    Bus b(1);
    std::vector<uint8_t> off{0x00}, all(kProcs * kThreads * kBytes);
    ASSERT_EQ(rdwr(b.fd, {wr(0x50, off), rd(0x50, all)}), 2);
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(all[i], static_cast<uint8_t>(i ^ 0x5a)) << "byte " << i;
}

TEST_F(Board, I2ctransferThroughTheEmulation)
{
    // The order of the cases matters, as they share one board: the second reads what the first
    // wrote, and the third, which sends no offset, continues at byte 4.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out, errPart;
    } cases[] = {
        {{"-y", "1", "w5@0x50", "0x00", "0xde", "0xad", "0xbe", "0xef"}, 0, "", ""},
        {{"-y", "1", "w1@0x50", "0x00", "r4"}, 0, "0xde 0xad 0xbe 0xef\n", ""},
        {{"-y", "1", "r2@0x50"}, 0, "0xff 0xff\n", ""},
        {{"-y", "2", "w1@0x20", "0x00", "r1", "r1@0x20"}, 0, "0xff\n0x00\n", ""},
        {{"-y", "1", "w1@0x51", "0x00"}, 1, "", "Remote I/O error"},
        {{"-y", "0", "w1@0x50", "0x00", "r1"}, 1, "", "Remote I/O error"},
        {{"-y", "4", "w1@0x50", "0x00"}, 1, "", "Adapter does not have I2C transfers capability"},
        {{"-y", "9", "r1@0x50"}, 1, "", "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{"i2ctransfer"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        auto r = run(argv);
        EXPECT_EQ(r.status, c.status) << c.args[2] << " " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args[2];
        // An empty errPart is found in any text, so for the successful cases this line checks
        // nothing about standard error.
        EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    }
}

// ---- watchdog ------------------------------------------------------------------

TEST_F(Board, WatchdogTimeoutsAndRounding)
{
    // A pretimeout must be smaller than the timeout, so 5 fits a timeout of 10 but 10 does not.
    // Timeouts of 0 and 128 are out of range; error 22 is EINVAL.
    EXPECT_EQ(probe({"wdt-open", "wdt-set", "10", "wdt-get", "wdt-setpre", "5", "wdt-getpre", "wdt-setpre", "10",
                     "wdt-set", "128", "wdt-set", "0", "wdt-magic", "wdt-close"}),
              "wdt-open ok\nwdt-set ok 10\nwdt-get ok 10\nwdt-setpre ok 5\nwdt-getpre ok 5\n"
              "wdt-setpre err 22\nwdt-set err 22\nwdt-set err 22\nwdt-magic ok\nwdt-close ok\n");
    simSet("wdt.round", "4");
    // With steps of 4 s, 10 is rounded up to 12. 127 would become 128, which is over the limit, so
    // it stays 127.
    EXPECT_EQ(probe({"wdt-open", "wdt-set", "10", "wdt-get", "wdt-set", "127", "wdt-magic", "wdt-close"}),
              "wdt-open ok\nwdt-set ok 12\nwdt-get ok 12\nwdt-set ok 127\nwdt-magic ok\nwdt-close ok\n");
    // a shorter timeout drops a pretimeout that no longer fits
    simSet("wdt.round", "1");
    // The pretimeout of 8 fits a timeout of 20 but is not smaller than the new timeout of 8, so it
    // falls back to 0, meaning none.
    EXPECT_EQ(probe({"wdt-open", "wdt-set", "20", "wdt-setpre", "8", "wdt-set", "8", "wdt-getpre", "wdt-magic",
                     "wdt-close"}),
              "wdt-open ok\nwdt-set ok 20\nwdt-setpre ok 8\nwdt-set ok 8\nwdt-getpre ok 0\nwdt-magic ok\n"
              "wdt-close ok\n");
}

TEST_F(Board, WatchdogMagicCloseAndKeepAlive)
{
    EXPECT_EQ(probe({"wdt-open", "wdt-ping", "wdt-magic", "wdt-close"}),
              "wdt-open ok\nwdt-ping ok 0\nwdt-magic ok\nwdt-close ok\n");
    EXPECT_EQ(simGet("wdt.armed"), "0");
    EXPECT_EQ(simGet("wdt.open"), "0");
    EXPECT_EQ(simGet("wdt.keepalives"), "3");  // open, ioctl, write
    EXPECT_EQ(probe({"wdt-open", "wdt-close"}), "wdt-open ok\nwdt-close ok\n");
    EXPECT_EQ(simGet("wdt.armed"), "1");  // closed without the magic: still running
    // a process that ends without closing leaves it running as well
    EXPECT_EQ(probe({"wdt-open", "wdt-magic"}), "wdt-open ok\nwdt-magic ok\n");
    // Writing the magic does not disarm by itself; it takes effect at an explicit close, which
    // this process never made.
    EXPECT_EQ(simGet("wdt.armed"), "1");
}

TEST_F(Board, WatchdogOpensOnceAtATime)
{
    int first = ::open("/dev/watchdog", O_WRONLY);
    ASSERT_GE(first, 0);
    errno = 0;
    // The second open is refused within the same process here and from another process in the next
    // check, so the claim belongs to the board.
    EXPECT_EQ(::open("/dev/watchdog", O_WRONLY), -1);
    EXPECT_EQ(errno, EBUSY);
    EXPECT_EQ(probe({"wdt-open"}), "wdt-open err " + std::to_string(EBUSY) + "\n");
    ASSERT_EQ(::write(first, "V", 1), 1);
    ::close(first);
    // free again, and a holder that ended without closing does not block it
    EXPECT_EQ(probe({"wdt-open", "wdt-magic"}), "wdt-open ok\nwdt-magic ok\n");
    int again = ::open("/dev/watchdog", O_WRONLY);
    EXPECT_GE(again, 0);
    ::write(again, "V", 1);
    ::close(again);
}

TEST_F(Board, WatchdogExpiryIsABoardReset)
{
    // Closing without the magic keeps the 30 s countdown running while no process holds the
    // device.
    EXPECT_EQ(probe({"wdt-open", "wdt-set", "30", "wdt-close"}), "wdt-open ok\nwdt-set ok 30\nwdt-close ok\n");
    simSet("board.clock_offset_ms", "29000");
    EXPECT_EQ(simGet("board.resets"), "0");
    // The ping at 29 s moves the deadline to 59 s. Reopening must keep the 30 s timeout: with the
    // default of 60 s the reset expected at 60 s would not come.
    EXPECT_EQ(probe({"wdt-open", "wdt-ping", "wdt-close"}), "wdt-open ok\nwdt-ping ok 0\nwdt-close ok\n");
    // The offset is an absolute setting, not added to the one before.
    simSet("board.clock_offset_ms", "58000");  // 29 s after the keep-alive
    EXPECT_EQ(simGet("board.resets"), "0");
    simSet("board.clock_offset_ms", "60000");  // 31 s after it
    EXPECT_EQ(simGet("board.resets"), "1");
    EXPECT_EQ(simGet("wdt.armed"), "0");
}

TEST_F(Board, WatchdogFailingOperations)
{
    // The value 1 selects each operation's usual error: 16 (EBUSY) for open, 5 (EIO) for the
    // others. Any operation listed before the failing one must still work.
    struct Case {
        const char* knob;
        std::vector<std::string> ops;
        std::string expected;
    } cases[] = {
        {"wdt.fail.open", {"wdt-open"}, "wdt-open err 16\n"},
        {"wdt.fail.settimeout", {"wdt-open", "wdt-set", "10"}, "wdt-open ok\nwdt-set err 5\n"},
        {"wdt.fail.gettimeout", {"wdt-open", "wdt-get"}, "wdt-open ok\nwdt-get err 5\n"},
        {"wdt.fail.setpretimeout", {"wdt-open", "wdt-setpre", "1"}, "wdt-open ok\nwdt-setpre err 5\n"},
        {"wdt.fail.getpretimeout", {"wdt-open", "wdt-getpre"}, "wdt-open ok\nwdt-getpre err 5\n"},
        {"wdt.fail.keepalive", {"wdt-open", "wdt-ping"}, "wdt-open ok\nwdt-ping err 5\n"},
        {"wdt.fail.write", {"wdt-open", "wdt-magic"}, "wdt-open ok\nwdt-magic err 5\n"},
    };
    for (const auto& c : cases) {
        simSet(c.knob, "1");
        EXPECT_EQ(probe(c.ops), c.expected) << c.knob;
        // Cleared again so that the next case sees only its own fault.
        simSet(c.knob, "0");
    }
    simSet("wdt.fail.keepalive", std::to_string(ETIMEDOUT));  // a chosen errno
    EXPECT_EQ(probe({"wdt-open", "wdt-ping"}), "wdt-open ok\nwdt-ping err " + std::to_string(ETIMEDOUT) + "\n");
}

TEST_F(Board, WatchdogSupportInfo)
{
    int fd = ::open("/dev/watchdog", O_WRONLY);
    ASSERT_GE(fd, 0);
    watchdog_info info{};
    ASSERT_EQ(::ioctl(fd, WDIOC_GETSUPPORT, &info), 0);
    EXPECT_TRUE(info.options & WDIOF_MAGICCLOSE);
    EXPECT_TRUE(info.options & WDIOF_SETTIMEOUT);
    EXPECT_TRUE(info.options & WDIOF_PRETIMEOUT);
    int value = -1;
    ASSERT_EQ(::ioctl(fd, WDIOC_GETBOOTSTATUS, &value), 0);
    EXPECT_EQ(value, 0);
    ASSERT_EQ(::ioctl(fd, WDIOC_GETTIMELEFT, &value), 0);
    EXPECT_TRUE(value == 59 || value == 60) << value;  // default timeout, just pinged
    // Stops the timer through the open descriptor, without magic or close; a stopped timer has 0 s
    // left.
    int opt = WDIOS_DISABLECARD;
    ASSERT_EQ(::ioctl(fd, WDIOC_SETOPTIONS, &opt), 0);
    EXPECT_EQ(simGet("wdt.armed"), "0");
    ASSERT_EQ(::ioctl(fd, WDIOC_GETTIMELEFT, &value), 0);
    EXPECT_EQ(value, 0);
    opt = WDIOS_ENABLECARD;
    ASSERT_EQ(::ioctl(fd, WDIOC_SETOPTIONS, &opt), 0);
    EXPECT_EQ(simGet("wdt.armed"), "1");
    // The boot status follows the board's reset count, so raising the count by hand is enough to
    // make it report a watchdog reset, even on a descriptor opened earlier.
    simSet("board.resets", "1");
    ASSERT_EQ(::ioctl(fd, WDIOC_GETBOOTSTATUS, &value), 0);
    EXPECT_EQ(value, WDIOF_CARDRESET);
    errno = 0;
    // A request in the watchdog's own 'W' group but with a number it does not serve must be
    // refused, not silently accepted.
    EXPECT_EQ(::ioctl(fd, _IOR('W', 99, int), &opt), -1);
    EXPECT_EQ(errno, ENOTTY);
    ::close(fd);
}

}  // namespace
