// MCU interface of the digital inputs and outputs (netfn 0x30, commands
// 0x10-0x14) and of the external output banks that hold the COM port modes,
// the mPCIe slot mode and the SIM select (commands 0x16 and 0x17).
#include <stdio.h>

#include "mcui.h"
#include "protocol.h"

namespace {

// Reads and drives the digital channels and switches the port, slot and SIM modes, each through
// one MCU exchange. Channels are single bits in a byte, so a channel id doubles as its mask. Modes
// are bit fields in two output banks: setters name the bits to set and to clear in one request,
// and getters read the bank and decode the field. Nothing is cached, so each getter asks the MCU
// afresh.
constexpr vorn::McuCommand kReadInput{0x30, 0x10, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x30 0x10 0x00"};
// The text already holds a 0x00 after the command, so 4 data bytes give a length of 2 + 1 + 4 = 7.
// The two bank commands have no such byte.
constexpr vorn::McuCommand kWriteOutput{0x30, 0x11, "/usr/sbin/i2ctransfer -y 3 w9@0x10 0x02 0x07 0x30 0x11 0x00"};
constexpr vorn::McuCommand kReadOutput{0x30, 0x12, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x30 0x12 0x00"};
constexpr vorn::McuCommand kWriteInterrupt{0x30, 0x13,
                                           "/usr/sbin/i2ctransfer -y 3 w13@0x10 0x02 0x0B 0x30 0x13 0x00"};
constexpr vorn::McuCommand kReadInterrupt{0x30, 0x14, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x30 0x14 0x00"};
constexpr vorn::McuCommand kSetGpo{0x30, 0x16, "/usr/sbin/i2ctransfer -y 3 w9@0x10 0x02 0x07 0x30 0x16"};
constexpr vorn::McuCommand kGetGpo{0x30, 0x17, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x30 0x17"};

// id must be one channel bit: 1, 2, 4 or 8.
bool validChannel(const char *func, int id)
{
    // A combined mask such as 3 is refused here; several channels at once go through
    // common_dio_write_output or the _multiple readers.
    if (id == 1 || id == 2 || id == 4 || id == 8)
        return true;
    printf("%s: id is not valid\n", func);
    return false;
}

// One channel byte (inputs or outputs) into *byte when the reply matches.
int readChannels(const vorn::McuCommand &command, int *byte)
{
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(command, nullptr, 0, &reply, 5);
    // On a negative result *byte is left alone, so the callers' starting 0 is not mistaken for a
    // reading.
    if (ret >= 0)
        *byte = reply.bytes[4];
    return ret;
}

// COM port mode fields: bank, field mask, and the set / clear bits of each mode.
struct ModeBits {
    int mode;
    // In each supported row, set and clear do not overlap and together fill the port's mask. A
    // mode change thus leaves no bit of the old mode behind: RS485 on the first port sets 0x04 and
    // clears 0x03, which together are 0x07.
    uint8_t set;
    uint8_t clear;
};
struct PortField {
    int bank;
    uint8_t mask;
    ModeBits modes[4];  // mode 0: not supported
};
// Rows are indexed by com_id - 1, so their order matters. The first three ports share bank 0 in
// separate fields (0x07, 0x18, 0xE0).
constexpr PortField kPortFields[] = {
    {0, 0x07, {{RS232, 0x01, 0x06}, {RS422, 0x07, 0x00}, {486, 0x06, 0x01}, {RS485, 0x04, 0x03}}},
    {0, 0x18, {{RS232, 0x00, 0x18}, {RS422, 0x18, 0x00}, {0, 0, 0}, {0, 0, 0}}},
    {0, 0xE0, {{RS232, 0x20, 0xC0}, {RS422, 0xE0, 0x00}, {486, 0xC0, 0x20}, {RS485, 0x80, 0x60}}},
    {1, 0x07, {{RS232, 0x01, 0x06}, {RS422, 0x07, 0x00}, {486, 0x06, 0x01}, {RS485, 0x04, 0x03}}},
};

// These two bits share bank 1 with the fourth port's field, 0x07, and must stay outside it.
constexpr uint8_t kMpcieBit = 0x08;
constexpr uint8_t kSimBit = 0x10;

}  // namespace

extern "C" {

// Sets and clears bits of an external output bank. Private to this source.
int set_external_gpo(int bank, int set, int reset)
{
    // Set and clear masks travel together, so callers need not read the bank first to keep its
    // other bits. For example, set 0x08 in bank 1 goes out as 01 08 00 00 00.
    const uint8_t data[] = {static_cast<uint8_t>(bank), static_cast<uint8_t>(set), 0x00,
                            static_cast<uint8_t>(reset), 0x00};
    vorn::McuReply reply;
    return vorn::mcuExchange(kSetGpo, data, 5, &reply);
}

// An external output bank's value. Private to this source.
int get_external_gpo(int bank, int *gpo)
{
    const uint8_t b = static_cast<uint8_t>(bank);
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(kGetGpo, &b, 1, &reply, 5);
    if (ret >= 0)
        *gpo = reply.bytes[4];
    return ret;
}

// Interrupt settings of the inputs in mask. Private to this source.
int common_di_write_interrupt(int mask, int enable, int trigger)
{
    const uint8_t m = static_cast<uint8_t>(mask);
    // Trigger 3 puts the channel in both edge masks; a value outside 1 to 3 puts it in neither and
    // is not refused.
    const uint8_t falling = (trigger == 1 || trigger == 3) ? m : 0;
    const uint8_t rising = (trigger == 2 || trigger == 3) ? m : 0;
    // The byte order is enable, disable, rising, falling, each followed by a zero. Channel 4
    // enabled on both edges gives 04 00 00 00 04 00 04 00. The edges are sent when disabling too.
    const uint8_t data[] = {static_cast<uint8_t>(enable ? m : 0), 0x00, static_cast<uint8_t>(enable ? 0 : m), 0x00,
                            rising, 0x00, falling, 0x00};
    vorn::McuReply reply;
    return vorn::mcuExchange(kWriteInterrupt, data, 8, &reply);
}

int mcui_dio_read_input(int id, int *status)
{
    if (!validChannel("mcui_dio_read_input", id))
        return MCU_LINK_BAD_ARG;
    int byte = 0;
    int ret = readChannels(kReadInput, &byte);
    // The status is the channel's own bit, not 1: channel 4 reads as 4 or 0. Test it against zero.
    if (ret >= 0)
        *status = byte & id;
    return ret;
}

int mcui_dio_read_input_multiple(int *status) { return readChannels(kReadInput, status); }

int common_dio_write_output(int mask, int status)
{
    const uint8_t m = static_cast<uint8_t>(mask);
    // The mask goes into either the set or the clear byte. Mask 5 with status 1 sends 05 00 00 00,
    // and with status 0 sends 00 00 05 00; channels outside the mask are named in neither.
    const uint8_t data[] = {static_cast<uint8_t>(status ? m : 0), 0x00, static_cast<uint8_t>(status ? 0 : m), 0x00};
    vorn::McuReply reply;
    return vorn::mcuExchange(kWriteOutput, data, 4, &reply);
}

int mcui_dio_write_output(int id, int status)
{
    if (!validChannel("mcui_dio_write_output", id))
        return MCU_LINK_BAD_ARG;
    return common_dio_write_output(id, status);
}

int mcui_dio_read_output(int id, int *status)
{
    if (!validChannel("mcui_dio_read_output", id))
        return MCU_LINK_BAD_ARG;
    int byte = 0;
    int ret = readChannels(kReadOutput, &byte);
    // Unlike the input reader, this gives 1 or 0 whatever the channel.
    if (ret >= 0)
        *status = (byte & id) ? 1 : 0;
    return ret;
}

int mcui_dio_read_output_multiple(int *status) { return readChannels(kReadOutput, status); }

int mcui_di_write_interrupt(int id, int enable, int trigger)
{
    if (!validChannel("mcui_di_write_interrupt", id))
        return MCU_LINK_BAD_ARG;
    return common_di_write_interrupt(id, enable, trigger);
}

int mcui_di_read_interrupt(int id, int *enable, int *trigger)
{
    if (!validChannel("mcui_di_read_interrupt", id))
        return MCU_LINK_BAD_ARG;
    vorn::McuReply reply;
    // One reply covers all channels, and the length 9 reaches bytes[8], the falling-edge mask.
    // Rising counts 2 and falling 1, which rebuilds the trigger codes of the write call; both
    // edges give 3.
    int ret = vorn::mcuExchange(kReadInterrupt, nullptr, 0, &reply, 9);
    if (ret < 0)
        return ret;
    *enable = (reply.bytes[4] & id) ? 1 : 0;
    *trigger = ((reply.bytes[6] & id) ? 2 : 0) + ((reply.bytes[8] & id) ? 1 : 0);
    return ret;
}

int mcui_set_com_mode(int com_id, int com_mode)
{
    const char *const func = "mcui_set_com_mode";
    if (com_id < COMPORT_1 || com_id > COMPORT_4) {
        printf("%s: not support com id: %d\n", func, com_id);
        return MCU_LINK_BAD_ARG;
    }
    const PortField &port = kPortFields[com_id - 1];
    // Skipping mode 0 keeps the unused rows of the second port from matching a caller's 0.
    for (const ModeBits &m : port.modes)
        if (m.mode != 0 && m.mode == com_mode)
            return set_external_gpo(port.bank, m.set, m.clear);
    printf("%s: not support com mode\n", func);
    return MCU_LINK_BAD_ARG;
}

int mcui_get_com_mode(int com_id, int *com_mode)
{
    if (com_id < COMPORT_1 || com_id > COMPORT_4) {
        printf("%s: not support com id: %d\n", "mcui_get_com_mode", com_id);
        return MCU_LINK_BAD_ARG;
    }
    const PortField &port = kPortFields[com_id - 1];
    int gpo = 0;
    int ret = get_external_gpo(port.bank, &gpo);
    // Any nonzero result ends the call here, a positive completion code included, so the bank is
    // decoded only after full success. With bank 0 at 0x9C, the first port has field 0x04 (RS485),
    // the second 0x18 (RS422) and the third 0x80 (RS485). A field that fits no row gives
    // MCU_LINK_BAD_ARG and leaves *com_mode unchanged.
    if (ret != 0)
        return ret;
    // a mode's field value is the bits it sets
    for (const ModeBits &m : port.modes)
        if (m.mode != 0 && (gpo & port.mask) == m.set) {
            *com_mode = m.mode;
            return 0;
        }
    return MCU_LINK_BAD_ARG;
}

int mcui_set_mpcie_mode(int mpcie_mode)
{
    // PCIe is the cleared bit and SATA the set one, matching the 0 and 1 that the getter returns.
    // Another value is refused without an exchange.
    if (mpcie_mode == PCIE_MODE)
        return set_external_gpo(1, 0x00, kMpcieBit);
    if (mpcie_mode == SATA_MODE)
        return set_external_gpo(1, kMpcieBit, 0x00);
    return MCU_LINK_MISMATCH;
}

int mcui_get_mpcie_mode(int *mpcie_mode)
{
    int gpo = 0;
    int ret = get_external_gpo(1, &gpo);
    if (ret >= 0)
        *mpcie_mode = (gpo & kMpcieBit) ? 1 : 0;
    return ret;
}

int mcui_set_sim_select(int sim_id)
{
    // SIM1 clears the bit and SIM2 sets it; the slot mode and port field in the same bank are in
    // neither mask.
    if (sim_id == SIM1)
        return set_external_gpo(1, 0x00, kSimBit);
    if (sim_id == SIM2)
        return set_external_gpo(1, kSimBit, 0x00);
    return MCU_LINK_MISMATCH;
}

int mcui_get_sim_select(int *sim_id)
{
    int gpo = 0;
    int ret = get_external_gpo(1, &gpo);
    // On a negative result *sim_id keeps its old value, so check the result before using it.
    if (ret >= 0)
        *sim_id = (gpo & kSimBit) ? 1 : 0;
    return ret;
}

}  // extern "C"
