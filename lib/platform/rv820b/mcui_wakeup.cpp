// MCU interface of the wakeup sources (netfn 0x30, commands 0x0E and 0x0F).
// Request of 0x0E: sources to enable (2 bytes), sources to disable (2 bytes),
// least significant byte first; one source at a time goes in the low byte.
#include <stdio.h>

#include "mcui.h"
#include "protocol.h"

namespace {

constexpr vorn::McuCommand kSetEvent{0x30, 0x0E, "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x30 0x0E"};
constexpr vorn::McuCommand kGetEvent{0x30, 0x0F, "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0x0F"};

}  // namespace

extern "C" {

// Enables (enable 1) or disables (0) one source; ignition on and the PMIC
// cannot be switched. Private to this source.
int set_wakeup_event(int enable, int source)
{
    if (source == WAKEUP_SOURCE_IGNITION_ON || source == WAKEUP_SOURCE_PMIC) {
        printf("%s: not support source: 0x%02x\n", "set_wakeup_event", source);
        return MCU_LINK_MISMATCH;
    }
    const uint8_t s = static_cast<uint8_t>(source);
    const uint8_t on[] = {s, 0x00, 0x00, 0x00};
    const uint8_t off[] = {0x00, 0x00, s, 0x00};
    vorn::McuReply reply;
    return vorn::mcuExchange(kSetEvent, enable ? on : off, 4, &reply);
}

// The enabled sources (last 0) or the last wakeup source (last 1), stored
// whatever the completion code. Private to this source.
int get_wakeup_event(int last, int *source)
{
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(kGetEvent, nullptr, 0, &reply, 8);
    if (ret < 0)
        return ret;
    const int at = last ? 6 : 4;
    *source = reply.bytes[at] + 256 * reply.bytes[at + 1];
    return ret;
}

int mcui_wakeup_enable(int wakeup_source) { return set_wakeup_event(1, wakeup_source); }

int mcui_wakeup_disable(int wakeup_source) { return set_wakeup_event(0, wakeup_source); }

int mcui_get_enabled_wakeup_sources(int *enabled_sources) { return get_wakeup_event(0, enabled_sources); }

int mcui_get_last_wakeup_source(int *last_source) { return get_wakeup_event(1, last_source); }

}  // extern "C"
