// Debian's i2c-tools on a simulated RG640C (every test case in a fresh
// board): i2cdetect, i2cget, i2cset and i2cdump reach the models through the
// SMBus ioctl, read and write, as they reach real devices, and agree with
// i2ctransfer, the library and the board state.
#include "i2ctools.h"

#include <vornapi/vornapi.h>

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using i2ctools::detected;
using i2ctools::ok;
using i2ctools::tool;
using vorntest::simGet;
using vorntest::simSet;

namespace {

// Skipping in SetUp keeps the test body from running, so off a board none of the writes below is
// sent to the host's own adapters.
class I2cTools : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!vorntest::onBoard())
            GTEST_SKIP() << "not on a simulated board";
    }
};

// The hex bytes of an i2cdump table (b or i mode): 16 per row after "NN:".
std::vector<int> dumpBytes(const std::string& dump)
{
    std::vector<int> out;
    for (const auto& line : vorntest::lines(dump)) {
        unsigned row = 0, v = 0;
        // The column header also starts with a hex number, and sscanf returns 1 whether or not the
        // colon matched, so the check of line[2] is what drops it. The length is tested first to
        // keep that index in range.
        if (std::sscanf(line.c_str(), "%x:", &row) != 1 || line.size() < 4 || line[2] != ':')
            continue;
        const char* p = line.c_str() + 3;
        // Stopping at 16 keeps out the text column at the end of the row, whose characters may
        // look like hex digits.
        for (int i = 0; i < 16; ++i) {
            int used = 0;
            // %n stores how many characters were consumed, leading space included, and does not
            // count in the result, so one converted byte gives 1. For " ab" used is 3 and p moves
            // to the next cell. A cell that is not hex ends the row.
            if (std::sscanf(p, " %2x%n", &v, &used) != 1)
                break;
            out.push_back(static_cast<int>(v));
            p += used;
        }
    }
    return out;
}

// Two lowercase digits per byte without separators, the form the eeprom.data knob takes: {0xab,
// 0x01} gives "ab01".
std::string hexOf(const std::vector<uint8_t>& bytes)
{
    std::string s;
    char b[3];
    for (uint8_t v : bytes) {
        std::snprintf(b, sizeof b, "%02x", v);
        s += b;
    }
    return s;
}

// An open bus descriptor.
struct Bus {
    // A failed open leaves fd at -1, so each test asserts on fd before using it.
    explicit Bus(int n) : fd(::open(("/dev/i2c-" + std::to_string(n)).c_str(), O_RDWR)) {}
    ~Bus()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int fd;
};

// Runs one SMBus transfer and returns 0 or the errno, so that a test can compare the outcome in
// one expression. The target is the address last set on fd with I2C_SLAVE; data may be null for
// transfers that carry none.
int smbus(int fd, uint8_t rw, uint8_t cmd, uint32_t size, i2c_smbus_data* data)
{
    i2c_smbus_ioctl_data a{rw, cmd, size, data};
    return ::ioctl(fd, I2C_SMBUS, &a) == 0 ? 0 : errno;
}

TEST_F(I2cTools, DetectListsEveryAdapter)
{
    EXPECT_EQ(ok("i2cdetect", {"-l"}),
              "i2c-0\ti2c       \tvornsim empty bus               \tI2C adapter\n"
              "i2c-1\ti2c       \tvornsim eeprom                  \tI2C adapter\n"
              "i2c-2\ti2c       \tvornsim expander                \tI2C adapter\n"
              "i2c-4\tsmbus     \tvornsim SMBus controller        \tSMBus adapter\n");
}

TEST_F(I2cTools, DetectFindsTheDevicesInEveryMode)
{
    struct Case {
        const char* bus;
        std::set<int> devices;
    } cases[] = {{"0", {}}, {"1", {0x50}}, {"2", {0x20}}, {"4", {}}};
    for (const auto& c : cases)
        for (const char* mode : {"", "-q", "-r"}) {
            std::vector<std::string> args{"-y"};
            // The default mode adds no argument at all; an empty string would reach i2cdetect as
            // an argument of its own.
            if (*mode)
                args.push_back(mode);
            args.push_back(c.bus);
            const std::string grid = ok("i2cdetect", args);
            EXPECT_EQ(detected(grid), c.devices) << "bus " << c.bus << " " << mode << "\n" << grid;
            // One header line and eight rows, 0x00 to 0x70, also when no device answers.
            EXPECT_EQ(vorntest::lines(grid).size(), 9u) << grid;
        }
}

