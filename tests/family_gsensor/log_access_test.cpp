// The G-sensor log and the accelerometer register access through the MCU,
// called directly (the library objects linked in) on a simulated RV820B.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <regex>

#include "gsensor_fixture.h"
#include "mcui_gsensor.h"
#include "protocol.h"

using namespace vorntest;
using namespace gstest;

namespace {


void makeFileOfSize(const char *path, size_t size)
{
    std::string text(size, 'x');
    writeFile(path, text);
}

}  // namespace

TEST(GsensorLog, LinesOnlyWhileTheSwitchFileExists)
{
    ASSERT_TRUE(onBoard());
    LOG_DBG_GSENSOR("off %d\n", 1);
    EXPECT_FALSE(exists(kGsLog));

    // The error form prints whatever the switch says.
    testing::internal::CaptureStdout();
    LOG_ERR_GSENSOR("err %d\n", 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "err 2\n");
    EXPECT_FALSE(exists(kGsLog));

    enableGsLog();
    LOG_DBG_GSENSOR("value:%d\n", 42);
    testing::internal::CaptureStdout();
    LOG_ERR_GSENSOR("no newline");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "no newline");
    LOG_DBG_GSENSOR("next\n");

    const std::string text = readFile(kGsLog);
    // pid, kernel thread id, seconds, microseconds, version tag, message;
    // a message without a newline runs on into the next line.
    const std::regex whole(R"(^\[(\d+)\]\[(\d+)\]\[(\d+)\]\[(\d+)\]\[v1\.1\] value:42\n)"
                           R"(\[\d+\]\[\d+\]\[\d+\]\[\d+\]\[v1\.1\] no newline)"
                           R"(\[\d+\]\[\d+\]\[\d+\]\[\d+\]\[v1\.1\] next\n$)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(text, m, whole)) << text;
    EXPECT_EQ(std::stol(m[1]), static_cast<long>(getpid()));
    EXPECT_EQ(std::stol(m[2]), static_cast<long>(gettid()));
    EXPECT_NEAR(std::stol(m[3]), static_cast<long>(time(nullptr)), 5);
    EXPECT_LT(std::stol(m[4]), 1000000);

    struct stat st;
    ASSERT_EQ(stat(kGsLog, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);

    // Switched off again from outside: nothing more is written.
    removeFile(kSwitchFile);
    LOG_DBG_GSENSOR("gone\n");
    EXPECT_EQ(readFile(kGsLog), text);
}

TEST(GsensorLog, MessageIsCutTo506Characters)
{
    enableGsLog();
    const std::string longText(600, 'a');
    LOG_DBG_GSENSOR("%s\n", longText.c_str());
    std::vector<std::string> lines = gsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::string(506, 'a'));  // the newline is cut off too
}

TEST(GsensorLog, SizeRuleTruncatesOnlyPast10485761Bytes)
{
    enableGsLog();
    makeFileOfSize(kGsLog, 10485761);
    LOG_DBG_GSENSOR("appended\n");
    EXPECT_GT(readFile(kGsLog).size(), 10485761u);

    makeFileOfSize(kGsLog, 10485762);
    LOG_DBG_GSENSOR("alone\n");
    EXPECT_EQ(gsLines(), std::vector<std::string>{"alone"});
}

