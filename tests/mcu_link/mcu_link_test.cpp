// The MCU command link on the library objects, on a simulated RV820B.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "board.h"
#include "capture.h"
#include "protocol.h"

using namespace vorntest;

namespace {

constexpr vorn::McuCommand kSensorReading{0x04, 0x2D, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x04 0x2D"};
constexpr vorn::McuCommand kWakeupSet{0x30, 0x0E, "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x30 0x0E"};
constexpr vorn::McuCommand kWakeupGet{0x30, 0x0F, "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0x0F"};

// Raw reading of sensor k (1-4) as the MCU model gives it by default.
constexpr uint8_t kRaw[] = {0, 45, 130, 165, 80};

// One sensor-reading exchange through the link; the raw byte or -1.
int readSensor(uint8_t sensor)
{
    vorn::McuReply reply;
    int cc = vorn::mcuExchange(kSensorReading, &sensor, 1, &reply, 6);
    return cc == 0 ? reply.bytes[4] : -1;
}

// Runs `procs` processes that each read their own sensor `rounds` times
// through `read`; the number of wrong answers (each process stops at its
// first with `stopAtWrong`).
int wrongAnswers(int procs, int rounds, int (*read)(uint8_t), bool stopAtWrong = false)
{
    std::vector<pid_t> kids;
    for (int p = 0; p < procs; ++p) {
        pid_t pid = fork();
        if (pid == 0) {
            uint8_t sensor = static_cast<uint8_t>(1 + p % 4);
            int wrong = 0;
            for (int i = 0; i < rounds && !(stopAtWrong && wrong); ++i)
                if (read(sensor) != kRaw[sensor])
                    ++wrong;
            fflush(stdout);
            _exit(wrong);
        }
        kids.push_back(pid);
    }
    int wrong = 0;
    for (pid_t pid : kids) {
        int st = 0;
        waitpid(pid, &st, 0);
        wrong += WIFEXITED(st) ? WEXITSTATUS(st) : 1000;
    }
    return wrong;
}

// The same exchange without the link lock (the race the lock prevents).
int readSensorUnlocked(uint8_t sensor)
{
    if (vorn::mcuRequest(kSensorReading, &sensor, 1) != 0)
        return -1;
    vorn::McuReply reply;
    if (vorn::mcuReadFrame(0x03, &reply) != 0 || reply.count < 6 || reply.bytes[1] != 0x05 ||
        reply.bytes[2] != 0x2D || reply.bytes[3] != 0)
        return -1;
    return reply.bytes[4];
}

void installTool(const std::string& script)
{
    // A new file in the board's /usr/sbin: without root the host's program
    // below the overlay cannot be opened for writing.
    removeFile("/usr/sbin/i2ctransfer");
    writeFile("/usr/sbin/i2ctransfer", "#!/bin/sh\n" + script);
    chmod("/usr/sbin/i2ctransfer", 0755);
}

}  // namespace

TEST(McuLink, SplitCutsAtBlanksAndNeverOverfills)
{
    char text[] = "  0x01 0x02  0x03\n";
    char *tok[4] = {};
    split(tok, text, " ");
    EXPECT_STREQ(tok[0], "0x01");
    EXPECT_STREQ(tok[1], "0x02");
    EXPECT_STREQ(tok[2], "0x03\n");
    EXPECT_EQ(tok[3], nullptr);

    char many[] = "a b c d e f";
    char *four[5] = {};
    EXPECT_EQ(split_max(four, 4, many, " "), 4);
    EXPECT_EQ(four[4], nullptr);

    char empty[] = "   ";
    char *none[1] = {};
    split(none, empty, " ");
    EXPECT_EQ(none[0], nullptr);
}

TEST(McuLink, HexTokens)
{
    struct Case {
        const char *token;
        bool ok;
        uint8_t value;
    } cases[] = {
        {"0x3f", true, 0x3F}, {"0X3F", true, 0x3F}, {"0x00\n", true, 0}, {"ff", true, 0xFF},
        {"0x", false, 0},     {"0xzz", false, 0},   {"0x1g", false, 0},  {"0x100", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        uint8_t v = 0xAA;
        EXPECT_EQ(vorn::mcuHexByte(c.token, &v), c.ok) << c.token;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.token;
        }
    }
}

TEST(McuLink, RequestLines)
{
    char line[160];
    constexpr vorn::McuCommand configure{0x30, 0x20, "/usr/sbin/i2ctransfer -y 3 w10@0x10 0x02 0x08 0x30 0x20"};
    const uint8_t com[] = {0x00, 0x00, 0xC2, 0x01, 0x00, 0x56};
    vorn::mcuRequestLine(line, sizeof line, configure, com, 6);
    EXPECT_STREQ(line, "/usr/sbin/i2ctransfer -y 3 w10@0x10 0x02 0x08 0x30 0x20 "
                       "0x00 0x00 0xc2 0x01 0x00 0x56");
    vorn::mcuRequestLine(line, sizeof line, kWakeupGet, nullptr, 0);
    EXPECT_STREQ(line, "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0x0F");
}

TEST(McuLink, ReadAndWriteCommandResults)
{
    char buf[8];
    std::string out = captureStdout([&] { EXPECT_EQ(read_cmd("echo 0x01 0x02 0x03", buf, sizeof buf), 0); });
    EXPECT_STREQ(buf, "0x01 0x");  // at most len - 1 characters
    EXPECT_EQ(out, "");

    out = captureStdout([&] { EXPECT_EQ(read_cmd("true", buf, sizeof buf), 0); });
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(out, "read_cmd: get buf from fp error\n");

    out = captureStdout([&] { EXPECT_EQ(read_cmd("echo x; exit 1", buf, sizeof buf), -2); });
    EXPECT_EQ(out, "read_cmd: Command not found or exited with error status, ret = 256\n");

    out = captureStdout([&] { EXPECT_EQ(write_cmd("echo hello"), 0); });
    EXPECT_EQ(out, "hello\n");
    out = captureStdout([&] { EXPECT_EQ(write_cmd("/no/such/tool"), -2); });
    EXPECT_EQ(out, "write_cmd: Command not found or exited with error status, ret = 32512\n");
}

TEST(McuLink, StatusRegister)
{
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> knobs;
        bool sendFirst;
        int result;
        std::string out;
    } cases[] = {
        {"ready", {}, true, 1, ""},
        {"nothing asked", {}, false, 0, ""},
        {"not ready", {{"mcu.fault.notready", "1"}}, true, 0, ""},
        {"busy", {{"mcu.fault.busy", "1"}}, true, 0, "is_bmc_done: BMC is busy\n"},
        {"format and busy", {{"mcu.fault.format", "1"}, {"mcu.fault.busy", "1"}}, true, 0,
         "is_bmc_done: incorrect format message\n"},
        {"status not acknowledged", {{"mcu.fault.nak.status", "1"}}, true, 0,
         "read_cmd: get buf from fp error\n"
         "read_cmd: Command not found or exited with error status, ret = 256\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(simSet("mcu.resp.ready", "0"));
        for (const auto& [k, v] : c.knobs)
            ASSERT_TRUE(simSet(k, v));
        if (c.sendFirst) {
            ASSERT_EQ(write_cmd("/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0x0F"), 0);
        }
        int result = -9;
        std::string out = captureStdout([&] { result = is_bmc_done(); });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(out, c.out);
        for (const auto& [k, v] : c.knobs)
            simSet(k, "0");
    }
}

TEST(McuLink, StandardExchange)
{
    vorn::McuReply reply;
    const uint8_t gsensor[] = {0x40, 0x00, 0x00, 0x00};
    EXPECT_EQ(vorn::mcuExchange(kWakeupSet, gsensor, 4, &reply), 0);
    EXPECT_EQ(simGet("mcu.wakeup.enabled"), "64");
    EXPECT_EQ(simGet("mcu.req"), "300e40000000");
    EXPECT_EQ(vorn::mcuExchange(kWakeupGet, nullptr, 0, &reply, 8), 0);
    EXPECT_EQ(reply.count, 33);
    EXPECT_EQ(reply.bytes[1], 0x31);
    EXPECT_EQ(reply.bytes[4], 0x40);
    EXPECT_EQ(reply.bytes[6], 0x20);  // last wakeup: ignition on
}

TEST(McuLink, ExchangeFaults)
{
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, std::string>> knobs;
        int result;
        std::string out;
    } cases[] = {
        {"completion code returned", {{"mcu.fault.cc", "0x30:0x0F:0xC1"}}, 193, ""},
        {"command mismatch with cc 0", {{"mcu.fault.cmd", "1"}}, -1, ""},
        {"netfn mismatch", {{"mcu.fault.netfn", "1"}}, -1, ""},
        {"not ready", {{"mcu.fault.notready", "1"}}, -1, ""},
        {"busy", {{"mcu.fault.busy", "1"}}, -1, "is_bmc_done: BMC is busy\n"},
        {"rejected format", {{"mcu.fault.format", "1"}}, -1, "is_bmc_done: incorrect format message\n"},
        {"response not acknowledged", {{"mcu.fault.nak", "1"}}, -2,
         "read_cmd: get buf from fp error\n"
         "read_cmd: Command not found or exited with error status, ret = 256\n"},
        {"request not acknowledged", {{"mcu.fault.nak.request", "1"}}, -2,
         "write_cmd: Command not found or exited with error status, ret = 256\n"},
        // the frame breaks off after netfn: the command byte reads 0xFF
        {"short frame", {{"mcu.fault.short", "1"}, {"mcu.fault.short.len", "2"}}, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [k, v] : c.knobs)
            ASSERT_TRUE(simSet(k, v));
        vorn::McuReply reply;
        int result = -9;
        std::string out = captureStdout([&] { result = vorn::mcuExchange(kWakeupGet, nullptr, 0, &reply, 8); });
        EXPECT_EQ(result, c.result);
        // i2ctransfer's own complaint goes to standard error, not here
        EXPECT_EQ(out, c.out);
        ASSERT_TRUE(simSet("mcu.fault.cc", ""));
        ASSERT_TRUE(simSet("mcu.fault.short.len", "3"));
    }
}

