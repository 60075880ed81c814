// The calibration store: the sensor module's EEPROM calibration record
// (read and written through the MCU's OEM command 0x30 0xEE) and its text
// copy with the offset in the calibration file.
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AtomicFile.h"
#include "mcui_gsensor.h"
#include "mcui_gsensor_conv.h"
#include "mcui_gsensor_reply.h"
#include "protocol.h"

namespace {

using namespace vorn::gsensor;

// Keeps the accelerometer calibration in two places, a five-byte EEPROM record and a text file in
// milli-g, and rebuilds the file from the record when it cannot be used. Each EEPROM exchange
// holds the MCU link lock while it writes a command, waits 50 ms and reads the reply. Storing new
// counts reads the old record first, merges the counts into it, writes it and compares what comes
// back. Only then is the file replaced, with its offset line reset to zero.
constexpr char kResponseRead[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x03 r33";
// The reply carries the request's 0x30 plus one.
constexpr long kRespNetfn = 0x31;
constexpr long kCalCommand = 0xEE;
// Byte 0 is carried along unchanged, byte 1 holds the upper two bits of each axis count, and bytes
// 2 to 4 hold the low eight bits of x, y and z.
constexpr int kRecordSize = 5;
constexpr size_t kCalFileRead = 128;

const char kAxisName[3] = {'x', 'y', 'z'};

// Returns a reference so that loops over the axes can assign through it; an index other than 0 or
// 1 selects z.
int32_t &axisOf(mcui_gsensor_value_t &v, int axis)
{
    return axis == 0 ? v.x_mg : axis == 1 ? v.y_mg : v.z_mg;
}


}  // namespace

extern "C" {

// Returns the completion code, -1 for a malformed reply or the link's negative result. *retData is
// untouched if the command could not be sent, so callers set it to null beforehand and free it
// whatever the result. Link failures leave *mg_calibration unwritten; a malformed reply decodes a
// zero record into it.
int gsensor_get_eeprom(unsigned char **retData, mcui_gsensor_value_t *mg_calibration)
{
    char line[96];
    snprintf(line, sizeof line, "/usr/sbin/i2ctransfer -y 3 w%d@0x10 0x02 0x02 0x30 0xEE", 4);
    LOG_DBG_GSENSOR("%s\n", line);

    unsigned char record[kRecordSize] = {};
    int result;
    {
        // Held from the command to the reply, so that another user of this lock cannot send in
        // between and have its answer taken for this one. The scope ends before decoding, which
        // needs no link.
        vorn::McuLinkLock lock;
        int ret = lock.timedOut() ? MCU_LINK_CMD_FAILED : write_cmd(line);
        if (ret < 0) {
            LOG_ERR_GSENSOR("ERROR on Gsensor_get_eeprom; write cmd fail; ret:%d\n", ret);
            return ret;
        }
        *retData = static_cast<unsigned char *>(calloc(kRecordSize, 1));
        usleep(50000);
        Reply reply;
        ret = reply.read(kResponseRead);
        if (ret < 0) {
            LOG_ERR_GSENSOR("ERROR on Gsensor_get_eeprom; read cmd fail; ret:%d\n", ret);
            return ret;
        }
        LOG_DBG_GSENSOR("%s\n", reply.text);
        // The leading length of 8 covers the response code, the command, the completion code and
        // five record bytes; with the length byte itself that makes the 9 values required.
        if (reply.is(0, 8) && reply.is(1, kRespNetfn) && reply.is(2, kCalCommand) && reply.count >= 9) {
            result = static_cast<int>(reply.value(3));
            for (int i = 0; i < kRecordSize; ++i)
                record[i] = static_cast<unsigned char>(reply.value(4 + i) & 0xFF);
        } else {
            result = -1;
        }
    }

    for (int i = 0; i < kRecordSize; ++i) {
        // If the allocation failed, the record is still decoded from the local copy and the caller
        // gets a null buffer.
        if (*retData != nullptr)
            (*retData)[i] = record[i];
        LOG_DBG_GSENSOR("Gsensor_get_eeprom; tmpArray[%d]:0x%02X\n", i, record[i]);
    }
    for (int axis = 0; axis < 3; ++axis) {
        unsigned s = recordSignBits(record[1], axis);
        uint8_t low = record[2 + axis];
        char a = kAxisName[axis];
        LOG_DBG_GSENSOR("Gsensor_get_eeprom() %c_sign_bits:0x%02X; %c_signed_short:0x%02X\n", a, s, a,
                        low);
        int count = recordCount(s, low);
        int mg = countToMg(count);
        axisOf(*mg_calibration, axis) = mg;
        LOG_DBG_GSENSOR("Gsensor_get_eeprom() %c_sign_bits:0x%02X; %c_signed_short:0x%02X; "
                        "mg_calibration->%c_mg:%d\n",
                        a, s, a, static_cast<unsigned>(count), a, mg);
    }
    return result;
}

// cmd must hold exactly length byte values as text, because the transfer size is computed from
// length: for 5 bytes it is w9, and the length byte is 7, for 0x30, 0xEE and the data.
int gsensor_set_eeprom(int length, const char *cmd)
{
    char line[160];
    snprintf(line, sizeof line, "/usr/sbin/i2ctransfer -y 3 w%d@0x10 0x02 0x%02x 0x30 0xEE %s",
             length + 4, length + 2, cmd);
    LOG_DBG_GSENSOR("%s\n", line);

    vorn::McuLinkLock lock;
    int ret = lock.timedOut() ? MCU_LINK_CMD_FAILED : write_cmd(line);
    if (ret < 0) {
        LOG_ERR_GSENSOR("ERROR on Gsensor_set_eeprom; write cmd fail; ret:%d\n", ret);
        return ret;
    }
    usleep(50000);
    Reply reply;
    ret = reply.read(kResponseRead);
    if (ret < 0) {
        LOG_ERR_GSENSOR("ERROR on Gsensor_set_eeprom; read cmd fail; ret:%d\n", ret);
        return ret;
    }
    LOG_DBG_GSENSOR("%s\n", reply.text);
    // A write is answered without data, so the length is 3 and the completion code is the last
    // value needed.
    if (reply.is(0, 3) && reply.is(1, kRespNetfn) && reply.is(2, kCalCommand) && reply.count >= 4)
        return static_cast<int>(reply.value(3));
    return -1;
}

// Merges the counts into the record read from the EEPROM. With x = -5, y = 300, z = 0 and the top
// bits of byte 1 clear, byte 1 becomes 0x03 | 0x04 = 0x07 and the low bytes are 251, 44 and 0.
int gsensor_set_eeprom_with_cal_data(gsensor_offset_t lsb_offset)
{
    unsigned char *record = nullptr;
    mcui_gsensor_value_t unused;
    int ret = gsensor_get_eeprom(&record, &unused);
    if (ret != 0) {
        LOG_ERR_GSENSOR("ERROR on Gsensor_set_eeprom_with_cal_data; get eeprom fail; ret:%d\n", ret);
        free(record);
        return ret;
    }
    // Reached when the exchange succeeded but the buffer could not be allocated; without the old
    // record, byte 0 and the top bits of byte 1 would be lost.
    if (record == nullptr)
        return -1;
    LOG_DBG_GSENSOR("Gsensor_set_eeprom_with_cal_data; lsb_offset.x_offset:0x%02X, "
                    "lsb_offset.y_offset:0x%02X, lsb_offset.z_offset:0x%02X\n",
                    static_cast<unsigned>(lsb_offset.x_offset),
                    static_cast<unsigned>(lsb_offset.y_offset),
                    static_cast<unsigned>(lsb_offset.z_offset));

    const int16_t counts[3] = {lsb_offset.x_offset, lsb_offset.y_offset, lsb_offset.z_offset};
    // Keeps the two bits that belong to no axis and clears the six that are filled below.
    uint8_t byte1 = static_cast<uint8_t>(record[1] & 0xC0);
    for (int axis = 0; axis < 3; ++axis) {
        unsigned shifted = static_cast<unsigned>((counts[axis] >> 8) & 3) << (2 * axis);
        // Nothing to merge for this axis; its old bits are already cleared.
        if (shifted == 0)
            continue;
        byte1 = static_cast<uint8_t>(byte1 | shifted);
        LOG_DBG_GSENSOR("Gsensor_set_eeprom_with_cal_data; %c_sign_bits:0x%02X; dataEeprom[1]:0x%02X\n",
                        kAxisName[axis], shifted, byte1);
    }
    LOG_DBG_GSENSOR("Gsensor_set_eeprom_with_cal_data; dataEeprom[1]:0x%02X\n", byte1);

    char data[32];
    snprintf(data, sizeof data, "%hhu %hhu %hhu %hhu %hhu", record[0], byte1,
             static_cast<unsigned char>(lsb_offset.x_offset),
             static_cast<unsigned char>(lsb_offset.y_offset),
             static_cast<unsigned char>(lsb_offset.z_offset));
    ret = gsensor_set_eeprom(kRecordSize, data);
    if (ret != 0)
        LOG_ERR_GSENSOR("ERROR on Gsensor_set_eeprom_with_cal_data; set eeprom fail; ret:%d\n", ret);
    free(record);
    return ret;
}

// Only bSetEeprom equal to 1 stores lsb_offset; with other values the argument is ignored and the
// EEPROM supplies the calibration. The outputs stay zero unless the file was committed.
int gsensor_create_calibration_file(gsensor_offset_t lsb_offset, int bSetEeprom,
                                    mcui_gsensor_value_t *mg_calibration,
                                    mcui_gsensor_value_t *mg_offset)
{
    *mg_calibration = {0, 0, 0};
    *mg_offset = {0, 0, 0};
    mcui_gsensor_value_t values = {0, 0, 0};
    unsigned char *record = nullptr;

    if (bSetEeprom == 1) {
        int ret = gsensor_set_eeprom_with_cal_data(lsb_offset);
        if (ret != 0) {
            LOG_ERR_GSENSOR("ERROR on Gsensor_create_calibration_file; set eeprom fail; ret:%d\n", ret);
            return ret;
        }
        mcui_gsensor_value_t fromEeprom = {0, 0, 0};
        ret = gsensor_get_eeprom(&record, &fromEeprom);
        // Only the decoded milli-g are needed, and freeing before the check covers success and
        // failure alike.
        free(record);
        if (ret != 0) {
            LOG_ERR_GSENSOR("ERROR on Gsensor_create_calibration_file; get eeprom fail; ret:%d\n", ret);
            return ret;
        }
        values = {countToMg(lsb_offset.x_offset), countToMg(lsb_offset.y_offset),
                  countToMg(lsb_offset.z_offset)};
        // Compares in milli-g what was meant with what the EEPROM returned. On a difference the
        // file is left alone, although the EEPROM has already been written.
        if (values.x_mg != fromEeprom.x_mg || values.y_mg != fromEeprom.y_mg ||
            values.z_mg != fromEeprom.z_mg) {
            const char *head = "ERROR on Gsensor_create_calibration_file; eeprom read;";
            LOG_ERR_GSENSOR("%s mgFvalueFromEeprom.x_mg:%d\n", head, fromEeprom.x_mg);
            LOG_ERR_GSENSOR("%s mgFvalueFromEeprom.y_mg:%d\n", head, fromEeprom.y_mg);
            LOG_ERR_GSENSOR("%s mgFvalueFromEeprom.z_mg:%d\n", head, fromEeprom.z_mg);
            LOG_ERR_GSENSOR("%s mgFvalue.x_mg:%d\n", head, values.x_mg);
            LOG_ERR_GSENSOR("%s mgFvalue.y_mg:%d\n", head, values.y_mg);
            LOG_ERR_GSENSOR("%s mgFvalue.z_mg:%d\n", head, values.z_mg);
            return -1;
        }
    } else {
        int ret = gsensor_get_eeprom(&record, &values);
        free(record);
        if (ret != 0) {
            LOG_ERR_GSENSOR("ERROR on Gsensor_create_calibration_file; get eeprom fail; ret:%d\n", ret);
            return ret;
        }
    }

    // A new file, renamed over the old one (permissions 0666).
    vorn::AtomicFile file(PATH_GSENSOR_CAL, 0666, true);
    if (!file) {
        LOG_ERR_GSENSOR("ERROR on Gsensor_create_calibration_file; fOpen fail\n");
        return -1;
    }
    int n = fprintf(file.get(), "%d;%d;%d\n0;0;0", values.x_mg, values.y_mg, values.z_mg);
    if (n <= 0) {
        LOG_ERR_GSENSOR("ERROR on Gsensor_create_calibration_file; Fprintf fail; iRet:%d\n", n);
        return -1;
    }
    if (!file.commit()) {
        LOG_ERR_GSENSOR("ERROR on Gsensor_create_calibration_file; fOpen fail\n");
        return -1;
    }
    *mg_calibration = values;
    return 0;
}

// Takes the file if it parses, otherwise recreates it from the EEPROM, so a plain lookup can end
// in an MCU exchange and a file write. A previous offset is then gone, since the new file starts
// with 0;0;0.
mcui_err gsensor_get_calibration_data_from_file(mcui_gsensor_value_t *mg_calibration,
                                                mcui_gsensor_value_t *mg_offset)
{
    FILE *fp = fopen(PATH_GSENSOR_CAL, "r");
    if (fp == nullptr) {
        LOG_ERR_GSENSOR("ERROR on Gsensor_get_calibration_data_from_file; fOpen fail\n");
    } else {
        char text[kCalFileRead + 1] = {};
        size_t n = fread(text, 1, kCalFileRead, fp);
        if (n == 0) {
            LOG_ERR_GSENSOR("ERROR on Gsensor_get_calibration_data_from_file; Fread fail; iRet:%d\n",
                            static_cast<int>(n));
            fclose(fp);
        } else {
            CalFileText parsed = parseCalFile(text);
            fclose(fp);
            if (parsed.lines <= 2) {
                *mg_calibration = parsed.cal;
                *mg_offset = parsed.offset;
                // A file whose offset does not parse falls through, and the values just stored are
                // cleared again before the rebuild.
                if (parsed.offsetOk)
                    return ERR_MCUI_NO_ERROR;
            }
        }
    }
    *mg_calibration = {0, 0, 0};
    *mg_offset = {0, 0, 0};

    // Only fills the parameter: with bSetEeprom 0 these counts are not used.
    gsensor_offset_t unused = {0, 0, 0};
    int ret = gsensor_create_calibration_file(unused, 0, mg_calibration, mg_offset);
    if (ret == 0)
        return ERR_MCUI_NO_ERROR;
    LOG_ERR_GSENSOR("ERROR on Gsensor_get_calibration_data_from_file; creat cal file fail; iRet:%d\n",
                    ret);
    return ERR_MCUI_UNKNOWN_ERROR;
}

}  // extern "C"
