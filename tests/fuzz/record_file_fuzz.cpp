// The sensor-record file reader on any file contents: five lines of 18
// numbers and a name each. What it accepts must come back unchanged when
// written out in the file's own form and read again, and a reading must
// convert with the accepted records without a fault.
//
// Input: byte 0 is the raw reading to convert, the rest is the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mcui.h"

namespace {

// The form store_record_file writes, line by line.
std::string written(const mcui_sdr (&table)[MCUI_SDR_SLOTS])
{
    std::string out;
    for (const mcui_sdr &r : table) {
        char name[17] = {};
        std::memcpy(name, r.sensor_name, 16);
        char line[512];
        std::snprintf(line, sizeof line, "%d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %s\n",
                      r.next_record_id, r.record_id, r.sdr_version, r.record_type, r.record_length,
                      r.sensor_number, r.entity_id, r.sensor_type_code, r.event_reading_type_code,
                      r.sensor_unit_1, r.sensor_unit_2, r.sensor_unit_3, r.linearization, r.M, r.B, r.exp,
                      r.sensor_max_reading, r.sensor_min_reading, name);
        out += line;
    }
    return out;
}

bool parse(const char *text, size_t size, mcui_sdr (&table)[MCUI_SDR_SLOTS])
{
    std::vector<char> copy(text, text + size);
    copy.push_back('\0');
    // fmemopen wants at least one byte; an empty file is an empty stream.
    FILE *f = fmemopen(copy.data(), size ? size : 1, "r");
    if (!f)
        std::abort();
    if (size == 0)
        std::fgetc(f);
    const bool ok = vorn::parseRecordFile(f, table);
    std::fclose(f);
    return ok;
}

// The record the conversion finds for a sensor number: the first.
const mcui_sdr *recordOf(int number)
{
    for (const mcui_sdr &r : sensor)
        if (r.sensor_number == number)
            return &r;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int reading = data[0];
    mcui_sdr table[MCUI_SDR_SLOTS];
    std::memset(table, 0x5a, sizeof table);
    if (!parse(reinterpret_cast<const char *>(data + 1), size - 1, table))
        return 0;

    const std::string again = written(table);
    mcui_sdr reread[MCUI_SDR_SLOTS];
    std::memset(reread, 0xa5, sizeof reread);
    if (!parse(again.data(), again.size(), reread) || std::memcmp(table, reread, sizeof table) != 0)
        std::abort();

    // A reading through each accepted record that converts on the first
    // attempt (a failed attempt would fetch the records from the MCU).
    std::memcpy(sensor, table, sizeof sensor);
    for (const mcui_sdr &r : table) {
        const mcui_sdr *rec = recordOf(r.sensor_number);
        const int format = rec->sensor_unit_1 >> 6;
        if (rec->linearization == 0 && (format == 0 || format == 2))
            (void)mcui_calcuate_sensor_reading(r.sensor_number, reading);
    }
    std::memset(sensor, 0, sizeof sensor);
    return 0;
}
