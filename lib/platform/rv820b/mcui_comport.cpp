// MCU interface of the COM ports COM3 and COM4 (netfn 0x30, commands 0x20-0x24).
#include <stdio.h>

#include "mcui.h"
#include "protocol.h"

namespace {

// Turns COM port calls into single MCU exchanges: check the port, pack the arguments into request
// bytes, call vorn::mcuExchange and pick the answer out of the reply. Callers use the numbers 3
// and 4, while the request carries index 0 or 1. Arguments are checked before the exchange, so a
// rejected call sends nothing. No state is kept between calls. A negative result is a link or
// argument error; other results are the MCU's completion code.
constexpr vorn::McuCommand kConfigure{0x30, 0x20, "/usr/sbin/i2ctransfer -y 3 w10@0x10 0x02 0x08 0x30 0x20"};
constexpr vorn::McuCommand kEnable{0x30, 0x24, "/usr/sbin/i2ctransfer -y 3 w6@0x10 0x02 0x04 0x30 0x24"};
constexpr vorn::McuCommand kRead{0x30, 0x22, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x30 0x22"};
// The counts in the text must agree with the data sent: 1 index byte and 8 data bytes, plus netfn
// and command, make 11 (0x0B), and the two leading bytes bring the write to 13 (w13).
constexpr vorn::McuCommand kWrite{0x30, 0x21, "/usr/sbin/i2ctransfer -y 3 w13@0x10 0x02 0x0B 0x30 0x21"};
constexpr vorn::McuCommand kStatus{0x30, 0x23, "/usr/sbin/i2ctransfer -y 3 w5@0x10 0x02 0x03 0x30 0x23"};

// Reads and writes move exactly this many bytes; a shorter or longer transfer is not accepted.
constexpr int kTransferLen = 8;

// com_id 3 or 4, else the message and false.
bool validPort(const char *func, int com_id)
{
    if (com_id == COMPORT_3 || com_id == COMPORT_4)
        return true;
    printf("%s: com_id is invalid\n", func);
    return false;
}

// Call this only after validPort: COM3 gives 0 and COM4 gives 1, but COM2 would wrap to 255.
uint8_t portIndex(int com_id) { return static_cast<uint8_t>(com_id - COMPORT_3); }

}  // namespace

extern "C" {

// Switches a port on (enable 1) or off (0); private to this source.
int internal_comport_enable(int com_id, int enable)
{
    if (!validPort("internal_comport_enable", com_id))
        return MCU_LINK_BAD_ARG;
    const uint8_t data[] = {portIndex(com_id), static_cast<uint8_t>(enable)};
    vorn::McuReply reply;
    // The reply carries nothing the caller needs here, so only the result is passed on.
    return vorn::mcuExchange(kEnable, data, 2, &reply);
}

int mcui_comport_init(int com_id, int com_mode, int baud_rate, int parity, int data_width,
                      int stop_bit, int flow_control)
{
    const char *const func = "mcui_comport_init";
    if (!validPort(func, com_id))
        return MCU_LINK_BAD_ARG;
    // This trace shows the MCU index, so COM3 appears as 0, unlike the enable and disable
    // messages, which print the caller's number.
    printf("%s: com_id = %d, com_mode = %d, baud_rate = %d, parity = %d, data_width = %d, "
           "stop_bit = %d, flow_control = %d\n",
           func, com_id - COMPORT_3, com_mode, baud_rate, parity, data_width, stop_bit, flow_control);

    // parity bits 7-6, data width 5-4, stop bits 3-2, flow control 1, RS-485 0
    uint8_t bits = 0;
    // Each range is checked before its shift, because a larger value would spill into the
    // neighbouring field. Even parity, 8 data bits, 1 stop bit and no flow control give 0x40 +
    // 0x10 + 0x04 = 0x54.
    if (parity < PARITY_NONE || parity > PARITY_ODD) {
        printf("%s: parity is invalid\n", func);
        return MCU_LINK_BAD_ARG;
    }
    bits |= static_cast<uint8_t>(parity << 6);
    if (data_width < DATA_WIDTH_7 || data_width > DATA_WIDTH_9) {
        printf("%s: data_width is invalid\n", func);
        return MCU_LINK_BAD_ARG;
    }
    bits |= static_cast<uint8_t>(data_width << 4);
    if (stop_bit < STOP_BIT_0_5 || stop_bit > STOP_BIT_2) {
        printf("%s: stop_bit is invalid\n", func);
        return MCU_LINK_BAD_ARG;
    }
    bits |= static_cast<uint8_t>(stop_bit << 2);
    if (flow_control < FLOW_CONTROL_DISABLED || flow_control > FLOW_CONTROL_ENABLED) {
        printf("%s: flow_control is invalid\n", func);
        return MCU_LINK_BAD_ARG;
    }
    bits |= static_cast<uint8_t>(flow_control << 1);
    // RS-485 sets bit 0 and drops flow control even when the caller asked for it: 0x56 becomes
    // 0x55. RS232 and RS422 leave the byte alike, so this request does not tell them apart;
    // mcui_set_com_mode does.
    if (com_mode == RS485) {
        bits = static_cast<uint8_t>((bits & ~0x02) | 0x01);
    } else if (com_mode != RS232 && com_mode != RS422) {
        printf("%s: com_mode is invalid\n", func);
        return MCU_LINK_BAD_ARG;
    }
    printf("%s: control bits = 0x%02x\n", func, bits);

    // The baud rate goes out low byte first: 115200 is 0x0001C200 and is sent as 00 C2 01 00. The
    // unsigned copy keeps the shifts free of sign bits.
    const uint32_t baud = static_cast<uint32_t>(baud_rate);
    const uint8_t data[] = {portIndex(com_id),
                            static_cast<uint8_t>(baud),
                            static_cast<uint8_t>(baud >> 8),
                            static_cast<uint8_t>(baud >> 16),
                            static_cast<uint8_t>(baud >> 24),
                            bits};
    vorn::McuReply reply;
    return vorn::mcuExchange(kConfigure, data, 6, &reply);
}

int mcui_comport_enable(int com_id)
{
    printf("%s: Enable com port %d\n", "mcui_comport_enable", com_id);
    return internal_comport_enable(com_id, 1);
}

int mcui_comport_disable(int com_id)
{
    printf("%s: Disable com port %d\n", "mcui_comport_disable", com_id);
    return internal_comport_enable(com_id, 0);
}

int mcui_comport_read(int com_id, unsigned char *data)
{
    const char *const func = "mcui_comport_read";
    if (!validPort(func, com_id))
        return MCU_LINK_BAD_ARG;
    printf("%s: MCU Read COM%d data\n", func, com_id);
    const uint8_t index = portIndex(com_id);
    vorn::McuReply reply;
    // The length 13 covers the count in bytes[4] and the data in bytes[5] to bytes[12].
    int ret = vorn::mcuExchange(kRead, &index, 1, &reply, 5 + kTransferLen);
    if (ret < 0)
        return ret;
    int transLen = reply.bytes[4];
    printf("%s: trans_len = %d\n", func, transLen);
    // On another count the caller's buffer keeps its old contents, and the result is still that of
    // the exchange.
    if (transLen != kTransferLen) {
        printf("%s: transfer len is not valid: %d\n", func, transLen);
        return ret;
    }
    for (int i = 0; i < kTransferLen; ++i)
        data[i] = reply.bytes[5 + i];
    return ret;
}

int mcui_comport_write(int com_id, const unsigned char *data, int len)
{
    const char *const func = "mcui_comport_write";
    if (!validPort(func, com_id))
        return MCU_LINK_BAD_ARG;
    if (len != kTransferLen) {
        printf("%s: data len is invalid, %d\n", func, len);
        return MCU_LINK_BAD_ARG;
    }
    // The precision in %.8s stops the print after 8 bytes, since data needs no terminating zero.
    // It must follow the length check; a zero byte in the data ends the printed text early.
    printf("%s: MCU Write COM%d data: %.8s\n", func, com_id, reinterpret_cast<const char *>(data));
    uint8_t request[1 + kTransferLen] = {portIndex(com_id)};
    for (int i = 0; i < kTransferLen; ++i)
        request[1 + i] = data[i];
    vorn::McuReply reply;
    // The count in bytes[4] is only traced, not compared with 8.
    int ret = vorn::mcuExchange(kWrite, request, sizeof request, &reply, 5);
    if (ret < 0)
        return ret;
    printf("%s: trans_len = %d\n", func, reply.bytes[4]);
    return ret;
}

int mcui_comport_get_status(int com_id, unsigned char *status)
{
    if (!validPort("mcui_comport_get_status", com_id))
        return MCU_LINK_BAD_ARG;
    const uint8_t index = portIndex(com_id);
    vorn::McuReply reply;
    int ret = vorn::mcuExchange(kStatus, &index, 1, &reply, 5);
    if (ret < 0)
        return ret;
    *status = reply.bytes[4];
    return ret;
}

}  // extern "C"
