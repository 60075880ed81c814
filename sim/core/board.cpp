// Presets, knob registry and the emulated I2C adapters.
#include "board.h"

#include <algorithm>
#include <cerrno>
#include <linux/i2c.h>
#include <map>
#include <mutex>
#include <strings.h>
#include <utility>

namespace vornsim {

namespace {

// The "none" entry has an empty model string, which findPreset must not match by model.
constexpr BoardPreset kPresets[] = {
    {"rv820b", "VORN RV820B", "RV820B\n", "A2\n"},
    {"ln5q-sb-k", "VORN LN5Q-SB-K", "LN5Q-SB-K\n", "A1\n"},
    {"rg640c", "VORN RG640C", "RG640C\n", "B1\n"},
    {"wren-core-k", "VORN Wren Core K", "Wren Core K\n", "A1\n"},
    {"wren-3-3l", "VORN Wren panel 3/3L", "Wren panel 3/3L\n", "A1\n"},
    {"wren-core-m", "VORN Wren Core M", "Wren Core M\n", "A1\n"},
    {"wren-l", "VORN Wren Panel (L)", "Wren Panel (L)\n", "A1\n"},
    {"none", "", "", ""},
};

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The board's own knobs.
std::vector<KnobInfo> boardKnobs()
{
    return {
        {std::string(kBoardModelKey), "", "model string of the board's hardware (which devices exist)"},
        {std::string(kClockOffsetKey), "0", "milliseconds added to the board's clock (lets time pass for the watchdog)"},
        {std::string(kResetsKey), "0", "board resets so far (watchdog expiries)"},
    };
}

// Registers the knobs during static initialization. With bus -1 and no factory the entry makes no
// device and adds no bus.
const bool boardRegistered = registerModel({"board", -1, 0, {"*"}, nullptr, {"board."}, boardKnobs});

}  // namespace

std::span<const BoardPreset> presets() { return kPresets; }

const BoardPreset* findPreset(std::string_view nameOrModel)
{
    // Without the test for an empty model, an empty argument would select "none".
    for (const auto& p : kPresets)
        if (equalsNoCase(p.name, nameOrModel) || (!p.model.empty() && equalsNoCase(p.model, nameOrModel)))
            return &p;
    return nullptr;
}

// The "*" entry matches even a board without a model string; a named model needs a board model
// equal to it, letter case aside.
bool registrationOnBoard(const ModelRegistration& reg, std::string_view boardModel)
{
    return std::any_of(reg.models.begin(), reg.models.end(), [&](const std::string& m) {
        return m == "*" || (!boardModel.empty() && equalsNoCase(m, boardModel));
    });
}

std::vector<int> busesOnBoard(std::string_view boardModel)
{
    // These two adapters exist on every board, with or without a model.
    std::vector<int> buses{kDeadBus, kNoI2cBus};
    for (const auto& reg : registeredModels())
        if (reg.bus >= 0 && reg.make && registrationOnBoard(reg, boardModel))
            buses.push_back(reg.bus);
    // unique drops only neighbouring duplicates, so the sort has to come first; several devices on
    // one bus then give one entry.
    std::sort(buses.begin(), buses.end());
    buses.erase(std::unique(buses.begin(), buses.end()), buses.end());
    return buses;
}

unsigned long adapterFuncs(int bus)
{
    if (bus == kNoI2cBus)
        return I2C_FUNC_SMBUS_EMUL & ~static_cast<unsigned long>(I2C_FUNC_I2C);
    return I2C_FUNC_I2C | I2C_FUNC_SMBUS_EMUL_ALL;
}

std::string adapterLine(int bus, std::string_view boardModel)
{
    std::string name;
    if (bus == kDeadBus)
        name = "vornsim empty bus";
    else if (bus == kNoI2cBus)
        name = "vornsim SMBus controller";
    else
        for (const auto& reg : registeredModels())
            if (reg.bus == bus && reg.make && registrationOnBoard(reg, boardModel))
                name += (name.empty() ? "vornsim " : ", ") + reg.name;
    const bool i2c = adapterFuncs(bus) & I2C_FUNC_I2C;
    return "i2c-" + std::to_string(bus) + (i2c ? "\ti2c\t" : "\tsmbus\t") + name +
           (i2c ? "\tI2C adapter" : "\tSMBus adapter");
}

namespace {

// Device instances of this process, made on first use.
I2cDevice* deviceFor(int bus, uint16_t addr, std::string_view boardModel)
{
    // Instances are shared by all threads and boards of the process and keyed by the
    // registration's address, so registrations must stay where they are in memory. The lock covers
    // finding or making the instance, not the transfers run on it later. The map keeps ownership
    // of the returned pointer.
    static std::mutex mu;
    static std::map<const ModelRegistration*, std::unique_ptr<I2cDevice>> made;
    for (const auto& reg : registeredModels()) {
        if (reg.bus != bus || reg.addr != addr || !reg.make || !registrationOnBoard(reg, boardModel))
            continue;
        std::lock_guard<std::mutex> g(mu);
        auto& dev = made[&reg];
        if (!dev)
            dev = reg.make();
        return dev.get();
    }
    return nullptr;
}

constexpr size_t kBlockMax = I2C_SMBUS_BLOCK_MAX;

// Block reads in `msgs` get their length from the device: a trial run on a
// scratch view of the state tells the count byte, and the messages are sized
// for it (up to the first read whose count is bad, which ends the transfer).
// Returns false when a count was bad.
bool sizeBlockReads(I2cDevice& dev, const StateStore& s, std::vector<I2cMsg>& msgs)
{
    // The trial gives each block read the largest buffer, count byte plus 32, because the real
    // length is not known yet. A count of 5 then sizes the real message to 6 bytes.
    std::vector<I2cMsg> trial = msgs;
    for (auto& m : trial)
        if (m.recvLen)
            m.data.assign(1 + kBlockMax, 0);
    ScratchStateStore scratch(s);
    if (!dev.transfer(scratch, trial))
        return true;  // no acknowledge: the real run fails the same way
    for (size_t i = 0; i < msgs.size(); ++i) {
        if (!msgs[i].recvLen)
            continue;
        const size_t count = trial[i].data[0];
        if (count == 0 || count > kBlockMax) {
            // The bad read keeps room for its count byte alone and the messages after it are
            // dropped, so the real run stops at this point.
            msgs[i].data.assign(1, 0);
            msgs.resize(i + 1);
            return false;
        }
        msgs[i].data.assign(1 + count, 0);
    }
    return true;
}

}  // namespace

// Messages to addresses A, A, B become two transfers, one with two messages and one with a single
// message. When a later group fails, what earlier groups changed in the state stays.
int runMessages(StateStore& s, int bus, std::span<I2cMsg> msgs)
{
    const std::string model = s.get(kBoardModelKey);
    size_t i = 0;
    while (i < msgs.size()) {
        // One device gets its consecutive messages together, so a write
        // followed by a read (repeated start) reaches it as one call.
        size_t j = i + 1;
        while (j < msgs.size() && msgs[j].addr == msgs[i].addr)
            ++j;
        I2cDevice* dev = bus == kDeadBus ? nullptr : deviceFor(bus, msgs[i].addr, model);
        if (!dev)
            return -EREMOTEIO;
        auto group = msgs.subspan(i, j - i);
        if (std::any_of(group.begin(), group.end(), [](const I2cMsg& m) { return m.recvLen; })) {
            // Sizing may drop messages, which a span cannot do, so it works on a copy of the
            // group.
            std::vector<I2cMsg> sized(group.begin(), group.end());
            const bool countOk = sizeBlockReads(*dev, s, sized);
            // The real run takes place even after a bad count, so the device still carries out the
            // messages up to that read before the caller gets -EPROTO.
            const bool acked = dev->transfer(s, sized);
            // Moved back before the results are checked, so the caller's messages are filled in on
            // failure too. Messages cut off by a bad count keep their old contents in the caller's
            // span.
            std::move(sized.begin(), sized.end(), group.begin());
            if (!acked)
                return -EREMOTEIO;
            if (!countOk)
                return -EPROTO;
        } else if (!dev->transfer(s, group)) {
            return -EREMOTEIO;
        }
        i = j;
    }
    return 0;
}

int i2cTransfer(const std::string& root, int bus, std::span<I2cMsg> msgs)
{
    // Refused before the board state is opened, so an SMBus-only adapter gives -EOPNOTSUPP even
    // when the state cannot be reached.
    if (!(adapterFuncs(bus) & I2C_FUNC_I2C))
        return -EOPNOTSUPP;
    int result = 0;
    bool ok = withBoardState(root, [&](StateStore& s) { result = runMessages(s, bus, msgs); });
    // A failure to reach the state takes precedence over whatever result holds.
    return ok ? result : -EIO;
}

}  // namespace vornsim
