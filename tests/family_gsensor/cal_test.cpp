// The calibration store: the EEPROM record through the MCU and the
// calibration file, called directly on a simulated RV820B.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "gsensor_fixture.h"
#include "mcui_gsensor.h"

using namespace vorntest;
using namespace gstest;

namespace {

// The simulator's record a5 0c 03 fb 0a: counts 3, -5, 10.
const mcui_gsensor_value_t kEepromMg = {2, -4, 9};
// The same record as kEepromMg in file form: the calibration row, then the offset row. A count
// becomes mg as count * 1000 / 1024, cut toward zero: 3 gives 2.93 and so 2, -5 gives -4.88 and so
// -4, 10 gives 9.77 and so 9.
const char kEepromFile[] = "2;-4;9\n0;0;0";

// Compares axis by axis with non-fatal checks, so one failure still shows the other two axes.
void expectValue(const mcui_gsensor_value_t &v, const mcui_gsensor_value_t &want)
{
    EXPECT_EQ(v.x_mg, want.x_mg);
    EXPECT_EQ(v.y_mg, want.y_mg);
    EXPECT_EQ(v.z_mg, want.z_mg);
}

}  // namespace

TEST(GsensorCal, RecordReadDecodesTheCounts)
{
    // Each count has 10 bits: the low 8 in bytes 2 to 4, the high 2 together in byte 1, with x in
    // bits 0-1, y in bits 2-3 and z from bit 4. For x, 0x1F gives 3 and the low byte is 0x0A, so
    // 0x30A = 778, which is 778 - 1024 = -246 and -240 mg. For z, 0x100 = 256 gives 250 mg.
    ASSERT_TRUE(simSet("accel.eeprom", "001f0afb00"));
    enableGsLog();
    unsigned char *record = nullptr;
    mcui_gsensor_value_t mg = {1, 1, 1};
    EXPECT_EQ(gsensor_get_eeprom(&record, &mg), 0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(record, record + 5), (std::vector<uint8_t>{0x00, 0x1F, 0x0A, 0xFB, 0x00}));
    // The record is allocated by the call and belongs to the caller, who releases it with free().
    free(record);
    expectValue(mg, {-240, -4, 250});
    std::vector<std::string> lines = gsLines();
    EXPECT_EQ(lines.at(0), "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0xEE");
    EXPECT_TRUE(hasLine(lines, "Gsensor_get_eeprom; tmpArray[1]:0x1F"));
    EXPECT_TRUE(hasLine(lines, "Gsensor_get_eeprom() x_sign_bits:0x03; x_signed_short:0x0A"));
    EXPECT_TRUE(hasLine(lines, "Gsensor_get_eeprom() x_sign_bits:0x03; x_signed_short:0xFFFFFF0A; "
                               "mg_calibration->x_mg:-240"));
    EXPECT_TRUE(hasLine(lines, "Gsensor_get_eeprom() z_sign_bits:0x01; z_signed_short:0x100; "
                               "mg_calibration->z_mg:250"));

    // A reply of the wrong form: -1, the record and the values all zero.
    ASSERT_TRUE(simSet("mcu.fault.count", "1"));
    // Cleared so that the check below proves a new allocation. The record has to be freed after a
    // -1 as well.
    record = nullptr;
    EXPECT_EQ(gsensor_get_eeprom(&record, &mg), -1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(record, record + 5), std::vector<uint8_t>(5, 0));
    free(record);
    expectValue(mg, {0, 0, 0});

    // The request fails: the link's result, nothing allocated or changed.
    ASSERT_TRUE(simSet("mcu.fault.nak.request", "1"));
    record = nullptr;
    mg = {1, 2, 3};
    testing::internal::CaptureStdout();
    EXPECT_EQ(gsensor_get_eeprom(&record, &mg), -2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "write_cmd: Command not found or exited with error status, ret = 256\n"
              "ERROR on Gsensor_get_eeprom; write cmd fail; ret:-2\n");
    // After a failed request there is nothing to free. The pointer is not written at all, so a
    // caller needs to set it to null beforehand to tell this case from the -1 case.
    EXPECT_EQ(record, nullptr);
    expectValue(mg, {1, 2, 3});
}

