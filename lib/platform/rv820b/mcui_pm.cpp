// MCU interface of the power management (netfn 0x30, commands 0x90-0x93).
// Event delays travel in units of 10 ms, the low-battery threshold in mV,
// both least significant byte first.
#include <math.h>
#include <stdio.h>

#include "mcui.h"
#include "protocol.h"

namespace {

constexpr vorn::McuCommand kSetDelay{0x30, 0x90, "/usr/sbin/i2ctransfer -y 3 w12@0x10 0x02 0x0a 0x30 0x90"};
constexpr vorn::McuCommand kGetDelay{0x30, 0x91, "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0x91"};
constexpr vorn::McuCommand kSetLbp{0x30, 0x92, "/usr/sbin/i2ctransfer -y 3 w6@0x10 0x02 0x04 0x30 0x92"};
constexpr vorn::McuCommand kGetLbp{0x30, 0x93, "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0x93"};

constexpr int kPowerOn = 1;
constexpr int kPowerOff = 2;

void putLe32(uint8_t *out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(v >> (8 * i));
}

int32_t getLe32(const uint8_t *in)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | in[i];
    return static_cast<int32_t>(v);
}

}  // namespace

extern "C" {

int mcui_pm_set_event_delay(int event_type, unsigned int second)
{
    if (event_type != kPowerOn && event_type != kPowerOff) {
        printf("%s: the event type is invalid\n", "mcui_pm_set_event_delay");
        return MCU_LINK_BAD_ARG;
    }
    // Tens of milliseconds in 32 bits: a longer delay would wrap.
    if (second > 0xFFFFFFFFu / 100u) {
        printf("%s: the delay is invalid\n", "mcui_pm_set_event_delay");
        return MCU_LINK_BAD_ARG;
    }
    const uint32_t value = second * 100u;
    uint8_t data[8];
    if (event_type == kPowerOn) {
        putLe32(data, value);
        putLe32(data + 4, 0xFFFFFFFFu);
    } else {
        putLe32(data, 0xFFFFFFFFu);
        putLe32(data + 4, value);
    }
    vorn::McuReply reply;
    return vorn::mcuExchange(kSetDelay, data, 8, &reply);
}

int mcui_pm_get_event_delay(int event_type, unsigned int *second)
{
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(kGetDelay, nullptr, 0, &reply, 12);
    if (ret < 0)
        return ret;
    const int32_t on = getLe32(&reply.bytes[4]);
    const int32_t off = getLe32(&reply.bytes[8]);
    if (event_type == kPowerOn) {
        *second = static_cast<unsigned int>(on / 100);
    } else if (event_type == kPowerOff) {
        *second = static_cast<unsigned int>(off / 100);
    } else {
        printf("%s: the event type is invalid\n", "mcui_pm_get_event_delay");
        return MCU_LINK_BAD_ARG;
    }
    return ret;
}

int mcui_pm_set_lbp_threshold(float voltage)
{
    // Millivolts in single precision, truncated toward zero, in 16 bits: a
    // threshold that is not a number, is negative or does not fit is refused.
    const float scaled = voltage * 1000.0f;
    if (!isfinite(scaled) || voltage < 0.0f || scaled >= 65536.0f) {
        printf("%s: the voltage is invalid\n", "mcui_pm_set_lbp_threshold");
        return MCU_LINK_BAD_ARG;
    }
    const auto mv = static_cast<uint32_t>(scaled);
    const uint8_t data[] = {static_cast<uint8_t>(mv), static_cast<uint8_t>(mv >> 8)};
    vorn::McuReply reply;
    return vorn::mcuExchange(kSetLbp, data, 2, &reply);
}

int mcui_pm_get_lbp_threshold(float *voltage)
{
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(kGetLbp, nullptr, 0, &reply, 6);
    if (ret < 0)
        return ret;
    *voltage = static_cast<float>((reply.bytes[4] + 256 * reply.bytes[5]) / 1000.0);
    return ret;
}

}  // extern "C"
