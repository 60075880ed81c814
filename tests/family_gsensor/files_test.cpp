// The calibration file is replaced as a whole (a new file renamed over the
// old one), never emptied and rewritten in place: a reader that has it open,
// or opens it at any moment, sees the old content or the new, whole. Its
// numbers beyond int32 make it invalid, and decimal register texts reach the
// accelerometer. Called directly on a simulated RV820B.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>

#include "gsensor_fixture.h"
#include "mcui_gsensor.h"

using namespace vorntest;
using namespace gstest;

namespace {

// The simulator's EEPROM record a5 0c 03 fb 0a: 2, -4, 9 mg.
const char kEepromFile[] = "2;-4;9\n0;0;0";

// What a descriptor opened before reads now, from its start.
std::string readFromStart(int fd)
{
    std::string out;
    char buf[256];
    ssize_t n;
    off_t at = 0;
    while ((n = pread(fd, buf, sizeof buf, at)) > 0) {
        out.append(buf, static_cast<size_t>(n));
        at += n;
    }
    return out;
}

}  // namespace

TEST(GsensorFiles, EveryWriteReplacesTheFileWhole)
{
    struct Case {
        const char *name;
        const char *before;  // the file's text before the write
        std::function<int()> write;
        const char *after;
    };
    const Case cases[] = {
        {"offset write", "1;2;3\n4;5;6",
         [] { return static_cast<int>(mcui_gsensor_set_offset(mcui_gsensor_value_t{7, -8, 9})); }, "1;2;3\n7;-8;9"},
        {"repair of a damaged file", "1;2;3\n4;5",
         [] {
             mcui_gsensor_value_t cal, offset;
             return static_cast<int>(gsensor_get_calibration_data_from_file(&cal, &offset));
         },
         kEepromFile},
        {"new file from the EEPROM", "1;2;3\n4;5;6",
         [] {
             gsensor_offset_t unused = {0, 0, 0};
             mcui_gsensor_value_t cal, offset;
             return gsensor_create_calibration_file(unused, 0, &cal, &offset);
         },
         kEepromFile},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kCalFile, c.before);
        ASSERT_EQ(chmod(kCalFile, 0600), 0);
        const std::set<std::string> entries = folderEntries("/usr/share");
        int old = open(kCalFile, O_RDONLY | O_CLOEXEC);
        ASSERT_GE(old, 0);
        testing::internal::CaptureStdout();
        EXPECT_EQ(c.write(), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(readFile(kCalFile), c.after);
        // The reader that had it open still holds the old file, untouched.
        EXPECT_EQ(readFromStart(old), c.before);
        close(old);
        struct stat st {};
        ASSERT_EQ(stat(kCalFile, &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666u);
        EXPECT_EQ(folderEntries("/usr/share"), entries);  // nothing left beside it
    }
}

TEST(GsensorFiles, OffsetBeyondInt32IsADamagedFile)
{
    // The offset line does not fit: the offset read refuses it, a sample
    // read or an offset write recreates the file from the EEPROM.
    writeFile(kCalFile, "1;2;3\n4294967297;0;0");
    mcui_gsensor_value_t v = {9, 9, 9};
    EXPECT_EQ(mcui_gsensor_get_offset(&v), ERR_MCUI_UNKNOWN_ERROR);
    EXPECT_EQ(v.x_mg, 0);
    EXPECT_EQ(readFile(kCalFile), "1;2;3\n4294967297;0;0");
    mcui_gsensor_value_t cal, offset = {9, 9, 9};
    EXPECT_EQ(gsensor_get_calibration_data_from_file(&cal, &offset), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(offset.x_mg, 0);
    EXPECT_EQ(readFile(kCalFile), kEepromFile);

    // A calibration line beyond int32 counts as 0, 0, 0 and keeps the file.
    writeFile(kCalFile, "-2147483649;0;5\n1;2;3");
    cal = {9, 9, 9};
    EXPECT_EQ(gsensor_get_calibration_data_from_file(&cal, &offset), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(cal.x_mg, 0);
    EXPECT_EQ(cal.z_mg, 0);
    EXPECT_EQ(offset.z_mg, 3);
    EXPECT_EQ(readFile(kCalFile), "-2147483649;0;5\n1;2;3");
}

TEST(GsensorFiles, DecimalRegisterTextsReachTheSensor)
{
    setAccelRegs({});
    struct Case {
        const char *reg, *value;
        int index;
        uint8_t want;
    } const cases[] = {{"38", "200", 0x26, 200}, {"0x26", "7", 0x26, 7}, {"36", "0", 0x24, 0}, {"37", "255", 0x25, 255}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.reg) + " " + c.value);
        EXPECT_EQ(mcui_gsensor_set_register(c.reg, c.value), ERR_MCUI_NO_ERROR);
        EXPECT_EQ(accelRegs().at(static_cast<size_t>(c.index)), c.want);
        char got = 0;
        EXPECT_EQ(mcui_gsensor_get_register(c.reg, &got), ERR_MCUI_NO_ERROR);
        EXPECT_EQ(static_cast<uint8_t>(got), c.want);
    }
    // Texts i2ctransfer would read otherwise, or not at all: refused before
    // any command line is built.
    for (const char *bad : {"010", "256", "-1", "38 39"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(mcui_gsensor_write_register(7, "0x26", bad), -22);
        unsigned char *data = nullptr;
        EXPECT_EQ(mcui_gsensor_read_registers(&data, 1, bad, 50), -22);
        free(data);
    }
    EXPECT_EQ(accelRegs().at(0x26), 7);
}