TEST_F(I2cTools, EepromByteWordAndBlockModesAgreeWithEveryPath)
{
    ok("i2cset", {"-y", "1", "0x50", "0x10", "0xab"});
    EXPECT_EQ(ok("i2cget", {"-y", "1", "0x50", "0x10"}), "0xab\n");
    EXPECT_EQ(ok("i2ctransfer", {"-y", "1", "w1@0x50", "0x10", "r1"}), "0xab\n");

    // SMBus words travel low byte first: 0x1234 puts 0x34 at 0x20 and 0x12 at 0x21, which the raw
    // two-byte read below shows in memory order.
    ok("i2cset", {"-y", "1", "0x50", "0x20", "0x1234", "w"});
    EXPECT_EQ(ok("i2cget", {"-y", "1", "0x50", "0x20", "w"}), "0x1234\n");
    EXPECT_EQ(ok("i2ctransfer", {"-y", "1", "w1@0x50", "0x20", "r2"}), "0x34 0x12\n");

    ok("i2cset", {"-y", "1", "0x50", "0x28", "1", "2", "3", "4", "i"});
    EXPECT_EQ(ok("i2cget", {"-y", "1", "0x50", "0x28", "i", "4"}), "0x01 0x02 0x03 0x04\n");
    // An SMBus block read takes its length from the first byte: 1 here.
    EXPECT_EQ(ok("i2cget", {"-y", "1", "0x50", "0x28", "s"}), "0x02\n");

    // The library must be initialised before its transfers. It runs in this process while the
    // tools ran in their own, so equal bytes show that both reach the same board state.
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    uint8_t buf[4] = {};
    EXPECT_EQ(EApiI2CReadTransfer(1, EAPI_I2C_ENC_7BIT_ADDR(0x50), EAPI_I2C_ENC_STD_CMD(0x28), buf, 4, 4),
              EAPI_STATUS_SUCCESS);
    // The braces build a vector from the pointer pair, so the four bytes from buf up to buf + 4
    // are compared.
    EXPECT_EQ(hexOf({buf, buf + 4}), "01020304");
    EXPECT_EQ(EApiI2CReadTransfer(1, EAPI_I2C_ENC_7BIT_ADDR(0x50), EAPI_I2C_ENC_STD_CMD(0x10), buf, 1, 1),
              EAPI_STATUS_SUCCESS);
    EXPECT_EQ(buf[0], 0xab);
    EApiLibUnInitialize();
}

TEST_F(I2cTools, DumpsShowTheEepromContents)
{
    std::vector<uint8_t> mem(256);
    // 7 is odd, so the 256 values are all different and a byte read from a wrong address is
    // noticed. Values wrap at 256: mem[36] is 255 and mem[37] is 262 - 256 = 6.
    for (size_t i = 0; i < mem.size(); ++i)
        mem[i] = static_cast<uint8_t>(i * 7 + 3);
    ASSERT_TRUE(simSet("eeprom.data", hexOf(mem)));
    for (const char* mode : {"b", "i"}) {
        auto got = dumpBytes(ok("i2cdump", {"-y", "1", "0x50", mode}));
        ASSERT_EQ(got.size(), 256u) << mode;
        for (size_t i = 0; i < 256; ++i)
            EXPECT_EQ(got[i], mem[i]) << mode << " at " << i;
    }
    // w mode: rows of 8 words, the word at A is A and A+1 (the read wraps).
    const auto rows = vorntest::lines(ok("i2cdump", {"-y", "1", "0x50", "w"}));
    // A header and 32 rows of 8 words; the loop starts at 1 to pass over the header.
    ASSERT_EQ(rows.size(), 33u);
    for (size_t r = 1; r < rows.size(); ++r) {
        unsigned base = 0, w[8] = {};
        ASSERT_EQ(std::sscanf(rows[r].c_str(), "%x: %x %x %x %x %x %x %x %x", &base, &w[0], &w[1], &w[2], &w[3],
                              &w[4], &w[5], &w[6], &w[7]),
                  9)
            << rows[r];
        for (unsigned j = 0; j < 8; ++j) {
            const unsigned a = base + j;
            // The shift binds before the |, so the second byte is the high one. The word at 0 is
            // 0x0a03, from 0x03 and 0x0a; the word at 255 is 0x03fc, its high byte taken from
            // address 0.
            EXPECT_EQ(w[j], mem[a] | mem[(a + 1) % 256] << 8) << "word at " << a;
        }
    }
}