TEST(GsensorLog, ByteDumpAndSwitchFunctions)
{
    enableGsLog();
    const unsigned char bytes[] = {0x0A, 0xFA};
    printCharPointer(bytes, 2);
    printCharPointer(nullptr, 0);
    printCharPointer(nullptr, -3);
    EXPECT_EQ(gsLines(), (std::vector<std::string>{"0x0A 0xFA , length:2", ", length:0", ", length:-3"}));

    EXPECT_EQ(mcui_gsensor_log_disable(), ERR_MCUI_NO_ERROR);
    EXPECT_FALSE(exists(kSwitchFile));
    EXPECT_EQ(mcui_gsensor_log_enable(), ERR_MCUI_NO_ERROR);
    struct stat st;
    ASSERT_EQ(stat(kSwitchFile, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    EXPECT_EQ(st.st_size, 0);
}

TEST(GsensorLog, RetryingLinkForms)
{
    enableGsLog();
    // One attempt at least, a wait of 5 ms at least; the failure is logged
    // after the wait, the last one too.
    EXPECT_EQ(write_cmd_with_retry("exit 3", 0, 1), -2);
    char buf[32];
    EXPECT_EQ(read_cmd_with_retry("echo hi; exit 1", buf, sizeof buf, 2, 7), -2);
    EXPECT_EQ(read_cmd_with_retry("echo hello", buf, sizeof buf, 3, 5), 0);
    EXPECT_STREQ(buf, "hello\n");
    EXPECT_EQ(write_cmd_with_retry("true", 3, 5), 0);
    EXPECT_EQ(gsLines(), (std::vector<std::string>{
                             "retry write cmd with retry:0, mSeconds:5, ret:-2",
                             "retry read cmd with retry:0, mSeconds:7, ret:-2",
                             "retry read cmd with retry:1, mSeconds:7, ret:-2",
                         }));
}

TEST(GsensorAccess, RegisterWriteLineAndReplies)
{
    enableGsLog();
    EXPECT_EQ(mcui_gsensor_write_register(7, "0x11", "0x80"), 0);
    EXPECT_EQ(accelRegs().at(0x11), 0x80);
    std::vector<std::string> lines = gsLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "/usr/sbin/i2ctransfer -y 3 w9@0x10 0x02 0x07 0x06 0x52 0x00 0x30 0x00 0x11 0x80");
    EXPECT_EQ(lines[1].substr(0, 20), "0x03 0x07 0x52 0x00 ");

    // A completion code comes back as it is; a wrong count is a mismatch.
    ASSERT_TRUE(simSet("mcu.fault.cc", "0x06:0x52:0xC1"));
    EXPECT_EQ(mcui_gsensor_write_register(7, "0x11", "0x00"), 193);
    ASSERT_TRUE(simSet("mcu.fault.cc", ""));
    EXPECT_EQ(accelRegs().at(0x11), 0x80);
    ASSERT_TRUE(simSet("mcu.fault.count", "1"));
    EXPECT_EQ(mcui_gsensor_write_register(7, "0x11", "0x00"), -1);
    // The sensor does not acknowledge: the MCU's completion code 0x83.
    ASSERT_TRUE(simSet("accel.fault.nak", "1"));
    EXPECT_EQ(mcui_gsensor_write_register(7, "0x17", "0x07"), 0x83);
    // The request is not acknowledged: the link's failure, before any wait.
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "1"));
    EXPECT_EQ(mcui_gsensor_write_register(7, "0x17", "0x07"), -2);
    // The response read is not acknowledged.
    ASSERT_TRUE(simSet("mcu.fault.nak", "1"));
    EXPECT_EQ(mcui_gsensor_write_register(7, "0x17", "0x07"), -2);
    // A reply that breaks off after two bytes (the rest reads 0xFF).
    ASSERT_TRUE(simSet("mcu.fault.short.len", "2"));
    ASSERT_TRUE(simSet("mcu.fault.short", "1"));
    EXPECT_EQ(mcui_gsensor_write_register(7, "0x17", "0x07"), -1);
    EXPECT_EQ(mcui_gsensor_write_register(7, "0x17", "0x07"), 0);
    EXPECT_EQ(accelRegs().at(0x17), 0x07);
}

TEST(GsensorAccess, BlockReadLineAndReplies)
{
    enableGsLog();
    unsigned char *data = nullptr;
    EXPECT_EQ(mcui_gsensor_read_registers(&data, 1, "0x0F", 50), 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[0], 0x03);
    free(data);
    std::vector<std::string> lines = gsLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x06 0x52 0x00 0x30 0x01 0x0F");
    EXPECT_EQ(lines[1].substr(0, 25), "0x04 0x07 0x52 0x00 0x03 ");

    // 16 registers from 0x02: the samples and the range.
    ASSERT_TRUE(simSet("accel.samples.x", "1024"));
    ASSERT_TRUE(simSet("accel.samples.y", "-1"));
    data = nullptr;
    EXPECT_EQ(mcui_gsensor_read_registers(&data, 16, "0x02", 50), 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[1], 0x40);
    EXPECT_EQ(data[2] & 0xF0, 0xF0);
    EXPECT_EQ(data[3], 0xFF);
    EXPECT_EQ(data[13], 0x03);
    free(data);

    // A wrong count: -1, the packet error line, a zero buffer.
    removeFile(kGsLog);
    ASSERT_TRUE(simSet("mcu.fault.count", "1"));
    data = nullptr;
    EXPECT_EQ(mcui_gsensor_read_registers(&data, 2, "0x24", 50), -1);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[0], 0);
    EXPECT_EQ(data[1], 0);
    free(data);
    lines = gsLines();
    ASSERT_EQ(lines.size(), 4u);  // line, reply (with its own newline), packet error
    EXPECT_EQ(lines[3], "Mcui_gsensor_read_registers() ERROR on packet; time:0");

    // The sensor does not acknowledge: a three-byte answer, a mismatch.
    ASSERT_TRUE(simSet("accel.fault.nak", "1"));
    data = nullptr;
    EXPECT_EQ(mcui_gsensor_read_registers(&data, 1, "0x0F", 50), -1);
    free(data);
    // The request fails: the link's result, the buffer is the caller's.
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "1"));
    data = nullptr;
    EXPECT_EQ(mcui_gsensor_read_registers(&data, 1, "0x0F", 50), -2);
    ASSERT_NE(data, nullptr);
    free(data);
    // A reply cut short after two bytes.
    ASSERT_TRUE(simSet("mcu.fault.short.len", "2"));
    ASSERT_TRUE(simSet("mcu.fault.short", "1"));
    data = nullptr;
    EXPECT_EQ(mcui_gsensor_read_registers(&data, 1, "0x0F", 50), -1);
    free(data);
}