TEST(GsensorCal, StoringCountsKeepsTheOtherBits)
{
    // Byte 0 and the two top bits of byte 1 are not part of the counts. They are set here so that
    // a store which rebuilt the record from nothing would lose them.
    ASSERT_TRUE(simSet("accel.eeprom", "77c0000000"));
    enableGsLog();
    EXPECT_EQ(gsensor_set_eeprom_with_cal_data(gsensor_offset_t{-246, -5, 256}), 0);
    // Byte 1 grows from 0xC0 in steps: x adds 0x03 for 0xC3, y adds 0x0C for 0xCF, z adds 0x10 for
    // 0xDF. The command traced below carries the same bytes in decimal, 223 being 0xDF.
    EXPECT_EQ(simGet("accel.eeprom"), "77df0afb00");
    std::vector<std::string> lines = gsLines();
    EXPECT_TRUE(hasLine(lines, "/usr/sbin/i2ctransfer -y 3 w9@0x10 0x02 0x07 0x30 0xEE 119 223 10 251 0"));
    EXPECT_TRUE(hasLine(lines, "Gsensor_set_eeprom_with_cal_data; lsb_offset.x_offset:0xFFFFFF0A, "
                               "lsb_offset.y_offset:0xFFFFFFFB, lsb_offset.z_offset:0x100"));
    EXPECT_TRUE(hasLine(lines, "Gsensor_set_eeprom_with_cal_data; x_sign_bits:0x03; dataEeprom[1]:0xC3"));
    EXPECT_TRUE(hasLine(lines, "Gsensor_set_eeprom_with_cal_data; y_sign_bits:0x0C; dataEeprom[1]:0xCF"));
    EXPECT_TRUE(hasLine(lines, "Gsensor_set_eeprom_with_cal_data; z_sign_bits:0x10; dataEeprom[1]:0xDF"));
    EXPECT_TRUE(hasLine(lines, "Gsensor_set_eeprom_with_cal_data; dataEeprom[1]:0xDF"));

    // The write path of file creation: the file gets the stored values.
    EXPECT_EQ(readFile(kCalFile), "");
    mcui_gsensor_value_t cal, offset;
    // With 1 as the second argument the counts are stored in the EEPROM first and the file is then
    // written from them. 511 is the largest positive 10-bit count and gives 499 mg.
    EXPECT_EQ(gsensor_create_calibration_file(gsensor_offset_t{5, -5, 511}, 1, &cal, &offset), 0);
    expectValue(cal, {4, -4, 499});
    expectValue(offset, {0, 0, 0});
    EXPECT_EQ(readFile(kCalFile), "4;-4;499\n0;0;0");
    // Byte 1 goes from 0xDF to 0xDC: the x bits left by the earlier store must be cleared before
    // the new ones are put in, or 5 would read back as a negative count.
    EXPECT_EQ(simGet("accel.eeprom"), "77dc05fbff");

    // A count beyond 10 bits reads back otherwise: six lines and -1, the
    // file stays as it was.
    testing::internal::CaptureStdout();
    // 600 is 0x258; in 10 bits it reads back as 600 - 1024 = -424, or -414 mg, where 585 mg was
    // wanted. Comparing the two is what catches the overflow.
    EXPECT_EQ(gsensor_create_calibration_file(gsensor_offset_t{600, 0, 0}, 1, &cal, &offset), -1);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "ERROR on Gsensor_create_calibration_file; eeprom read; mgFvalueFromEeprom.x_mg:-414\n"
              "ERROR on Gsensor_create_calibration_file; eeprom read; mgFvalueFromEeprom.y_mg:0\n"
              "ERROR on Gsensor_create_calibration_file; eeprom read; mgFvalueFromEeprom.z_mg:0\n"
              "ERROR on Gsensor_create_calibration_file; eeprom read; mgFvalue.x_mg:585\n"
              "ERROR on Gsensor_create_calibration_file; eeprom read; mgFvalue.y_mg:0\n"
              "ERROR on Gsensor_create_calibration_file; eeprom read; mgFvalue.z_mg:0\n");
    EXPECT_EQ(readFile(kCalFile), "4;-4;499\n0;0;0");
}

