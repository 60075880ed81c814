// A 256-byte serial EEPROM with an 8-bit word address at 0x50 on bus 1, a
// spare device for the EAPI I2C calls on every board.
//
// A write sets the address from its first byte and stores the following
// bytes; the address wraps within the 8-byte page, as the part does. A read
// returns bytes from the address, wrapping from 0xff to 0x00. The address
// survives between transactions. Erased cells read 0xff.
#include "device.h"

namespace vornsim {
namespace {

constexpr size_t kSize = 256;
constexpr size_t kPage = 8;

class Eeprom : public I2cDevice {
public:
    bool transfer(StateStore& s, std::span<I2cMsg> msgs) override
    {
        if (s.getInt("eeprom.fail") != 0)
            return false;
        std::vector<uint8_t> mem = s.getBytes("eeprom.data");
        mem.resize(kSize, 0xff);
        size_t addr = static_cast<size_t>(s.getInt("eeprom.addr")) % kSize;
        bool wrote = false;
        for (auto& m : msgs) {
            if (m.read) {
                for (auto& b : m.data) {
                    b = mem[addr];
                    addr = (addr + 1) % kSize;
                }
            } else if (!m.data.empty()) {
                addr = m.data[0];
                for (size_t i = 1; i < m.data.size(); ++i) {
                    mem[addr] = m.data[i];
                    addr = (addr & ~(kPage - 1)) | ((addr + 1) & (kPage - 1));
                    wrote = true;
                }
            }
        }
        if (wrote)
            s.setBytes("eeprom.data", mem);
        s.setInt("eeprom.addr", static_cast<long long>(addr));
        return true;
    }
};

std::vector<KnobInfo> knobs()
{
    return {
        {"eeprom.data", "", "contents as hex bytes (missing bytes read 0xff)"},
        {"eeprom.addr", "0", "current word address"},
        {"eeprom.fail", "0", "1: the EEPROM does not acknowledge"},
    };
}

const bool registered =
    registerModel({"eeprom", 1, 0x50, {"*"}, [] { return std::make_unique<Eeprom>(); }, {"eeprom."}, knobs});

}  // namespace
}  // namespace vornsim