TEST(GsensorAccess, RegisterTextsOtherThanHexAreRefusedBeforeAnyLine)
{
    enableGsLog();
    const char *bad[] = {"0x11; touch /tmp/owned", "$(reboot)", "0x123", "017", "256", "0x", "0x1 0x2", ""};
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        EXPECT_EQ(mcui_gsensor_write_register(7, text, "0x00"), -22);
        EXPECT_EQ(mcui_gsensor_write_register(7, "0x11", text), -22);
        unsigned char *data = nullptr;
        EXPECT_EQ(mcui_gsensor_read_registers(&data, 2, text, 50), -22);
        free(data);
    }
    unsigned char *data = reinterpret_cast<unsigned char *>(1);
    EXPECT_EQ(mcui_gsensor_read_registers(&data, 0, "0x11", 50), -22);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(mcui_gsensor_read_registers(&data, 30, "0x11", 50), -22);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(lastRequest(), "");
    EXPECT_FALSE(exists(kGsLog));

    // The operations built on them report the refusal with their messages.
    testing::internal::CaptureStdout();
    EXPECT_EQ(mcui_gsensor_set_register("0x24;id", "0x00"), ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL);
    char value = 5;
    EXPECT_EQ(mcui_gsensor_get_register("`id`", &value), ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR on gsensor set register; ret:-22\n"
              "ERROR on Mcui_gsensor_get_register; gsensor read registers fail; ret:-22\n");
    EXPECT_EQ(lastRequest(), "");
}

TEST(GsensorAccess, RegisterImageInThreeParts)
{
    ASSERT_TRUE(simSet("accel.samples.z", "0"));
    setAccelRegs({{0x11, 0x80}, {0x24, 0x5A}, {0x3A, 0x11}, {0x3F, 0x99}});
    enableGsLog();
    unsigned char *image = nullptr;
    int length = 0;
    EXPECT_EQ(mcui_gsensor_read_all_registers(&image, &length), 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(length, 64);
    std::vector<uint8_t> regs = accelRegs();
    ASSERT_EQ(regs.size(), 64u);
    EXPECT_EQ(std::vector<uint8_t>(image, image + 64), regs);
    EXPECT_EQ(image[0], 0xFA);
    EXPECT_EQ(image[0x3F], 0x99);
    free(image);
    EXPECT_EQ(lastRequest(), "065200304000");

    // A wrong marker on the second part: two reads, bytes 0-26 only.
    ASSERT_TRUE(simSet("mcu.fault.marker", "2"));
    image = nullptr;
    length = 0;
    EXPECT_EQ(mcui_gsensor_read_all_registers(&image, &length), -1);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(length, 64);
    EXPECT_EQ(std::vector<uint8_t>(image, image + 27), std::vector<uint8_t>(regs.begin(), regs.begin() + 27));
    EXPECT_EQ(std::vector<uint8_t>(image + 27, image + 64), std::vector<uint8_t>(37, 0));
    free(image);
    ASSERT_TRUE(simSet("mcu.fault.marker", "0"));

    // The request fails: nothing allocated, nothing set.
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "1"));
    image = reinterpret_cast<unsigned char *>(8);
    length = 7;
    EXPECT_EQ(mcui_gsensor_read_all_registers(&image, &length), -2);
    EXPECT_EQ(image, reinterpret_cast<unsigned char *>(8));
    EXPECT_EQ(length, 7);

    // A later part is not acknowledged: the link's result, length not set.
    ASSERT_TRUE(simSet("mcu.fault.nak.next", "1"));
    image = nullptr;
    length = 7;
    EXPECT_EQ(mcui_gsensor_read_all_registers(&image, &length), -2);
    EXPECT_NE(image, nullptr);
    EXPECT_EQ(length, 7);
    free(image);
}

TEST(GsensorAccess, ExchangesHoldTheMcuLockAgainstOtherProcesses)
{
    // A process running standard MCU exchanges and this one reading the
    // accelerometer at the same time: every answer belongs to its request.
    const int rounds = 15;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const vorn::McuCommand identity = {0x06, 0x01,
                                           "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x06 0x01"};
        int bad = 0;
        for (int i = 0; i < rounds * 2; ++i) {
            vorn::McuReply reply;
            int ret = vorn::mcuExchange(identity, nullptr, 0, &reply, 5);
            if (ret != 0 || reply.bytes[4] != 0x20)
                ++bad;
        }
        _exit(bad);
    }
    int bad = 0;
    for (int i = 0; i < rounds; ++i) {
        unsigned char *data = nullptr;
        int ret = mcui_gsensor_read_registers(&data, 2, "0x0F", 50);
        if (ret != 0 || data == nullptr || data[0] != 0x03 || data[1] != 0x0F)
            ++bad;
        free(data);
        ret = mcui_gsensor_write_register(7, "0x26", "0x40");
        if (ret != 0)
            ++bad;
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "standard exchanges that got a wrong answer";
    EXPECT_EQ(bad, 0) << "accelerometer exchanges that got a wrong answer";
}
