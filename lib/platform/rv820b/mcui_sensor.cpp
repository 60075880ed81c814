// MCU interface of the sensor data records and readings: the records come
// from the MCU (netfn 0x0A, command 0x23, two-part response) and are kept in
// the sensor table and the record file; a raw reading (netfn 0x04, command
// 0x2D) is converted with its record's linearisation constants.
#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "AtomicFile.h"
#include "Process.h"
#include "mcui.h"
#include "protocol.h"

extern "C" {
// Shared table that every conversion here reads and that either the record file or the MCU fills.
// mcui_sdr_init loads it from the file, or walks the MCU's chain of records and stores the result
// for the next time. A raw reading is then fetched from the MCU and turned into a physical value
// with the constants of the record whose sensor number matches. Nothing in this code locks the
// table, so the load has to come before the conversion.
mcui_sdr sensor[MCUI_SDR_SLOTS];
}

namespace {

constexpr vorn::McuCommand kGetSdr{0x0A, 0x23, "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x0A 0x23"};
constexpr vorn::McuCommand kGetReading{0x04, 0x2D, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x04 0x2D"};

// A record whose next_record_id has this value is the last of the chain.
constexpr int kChainEnd = 0xFFFF;
constexpr int kMultiPartEnd = 0xFF;
constexpr int kNameFirstToken = 12;
constexpr int kNameLen = 16;
// Negative, so callers that test for a result below 0 treat an unavailable reading as a failure.
constexpr int kReadingUnavailable = -71;

// Sign extension of the low `bits` bits.
int signExtend(int value, int bits)
{
    // For 16 bits the sign bit is 0x8000: 0xFFFE has it set and gives 65534 - 65536 = -2, while
    // 0x7FFF stays 32767. Higher bits are masked off first, so they can't disturb the result.
    const int sign = 1 << (bits - 1);
    value &= (1 << bits) - 1;
    return (value & sign) ? value - (1 << bits) : value;
}

// One record line of the file: 18 numbers and the name.
constexpr char kRecordFormat[] = "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %s\n";

// The conversion of one attempt; false with its message on a fault.
bool convert(const char *func, int sensor_id, int x, double *value)
{
    const mcui_sdr *rec = nullptr;
    // The first record with the number wins if two slots hold the same one.
    for (const mcui_sdr &r : sensor)
        if (r.sensor_number == sensor_id) {
            rec = &r;
            break;
        }
    if (!rec) {
        printf("%s: sensor_number is invalid\n", func);
        return false;
    }
    if (rec->linearization != 0) {
        printf("%s: linearization is invalid, %d\n", func, rec->linearization);
        return false;
    }
    // M and B are stored as unsigned 16-bit sums of two bytes and get their sign only here.
    const int m = signExtend(rec->M, 16);
    const int b = signExtend(rec->B, 16);
    // One byte holds both exponents: the low half scales B, the high half scales the whole result.
    // With exp 0xE1, k1 is 1 and k2 is -2, so M = 2, B = 5 and x = 100 give (200 + 50) * 0.01 =
    // 2.5.
    const int k1 = signExtend(rec->exp & 0x0F, 4);
    const int k2 = signExtend((rec->exp >> 4) & 0x0F, 4);
    const int format = rec->sensor_unit_1 >> 6;
    switch (format) {
    case 0:
        break;
    case 1:
        printf("%s: not support 1's complement data\n", func);
        return false;
    case 2:
        // The raw byte arrives as 0-255; in this format 0xF6 means -10.
        x = signExtend(x, 8);
        break;
    case 3:
        printf("%s: not analog data\n", func);
        return false;
    // A byte shifted by 6 gives 0-3, but a number from the record file is only checked to fit an
    // int: 256 would give 4 and end here.
    default:
        printf("%s: invalid analog format\n", func);
        return false;
    }
    *value = (static_cast<double>(x * m) + b * pow(10.0, k1)) * pow(10.0, k2);
    return true;
}

}  // namespace

namespace vorn {
namespace {

// One number of a record line as "%d" reads it (blanks, a sign, decimal
// digits), which must also fit an int: a number beyond it makes the line
// damaged. Moves *p past it.
bool recordNumber(const char **p, int *out)
{
    char *end = nullptr;
    // strtol sets errno on overflow but doesn't clear it on success, so an old ERANGE would refuse
    // a good number.
    errno = 0;
    const long v = strtol(*p, &end, 10);
    // An unmoved end pointer means no digits were found, as on a line with too few numbers. The
    // int bounds matter where long is wider than int.
    if (end == *p || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return false;
    *out = static_cast<int>(v);
    *p = end;
    return true;
}

}  // namespace

// Reads one line per slot and fails on the first bad one. Slots already parsed stay changed in
// `out` then, so the caller passes a scratch table.
bool parseRecordFile(FILE *fp, mcui_sdr (&out)[MCUI_SDR_SLOTS])
{
    for (mcui_sdr &r : out) {
        char line[512];
        // A line without its newline was cut short or is longer than the buffer, and is refused.
        if (!fgets(line, sizeof line, fp) || !strchr(line, '\n'))
            return false;
        // This order must match the arguments written with kRecordFormat in store_record_file.
        int *const fields[18] = {&r.next_record_id, &r.record_id, &r.sdr_version, &r.record_type,
                                 &r.record_length, &r.sensor_number, &r.entity_id, &r.sensor_type_code,
                                 &r.event_reading_type_code, &r.sensor_unit_1, &r.sensor_unit_2,
                                 &r.sensor_unit_3, &r.linearization, &r.M, &r.B, &r.exp,
                                 &r.sensor_max_reading, &r.sensor_min_reading};
        const char *p = line;
        for (int *field : fields)
            if (!recordNumber(&p, field))
                return false;
        p += strspn(p, " ");
        // An empty name is accepted, since its length is 0 and the newline follows. After the name
        // only blanks may come before the newline.
        size_t nameLen = strcspn(p, " \n");
        if (nameLen > kNameLen || p[nameLen + strspn(p + nameLen, " ")] != '\n')
            return false;
        memset(r.sensor_name, 0, sizeof r.sensor_name);
        memcpy(r.sensor_name, p, nameLen);
    }
    return true;
}

}  // namespace vorn

extern "C" {

// Unlike signExtend, this leaves bits above the width as they are when the sign bit is clear. For
// 8 bits, 0xF6 becomes -10 and 0x76 stays 118. Widths outside 1-31 return the input, which also
// avoids an undefined shift.
int two_complement_convert(int complement, int bits)
{
    if (bits <= 0 || bits >= 32)
        return complement;
    if (complement & (1 << (bits - 1)))
        return complement | static_cast<int>(~0u << bits);
    return complement;
}

int mcui_get_sdr_by_record(int record, int slot)
{
    if (slot < 0 || slot >= MCUI_SDR_SLOTS)
        return MCU_LINK_BAD_ARG;
    const uint8_t data[] = {static_cast<uint8_t>(record), static_cast<uint8_t>(record >> 8), 0x00, 0xFF};
    vorn::McuLinkLock lock;  // both parts belong to one exchange
    int ret = lock.timedOut() ? MCU_LINK_CMD_FAILED : vorn::mcuRequest(kGetSdr, data, 4);
    if (ret < 0)
        return ret;
    vorn::McuReply part;
    ret = vorn::mcuReadFrame(0x03, &part);
    if (ret < 0)
        return ret;
    // `t` stays valid for both parts: the second read refills the same `part`, so after it the
    // same indexes mean other fields.
    const uint8_t *t = part.bytes;
    // The answer carries the request's netfn plus 1 (0x0B) and its command. The count check covers
    // every index up to t[32] used below.
    if (part.count < 33 || t[1] != 0x00 || t[2] != 0x01 || t[3] != 0x0B || t[4] != 0x23)
        return MCU_LINK_MISMATCH;
    // Saved now because the second part overwrites the buffer; it becomes the return value.
    const int cc = t[5];
    mcui_sdr &r = sensor[slot];
    r.next_record_id = t[6] + 256 * t[7];
    r.record_id = t[8] + 256 * t[9];
    r.sdr_version = t[10];
    r.record_type = t[11];
    r.record_length = t[12];
    r.sensor_number = t[13];
    r.entity_id = t[14];
    r.sensor_type_code = t[16];
    r.event_reading_type_code = t[17];
    r.sensor_unit_1 = t[24];
    r.sensor_unit_2 = t[25];
    r.sensor_unit_3 = t[26];
    r.linearization = t[27];
    r.M = t[28] + 256 * t[29];
    r.B = t[30] + 256 * t[31];
    r.exp = t[32];

    ret = vorn::mcuReadFrame(0x09, &part);
    if (ret < 0)
        return ret;
    if (part.count < 2 || t[1] != kMultiPartEnd) {
        printf("%s: not MULTI_PART_READ_END, invalid\n", "mcui_get_sdr_by_record");
        return MCU_LINK_BAD_ARG;
    }
    // The name occupies tokens 12 to 27, so 28 are needed before it is read.
    if (part.count < kNameFirstToken + kNameLen)
        return MCU_LINK_MISMATCH;
    r.sensor_max_reading = t[2];
    r.sensor_min_reading = t[3];
    memset(r.sensor_name, 0, sizeof r.sensor_name);
    for (int i = 0; i < kNameLen && t[kNameFirstToken + i] != 0; ++i)
        r.sensor_name[i] = static_cast<char>(t[kNameFirstToken + i]);
    return cc;
}

// Starts at record 0 and follows next_record_id, putting each record in the next slot. A chain
// that ends early is a success, and the slots after its end keep their contents.
int mcui_sdr_record_get(void)
{
    mcui_get_sdr_by_record(0, 0);
    for (int n = 0; n < MCUI_SDR_SLOTS - 1; ++n) {
        if (sensor[n].next_record_id == kChainEnd)
            return 0;
        if (mcui_get_sdr_by_record(sensor[n].next_record_id, n + 1) < 0)
            return MCU_LINK_BAD_ARG;
    }
    // The loop stops before testing the last slot; a chain that goes on past it doesn't fit the
    // table.
    return sensor[MCUI_SDR_SLOTS - 1].next_record_id == kChainEnd ? 0 : MCU_LINK_MISMATCH;
}

int record_file_exist(void)
{
    struct stat st;
    return stat(MCUI_SDR_RECORD_FILE, &st) == 0 ? 1 : 0;
}

int read_record_file(void)
{
    vorn::File fp(MCUI_SDR_RECORD_FILE, "r");
    if (!fp) {
        printf("%s: read %s failed\n", "read_record_file", MCUI_SDR_RECORD_FILE);
        return MCU_LINK_MISMATCH;
    }
    // Parsed into a local table so that a file damaged halfway never reaches the shared one.
    mcui_sdr table[MCUI_SDR_SLOTS] = {};
    if (!vorn::parseRecordFile(fp.get(), table))
        return MCU_LINK_MISMATCH;  // a damaged file: the table stays as it was
    memcpy(sensor, table, sizeof sensor);
    return 0;
}

int store_record_file(void)
{
    // A directory that already exists is the normal case after the first store.
    if (mkdir(MCUI_SDR_RECORD_DIR, 0700) != 0 && errno != EEXIST) {
        printf("%s: write %s failed\n", "store_record_file", MCUI_SDR_RECORD_FILE);
        return MCU_LINK_MISMATCH;
    }
    // A new file, renamed over the old one: a reader finds the old records
    // or the new, whole.
    vorn::AtomicFile fp(MCUI_SDR_RECORD_FILE, 0666, false);
    if (!fp) {
        printf("%s: write %s failed\n", "store_record_file", MCUI_SDR_RECORD_FILE);
        return MCU_LINK_MISMATCH;
    }
    for (const mcui_sdr &r : sensor) {
        // the name as one field: NUL-ended within its 16 bytes
        char name[kNameLen + 1] = {};
        // The extra zeroed byte ends the string even when all 16 characters are in use.
        memcpy(name, r.sensor_name, kNameLen);
        fprintf(fp.get(), kRecordFormat, r.next_record_id, r.record_id, r.sdr_version, r.record_type,
                r.record_length, r.sensor_number, r.entity_id, r.sensor_type_code, r.event_reading_type_code,
                r.sensor_unit_1, r.sensor_unit_2, r.sensor_unit_3, r.linearization, r.M, r.B, r.exp,
                r.sensor_max_reading, r.sensor_min_reading, name);
    }
    if (!fp.commit()) {
        printf("%s: write %s failed\n", "store_record_file", MCUI_SDR_RECORD_FILE);
        return MCU_LINK_MISMATCH;
    }
    return 0;
}

// Prefers the file, which avoids the MCU exchanges; only a missing or unreadable one leads to a
// fetch and a new file.
int mcui_sdr_init(void)
{
    if (record_file_exist()) {
        if (read_record_file() == 0)
            return 0;
        // a file without five whole records counts as missing: fetch again
    }
    int ret = mcui_sdr_record_get();
    if (ret != 0) {
        printf("%s: get sdr record data failed\n", "mcui_sdr_init");
        return ret;
    }
    return store_record_file();
}

// Tries twice: a failed first conversion refetches the records, in case the table is stale or
// empty. The second attempt runs even if that fetch failed, and -22.0 is the result when it fails
// too.
double mcui_calcuate_sensor_reading(int sensor_id, int x)
{
    const char *const func = "mcui_calcuate_sensor_reading";
    double value = 0.0;
    if (convert(func, sensor_id, x, &value))
        return value;
    printf("%s: try to get sdr file from mcu again\n", func);
    if (mcui_sdr_record_get() == 0)
        store_record_file();
    else
        printf("%s: get sdr record data failed\n", func);
    if (convert(func, sensor_id, x, &value))
        return value;
    printf("%s: data is still invalid, stop retry\n", func);
    return -22.0;
}

int mcui_get_sensor_reading(int sensor_id, double *sensor_reading)
{
    const char *const func = "mcui_get_sensor_reading";
    if (sensor_id < 1 || sensor_id > 4) {
        printf("%s: invalid sensor number: %d\n", func, sensor_id);
        return MCU_LINK_BAD_ARG;
    }
    const uint8_t id = static_cast<uint8_t>(sensor_id);
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(kGetReading, &id, 1, &reply, 6);
    if (ret < 0)
        return ret;
    // Bit 5 must be clear and bit 6 set for the reading to count: 0xC0 is converted, 0xE0 and 0x80
    // are not.
    const uint8_t state = reply.bytes[5];
    if (state & 0x20) {
        printf("%s: sensor reading unavailable\n", func);
        return kReadingUnavailable;
    }
    if (!(state & 0x40)) {
        printf("%s: sensor scanning disabled\n", func);
        return kReadingUnavailable;
    }
    *sensor_reading = mcui_calcuate_sensor_reading(sensor_id, reply.bytes[4]);
    return ret;
}

int mcui_sensor_read_dc_in(long *val)
{
    if (mcui_sdr_init() != 0)
        return MCU_LINK_MISMATCH;
    // Starting at 0.0 makes *val 0 when the reading fails; when the init fails, *val isn't
    // touched.
    double reading = 0.0;
    int ret = mcui_get_sensor_reading(4, &reading);
    *val = static_cast<long>(reading * 1000.0);
    printf("%s: sensor_id: 4, value = %ld\n", "mcui_sensor_read_dc_in", *val);
    return ret;
}

// Gives thousandths of the sensor's unit, truncated toward zero: 36.5 becomes 36500. The sensor
// number is checked only in mcui_get_sensor_reading, after the table has been loaded.
int mcui_sensor_read_temperature(int sensor_id, long *val)
{
    if (mcui_sdr_init() != 0)
        return MCU_LINK_MISMATCH;
    double reading = 0.0;
    int ret = mcui_get_sensor_reading(sensor_id, &reading);
    *val = static_cast<long>(reading * 1000.0);
    printf("%s: sensor_id: %d, value = %ld\n", "mcui_sensor_read_temperature", sensor_id, *val);
    return ret;
}

}  // extern "C"
