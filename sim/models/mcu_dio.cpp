// The MCU's digital I/O: inputs, outputs and input interrupts of DIO block 0
// (netfn 0x30, 0x10-0x14), and the external output banks (0x16 / 0x17).
#include "mcu_commands.h"

namespace vornsim::mcu {
namespace {

constexpr uint8_t kChannels = 0x0F;

// The DIO commands address DIO block 0, the only one.
bool dioBlockOk(Data d) { return !d.empty() && d[0] == 0x00; }

// A read of the channel levels in `key`.
Reply readChannels(const StateStore& s, Data d, const char* key)
{
    if (!dioBlockOk(d))
        return fail(kCcInvalidData);
    // The mask keeps bits 4-7 of a state value set by hand out of the answer.
    return ok({static_cast<uint8_t>(s.getInt(key) & kChannels)});
}

Reply readInputs(StateStore& s, Data d) { return readChannels(s, d, "mcu.dio.in"); }

// d[1] is the mask of outputs to switch on, d[3] the mask to switch off; channels in neither keep
// their level. Off is applied last and wins when a channel is in both. From 0x05, on 0x02 and off
// 0x01 give 0x06. A bit above channel 4 in either mask refuses the whole request.
Reply writeOutputs(StateStore& s, Data d)
{
    if (!dioBlockOk(d) || ((d[1] | d[3]) & ~kChannels))
        return fail(kCcInvalidData);
    s.setInt("mcu.dio.out", ((s.getInt("mcu.dio.out") | d[1]) & ~d[3]) & kChannels);
    return ok();
}

Reply readOutputs(StateStore& s, Data d) { return readChannels(s, d, "mcu.dio.out"); }

// Enable and disable work like the output masks, with disable winning, but the edges are replaced
// for each channel named in any of the four masks. A channel that is only enabled or disabled
// therefore loses both its edges, so a caller has to send the wanted edges again each time.
Reply writeInterrupts(StateStore& s, Data d)
{
    const uint8_t en = d[1], dis = d[3], rise = d[5], fall = d[7];
    if (!dioBlockOk(d) || ((en | dis | rise | fall) & ~kChannels))
        return fail(kCcInvalidData);
    const long long touched = en | dis | rise | fall;
    s.setInt("mcu.di.int.enable", ((s.getInt("mcu.di.int.enable") | en) & ~dis) & kChannels);
    // With rising at 0x03, enable 0x01 and falling 0x01 make touched 0x01: rising drops to 0x02
    // and falling gains bit 0.
    s.setInt("mcu.di.int.rising", ((s.getInt("mcu.di.int.rising") & ~touched) | rise) & kChannels);
    s.setInt("mcu.di.int.falling", ((s.getInt("mcu.di.int.falling") & ~touched) | fall) & kChannels);
    return ok();
}

Reply readInterrupts(StateStore& s, Data d)
{
    if (!dioBlockOk(d))
        return fail(kCcInvalidData);
    // Each mask is followed by a zero byte, the same spacing the write request uses for its masks.
    return ok({static_cast<uint8_t>(s.getInt("mcu.di.int.enable")), 0x00,
               static_cast<uint8_t>(s.getInt("mcu.di.int.rising")), 0x00,
               static_cast<uint8_t>(s.getInt("mcu.di.int.falling")), 0x00});
}

// d[0] picks the bank, then set and clear masks as for the digital outputs, but all eight bits
// count. Bank 0 at 0x21 with set 0x02 and clear 0x01 becomes 0x22. To change a multi-bit field,
// put its zero bits in the clear mask too, as unnamed bits keep their value.
Reply setGpo(StateStore& s, Data d)
{
    if (d[0] > 1)
        return fail(kCcInvalidData);
    const std::string k = key("mcu.gpo.%lld", d[0]);
    s.setInt(k, ((s.getInt(k) | d[1]) & ~d[3]) & 0xFF);
    return ok();
}

Reply getGpo(StateStore& s, Data d)
{
    if (d[0] > 1)
        return fail(kCcInvalidData);
    return ok({static_cast<uint8_t>(s.getInt(key("mcu.gpo.%lld", d[0])))});
}

// The lengths guarantee the fixed offsets the handlers read, up to d[7] in writeInterrupts, which
// loads its masks before it checks the block.
constexpr Command kCommands[] = {
    {0x30, 0x10, 1, readInputs},
    {0x30, 0x11, 5, writeOutputs},
    {0x30, 0x12, 1, readOutputs},
    {0x30, 0x13, 9, writeInterrupts},
    {0x30, 0x14, 1, readInterrupts},
    {0x30, 0x16, 5, setGpo},
    {0x30, 0x17, 1, getGpo},
};

std::vector<KnobInfo> peripheralKnobs()
{
    return {
        {"mcu.dio.in", "0", "digital input levels, bit 0 = channel 1 .. bit 3 = channel 4"},
        {"mcu.dio.out", "0", "digital output states, bit 0 = channel 1 .. bit 3 = channel 4"},
        {"mcu.di.int.enable", "0", "digital inputs with the interrupt enabled (bit mask)"},
        {"mcu.di.int.rising", "0", "digital inputs interrupting on the rising edge (bit mask)"},
        {"mcu.di.int.falling", "0", "digital inputs interrupting on the falling edge (bit mask)"},
        {"mcu.gpo.0", "0x21", "external output bank 0: COM1 mode bits 2-0, COM2 bits 4-3, COM3 bits 7-5"},
        {"mcu.gpo.1", "0x01", "external output bank 1: COM4 mode bits 2-0, mPCIe SATA bit 3, SIM 2 bit 4"},
    };
}

}  // namespace

constexpr Peripheral kDio{kCommands, peripheralKnobs};

}  // namespace vornsim::mcu
