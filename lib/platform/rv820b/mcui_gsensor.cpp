// Accelerometer operations: short sequences of register reads and writes
// with the conversions between register codes and physical units.
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include "AtomicFile.h"
#include "mcui_gsensor.h"
#include "mcui_gsensor_conv.h"

namespace {

using namespace vorn::gsensor;

// Reads and writes accelerometer registers through the MCU and turns their codes into milli-g,
// ranges and alarm settings. Register setters build a "0xNN" text, or take one from the caller,
// and pass it to writeRegister; getters take a block starting at a chosen address, so that a
// register's byte sits at its address minus that start. Samples also need the calibration and
// offset from the calibration file, read before the sensor is touched. Many operations end with a
// full register dump to the log, which costs another transfer but does not change the result.
constexpr int kWaitMs = 50;        // wait of every block read
constexpr int kSampleAttempts = 40;
constexpr size_t kCalFileRead = 128;

// A block read whose buffer is released at the end of the scope.
struct Block {
    // Must stay declared before ret: members are initialised in this order, and the read in ret's
    // initialiser fills data. The other way round, the nullptr would overwrite the received
    // pointer and leak the buffer.
    unsigned char *data = nullptr;
    int ret;
    Block(int length, const char *startAddress)
        : ret(mcui_gsensor_read_registers(&data, length, startAddress, kWaitMs))
    {
    }
    ~Block() { free(data); }
    // A copy would free the same buffer twice.
    Block(const Block &) = delete;
    Block &operator=(const Block &) = delete;
    // Both conditions count: a zero code without a buffer is still a failure, so check this before
    // indexing data.
    bool ok() const { return ret == 0 && data != nullptr; }
};

// The register dump after an operation; its result does not count.
void dumpRegisters()
{
    unsigned char *image = nullptr;
    int length = 0;
    (void)mcui_gsensor_read_all_registers(&image, &length);
    // A failed read may leave no image, and then the length is forced to 0 so that no byte is read
    // through the null pointer.
    printCharPointer(image, image ? length : 0);
    free(image);
}

// Folds each nonzero link or MCU code into one mcui_err; the original number survives only in the
// log. The failure text is used as the format itself, so it must hold exactly one %d.
mcui_err writeRegister(const char *reg, const char *value, const char *failure)
{
    int ret = mcui_gsensor_write_register(7, reg, value);
    if (ret != 0) {
        LOG_ERR_GSENSOR(failure, ret);
        return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
    }
    return ERR_MCUI_NO_ERROR;
}

// Up to 40 block reads in a row; the messages name the operation.
// Returns the buffer of the first read that succeeds, NULL after 40 failures.
unsigned char *readWithRetries(int length, const char *opName)
{
    // Kept outside the loop so that the closing message can report the code of the last attempt.
    int ret = 0;
    for (int attempt = 1; attempt <= kSampleAttempts; ++attempt) {
        unsigned char *data = nullptr;
        // The start is fixed at 0x02, so byte i of the result is register 0x02 + i; callers choose
        // only how far the block reaches.
        ret = mcui_gsensor_read_registers(&data, length, "0x02", kWaitMs);
        if (ret == 0 && data != nullptr)
            return data;
        // A failed attempt may still have left a buffer; the next one starts from a fresh null
        // pointer, so it has to be released here.
        free(data);
        LOG_ERR_GSENSOR("ERROR on %s; gsensor read registers fail; retry:%d, ret:%d\n", opName, attempt,
                        ret);
    }
    LOG_ERR_GSENSOR("ERROR on %s; gsensor read registers fail; ret:%d\n", opName, ret);
    return nullptr;
}

}  // namespace

