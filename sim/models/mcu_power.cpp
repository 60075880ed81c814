// The MCU's wakeup sources (netfn 0x30, 0x0E / 0x0F) and power management:
// event delays (0x90 / 0x91) and the low-battery threshold (0x92 / 0x93).
#include "mcu_commands.h"

namespace vornsim::mcu {
namespace {

// Keeps the wakeup mask, event delays and battery threshold in the state store. Setters decode
// request bytes, low byte first, into mcu.* keys, and the getters return those keys as fixed-width
// fields; nothing here acts on the values.
constexpr uint16_t kSwitchableSources = 0x00DF;  // all but ignition-on (0x20) and PMIC (0x100)

Reply setWakeup(StateStore& s, Data d)
{
    const uint16_t en = static_cast<uint16_t>(d[0] | d[1] << 8);
    const uint16_t dis = static_cast<uint16_t>(d[2] | d[3] << 8);
    // A bit outside the switchable set in either mask refuses the whole request before anything is
    // stored.
    if ((en | dis) & ~kSwitchableSources)
        return fail(kCcInvalidData);
    // Disabling is applied last, so a source in both masks ends up off: enabled 0x01 with en 0x06
    // and dis 0x02 gives 0x05.
    s.setInt("mcu.wakeup.enabled", ((s.getInt("mcu.wakeup.enabled") | en) & ~dis) & 0xFFFF);
    return ok();
}

Reply getWakeup(StateStore& s, Data) { return okFields(s, {{"mcu.wakeup.enabled", 2}, {"mcu.wakeup.last", 2}}); }

Reply setEventDelay(StateStore& s, Data d)
{
    const uint32_t on = le32(d, 0), off = le32(d, 4);
    // All ones keeps the stored delay, so a request can change one delay and leave the other.
    if (on != 0xFFFFFFFFu)
        s.setInt("mcu.pm.on_delay", on);
    if (off != 0xFFFFFFFFu)
        s.setInt("mcu.pm.off_delay", off);
    return ok();
}

Reply getEventDelay(StateStore& s, Data) { return okFields(s, {{"mcu.pm.on_delay", 4}, {"mcu.pm.off_delay", 4}}); }

Reply setLbp(StateStore& s, Data d)
{
    // Bytes 0xF8 0x2A give 0x2AF8, the default 11000 mV.
    s.setInt("mcu.pm.lbp_mv", d[0] | d[1] << 8);
    return ok();
}

Reply getLbp(StateStore& s, Data) { return okFields(s, {{"mcu.pm.lbp_mv", 2}}); }

constexpr Command kCommands[] = {
    {0x30, 0x0E, 4, setWakeup},
    {0x30, 0x0F, 0, getWakeup},
    {0x30, 0x90, 8, setEventDelay},
    {0x30, 0x91, 0, getEventDelay},
    {0x30, 0x92, 2, setLbp},
    {0x30, 0x93, 0, getLbp},
};

std::vector<KnobInfo> peripheralKnobs()
{
    return {
        {"mcu.wakeup.enabled", "0", "enabled wakeup sources (bit mask)"},
        {"mcu.wakeup.last", "0x20", "source of the last wakeup (bit mask)"},
        {"mcu.pm.on_delay", "4294967295", "power-on event delay in 10 ms units (4294967295: not set)"},
        {"mcu.pm.off_delay", "4294967295", "power-off event delay in 10 ms units (4294967295: not set)"},
        {"mcu.pm.lbp_mv", "11000", "low-battery-protection threshold in mV"},
    };
}

}  // namespace

constexpr Peripheral kPower{kCommands, peripheralKnobs};

}  // namespace vornsim::mcu