TEST_F(I2cTools, ExpanderRegistersThroughGetAndSet)
{
    ok("i2cset", {"-y", "2", "0x20", "0x00", "0x0f"});  // pins 0-3 inputs, 4-7 outputs
    ok("i2cset", {"-y", "2", "0x20", "0x0a", "0x30"});
    ASSERT_TRUE(simSet("expander.inputs", "0x05"));
    // Pins 0-3 are inputs and give 0x05, pins 4-7 are outputs and give the latch's 0x30, together
    // 0x35.
    EXPECT_EQ(ok("i2cget", {"-y", "2", "0x20", "0x09"}), "0x35\n");
    // The model stores register values as decimal text: 0x30 reads back as 48 and 0x0f as 15.
    EXPECT_EQ(simGet("expander.latch"), "48");
    EXPECT_EQ(simGet("expander.direction"), "15");
    ok("i2cset", {"-y", "2", "0x20", "0x01", "0x01"});  // pin 0 inverted
    auto regs = dumpBytes(ok("i2cdump", {"-y", "2", "0x20", "b"}));
    ASSERT_GE(regs.size(), 11u);
    // Index is register number: direction, polarity, seven registers that read 0, the port at 0x09
    // and the latch at 0x0a. Inverting pin 0 turns the inputs 0x05 into 0x04, so the port is now
    // 0x34.
    EXPECT_EQ(std::vector<int>(regs.begin(), regs.begin() + 11),
              (std::vector<int>{0x0f, 0x01, 0, 0, 0, 0, 0, 0, 0, 0x34, 0x30}));
    EXPECT_EQ(ok("i2ctransfer", {"-y", "2", "w1@0x20", "0x09", "r1"}), "0x34\n");
}

TEST_F(I2cTools, NakKnobsFailTheSmbusTransfers)
{
    // Each knob is set once and has to refuse several transfers below, so it acts as a switch and
    // does not count down.
    ASSERT_TRUE(simSet("eeprom.fail", "1"));
    ASSERT_TRUE(simSet("expander.fail", "1"));
    struct Case {
        const char* tool;
        std::vector<std::string> args;
        const char* err;
        int status;  // i2cget gives 2 for a failed read, i2cset 1 for a failed write
    } cases[] = {
        {"i2cget", {"-y", "1", "0x50", "0x00"}, "Error: Read failed", 2},
        {"i2cget", {"-y", "1", "0x50", "0x00", "w"}, "Error: Read failed", 2},
        {"i2cset", {"-y", "1", "0x50", "0x00", "0x12"}, "Error: Write failed", 1},
        {"i2cget", {"-y", "2", "0x20", "0x09"}, "Error: Read failed", 2},
        {"i2cset", {"-y", "2", "0x20", "0x0a", "0x30"}, "Error: Write failed", 1},
    };
    for (const auto& c : cases) {
        auto r = tool(c.tool, c.args);
        EXPECT_EQ(r.status, c.status) << c.tool << " " << c.args[1];
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    }
    // i2cdetect itself must still end with status 0; a refused probe is just an address that is
    // not listed.
    EXPECT_EQ(detected(ok("i2cdetect", {"-y", "1"})), std::set<int>{});
    EXPECT_EQ(detected(ok("i2cdetect", {"-y", "-q", "2"})), std::set<int>{});
    EXPECT_EQ(simGet("expander.latch"), "0") << "a refused write changes nothing";
}

