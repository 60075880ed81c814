// The RV820B's accelerometer: a 64-register three-axis sensor on the MCU's
// private I2C bus 0 (8-bit slave address 0x30). Linux cannot see it; the MCU
// model reaches it through its Master Write-Read command.
//
// Its register file lives in the board state ("accel.reg", 64 bytes), so
// every setting survives from one process to the next. The acceleration
// comes from the knobs accel.samples.{x,y,z}; while the power mode in 0x11
// says "measuring", every access latches them into the data registers
// 0x02-0x07, otherwise the data registers keep their last values.
#pragma once

#include "device.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace vornsim::accel {

inline constexpr uint8_t kBusId = 0x00;      // MCU-side bus of the sensor
inline constexpr uint8_t kSlaveAddr = 0x30;  // 8-bit form
inline constexpr uint8_t kChipId = 0xFA;
inline constexpr size_t kRegCount = 64;

// Register numbers.
inline constexpr uint8_t kRegChipId = 0x00;
inline constexpr uint8_t kRegAccXLsb = 0x02;
inline constexpr uint8_t kRegIntStatus0 = 0x09;
inline constexpr uint8_t kRegIntStatus3 = 0x0C;
inline constexpr uint8_t kRegRange = 0x0F;
inline constexpr uint8_t kRegPowerMode = 0x11;
inline constexpr uint8_t kRegSoftReset = 0x14;
inline constexpr uint8_t kRegIntEnable0 = 0x17;
inline constexpr uint8_t kRegHysteresis = 0x24;
inline constexpr uint8_t kRegTriggerDelay = 0x25;
inline constexpr uint8_t kRegThreshold = 0x26;
inline constexpr uint8_t kSoftResetCommand = 0xB6;

using Image = std::array<uint8_t, kRegCount>;

// Register contents after power-up or a soft reset.
Image resetImage();

// Counts per g for a range register value (unknown codes: 1024).
int countsPerG(uint8_t rangeReg);
// True when the power-mode register says the sensor is measuring.
bool measuring(uint8_t powerModeReg);

// A sample knob's text: a number of counts ("-512") or milli-g at the
// given counts-per-g ("1000mg"). Clamped to the 12-bit range; nullopt when
// the text is neither.
std::optional<int> parseSample(std::string_view text, int countsPerG);

// The register file as a read sees it now (samples latched, alarm status
// computed); stores the latched state back.
Image view(StateStore& s);

// Reads `n` registers from `reg` on; the address wraps from 0x3F to 0x00.
std::vector<uint8_t> read(StateStore& s, uint8_t reg, size_t n);
// Writes `values` from `reg` on. Read-only registers (0x00-0x0E) ignore
// writes; 0xB6 into 0x14 restores the reset contents.
void write(StateStore& s, uint8_t reg, std::span<const uint8_t> values);

// Knobs and state keys of the sensor.
std::vector<KnobInfo> knobs();

}  // namespace vornsim::accel
