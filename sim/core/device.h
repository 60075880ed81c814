// The simulator core's interfaces to the board models: the board state, the
// I2C device interface and the model registry.
//
// The shim turns every emulated ioctl into a call on a model. A model keeps
// everything that must outlive the calling process in the board state (a
// key/value store in the board root). The shim loads the state under an
// exclusive lock before it calls a model and saves it afterwards, so one
// I2C_RDWR (all of its messages) is atomic with respect to every other
// process on the same board.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vornsim {

// Board state: text keys, text values. Byte arrays are stored as lower-case
// hex without separators ("0a1b2c"), numbers in decimal.
//
// A key that holds no value reads as the default its model registered (see
// registerModel), so a model, `vornsim get` and `vornsim set --help` always
// agree on it; a key no model registered reads as empty.
class StateStore {
public:
    virtual ~StateStore() = default;
    // The value stored for `key`, or nullopt when none is (never set, or erased).
    virtual std::optional<std::string> stored(std::string_view key) const = 0;
    virtual void set(std::string_view key, std::string_view value) = 0;
    virtual void erase(std::string_view key) = 0;

    bool has(std::string_view key) const { return stored(key).has_value(); }
    // The stored value, else the registered default.
    std::string get(std::string_view key) const;
    // get() as a number (decimal or 0x hex). A value that is empty or no
    // number gives the registered default's number (0 when that is none).
    long long getInt(std::string_view key) const;
    void setInt(std::string_view key, long long value);
    // get() as hex bytes.
    std::vector<uint8_t> getBytes(std::string_view key) const;
    void setBytes(std::string_view key, std::span<const uint8_t> bytes);
};

// A state held in memory only (tests of the models use it).
class MemoryStateStore : public StateStore {
public:
    std::optional<std::string> stored(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void erase(std::string_view key) override;
    const std::vector<std::pair<std::string, std::string>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

// A view of another state whose changes stay in the view: reads see the
// view's own changes over the base, the base itself never changes. (A
// command that must not take effect, a trial run of a device.)
class ScratchStateStore : public StateStore {
public:
    explicit ScratchStateStore(const StateStore& base) : base_(base) {}
    std::optional<std::string> stored(std::string_view key) const override;
    void set(std::string_view key, std::string_view value) override;
    void erase(std::string_view key) override;

private:
    const StateStore& base_;
    std::vector<std::pair<std::string, std::optional<std::string>>> changes_;
};

// The board state of the board root `root`, loaded under the board's
// exclusive lock; `fn` may change it and the result is saved atomically
// before the lock is released. Returns false when the state cannot be
// locked, read or written. (Implemented by the simulator core.)
bool withBoardState(const std::string& root, const std::function<void(StateStore&)>& fn);

// The board root of the simulated board this process runs on (set by the
// launcher for every process it starts); empty outside a simulated board.
std::string currentBoardRoot();

// One message of an I2C_RDWR transaction. For a read, `data` arrives sized to
// the requested length and the device fills it.
// A read with `recvLen` (SMBus block read) takes its length from the first
// byte the device sends: 1 to 32 more bytes follow; `data` then holds the
// count byte and the bytes after it.
struct I2cMsg {
    uint16_t addr = 0;
    bool read = false;
    std::vector<uint8_t> data;
    bool recvLen = false;
};

// A device on an emulated bus. `transfer` gets all messages of one
// I2C_RDWR that address this device, in order. Returning false means the
// device did not acknowledge (the ioctl then fails with EREMOTEIO, as the
// kernel does). A zero-length write is an address-only probe.
class I2cDevice {
public:
    virtual ~I2cDevice() = default;
    virtual bool transfer(StateStore& state, std::span<I2cMsg> msgs) = 0;
};

// A knob (board state or fault setting) that `vornsim get/set` may touch.
struct KnobInfo {
    std::string key;           // e.g. "mcu.fault.busy"
    std::string defaultValue;  // value when unset
    std::string help;          // one line for `vornsim set --help`
    bool text = false;         // any text, even where the default looks like a number
};

// What a model contributes to the simulated board. Registering costs next
// to nothing: the knob table is built the first time a process asks for a
// key under one of the registration's prefixes, so a process that reads the
// EEPROM never builds the MCU's or the modem tool's keys.
struct ModelRegistration {
    std::string name;                       // e.g. "mcu"
    int bus = -1;                           // i2c bus number
    uint16_t addr = 0;                      // 7-bit address
    std::vector<std::string> models;        // board model strings it exists on ("*" for all)
    std::function<std::unique_ptr<I2cDevice>()> make;
    std::vector<std::string> keyPrefixes;   // every knob key starts with one of these ("eeprom.")
    std::vector<KnobInfo> (*knobs)() = nullptr;  // the knob table, asked for once
};

// Models register themselves from a static initialiser in their own source:
//   static const bool registered = vornsim::registerModel({...});
bool registerModel(ModelRegistration reg);
const std::vector<ModelRegistration>& registeredModels();
// The knob table of a registration of registeredModels() (built on first use).
const std::vector<KnobInfo>& knobsOf(const ModelRegistration& reg);

// Every knob registered by any model (the first registration of a key
// counts), and one knob by its key.
std::vector<KnobInfo> allKnobs();
std::optional<KnobInfo> findKnob(std::string_view key);
// The registered default of `key` ("" for a key no model registered).
std::string registeredDefault(std::string_view key);

}  // namespace vornsim
