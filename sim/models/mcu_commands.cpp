// The MCU firmware's command table: the commands of every peripheral (one
// source each, see mcu_commands.h) and the knobs they read.
#include "mcu_commands.h"

namespace vornsim::mcu {
namespace {

// In the order their knobs are listed by `vornsim set --help`.
constexpr const Peripheral* kPeripherals[] = {
    &kClock, &kPower, &kDio, &kIdentity, &kAccelLink, &kSensors, &kCom,
};

}  // namespace

Reply execute(StateStore& s, uint8_t netfn, uint8_t cmd, std::span<const uint8_t> data)
{
    for (const Peripheral* p : kPeripherals)
        for (const auto& c : p->commands)
            if (c.netfn == netfn && c.cmd == cmd)
                return c.length == kAnyLength || data.size() == static_cast<size_t>(c.length) ? c.run(s, data)
                                                                                               : fail(kCcBadLength);
    return fail(kCcInvalidCommand);
}

std::vector<KnobInfo> commandKnobs()
{
    std::vector<KnobInfo> k;
    for (const Peripheral* p : kPeripherals)
        for (auto& knob : p->knobs())
            k.push_back(std::move(knob));
    return k;
}

}  // namespace vornsim::mcu
