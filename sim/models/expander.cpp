// The RG640C digital-I/O expander: an 8-bit I2C port expander at 0x20 on
// bus 2 with eleven byte registers.
//
//   0x00 direction (1 = input, 0xff after power-up)   0x01-0x06 plain settings
//   0x07, 0x08 read as 0                               0x09 port (pin levels)
//   0x0a output latch
//
// A write sets the register pointer from its first byte and stores the
// following bytes from there on; a read returns registers from the pointer.
// The pointer moves on after every byte and wraps from 0x0a to 0x00; it
// survives between transactions. Writing the port register writes the
// latch. A pin reads, in the port register, the level driven from the latch
// when it is an output, and the level applied from outside
// (expander.inputs) when it is an input, inverted where register 0x01 has
// its bit set.
#include "device.h"

#include <array>

namespace vornsim {
namespace {

constexpr int kRegs = 0x0b;
constexpr uint8_t kDir = 0x00, kPol = 0x01, kPort = 0x09, kLatch = 0x0a;

class Expander : public I2cDevice {
public:
    bool transfer(StateStore& s, std::span<I2cMsg> msgs) override
    {
        if (s.getInt("expander.fail") != 0)
            return false;
        int ptr = static_cast<int>(s.getInt("expander.ptr")) % kRegs;
        for (auto& m : msgs) {
            if (m.read) {
                for (auto& b : m.data) {
                    b = readReg(s, ptr);
                    ptr = (ptr + 1) % kRegs;
                }
            } else if (!m.data.empty()) {
                ptr = m.data[0] % kRegs;
                if (m.data[0] >= kRegs)
                    ptr = 0;
                for (size_t i = 1; i < m.data.size(); ++i) {
                    writeReg(s, ptr, m.data[i]);
                    ptr = (ptr + 1) % kRegs;
                }
            }
        }
        s.setInt("expander.ptr", ptr);
        return true;
    }

private:
    static std::array<uint8_t, 6> settings(const StateStore& s)
    {
        std::array<uint8_t, 6> r{};
        auto v = s.getBytes("expander.settings");
        for (size_t i = 0; i < r.size() && i < v.size(); ++i)
            r[i] = v[i];
        return r;
    }

    static uint8_t readReg(const StateStore& s, int reg)
    {
        auto dir = static_cast<uint8_t>(s.getInt("expander.direction"));
        auto latch = static_cast<uint8_t>(s.getInt("expander.latch"));
        switch (reg) {
        case kDir:
            return dir;
        case kPort: {
            auto in = static_cast<uint8_t>(s.getInt("expander.inputs"));
            uint8_t pol = settings(s)[kPol - 1];
            return static_cast<uint8_t>((dir & (in ^ pol)) | (~dir & latch));
        }
        case kLatch:
            return latch;
        case 0x07:
        case 0x08:
            return 0;
        default:
            return settings(s)[reg - 1];
        }
    }

    static void writeReg(StateStore& s, int reg, uint8_t v)
    {
        switch (reg) {
        case kDir:
            s.setInt("expander.direction", v);
            break;
        case kPort:
        case kLatch:
            s.setInt("expander.latch", v);
            break;
        case 0x07:
        case 0x08:
            break;
        default: {
            auto r = settings(s);
            r[reg - 1] = v;
            s.setBytes("expander.settings", r);
        }
        }
    }
};

std::vector<KnobInfo> knobs()
{
    return {
        {"expander.inputs", "0", "levels applied to the input pins, bit n = pin n (pins 0-3 are the board's inputs)"},
        {"expander.direction", "255", "direction register 0x00 (1 = input)"},
        {"expander.latch", "0", "output latch register 0x0a (levels of the output pins)"},
        {"expander.settings", "000000000000", "registers 0x01-0x06 as hex bytes (0x01 inverts input levels)"},
        {"expander.ptr", "0", "register pointer"},
        {"expander.fail", "0", "1: the expander does not acknowledge (every transfer fails)"},
    };
}

const bool registered = registerModel(
    {"expander", 2, 0x20, {"VORN RG640C"}, [] { return std::make_unique<Expander>(); }, {"expander."}, knobs});

}  // namespace
}  // namespace vornsim