TEST_F(I2cTools, SmbusOnlyAdapterOffersItsTransfersAlone)
{
    // Status 1 comes from i2cget's own look at the adapter's functions, before any transfer. The
    // byte read that follows is offered by the adapter, so it is tried and fails with status 2.
    auto r = tool("i2cget", {"-y", "4", "0x50", "0x00", "s"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Adapter does not have SMBus block read capability"), std::string::npos) << r.err;
    r = tool("i2cget", {"-y", "4", "0x50", "0x00"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("Error: Read failed"), std::string::npos) << r.err;

    Bus b(4);
    ASSERT_GE(b.fd, 0);
    // Choosing an address succeeds although no device is there; the absence shows in the first
    // transfer.
    ASSERT_EQ(::ioctl(b.fd, I2C_SLAVE, 0x50), 0);
    i2c_smbus_data d{};
    EXPECT_EQ(smbus(b.fd, I2C_SMBUS_READ, 0, I2C_SMBUS_BYTE_DATA, &d), ENXIO) << "nobody answers";
    EXPECT_EQ(smbus(b.fd, I2C_SMBUS_READ, 0, I2C_SMBUS_BLOCK_DATA, &d), EOPNOTSUPP);
    EXPECT_EQ(smbus(b.fd, I2C_SMBUS_WRITE, 0, I2C_SMBUS_BLOCK_PROC_CALL, &d), EOPNOTSUPP);
    uint8_t byte = 0;
    // The smbus call before this left EOPNOTSUPP in errno, so without the reset the check after
    // read could pass on the old value.
    errno = 0;
    EXPECT_EQ(::read(b.fd, &byte, 1), -1);
    EXPECT_EQ(errno, EOPNOTSUPP) << "no plain I2C on this adapter";
}

TEST_F(I2cTools, SmbusIoctlKeepsTheKernelChecks)
{
    Bus b(1);
    ASSERT_GE(b.fd, 0);
    ASSERT_EQ(::ioctl(b.fd, I2C_SLAVE, 0x50), 0);
    i2c_smbus_data d{};
    struct Case {
        uint8_t rw;
        uint32_t size;
        int block0;  // -1: no data pointer
        int err;
    } cases[] = {
        {I2C_SMBUS_READ, 9, 0, EINVAL},                       // no such transfer
        {2, I2C_SMBUS_BYTE_DATA, 0, EINVAL},                  // no such direction
        {I2C_SMBUS_READ, I2C_SMBUS_BYTE_DATA, -1, EINVAL},    // no data
        {I2C_SMBUS_WRITE, I2C_SMBUS_BLOCK_DATA, 33, EINVAL},  // longer than a block
        {I2C_SMBUS_READ, I2C_SMBUS_I2C_BLOCK_DATA, 33, EINVAL},
        {I2C_SMBUS_WRITE, I2C_SMBUS_QUICK, -1, 0},            // a probe needs no data
        {I2C_SMBUS_READ, I2C_SMBUS_I2C_BLOCK_DATA, 32, 0},
    };
    for (const auto& c : cases) {
        // For the block transfers block[0] is the length, and 32 is the largest allowed. It is set
        // anew for each case because a successful read overwrites d.
        d.block[0] = static_cast<uint8_t>(c.block0 < 0 ? 0 : c.block0);
        EXPECT_EQ(smbus(b.fd, c.rw, 0, c.size, c.block0 < 0 ? nullptr : &d), c.err)
            << "size " << c.size << " rw " << int(c.rw);
    }
    ASSERT_EQ(::ioctl(b.fd, I2C_SLAVE, 0x51), 0);
    EXPECT_EQ(smbus(b.fd, I2C_SMBUS_READ, 0, I2C_SMBUS_BYTE_DATA, &d), EREMOTEIO) << "nobody at 0x51";
    // The old I2C block read asks for 32 bytes.
    ASSERT_EQ(::ioctl(b.fd, I2C_SLAVE, 0x50), 0);
    ASSERT_TRUE(simSet("eeprom.data", "00112233445566778899aabbccddeeff"));
    // Cleared so that the 32 in block[0] must come from the call and not from an earlier case.
    d = {};
    ASSERT_EQ(smbus(b.fd, I2C_SMBUS_READ, 0x04, I2C_SMBUS_I2C_BLOCK_BROKEN, &d), 0);
    EXPECT_EQ(d.block[0], 32);
    // Command 0x04 starts at the fifth byte, 0x44. The 16 bytes set above leave 12 from there, in
    // block[1] to block[12]; block[13] is address 0x10, which was not set and reads 0xff.
    EXPECT_EQ(hexOf({d.block + 1, d.block + 13}), "445566778899aabbccddeeff");
    EXPECT_EQ(d.block[13], 0xff);
}

TEST_F(I2cTools, PlainReadAndWriteReachTheSlaveAddress)
{
    Bus b(1);
    ASSERT_GE(b.fd, 0);
    ASSERT_EQ(::ioctl(b.fd, I2C_SLAVE_FORCE, 0x50), 0);
    const uint8_t out[] = {0x30, 0xaa, 0xbb};
    // The count includes the address byte: 0xaa lands at 0x30 and 0xbb at 0x31.
    EXPECT_EQ(::write(b.fd, out, sizeof out), 3);
    EXPECT_EQ(::write(b.fd, out, 1), 1);  // the word address alone
    // read sends no address of its own, so it depends on the one-byte write above having put the
    // pointer back to 0x30.
    uint8_t in[2] = {};
    EXPECT_EQ(::read(b.fd, in, sizeof in), 2);
    EXPECT_EQ(hexOf({in, in + 2}), "aabb");
    EXPECT_EQ(ok("i2cget", {"-y", "1", "0x50", "0x31"}), "0xbb\n");
    ASSERT_EQ(::ioctl(b.fd, I2C_SLAVE, 0x51), 0);
    errno = 0;
    EXPECT_EQ(::read(b.fd, in, 1), -1);
    EXPECT_EQ(errno, EREMOTEIO);
}

TEST_F(I2cTools, ProgramsUnderValgrindSeeTheDevices)
{
    if (tool("valgrind", {"--version"}).status != 0)
        GTEST_SKIP() << "valgrind is not installed";
    ok("i2cset", {"-y", "1", "0x50", "0x10", "0x5a"});
    struct Case {
        std::vector<std::string> command;
        std::string out;
    } cases[] = {
        {{"i2cget", "-y", "1", "0x50", "0x10"}, "0x5a\n"},
        {{"i2ctransfer", "-y", "2", "w1@0x20", "0x00", "r1"}, "0xff\n"},  // the expander's direction register
    };
    for (const auto& c : cases) {
        // The exit code 99 turns a memory error into a failed status even when the program itself
        // succeeds, and -q keeps stderr empty unless there is something to report.
        std::vector<std::string> args{"-q", "--error-exitcode=99", "--vgdb=no"};
        args.insert(args.end(), c.command.begin(), c.command.end());
        auto r = tool("valgrind", args);
        EXPECT_EQ(r.status, 0) << c.command[0];
        EXPECT_EQ(r.out, c.out) << c.command[0];
        EXPECT_EQ(r.err, "") << c.command[0];  // nothing from the loader, no valgrind report
    }
}

// Whether this board runs as the host's root (not in a user namespace).
bool realRoot()
{
    std::ifstream map("/proc/self/uid_map");
    unsigned inside = 1, outside = 1, count = 0;
    // The initial user namespace has the single mapping "0 0 4294967295", the whole id range onto
    // itself. Any other mapping, or a file that cannot be read, gives false.
    return map >> inside >> outside >> count && inside == 0 && outside == 0 && count == 4294967295u;
}

TEST_F(I2cTools, DeviceNodesAreCharacterDevices)
{
    if (!realRoot())
        GTEST_SKIP() << "the board runs in a user namespace, where its device entries are plain files";
    // 89 is the Linux major number for I2C adapters, with the bus as minor, and 10/130 is the
    // watchdog. Both spellings of the bus path are covered.
    struct Case {
        const char* path;
        unsigned major, minor;
    } cases[] = {{"/dev/i2c-1", 89, 1}, {"/dev/i2c/2", 89, 2}, {"/dev/i2c-4", 89, 4}, {"/dev/watchdog", 10, 130}};
    for (const auto& c : cases) {
        struct stat st {};
        ASSERT_EQ(::stat(c.path, &st), 0) << c.path;
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << c.path;
        EXPECT_EQ(major(st.st_rdev), c.major) << c.path;
        EXPECT_EQ(minor(st.st_rdev), c.minor) << c.path;
    }
    // Only the emulation opens them: without it no host device is reached.
    auto r = vorntest::run({"env", "-u", "LD_PRELOAD", "cat", "/dev/i2c-1"});
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("Permission denied"), std::string::npos) << r.err;
    // A node is deleted as on a board.
    EXPECT_EQ(ok("rm", {"/dev/i2c/2"}), "");
    struct stat st {};
    EXPECT_NE(::stat("/dev/i2c/2", &st), 0);
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace
