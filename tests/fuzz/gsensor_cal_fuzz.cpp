// The G-sensor calibration file reader on any file contents, as the reading,
// the offset read and the offset write use it: the first 128 bytes split
// into lines and ";" fields, the values taken, and a sample converted with
// them. What the offset write stores from the values must read back the
// same.
//
// Input: bytes 0-5 are the axis registers 0x02-0x07, byte 6 the range
// register 0x0F, the rest the file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "mcui_gsensor_conv.h"

using namespace vorn::gsensor;

namespace {

constexpr size_t kCalFileRead = 128;  // the readers' fread

// The text as the readers have it: at most 128 bytes read, NUL after them.
CalFileText parseRead(const uint8_t *data, size_t size)
{
    char text[kCalFileRead + 1] = {};
    std::memcpy(text, data, size < kCalFileRead ? size : kCalFileRead);
    return parseCalFile(text);
}

bool same(const mcui_gsensor_value_t &a, const mcui_gsensor_value_t &b)
{
    return a.x_mg == b.x_mg && a.y_mg == b.y_mg && a.z_mg == b.z_mg;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 7)
        return 0;
    const uint8_t *regs = data;
    const int cpg = countsPerG(data[6]);
    const CalFileText parsed = parseRead(data + 7, size - 7);
    if (parsed.lines < 0 || parsed.lines > 5)
        std::abort();

    // What the reading and the offset write take from the file, and a
    // sample converted with it.
    if (parsed.lines <= 2 && parsed.offsetOk) {
        mcui_gsensor_value_t raw;
        const mcui_gsensor_value_t mg = axesMg(regs, cpg, parsed.cal, parsed.offset, &raw);
        if (raw.x_mg < -2048 || raw.x_mg > 2047 || raw.y_mg < -2048 || raw.y_mg > 2047 || raw.z_mg < -2048 ||
            raw.z_mg > 2047)
            std::abort();
        (void)mg;

        // The offset write keeps line 1 and writes the new offset.
        char text[kCalFileRead + 1];
        const int n = std::snprintf(text, sizeof text, "%d;%d;%d\n%d;%d;%d", parsed.cal.x_mg, parsed.cal.y_mg,
                                    parsed.cal.z_mg, parsed.offset.x_mg, parsed.offset.y_mg,
                                    parsed.offset.z_mg);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof text)
            std::abort();
        const CalFileText back = parseRead(reinterpret_cast<const uint8_t *>(text), static_cast<size_t>(n));
        if (back.lines != 2 || !back.calOk || !back.offsetOk || !same(back.offset, parsed.offset) ||
            !same(back.cal, parsed.cal))
            std::abort();
    }
    return 0;
}
