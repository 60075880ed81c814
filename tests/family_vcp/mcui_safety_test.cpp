// Numbers the MCU interface layer must not pass on or take in: power
// settings that do not fit the MCU's units, sensor-record files with numbers
// beyond int; and the record file replaced whole. On the library objects,
// against the simulated RV820B MCU.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>

#include "board.h"
#include "stdout_capture.h"
#include "mcui.h"

using namespace vorntest;

namespace {

constexpr char kRecords[] = "/etc/mcu/sdr_record_data";

// The record file the simulated MCU's records give, made once.
std::string goodRecordFile()
{
    memset(sensor, 0, sizeof sensor);
    removeFile(kRecords);
    EXPECT_EQ(mcui_sdr_init(), 0);
    return readFile(kRecords);
}

}  // namespace

TEST(McuiSafety, PowerSettingsThatDoNotFitAreRefusedUnsent)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float v : {-1.0f, -0.0005f, 65.536f, 1e30f, nan, inf, -inf}) {
        SCOPED_TRACE(v);
        ASSERT_TRUE(simSet("mcu.req", ""));
        int ret = 0;
        EXPECT_EQ(captureStdout([&] { ret = mcui_pm_set_lbp_threshold(v); }),
                  "mcui_pm_set_lbp_threshold: the voltage is invalid\n");
        EXPECT_EQ(ret, -22);
        EXPECT_EQ(simGet("mcu.req"), "");
    }
    EXPECT_EQ(mcui_pm_set_lbp_threshold(65.535f), 0);
    EXPECT_EQ(simGet("mcu.req"), "3092ffff");

    for (unsigned int s : {42949673u, 0xFFFFFFFFu}) {
        for (int event : {1, 2}) {
            SCOPED_TRACE(std::to_string(event) + " " + std::to_string(s));
            ASSERT_TRUE(simSet("mcu.req", ""));
            int ret = 0;
            EXPECT_EQ(captureStdout([&] { ret = mcui_pm_set_event_delay(event, s); }),
                      "mcui_pm_set_event_delay: the delay is invalid\n");
            EXPECT_EQ(ret, -22);
            EXPECT_EQ(simGet("mcu.req"), "");
        }
    }
    EXPECT_EQ(mcui_pm_set_event_delay(2, 42949672u), 0);
    EXPECT_EQ(simGet("mcu.req"), "3090ffffffffa0ffffff");
    // A wrong event type is named first, as before.
    EXPECT_EQ(captureStdout([] { EXPECT_EQ(mcui_pm_set_event_delay(3, 0xFFFFFFFFu), -22); }),
              "mcui_pm_set_event_delay: the event type is invalid\n");
}

TEST(McuiSafety, RecordFileNumbersBeyondIntAreADamagedFile)
{
    const std::string good = goodRecordFile();
    auto rows = lines(good);
    ASSERT_EQ(rows.size(), 5u);
    // Slot 0, field 14 (M) is 1; these texts all wrap to 1 or to some other
    // int when read as one.
    const std::string tail = rows[0].substr(rows[0].find(" 0 1 0 0 255 0 CPU_TEMP"));
    ASSERT_EQ(tail, " 0 1 0 0 255 0 CPU_TEMP");
    const std::string head = rows[0].substr(0, rows[0].size() - tail.size());
    for (const char *m : {"4294967297", "2147483648", "-2147483649", "99999999999999999999"}) {
        SCOPED_TRACE(m);
        std::string text = head + " 0 " + m + " 0 0 255 0 CPU_TEMP\n";
        for (size_t i = 1; i < rows.size(); ++i)
            text += rows[i] + "\n";
        writeFile(kRecords, text);
        memset(sensor, 0, sizeof sensor);
        std::string out = captureStdout([] { EXPECT_EQ(mcui_sdr_init(), 0); });
        EXPECT_EQ(out, "");
        EXPECT_EQ(readFile(kRecords), good);  // fetched again and stored
        EXPECT_EQ(sensor[0].M, 1);
    }
    // The largest and smallest ints are numbers of the file like any other.
    std::string text = head + " 0 2147483647 0 0 255 0 CPU_TEMP\n";
    for (size_t i = 1; i < rows.size(); ++i)
        text += rows[i] + "\n";
    writeFile(kRecords, text);
    memset(sensor, 0, sizeof sensor);
    EXPECT_EQ(read_record_file(), 0);
    EXPECT_EQ(sensor[0].M, 2147483647);
}

TEST(McuiSafety, RecordFileIsReplacedWhole)
{
    const std::string good = goodRecordFile();
    const std::string old = "old records\n";
    writeFile(kRecords, old);
    const std::set<std::string> entries = folderEntries("/etc/mcu");
    int fd = open(kRecords, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(store_record_file(), 0);
    EXPECT_EQ(readFile(kRecords), good);
    char buf[64] = {};
    EXPECT_EQ(pread(fd, buf, sizeof buf - 1, 0), static_cast<ssize_t>(old.size()));
    EXPECT_EQ(std::string(buf), old);  // a reader that had it open keeps the old file, whole
    close(fd);
    EXPECT_EQ(folderEntries("/etc/mcu"), entries);
    struct stat st {};
    ASSERT_EQ(stat(kRecords, &st), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);  // as a new file of the process
}
