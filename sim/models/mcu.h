// The RV820B's microcontroller on I2C bus 3, 7-bit address 0x10.
//
// It speaks IPMI-style requests and responses in SSIF framing (with a plain,
// unshifted netfn byte). The first byte of every write selects a register:
//
//   0x00  status: 4 bytes; byte 0 bit 0 response ready, byte 1 bit 7 request
//         format rejected, byte 3 bit 7 busy
//   0x02  request: count N, netfn, command, data (N = 2 + data bytes)
//   0x03  response: count L, netfn + 1, command, completion code, data,
//         padded to 33 bytes; a response of more than 32 bytes is the first
//         part of a multi-part response (count 0x20, start marker 0x00 0x01)
//   0x09  next part of a multi-part response: count, marker (block number of
//         a middle part from 0x00 on, 0xFF on the last part), data
//
// There is one request register and one response register for the whole
// board, kept in the board state: an exchange spans several I2C transfers
// and processes, and two exchanges that overlap take each other's answers.
#pragma once

#include "device.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornsim::mcu {

inline constexpr int kBus = 3;
inline constexpr uint16_t kAddr = 0x10;

inline constexpr uint8_t kRegStatus = 0x00;
inline constexpr uint8_t kRegRequest = 0x02;
inline constexpr uint8_t kRegResponse = 0x03;
inline constexpr uint8_t kRegNextPart = 0x09;

inline constexpr size_t kFrameSize = 33;   // count byte + 32 bytes
inline constexpr size_t kStatusSize = 4;

// Completion codes the MCU answers.
inline constexpr uint8_t kCcOk = 0x00;
inline constexpr uint8_t kCcBusError = 0x82;      // Master Write-Read: bus error
inline constexpr uint8_t kCcNakOnWrite = 0x83;    // Master Write-Read: no acknowledge
inline constexpr uint8_t kCcInvalidCommand = 0xC1;
inline constexpr uint8_t kCcBadLength = 0xC7;
inline constexpr uint8_t kCcNotPresent = 0xCB;
inline constexpr uint8_t kCcInvalidData = 0xCC;
inline constexpr uint8_t kCcWrongState = 0xD5;

// The firmware's answer to one request.
struct Reply {
    uint8_t cc = kCcOk;
    std::vector<uint8_t> data;
};

// Carries out one request against the board state (the firmware's command
// table, mcu_commands.cpp; one source per peripheral, see mcu_commands.h).
Reply execute(StateStore& s, uint8_t netfn, uint8_t cmd, std::span<const uint8_t> data);

// Splits a response (netfn + 1, command, completion code, data) into the
// frames the MCU hands out: one 33-byte frame, or the parts of a multi-part
// response (first part for register 0x03, the rest for register 0x09).
std::vector<std::vector<uint8_t>> frames(std::span<const uint8_t> response);

// Every knob and state key of the MCU (accelerometer included).
std::vector<KnobInfo> knobs();

// The knobs of the firmware's commands (every peripheral's, mcu_commands.cpp).
std::vector<KnobInfo> commandKnobs();

}  // namespace vornsim::mcu