extern "C" {

// Clears the whole of register 0x11, which mcui_gsensor_get_status then reports as status 1.
mcui_err mcui_gsensor_enable(void)
{
    mcui_err err = writeRegister("0x11", "0x00", "ERROR on gsensor enable; ret:%d\n");
    if (err == ERR_MCUI_NO_ERROR)
        dumpRegisters();
    return err;
}

// The 0x80 written here falls under the 0xE0 mask, so status becomes 0 and mcui_gsensor_read
// answers ERR_MCUI_GSENSOR_DATA_INVALID until the sensor is enabled again.
mcui_err mcui_gsensor_disable(void)
{
    mcui_err err = writeRegister("0x11", "0x80", "ERROR on gsensor disable; ret:%d\n");
    if (err == ERR_MCUI_NO_ERROR)
        dumpRegisters();
    return err;
}

// Compares the first byte of the full register image with 0xFA. A different chip is not an error:
// the call succeeds with *supported 0, and only a failed read returns an error code.
mcui_err mcui_gsensor_available(char *supported)
{
    unsigned char *image = nullptr;
    int length = 0;
    int ret = mcui_gsensor_read_all_registers(&image, &length);
    if (ret != 0 || image == nullptr) {
        LOG_ERR_GSENSOR("ERROR on Mcui_gsensor_available; gsensor get registers fail; ret:%d\n", ret);
        *supported = 0;
        free(image);
        return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
    }
    printCharPointer(image, length);
    LOG_DBG_GSENSOR("short_bgw_chipid:0x%04X\n", image[0]);
    *supported = image[0] == 0xFA ? 1 : 0;
    LOG_DBG_GSENSOR("supported[0]:%d\n", *supported);
    free(image);
    return ERR_MCUI_NO_ERROR;
}

// Reports 1 only when the top three bits of register 0x11 are clear. 0x20, 0x40 and 0x80 are
// accepted as not running; a combination such as 0x60 also gives status 0, but with
// ERR_MCUI_UNKNOWN_ERROR.
mcui_err mcui_gsensor_get_status(char *status)
{
    Block b(2, "0x11");
    if (!b.ok()) {
        LOG_ERR_GSENSOR("ERROR on Mcui_gsensor_get_status; gsensor read registers fail; ret:%d\n", b.ret);
        *status = 0;
        return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
    }
    // Two bytes were requested, but only the first, register 0x11, is used.
    int p = b.data[0] & 0xE0;
    LOG_DBG_GSENSOR("short_pmu_lpw:%d\n", p);
    mcui_err err = ERR_MCUI_NO_ERROR;
    if (p == 0) {
        *status = 1;
    } else {
        *status = 0;
        if (p != 0x20 && p != 0x40 && p != 0x80)
            err = ERR_MCUI_UNKNOWN_ERROR;
    }
    LOG_DBG_GSENSOR("status[0]:%d\n", *status);
    dumpRegisters();
    return err;
}

// Leaves *res unwritten on both failures, the failed read and the unknown range code, so the
// caller must check the result before using it.
mcui_err mcui_gsensor_get_resolution(mcui_gsensor_res *res)
{
    Block b(1, "0x0F");
    if (!b.ok()) {
        LOG_ERR_GSENSOR("ERROR on Mcui_gsensor_get_resolution; gsensor read registers fail; ret:%d\n",
                        b.ret);
        return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
    }
    int r = rangeOfCode(b.data[0]);
    if (r < 0)
        return ERR_MCUI_UNKNOWN_ERROR;
    *res = static_cast<mcui_gsensor_res>(r);
    return ERR_MCUI_NO_ERROR;
}

mcui_err mcui_gsensor_set_resolution(mcui_gsensor_res res)
{
    // A range without a code is refused before the bus is touched.
    const char *code = rangeCodeText(res);
    if (code == nullptr) {
        LOG_ERR_GSENSOR("ERROR on gsensor set resolution; res:%d\n", static_cast<int>(res));
        return ERR_MCUI_UNKNOWN_ERROR;
    }
    return writeRegister("0x0F", code, "ERROR on gsensor set resolution; ret:%d\n");
}

// Gives one sample in milli-g, corrected by calibration and offset. Early failures leave *value at
// zero, but ERR_MCUI_GSENSOR_DATA_INVALID comes with the computed axes still in *value, so the
// return code alone tells whether they count.
mcui_err mcui_gsensor_read(mcui_gsensor_value_t *value)
{
    *value = {0, 0, 0};
    mcui_gsensor_value_t cal, offset;
    // This can do more than read a file: if the file is missing or unusable, it is rebuilt from
    // the EEPROM first.
    mcui_err err = gsensor_get_calibration_data_from_file(&cal, &offset);
    if (err != ERR_MCUI_NO_ERROR) {
        LOG_ERR_GSENSOR("ERROR on Mcui_gsensor_read; get cal data from file fail\n");
        return err;
    }
    // Sixteen bytes from 0x02 reach exactly to 0x11, so axes, range and power mode come from the
    // same block and the scale belongs to the sample.
    unsigned char *regs = readWithRetries(16, "Mcui_gsensor_read");
    if (regs == nullptr)
        return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
    int p = regs[15] & 0xE0;  // register 0x11
    LOG_DBG_GSENSOR("Mcui_gsensor_read; short_pmu_lpw:%d\n", p);
    int cpg = countsPerG(regs[13]);  // register 0x0F
    mcui_gsensor_value_t raw;
    *value = axesMg(regs, cpg, cal, offset, &raw);
    free(regs);
    LOG_DBG_GSENSOR("Mcui_gsensor_read; regist:(%d, %d, %d)\n", raw.x_mg, raw.y_mg, raw.z_mg);
    LOG_DBG_GSENSOR("Mcui_gsensor_read; calibr:(%d, %d, %d)\n", cal.x_mg, cal.y_mg, cal.z_mg);
    LOG_DBG_GSENSOR("Mcui_gsensor_read; offset:(%d, %d, %d)\n", offset.x_mg, offset.y_mg, offset.z_mg);
    LOG_DBG_GSENSOR("Mcui_gsensor_read; (%d, %d, %d)\n", value->x_mg, value->y_mg, value->z_mg);
    return p == 0 ? ERR_MCUI_NO_ERROR : ERR_MCUI_GSENSOR_DATA_INVALID;
}

// Parses the file directly instead of going through gsensor_get_calibration_data_from_file, so a
// missing or malformed file gives zeros and an error and is not rebuilt.
mcui_err mcui_gsensor_get_offset(mcui_gsensor_value_t *value)
{
    FILE *fp = fopen(PATH_GSENSOR_CAL, "r");
    if (fp == nullptr) {
        LOG_ERR_GSENSOR("ERROR on fOpen gSENCAL\n");
        *value = {0, 0, 0};
        return ERR_MCUI_UNKNOWN_ERROR;
    }
    // One byte more than fread can fill, all zero, so the text is terminated however much was
    // read. Six numbers of at most 11 characters with 5 separators take 71 bytes, well within 128.
    char text[kCalFileRead + 1] = {};
    size_t n = fread(text, 1, kCalFileRead, fp);
    fclose(fp);
    if (n == 0) {
        LOG_ERR_GSENSOR("ERROR on fread gSENCAL;iRet:%d\n", static_cast<int>(n));
        *value = {0, 0, 0};
        return ERR_MCUI_UNKNOWN_ERROR;
    }
    LOG_DBG_GSENSOR("%s\n", text);
    CalFileText parsed = parseCalFile(text);
    if (parsed.lines == 2 && parsed.offsetOk) {
        *value = parsed.offset;
        return ERR_MCUI_NO_ERROR;
    }
    *value = {0, 0, 0};
    return ERR_MCUI_UNKNOWN_ERROR;
}

// Rewrites both lines of the file, the calibration as it was read and the offset replaced:
// calibration 10, -20, 5 with offset 1, 2, 3 becomes "10;-20;5", then "1;2;3". The EEPROM is not
// written.
mcui_err mcui_gsensor_set_offset(mcui_gsensor_value_t mg_offset)
{
    mcui_gsensor_value_t cal, oldOffset;
    mcui_err err = gsensor_get_calibration_data_from_file(&cal, &oldOffset);
    if (err != ERR_MCUI_NO_ERROR) {
        LOG_ERR_GSENSOR("ERROR on get calibration data from file\n");
        return err;
    }
    // A new file, renamed over the old one (permissions 0666): a reader
    // never finds it emptied for the rewrite.
    vorn::AtomicFile file(PATH_GSENSOR_CAL, 0666, true);
    if (!file) {
        LOG_ERR_GSENSOR("ERROR on fOpen gSENCAL\n");
        return ERR_MCUI_UNKNOWN_ERROR;
    }
    int n = fprintf(file.get(), "%d;%d;%d\n%d;%d;%d", cal.x_mg, cal.y_mg, cal.z_mg, mg_offset.x_mg,
                    mg_offset.y_mg, mg_offset.z_mg);
    // The order matters: commit runs only after a successful print, so a failed one does not
    // replace the old file.
    if (n <= 0 || !file.commit()) {
        LOG_ERR_GSENSOR("ERROR on fwrite calibration data on gSENCAL;iRet:%d\n", n);
        return ERR_MCUI_UNKNOWN_ERROR;
    }
    return ERR_MCUI_NO_ERROR;
}

// Range and threshold come from one block because the same threshold code means different milli-g
// in different ranges. After a failed read *mg is 0 and *res is left as it was.
mcui_err mcui_gsensor_get_alarm_threshold(mcui_gsensor_res *res, int *mg)
{
    Block b(24, "0x0F");
    if (!b.ok()) {
        LOG_ERR_GSENSOR("ERROR on Mcui_gsensor_get_alarm_threshold; gsensor read registers fail; ret:%d\n",
                        b.ret);
        *mg = 0;
        return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
    }
    uint8_t t = b.data[23];  // register 0x26
    // Unlike mcui_gsensor_get_resolution, an unknown range code is no error here; the conversion
    // goes on as for 2 g.
    int r = rangeOfCode(b.data[0]);
    if (r < 0)
        r = MCUI_GSENSOR_RES_2G;
    *res = static_cast<mcui_gsensor_res>(r);
    *mg = thresholdMg(r, t);
    LOG_DBG_GSENSOR("get alarm threshold; mg[0]:%d, short_int_4:%d\n", *mg, t);
    dumpRegisters();
    return ERR_MCUI_NO_ERROR;
}

// Writes only register 0x26. The range is used for the conversion and is not set in the sensor, so
// it has to match the one in force for mg to hold.
mcui_err mcui_gsensor_set_alarm_threshold(mcui_gsensor_res res, int mg)
{
    int iValue = thresholdValue(res, mg);
    char cData[8];
    snprintf(cData, sizeof cData, "0x%02hhX", static_cast<unsigned char>(iValue));
    LOG_DBG_GSENSOR("set alarm threshold; mg:%d; iValue:%d; cData:%s\n", mg, iValue, cData);
    mcui_err err = writeRegister("0x26", cData, "ERROR on gsensor set_alarm threshold; ret:%d\n");
    if (err == ERR_MCUI_NO_ERROR)
        dumpRegisters();
    return err;
}

mcui_err mcui_gsensor_get_alarm(mcui_gsensor_alarm_enable *enable)
{
    Block b(1, "0x17");
    if (!b.ok()) {
        LOG_ERR_GSENSOR("ERROR on Mcui_gsensor_get_alarm; gsensor read registers fail; ret:%d\n", b.ret);
        *enable = MCUI_GSENSOR_ALARM_DISABLE;
        return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
    }
    // The low three bits are the enumeration itself, X = 1, Y = 2, Z = 4: a register value of 0x0D
    // gives 5, X and Z.
    int v = b.data[0] & 7;
    *enable = static_cast<mcui_gsensor_alarm_enable>(v);
    LOG_DBG_GSENSOR("short_int_en_0:%d, enable[0]:%d\n", v, v);
    dumpRegisters();
    return ERR_MCUI_NO_ERROR;
}

mcui_err mcui_gsensor_set_alarm(mcui_gsensor_alarm_enable enable)
{
    // As unsigned, a negative number becomes very large, so one range test covers both ends. A
    // value outside 1 to 7 is not refused but written as 0x00, which disables the alarm.
    unsigned e = static_cast<unsigned>(enable);
    char cData[8];
    snprintf(cData, sizeof cData, "0x%02X", e >= 1 && e <= 7 ? e : 0u);
    mcui_err err = writeRegister("0x17", cData, "ERROR on gsensor set alarm; ret:%d\n");
    if (err == ERR_MCUI_NO_ERROR)
        dumpRegisters();
    return err;
}

// Changes only the top two bits of register 0x24 by reading it first and writing the rest back.
// With 0x81 in the register and hysteresis 3, v goes from 0x01 to 0xC1.
mcui_err mcui_gsensor_set_alarm_hysteresis(mcui_gsensor_alarm_hysteresis hyster)
{
    unsigned v;
    {
        Block b(2, "0x24");
        if (!b.ok()) {
            LOG_ERR_GSENSOR(
                "ERROR on Mcui_gsensor_set_alarm_hysteresis; gsensor read registers fail; ret:%d\n",
                b.ret);
            return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
        }
        v = b.data[0] & 0x3Fu;
    }
    LOG_DBG_GSENSOR("short_int_2:%d\n", v);
    unsigned h = static_cast<unsigned>(hyster);
    // Other values leave the two bits clear, the same as hysteresis 0.
    if (h >= 1 && h <= 3)
        v |= h << 6;
    char cData[8];
    snprintf(cData, sizeof cData, "0x%02hhX", static_cast<unsigned char>(v));
    LOG_DBG_GSENSOR("set alarm hysteresis; short_int_2:%d; cData:%s\n", v, cData);
    mcui_err err = writeRegister("0x24", cData, "ERROR on gsensor set_alarm hysteresis; ret:%d\n");
    if (err == ERR_MCUI_NO_ERROR)
        dumpRegisters();
    return err;
}

// Needs the range as well, since the milli-g of a hysteresis step depend on it. With an unknown
// range *hyster is already set, *mg stays 0 and *res is not written.
mcui_err mcui_gsensor_get_alarm_hysteresis(mcui_gsensor_alarm_hysteresis *hyster,
                                           mcui_gsensor_res *res, int *mg)
{
    *mg = 0;
    int h, code;
    {
        // From 0x0F, 22 bytes end at 0x24, so index 0 is the range and index 21 the hysteresis.
        Block b(22, "0x0F");
        if (!b.ok()) {
            LOG_ERR_GSENSOR(
                "ERROR on Mcui_gsensor_get_alarm_hysteresis; gsensor read registers fail; ret:%d\n",
                b.ret);
            return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
        }
        h = b.data[21] >> 6;  // register 0x24
        code = b.data[0] & 0x0F;
    }
    *hyster = static_cast<mcui_gsensor_alarm_hysteresis>(h);
    int r = rangeOfCode(static_cast<uint8_t>(code));
    if (r < 0) {
        LOG_ERR_GSENSOR("ERROR on Mcui_gsensor_get_alarm_hysteresis; short_pmu_range:%d\n", code);
        return ERR_MCUI_GSENSOR_DATA_INVALID;
    }
    *res = static_cast<mcui_gsensor_res>(r);
    *mg = hysteresisMg(r, h);
    LOG_DBG_GSENSOR("get alarm hysteresis; mg[0]:%d, short_int_2:%d\n", *mg, h);
    dumpRegisters();
    return ERR_MCUI_NO_ERROR;
}

mcui_err mcui_gsensor_set_alarm_trigger_delay(uint16_t ms)
{
    int clamped = 0;
    // The conversion also hands back the delay it used after limiting; the log shows that number,
    // not the caller's.
    int value = triggerDelayValue(ms, &clamped);
    char cData[8];
    snprintf(cData, sizeof cData, "0x%02hhX", static_cast<unsigned char>(value));
    LOG_DBG_GSENSOR("set alarm trigger delay; ms:%d; value:%d; cData:%s\n", clamped, value, cData);
    mcui_err err = writeRegister("0x25", cData, "ERROR on gsensor set alarm trigger delay; ret:%d\n");
    if (err != ERR_MCUI_NO_ERROR)
        return err;
    LOG_DBG_GSENSOR("gsensor set alarm trigger delay successfully\n");
    dumpRegisters();
    return ERR_MCUI_NO_ERROR;
}

// On a failed read *ms is not written.
mcui_err mcui_gsensor_get_alarm_trigger_delay(uint16_t *ms)
{
    int value;
    {
        Block b(2, "0x25");
        if (!b.ok()) {
            LOG_ERR_GSENSOR(
                "ERROR on Mcui_gsensor_get_alarm_trigger_delay; gsensor read registers fail; ret:%d\n",
                b.ret);
            return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
        }
        value = b.data[0];
    }
    *ms = static_cast<uint16_t>(triggerDelayMs(static_cast<uint8_t>(value)));
    LOG_DBG_GSENSOR("ushort_int_3:%d; *ms:%d\n", value, *ms);
    dumpRegisters();
    return ERR_MCUI_NO_ERROR;
}

mcui_err mcui_gsensor_get_alarm_triggered_axes(mcui_gsensor_alarm_triggered_axes *axes)
{
    int v;
    {
        Block b(1, "0x0C");
        if (!b.ok()) {
            LOG_ERR_GSENSOR(
                "ERROR on Mcui_gsensor_get_alarm_triggered_axes; gsensor read registers fail; ret:%d\n",
                b.ret);
            *axes = MCUI_GSENSOR_ALARM_UNTRIGGERED;
            return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
        }
        // Several axes can be set at once, such as 5 for X and Z, while the enumeration names
        // single axes; triggeredAxis makes the choice, and the log keeps the mask beside it.
        v = b.data[0] & 7;
    }
    *axes = triggeredAxis(static_cast<uint8_t>(v));
    LOG_DBG_GSENSOR("short_int_status_3:%d, axes[0]:%d\n", v, *axes);
    dumpRegisters();
    return ERR_MCUI_NO_ERROR;
}

// Address and value go through as given. Text that is not "0x" with one or two hexadecimal digits
// fails with -22 in the log and ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL to the caller.
mcui_err mcui_gsensor_set_register(const char *startAddress, const char *value)
{
    mcui_err err = writeRegister(startAddress, value, "ERROR on gsensor set register; ret:%d\n");
    if (err != ERR_MCUI_NO_ERROR)
        return err;
    LOG_DBG_GSENSOR("gsensor set register successfully\n");
    dumpRegisters();
    return ERR_MCUI_NO_ERROR;
}

// A failed read also stores 0, so only the return code separates it from a register that holds 0.
// Where char is signed, bytes from 0x80 up arrive negative.
mcui_err mcui_gsensor_get_register(const char *startAddress, char *value)
{
    unsigned char v;
    {
        Block b(2, startAddress);
        if (!b.ok()) {
            LOG_ERR_GSENSOR("ERROR on Mcui_gsensor_get_register; gsensor read registers fail; ret:%d\n",
                            b.ret);
            *value = 0;
            return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
        }
        v = b.data[0];
    }
    *value = static_cast<char>(v);
    LOG_DBG_GSENSOR("value[0]:%d\n", v);
    dumpRegisters();
    return ERR_MCUI_NO_ERROR;
}

// Logs corrected samples until 40 reads in a row fail, so it returns only with an error. *value is
// zeroed at the start and not updated; the samples go to the log alone.
mcui_err mcui_gsensor_get_alarm_data(mcui_gsensor_value_t *value)
{
    LOG_DBG_GSENSOR("bInterrupt:%d\n", 0);
    *value = {0, 0, 0};
    mcui_gsensor_value_t cal = {0, 0, 0}, offset = {0, 0, 0};
    // Missing calibration does not stop the loop as it stops mcui_gsensor_read; the samples are
    // then logged with zero corrections. The values are fetched once, so later changes to the file
    // are not seen.
    if (gsensor_get_calibration_data_from_file(&cal, &offset) != ERR_MCUI_NO_ERROR) {
        cal = {0, 0, 0};
        offset = {0, 0, 0};
    }
    for (;;) {
        unsigned char *regs = readWithRetries(11, "Mcui_gsensor_get_alarm_data");
        if (regs == nullptr)
            return ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL;
        mcui_gsensor_value_t raw;
        // The 11 bytes end at register 0x0C, before the range in 0x0F, so the scale is fixed at
        // 1024 counts per g.
        mcui_gsensor_value_t mg = axesMg(regs, 1024, cal, offset, &raw);
        LOG_DBG_GSENSOR("(%d, %d, %d)\n", mg.x_mg, mg.y_mg, mg.z_mg);
        if (regs[7] & 0x02)  // register 0x09
            LOG_DBG_GSENSOR("short_int_status_0:%d\n", 2);
        free(regs);
    }
}

}  // extern "C"
