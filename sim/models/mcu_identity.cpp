// The MCU's identity (netfn 0x06, 0x01) and chassis control (netfn 0x00,
// 0x02).
#include "mcu_commands.h"

#include <algorithm>
#include <string>

namespace vornsim::mcu {
namespace {

// Answers two MCU requests from the state store: one packs the mcu.* keys into an identity reply,
// the other checks a chassis-control code and records it without acting on it. The command table
// ties each handler to its netfn and command, and the peripheral constant exports that table with
// the keys' defaults.
Reply getDeviceId(StateStore& s, Data)
{
    int major = 0, minor = 0;
    // Both numbers must parse, or the version becomes 0.0; the default "1.05" gives major 1 and
    // minor 5.
    if (std::sscanf(s.get("mcu.fw").c_str(), "%d.%d", &major, &minor) != 2)
        major = minor = 0;
    // Major keeps only 7 bits because bit 7 carries the updating flag: major 1 during an update
    // gives 0x81.
    std::vector<uint8_t> out{static_cast<uint8_t>(s.getInt("mcu.id.device")),
                             static_cast<uint8_t>(0x80 | (s.getInt("mcu.id.revision") & 0x0F)),
                             static_cast<uint8_t>((major & 0x7F) | (s.getInt("mcu.id.updating") ? 0x80 : 0)),
                             bcd(std::clamp(minor, 0, 99)),
                             0x02};  // IPMI version 2.0
    putLe(out, static_cast<uint64_t>(s.getInt("mcu.id.manufacturer")), 3);
    putLe(out, static_cast<uint64_t>(s.getInt("mcu.id.product")), 2);
    return ok(std::move(out));
}

Reply chassisControl(StateStore& s, Data d)
{
    // Codes 0 to 6 pass; a refused code returns before either key changes, so it is not counted.
    if (d[0] > 6)
        return fail(kCcInvalidData);
    s.setInt("mcu.chassis.last", d[0]);
    s.setInt("mcu.chassis.count", s.getInt("mcu.chassis.count") + 1);
    return ok();
}

constexpr Command kCommands[] = {
    {0x00, 0x02, 1, chassisControl},
    {0x06, 0x01, 0, getDeviceId},
};

std::vector<KnobInfo> peripheralKnobs()
{
    return {
        {"mcu.fw", "1.05", "MCU firmware version major.minor (minor 0-99)"},
        {"mcu.id.updating", "0",
         "1: the identity answer says a firmware update is in progress (bit 7 of the firmware major byte)"},
        {"mcu.id.device", "0x20", "device ID of the identity answer"},
        {"mcu.id.revision", "1", "device revision (0-15)"},
        {"mcu.id.manufacturer", "0x00A0B5", "manufacturer ID (3 bytes)"},
        {"mcu.id.product", "0x0820", "product ID (2 bytes)"},
        {"mcu.chassis.last", "-1", "last chassis-control code received (5 shutdown, 6 reboot; -1 none)"},
        {"mcu.chassis.count", "0", "number of chassis-control requests received"},
    };
}

}  // namespace

constexpr Peripheral kIdentity{kCommands, peripheralKnobs};

}  // namespace vornsim::mcu
