// MCU interface of the MCU's identity (netfn 0x06, command 0x01) and of
// chassis control (netfn 0x00, command 0x02), by which the host announces a
// shutdown or a reboot.
#include <stdio.h>

#include "mcui.h"
#include "protocol.h"

namespace {

constexpr vorn::McuCommand kDeviceId{0x06, 0x01, "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x06 0x01"};
constexpr vorn::McuCommand kChassis{0x00, 0x02, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x00 0x02"};

constexpr int kShutdown = 5;
constexpr int kReboot = 6;

}  // namespace

extern "C" {

int bcd2int(int bcd) { return (bcd & 15) + ((bcd >> 4) & 15) * 10; }

int get_device_id(mcui_device_id *id)
{
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(kDeviceId, nullptr, 0, &reply, 14);
    if (ret < 0)
        return ret;
    const uint8_t *t = reply.bytes;
    id->device_id = t[4];
    id->sdr_provided = (t[5] >> 7) & 1;
    id->device_revision = t[5] & 0x0F;
    id->firmware_revision_1 = t[6] & 0x7F;  // bit 7: update in progress
    id->firmware_revision_2 = bcd2int(t[7]);
    id->manufacture_id = t[9] | (t[10] << 8) | (t[11] << 16);
    id->product_id = t[12] | (t[13] << 8);
    return ret;
}

int mcui_firmware_get_version(char *version)
{
    mcui_device_id id;
    int ret = get_device_id(&id);
    if (ret != 0)
        return ret;
    snprintf(version, 8, "%d.%d", id.firmware_revision_1, id.firmware_revision_2);
    return 0;
}

int chassis_control(int ctrl)
{
    const uint8_t code = static_cast<uint8_t>(ctrl);
    vorn::McuReply reply;
    return vorn::mcuExchange(kChassis, &code, 1, &reply);
}

int mcui_notify_shutdown(void) { return chassis_control(kShutdown); }

int mcui_notify_reboot(void) { return chassis_control(kReboot); }

}  // extern "C"
