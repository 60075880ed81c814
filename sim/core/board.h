// Simulator core: board roots, presets, the emulated I2C adapters and the
// watchdog device. Used by the device shim, by vornsim and by the tests.
#pragma once

#include "device.h"

#include <cstdint>
#include <linux/i2c.h>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornsim {

// ---- Board root layout -----------------------------------------------------

std::string stateFile(const std::string& root);   // DIR/state/board.state
std::string lockFile(const std::string& root);    // DIR/state/lock
std::string markerFile(const std::string& root);  // DIR/.vornsim
bool isBoardRoot(const std::string& root);

// State text format: one "key=value" line per entry, values with '\\' and
// newlines escaped. Exposed for the tests.
std::string encodeState(const MemoryStateStore& s);
void decodeState(std::string_view text, MemoryStateStore& s);

// ---- Presets -----------------------------------------------------------------

struct BoardPreset {
    std::string_view name;       // short name, e.g. "rg640c"
    std::string_view model;      // device-tree model string ("" = none)
    std::string_view boardinfo;  // /proc/boardinfo contents
    std::string_view boardver;   // /proc/boardver contents
};
std::span<const BoardPreset> presets();
// Accepts a short name, an exact model string (any letter case) or "none".
const BoardPreset* findPreset(std::string_view nameOrModel);

// ---- Knobs and state keys ---------------------------------------------------

inline constexpr std::string_view kBoardModelKey = "board.model";
inline constexpr std::string_view kClockOffsetKey = "board.clock_offset_ms";
inline constexpr std::string_view kResetsKey = "board.resets";

// Simulated wall clock in milliseconds: real time plus board.clock_offset_ms.
long long boardNowMs(const StateStore& s);

// Brings time-dependent state up to date (watchdog expiry). Called before
// every watchdog operation and by `vornsim get`.
void settleBoard(StateStore& s);

// ---- I2C adapters -------------------------------------------------------------

inline constexpr int kDeadBus = 0;   // an adapter where no device answers
inline constexpr int kNoI2cBus = 4;  // an SMBus-only adapter (no I2C_FUNC_I2C)

bool registrationOnBoard(const ModelRegistration& reg, std::string_view boardModel);
// Bus numbers that exist on a board with this model string (sorted).
std::vector<int> busesOnBoard(std::string_view boardModel);
// Functionality mask the adapter of `bus` reports through I2C_FUNCS: the
// I2C adapters offer plain I2C and every SMBus transfer (block reads
// included); the SMBus-only adapter offers the SMBus transfers of
// I2C_FUNC_SMBUS_EMUL without plain I2C, so no SMBus block read or block
// process call.
unsigned long adapterFuncs(int bus);
// The adapter's name and kind as /proc/bus/i2c lists them: "i2c-N\tTYPE\tNAME\tALGO".
std::string adapterLine(int bus, std::string_view boardModel);

// Runs `msgs` against the devices on `bus` of the board in `s`, whatever
// the adapter can do. Returns 0, -EREMOTEIO when a device does not
// acknowledge (the messages after it are not sent), -EPROTO when a block
// read's count byte is 0 or above 32.
int runMessages(StateStore& s, int bus, std::span<I2cMsg> msgs);

// Carries out one I2C_RDWR on `bus` against the board state of `root`.
// Returns 0, or a negative errno as the kernel would: -EREMOTEIO when an
// addressed device does not acknowledge, -EOPNOTSUPP on an adapter without
// plain I2C, -EIO when the state cannot be reached.
int i2cTransfer(const std::string& root, int bus, std::span<I2cMsg> msgs);

// One I2C_SMBUS transfer on `bus` to `addr`, after i2c-dev's own argument
// checks, with `data` in the kernel's layout (block[0] the length). Works
// as the kernel's SMBus emulation: the transfer becomes the I2C messages it
// is on the wire. Returns 0 or a negative errno: -EOPNOTSUPP for a transfer
// the adapter does not offer, -EINVAL for a block of more than 32 bytes, a
// device that does not acknowledge -EREMOTEIO (-ENXIO on the SMBus-only
// adapter), -EPROTO for a bad block count, -EIO when the state cannot be
// reached.
int smbusTransfer(const std::string& root, int bus, uint16_t addr, uint8_t readWrite, uint8_t command,
                  uint32_t size, i2c_smbus_data* data);

// ---- Watchdog device ----------------------------------------------------------

namespace wdt {
// Each returns 0 or a negative errno.
int open(const std::string& root);
// `magic`: the last write on this descriptor carried the magic character.
int release(const std::string& root, bool magic);
// A write: pings; returns the length or a negative errno; *magic tells
// whether the data held a 'V'.
long write(const std::string& root, std::span<const uint8_t> data, bool* magic);
int ioctl(const std::string& root, unsigned long request, void* arg);
}  // namespace wdt

}  // namespace vornsim

namespace vornsim {

// ---- Creating a board root --------------------------------------------------

struct BoardSetup {
    std::string model;      // device-tree model string ("" = no model file)
    std::string boardinfo;  // /proc/boardinfo
    std::string boardver;   // /proc/boardver
    std::string hardware;   // model whose devices the board has ("" = `model`)
};

// Makes `root` a board root for `setup`. An existing board root for the same
// model is left as it is (files the user changed or removed stay so); only
// the hidden helper folders and the /proc links are refreshed. Fails with a
// message in `err` when `root` is a board root for another model, or an
// existing folder that is neither empty nor a board root.
bool initBoardRoot(const std::string& root, const BoardSetup& setup, std::string& err);

// The model the board root was made for (from its state), or nullopt.
std::optional<std::string> boardRootModel(const std::string& root);

// Resets the board state to its defaults; the board's model stays.
bool resetBoardState(const std::string& root);

}  // namespace vornsim