TEST(McuLink, MissingToolFailsTheRequest)
{
    removeFile("/usr/sbin/i2ctransfer");
    vorn::McuReply reply;
    int result = 0;
    std::string out = captureStdout([&] { result = vorn::mcuExchange(kWakeupGet, nullptr, 0, &reply); });
    EXPECT_EQ(result, -2);
    EXPECT_EQ(out, "write_cmd: Command not found or exited with error status, ret = 32512\n");
}

// Replies no real i2ctransfer gives (it prints every byte it read), from a
// substitute tool: too few or non-hexadecimal tokens are a mismatch.
TEST(McuLink, ShortOrGarbledRepliesAreMismatches)
{
    struct Case {
        const char *reply;
        int need;
        int result;
    } cases[] = {
        {"", 4, -1},
        {"0x05 0x31 0x0f", 4, -1},
        {"0x05 0x31 0x0f 0x00 0x40", 8, -1},
        {"0x05 0x31 0x0f 0x00 0x40 0x00 0x20 0x00", 8, 0},
        {"0x05 0x31 0x0f 0x00 0x40 0xZZ 0x20 0x00", 8, -1},
        {"0x05 0x31 0x0f 0xq0", 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        installTool(std::string("case \"$*\" in\n") +
                    "  *' 0 r4') echo 0x01 0x00 0x00 0x00 ;;\n"
                    "  *r33) printf '%s\\n' '" + c.reply + "' ;;\n"
                    "esac\n");
        vorn::McuReply reply;
        int result = -9;
        captureStdout([&] { result = vorn::mcuExchange(kWakeupGet, nullptr, 0, &reply, c.need); });
        EXPECT_EQ(result, c.result);
        EXPECT_LE(reply.count, MCU_REPLY_TOKENS);
    }
}

TEST(McuLinkLock, LockFileIsTheBoardsOwnAndOpenToAll)
{
    EXPECT_EQ(readSensor(1), kRaw[1]);
    struct stat st {};
    ASSERT_EQ(stat(MCU_LINK_LOCK_FILE, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    // the board's /run/lock is a folder of its root
    EXPECT_TRUE(exists(boardRoot() + "/run/lock/vornapi-mcu.lock"));
}

TEST(McuLinkLock, GoesOnWithoutALockFile)
{
    // the lock file cannot be created: its name leads into a folder that is not there
    ASSERT_EQ(symlink("/run/lock/no-such-folder/lock", MCU_LINK_LOCK_FILE), 0);
    int handle = mcu_link_lock();
    EXPECT_EQ(handle, -1);
    mcu_link_unlock(handle);
    EXPECT_EQ(readSensor(2), kRaw[2]);
}

TEST(McuLinkLock, ExchangeWaitsForAHolderInAnotherProcess)
{
    // Take the lock in this process, let a child run an exchange, and
    // change the answer before letting it go: the child must see the change.
    int handle = mcu_link_lock();
    ASSERT_GE(handle, 0);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    if (pid == 0) {
        close(handle);  // the copy fork gave us would hold the lock too
        close(fds[0]);
        char go = 'g';
        (void)!write(fds[1], &go, 1);  // about to exchange
        _exit(readSensor(3) == 99 ? 0 : 1);
    }
    close(fds[1]);
    char go = 0;
    ASSERT_EQ(read(fds[0], &go, 1), 1);
    close(fds[0]);
    // A non-blocking try from a new open shows the lock is held meanwhile.
    int probe = open(MCU_LINK_LOCK_FILE, O_RDONLY);
    EXPECT_NE(flock(probe, LOCK_EX | LOCK_NB), 0);
    close(probe);
    ASSERT_TRUE(simSet("mcu.sensor.3.raw", "99"));
    mcu_link_unlock(handle);
    int st = 0;
    waitpid(pid, &st, 0);
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
}

TEST(McuLinkLock, ConcurrentExchangesAllAnswerRight)
{
    EXPECT_EQ(wrongAnswers(4, 6, readSensor), 0);
}

// The lock taken away: the simulated MCU has one request and one response
// register, so overlapping exchanges take each other's answers.
TEST(McuLinkLock, WithoutTheLockExchangesCollide)
{
    // by hand: a second request before the first one's response is read
    uint8_t one = 1, two = 2;
    ASSERT_EQ(vorn::mcuRequest(kSensorReading, &one, 1), 0);
    ASSERT_EQ(vorn::mcuRequest(kSensorReading, &two, 1), 0);
    vorn::McuReply reply;
    ASSERT_EQ(vorn::mcuReadFrame(0x03, &reply), 0);
    EXPECT_EQ(reply.bytes[4], kRaw[2]);  // the first asker gets the second's answer

    // and for real, several processes at once
    EXPECT_GT(wrongAnswers(4, 25, readSensorUnlocked, true), 0);
}