TEST(GsensorCal, MissingFileIsCreatedFromTheEeprom)
{
    // The 7s are markers: no expected result contains them, so both structures must have been
    // written.
    mcui_gsensor_value_t cal = {7, 7, 7}, offset = {7, 7, 7};
    testing::internal::CaptureStdout();
    // The failed open is reported on stdout, yet the result is success, because the values could
    // be taken from the EEPROM instead.
    EXPECT_EQ(gsensor_get_calibration_data_from_file(&cal, &offset), ERR_MCUI_NO_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR on Gsensor_get_calibration_data_from_file; fOpen fail\n");
    expectValue(cal, kEepromMg);
    expectValue(offset, {0, 0, 0});
    EXPECT_EQ(readFile(kCalFile), kEepromFile);
    struct stat st;
    ASSERT_EQ(stat(kCalFile, &st), 0);
    // Creating a file normally takes the umask off these bits, 022 leaving 0644. The full 0666 is
    // expected, so that any user can rewrite the calibration.
    EXPECT_EQ(st.st_mode & 0777, 0666u);
}

TEST(GsensorCal, FileCasesAndRepairs)
{
    struct Case {
        const char *text;
        mcui_gsensor_value_t cal, offset;
        bool recreated;
    };
    // The rows are judged differently. A first row with too few or too many numbers just gives a
    // zero calibration, and the file is kept with its offsets. A short second row, a missing one
    // or a third one makes the whole file invalid, and it is rebuilt from the EEPROM with zero
    // offsets.
    const Case cases[] = {
        {"10;-5;3\n0;0;0", {10, -5, 3}, {0, 0, 0}, false},
        {"1;2\n3;4;5", {0, 0, 0}, {3, 4, 5}, false},
        {"1;2;3;4;5;6\n7;8;9", {0, 0, 0}, {7, 8, 9}, false},
        {"1;2;3\n4;5", kEepromMg, {0, 0, 0}, true},
        {"1;2;3\n4;5;6\n7;8;9", kEepromMg, {0, 0, 0}, true},
        {"1;2;3", kEepromMg, {0, 0, 0}, true},
        {"", kEepromMg, {0, 0, 0}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        writeFile(kCalFile, c.text);
        mcui_gsensor_value_t cal = {7, 7, 7}, offset = {7, 7, 7};
        testing::internal::CaptureStdout();
        EXPECT_EQ(gsensor_get_calibration_data_from_file(&cal, &offset), ERR_MCUI_NO_ERROR);
        std::string out = testing::internal::GetCapturedStdout();
        // Only the empty file fails at reading and prints a line; a file of the wrong form is
        // replaced silently.
        EXPECT_EQ(out, std::string(c.text).empty()
                           ? "ERROR on Gsensor_get_calibration_data_from_file; Fread fail; iRet:0\n"
                           : "");
        expectValue(cal, c.cal);
        expectValue(offset, c.offset);
        EXPECT_EQ(readFile(kCalFile), c.recreated ? std::string(kEepromFile) : std::string(c.text));
    }
}

TEST(GsensorCal, NeitherReadableNorCreatable)
{
    // One row alone is invalid and forces a rebuild, which the refusing MCU then makes impossible.
    writeFile(kCalFile, "1;2;3");
    ASSERT_TRUE(simSet("mcu.fault.nak", "-1"));
    mcui_gsensor_value_t cal = {7, 7, 7}, offset = {7, 7, 7};
    testing::internal::CaptureStdout();
    EXPECT_EQ(gsensor_get_calibration_data_from_file(&cal, &offset), ERR_MCUI_UNKNOWN_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "read_cmd: get buf from fp error\n"
              "read_cmd: Command not found or exited with error status, ret = 256\n"
              "ERROR on Gsensor_get_eeprom; read cmd fail; ret:-2\n"
              "ERROR on Gsensor_create_calibration_file; get eeprom fail; ret:-2\n"
              "ERROR on Gsensor_get_calibration_data_from_file; creat cal file fail; iRet:-2\n");
    // On failure both results are zeroed rather than left at the markers or filled with the 1;2;3
    // that was in the file.
    expectValue(cal, {0, 0, 0});
    expectValue(offset, {0, 0, 0});
    // The EEPROM has to be read before the file is opened for writing; in the other order a failed
    // read would leave the old contents truncated.
    EXPECT_EQ(readFile(kCalFile), "1;2;3");
}
