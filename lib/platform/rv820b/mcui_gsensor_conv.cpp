// Conversions of the accelerometer code (see mcui_gsensor_conv.h).
#include "mcui_gsensor_conv.h"

#include <errno.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

namespace vorn::gsensor {
namespace {

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Cuts `text` in place at any character of `del` (empty pieces skipped)
// and stores at most `max` pieces; returns how many were stored.
size_t splitInto(char *text, const char *del, char **pieces, size_t max)
{
    size_t n = 0;
    char *save = nullptr;
    for (char *tok = strtok_r(text, del, &save); tok && n < max; tok = strtok_r(nullptr, del, &save))
        pieces[n++] = tok;
    return n;
}

// The decimal number at the start of a field (strtol base 10, stopping at
// the first other character); false when it is beyond int32.
bool fieldValue(const char *field, int32_t *value)
{
    errno = 0;
    const long v = strtol(field, nullptr, 10);
    if (errno == ERANGE || v < INT32_MIN || v > INT32_MAX)
        return false;
    *value = static_cast<int32_t>(v);
    return true;
}

// Three decimal fields of a line split at ';' (at most 5 kept); false
// unless there are exactly three, each within int32.
bool threeFields(char *line, mcui_gsensor_value_t *value)
{
    char *fields[5];
    if (splitInto(line, ";", fields, 5) != 3)
        return false;
    mcui_gsensor_value_t v;
    if (!fieldValue(fields[0], &v.x_mg) || !fieldValue(fields[1], &v.y_mg) || !fieldValue(fields[2], &v.z_mg))
        return false;
    *value = v;
    return true;
}

// sample + offset + calibration; a sum beyond the 32-bit range (an offset or
// calibration near the bounds, from the file or the caller) is held at the
// bound it passes instead of wrapping.
int32_t sumMg(int sample, int32_t offset, int32_t cal)
{
    const long long sum = static_cast<long long>(sample) + offset + cal;
    if (sum > INT32_MAX)
        return INT32_MAX;
    if (sum < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(sum);
}

// Halves away from zero, as the threshold conversions round.
int roundToInt(float v) { return static_cast<int>(roundf(v)); }

}  // namespace

bool isRegisterText(const char *text)
{
    if (text == nullptr)
        return false;
    if (text[0] == '0' && text[1] == 'x')
        return isHexDigit(text[2]) && (text[3] == '\0' || (isHexDigit(text[3]) && text[4] == '\0'));
    // Decimal: "0", or 1 to 3 digits without a leading 0, at most 255.
    if (text[0] == '0')
        return text[1] == '\0';
    int value = 0, digits = 0;
    for (const char *p = text; *p != '\0'; ++p, ++digits) {
        if (*p < '0' || *p > '9' || digits == 3)
            return false;
        value = value * 10 + (*p - '0');
    }
    return digits > 0 && value <= 255;
}

int countToMg(int count) { return count * 1000 / 1024; }

int recordCount(unsigned signBits, uint8_t low)
{
    int count = low;
    if (signBits & 1)
        count += 256;
    if (signBits & 2)
        count -= 512;  // bits 9 and up set: a negative number
    return count;
}

unsigned recordSignBits(uint8_t byte1, int axis) { return (byte1 >> (2 * axis)) & 3u; }

uint8_t recordByte1(uint8_t oldByte1, gsensor_offset_t counts)
{
    unsigned b = oldByte1 & 0xC0u;
    b |= static_cast<unsigned>((counts.x_offset >> 8) & 3);
    b |= static_cast<unsigned>((counts.y_offset >> 8) & 3) << 2;
    b |= static_cast<unsigned>((counts.z_offset >> 8) & 3) << 4;
    return static_cast<uint8_t>(b);
}

CalFileText parseCalFile(char *text)
{
    CalFileText out;
    char *lines[5];
    out.lines = static_cast<int>(splitInto(text, "\n", lines, 5));
    if (out.lines >= 1)
        out.calOk = threeFields(lines[0], &out.cal);
    if (!out.calOk)
        out.cal = {0, 0, 0};
    if (out.lines >= 2)
        out.offsetOk = threeFields(lines[1], &out.offset);
    if (!out.offsetOk)
        out.offset = {0, 0, 0};
    return out;
}

int countsPerG(uint8_t rangeReg)
{
    switch (rangeReg & 0x0F) {
    case 0x03: return 1024;
    case 0x05: return 512;
    case 0x08: return 256;
    case 0x0C: return 128;
    default: return 1024;
    }
}

int rangeOfCode(uint8_t rangeReg)
{
    switch (rangeReg & 0x0F) {
    case 0x03: return MCUI_GSENSOR_RES_2G;
    case 0x05: return MCUI_GSENSOR_RES_4G;
    case 0x08: return MCUI_GSENSOR_RES_8G;
    case 0x0C: return MCUI_GSENSOR_RES_16G;
    default: return -1;
    }
}

const char *rangeCodeText(int res)
{
    switch (res) {
    case MCUI_GSENSOR_RES_2G: return "0x03";
    case MCUI_GSENSOR_RES_4G: return "0x05";
    case MCUI_GSENSOR_RES_8G: return "0x08";
    case MCUI_GSENSOR_RES_16G: return "0x0C";
    default: return nullptr;
    }
}

int rawSample(uint8_t lsb, uint8_t msb) { return static_cast<int8_t>(msb) * 16 + (lsb >> 4); }

int sampleMg(int raw, int countsPerG) { return raw * 1000 / countsPerG; }

mcui_gsensor_value_t axesMg(const unsigned char *regs, int countsPerG, const mcui_gsensor_value_t &cal,
                            const mcui_gsensor_value_t &offset, mcui_gsensor_value_t *raw)
{
    raw->x_mg = rawSample(regs[0], regs[1]);
    raw->y_mg = rawSample(regs[2], regs[3]);
    raw->z_mg = rawSample(regs[4], regs[5]);
    return {sumMg(sampleMg(raw->x_mg, countsPerG), offset.x_mg, cal.x_mg),
            sumMg(sampleMg(raw->y_mg, countsPerG), offset.y_mg, cal.y_mg),
            sumMg(sampleMg(raw->z_mg, countsPerG), offset.z_mg, cal.z_mg)};
}

// The steps 7.81 and 15.63 are doubles, 31.25 and 62.5 floats: the products
// and quotients are taken in those widths and then to float before rounding.
int thresholdMg(int res, uint8_t t)
{
    float ft = static_cast<float>(t);
    switch (res) {
    case MCUI_GSENSOR_RES_4G: return roundToInt(static_cast<float>(ft * 15.63));
    case MCUI_GSENSOR_RES_8G: return roundToInt(ft * 31.25f);
    case MCUI_GSENSOR_RES_16G: return roundToInt(ft * 62.5f);
    default: return roundToInt(static_cast<float>(ft * 7.81));
    }
}

int thresholdValue(int res, int mg)
{
    float fmg = static_cast<float>(mg);
    switch (res) {
    case MCUI_GSENSOR_RES_2G: return roundToInt(static_cast<float>(fmg / 7.81));
    case MCUI_GSENSOR_RES_4G: return roundToInt(static_cast<float>(fmg / 15.63));
    case MCUI_GSENSOR_RES_8G: return roundToInt(fmg / 31.25f);
    default: return roundToInt(fmg / 62.5f);
    }
}

int hysteresisMg(int res, int h)
{
    static constexpr int kStep[] = {125, 250, 500, 1000};
    return res >= 0 && res <= 3 ? h * kStep[res] : 0;
}

int triggerDelayValue(int ms, int *clampedMs)
{
    if (ms < 2)
        ms = 2;
    if (ms > 512)
        ms = 512;
    *clampedMs = ms;
    return (ms - 2) / 2;
}

int triggerDelayMs(uint8_t value) { return (value + 1) * 2; }

mcui_gsensor_alarm_triggered_axes triggeredAxis(uint8_t reg)
{
    unsigned v = reg & 7u;
    if (v & 1)
        return MCUI_GSENSOR_ALARM_TRIGGERED_BY_X;
    if (v & 2)
        return MCUI_GSENSOR_ALARM_TRIGGERED_BY_Y;
    if (v & 4)
        return MCUI_GSENSOR_ALARM_TRIGGERED_BY_Z;
    return MCUI_GSENSOR_ALARM_UNTRIGGERED;
}

}  // namespace vorn::gsensor
