// Conversions of the accelerometer code between register contents, EEPROM
// record bytes, calibration-file text and physical units. Pure functions.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "mcui_gsensor.h"

namespace vorn::gsensor {

// True for the forms in which a register address or value may reach an
// i2ctransfer command line (which reads a byte with strtol base 0): "0x"
// followed by one or two hexadecimal digits, or a decimal byte 0-255
// without a leading 0 (which would make it octal).
bool isRegisterText(const char *text);

// ---- EEPROM calibration record ---------------------------------------------

// Milli-g of a calibration count of 1/1024 g, truncated toward zero.
int countToMg(int count);

// Count of one axis from its two bits 9-8 (`signBits`, 0-3) and its low byte.
int recordCount(unsigned signBits, uint8_t low);

// Bits 9-8 of the record's byte 1 for the axes X (bits 1-0), Y (3-2), Z (5-4).
unsigned recordSignBits(uint8_t byte1, int axis);

// Byte 1 of a record holding `counts`, bits 7-6 taken from `oldByte1`.
uint8_t recordByte1(uint8_t oldByte1, gsensor_offset_t counts);

// ---- Calibration file --------------------------------------------------------

// What a calibration file's text holds.
struct CalFileText {
    int lines = 0;        // non-empty lines, at most 5 counted
    bool calOk = false;   // line 1 has exactly three fields, each within int32
    bool offsetOk = false;  // line 2 has exactly three fields, each within int32
    mcui_gsensor_value_t cal{0, 0, 0};
    mcui_gsensor_value_t offset{0, 0, 0};
};

// Parses the text read from the file (cut in place; at most 128 bytes).
CalFileText parseCalFile(char *text);

// ---- Register conversions ----------------------------------------------------

// Counts per g of a range code (bits 3-0 of register 0x0F); 1024 for an
// unrecognised code.
int countsPerG(uint8_t rangeReg);

// The range of a range code, or -1 for an unrecognised code.
int rangeOfCode(uint8_t rangeReg);

// The register text of a range ("0x03" ... "0x0C"), NULL for another value.
const char *rangeCodeText(int res);

// A 12-bit sample from its LSB and MSB registers.
int rawSample(uint8_t lsb, uint8_t msb);

// Milli-g of a raw sample at `countsPerG`, truncated toward zero.
int sampleMg(int raw, int countsPerG);

// The three axes in mg from a block read starting at register 0x02
// (regs[0] to regs[5]): each raw sample (stored in `raw`) in mg at
// `countsPerG`, plus the offset and the calibration; a sum beyond the range
// of int32_t is held at INT32_MAX or INT32_MIN.
mcui_gsensor_value_t axesMg(const unsigned char *regs, int countsPerG, const mcui_gsensor_value_t &cal,
                            const mcui_gsensor_value_t &offset, mcui_gsensor_value_t *raw);

// Threshold in mg of register value `t` for the range `res` (an
// unrecognised range counts as +-2 g).
int thresholdMg(int res, uint8_t t);

// Register value for a threshold of `mg` with the step of `res` (0: 7.81,
// 1: 15.63, 2: 31.25, any other: 62.5), before it is cut to 8 bits.
int thresholdValue(int res, int mg);

// Hysteresis in mg of step `h` (0-3) for the range `res`.
int hysteresisMg(int res, int h);

// Trigger-delay register value for `ms` (clamped to 2-512); `clampedMs`
// receives the clamped delay.
int triggerDelayValue(int ms, int *clampedMs);

// Delay in ms of a trigger-delay register value.
int triggerDelayMs(uint8_t value);

// The lowest set bit of the triggered-axes bits 2-0 (0 when none).
mcui_gsensor_alarm_triggered_axes triggeredAxis(uint8_t reg);

}  // namespace vorn::gsensor
