// The MCU interface functions of the vehicle-computer families, on the
// library objects, against the simulated RV820B MCU: the bytes each request
// carries (the MCU model keeps the last request taken in mcu.req), what each
// function stores and prints, and its results on faults.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <string>

#include "board.h"
#include "stdout_capture.h"
#include "mcui.h"

using namespace vorntest;

namespace {

// The request the MCU took last: netfn, command, data, hex.
std::string lastRequest() { return simGet("mcu.req"); }

// Emptying the stored request lets a later comparison with "" prove that a call sent nothing.
// ASSERT_TRUE in a void helper leaves only the helper, so a failure here is recorded but the
// calling test runs on.
void clearRequest() { ASSERT_TRUE(simSet("mcu.req", "")); }

}  // namespace

// ---- COM ports ----

TEST(McuiComPort, ConfigureBytesAndMessages)
{
    // The request reads as netfn 30, command 20, port index, baud rate in four bytes with the low
    // byte first, then the control bits. For 115200 = 0x0001C200 the baud bytes are 00c20100, and
    // for 9600 = 0x2580 they are 80250000.
    struct Case {
        int id, mode, baud, parity, width, stop, flow;
        const char *request;
        const char *bits;
    } cases[] = {
        {3, 232, 115200, 1, 1, 1, 1, "30200000c2010056", "0x56"},
        {3, 485, 115200, 1, 1, 1, 1, "30200000c2010055", "0x55"},
        {4, 422, 9600, 0, 0, 0, 0, "3020018025000000", "0x00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // -9 is not a result any row expects, so a lambda that failed to assign ret would show up.
        int ret = -9;
        std::string out = captureStdout(
            [&] { ret = mcui_comport_init(c.id, c.mode, c.baud, c.parity, c.width, c.stop, c.flow); });
        EXPECT_EQ(ret, 0);
        EXPECT_EQ(lastRequest(), c.request);
        // The first line prints the MCU's port index and not the caller's number: COM3 becomes 0
        // and COM4 becomes 1, the same value as the request's first data byte.
        EXPECT_EQ(out, "mcui_comport_init: com_id = " + std::to_string(c.id - 3) + ", com_mode = " +
                           std::to_string(c.mode) + ", baud_rate = " + std::to_string(c.baud) +
                           ", parity = " + std::to_string(c.parity) + ", data_width = " + std::to_string(c.width) +
                           ", stop_bit = " + std::to_string(c.stop) + ", flow_control = " +
                           std::to_string(c.flow) + "\nmcui_comport_init: control bits = " + c.bits + "\n");
    }
}

TEST(McuiComPort, BadArgumentsSendNothing)
{
    // The request is cleared once and checked once at the end, so a single sent request from any
    // of the calls below makes the test fail.
    clearRequest();
    // Each row has one bad value, just outside what is accepted or, for the mode, close to a known
    // one. The baud rate has no column because the loop passes 9600 throughout.
    struct Case {
        int id, mode, parity, width, stop, flow;
        const char *message;
    } cases[] = {
        {1, 232, 0, 0, 0, 0, "mcui_comport_init: com_id is invalid\n"},
        {3, 232, 3, 0, 0, 0, "parity is invalid\n"},
        {3, 232, 0, 3, 0, 0, "data_width is invalid\n"},
        {3, 232, 0, 0, 4, 0, "stop_bit is invalid\n"},
        {3, 232, 0, 0, 0, 2, "flow_control is invalid\n"},
        {3, 486, 0, 0, 0, 0, "com_mode is invalid\n"},
    };
    for (const Case& c : cases) {
        int ret = 0;
        std::string out = captureStdout(
            [&] { ret = mcui_comport_init(c.id, c.mode, 9600, c.parity, c.width, c.stop, c.flow); });
        EXPECT_EQ(ret, -22);
        // Only the end of the output is compared, which leaves room for the parameter line that
        // may be printed before the complaint.
        EXPECT_TRUE(out.ends_with(c.message)) << out;
    }
    unsigned char data[8] = {};
    std::string out = captureStdout([&] {
        EXPECT_EQ(mcui_comport_enable(5), -22);
        // A length of 7 is refused although the buffer holds 8 bytes; the next test sends 8 and
        // succeeds.
        EXPECT_EQ(mcui_comport_write(3, data, 7), -22);
        EXPECT_EQ(mcui_comport_read(2, data), -22);
    });
    // The enable call announces the port before its inner function checks the id, so its first
    // line appears even for a port that is then refused.
    EXPECT_EQ(out, "mcui_comport_enable: Enable com port 5\ninternal_comport_enable: com_id is invalid\n"
                   "mcui_comport_write: data len is invalid, 7\nmcui_comport_read: com_id is invalid\n");
    EXPECT_EQ(lastRequest(), "");
}

TEST(McuiComPort, EnableWriteReadStatus)
{
    // The port must be enabled first, because the model answers a write to a disabled port with
    // completion code 0xD5, as the end of this test shows.
    std::string out = captureStdout([] { EXPECT_EQ(mcui_comport_enable(4), 0); });
    EXPECT_EQ(out, "mcui_comport_enable: Enable com port 4\n");
    // After netfn 30 and command 24 come the port index, 1 for COM4, and the switch value 1 for
    // on. Disabling sends the same bytes with a final 00.
    EXPECT_EQ(lastRequest(), "30240101");
    EXPECT_EQ(simGet("mcu.com.1.enabled"), "1");

    // Eight characters fill the array, so there is no terminating zero. The write has to go by its
    // length argument, and so does the text it prints.
    const unsigned char text[8] = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    out = captureStdout([&] { EXPECT_EQ(mcui_comport_write(4, text, 8), 0); });
    EXPECT_EQ(out, "mcui_comport_write: MCU Write COM4 data: ABCDEFGH\nmcui_comport_write: trans_len = 8\n");
    EXPECT_EQ(simGet("mcu.com.1.tx"), "4142434445464748");

    // Nine bytes are queued: the first read takes eight, and the remaining aa sets up the short
    // read further down.
    ASSERT_TRUE(simSet("mcu.com.1.rx", "0102030405060708aa"));
    unsigned char data[8] = {};
    out = captureStdout([&] { EXPECT_EQ(mcui_comport_read(4, data), 0); });
    EXPECT_EQ(out, "mcui_comport_read: MCU Read COM4 data\nmcui_comport_read: trans_len = 8\n");
    const unsigned char want[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(memcmp(data, want, 8), 0);

    // one byte waiting: not a whole transfer, nothing stored
    unsigned char untouched[8] = {9, 9, 9, 9, 9, 9, 9, 9};
    // A short transfer still returns 0. The caller can tell it only by the printed message and by
    // a buffer that keeps its old contents, here the 9s.
    out = captureStdout([&] { EXPECT_EQ(mcui_comport_read(4, untouched), 0); });
    EXPECT_EQ(out, "mcui_comport_read: MCU Read COM4 data\nmcui_comport_read: trans_len = 1\n"
                   "mcui_comport_read: transfer len is not valid: 1\n");
    EXPECT_EQ(untouched[0], 9);

    unsigned char status = 0;
    EXPECT_EQ(mcui_comport_get_status(4, &status), 0);
    // Only bit 0 is compared, so the model is free to set other status bits.
    EXPECT_EQ(status & 0x01, 0x01);
    out = captureStdout([] { EXPECT_EQ(mcui_comport_disable(4), 0); });
    EXPECT_EQ(out, "mcui_comport_disable: Disable com port 4\n");
    // This disable also prepares the last check, which needs COM4 switched off again.
    EXPECT_EQ(lastRequest(), "30240100");

    // a port that is not enabled: the MCU's completion code comes back
    captureStdout([&] { EXPECT_EQ(mcui_comport_write(3, text, 8), 0xD5); });
}

// ---- RTC ----

TEST(McuiRtc, SetSendsBcd)
{
    mcui_real_time_t t{2024, 2, 29, 13, 45, 7, 4};
    EXPECT_EQ(mcui_set_rtc_time(&t), 0);
    // After netfn 0a and command 49 the bytes are 24 82 29 13 45 07: the year without its century,
    // then BCD fields. The weekday shares the month byte, in the top three bits: 4 << 5 = 0x80,
    // plus month 0x02, gives 0x82.
    EXPECT_EQ(lastRequest(), "0a49248229134507");
}

TEST(McuiRtc, GetDecodesBcd)
{
    // The clock is stopped so that 23:59:59 cannot roll over between setting it and reading it.
    ASSERT_TRUE(simSet("mcu.rtc.run", "0"));
    // November has 30 days, so the 31st shows that the getter decodes the digits without checking
    // them against a calendar. The date also tries fields near their upper ends.
    ASSERT_TRUE(simSet("mcu.rtc", "2099-11-31 23:59:59 w1"));
    mcui_real_time_t t{};
    std::string out = captureStdout([&] { EXPECT_EQ(mcui_get_rtc_time(&t), 0); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(t.year, 2099);
    EXPECT_EQ(t.month, 11);
    EXPECT_EQ(t.day, 31);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.week_day, 1);

    // Weekday 0 draws a message but is no error: the call returns 0 and stores every field checked
    // here, the 0 included.
    ASSERT_TRUE(simSet("mcu.rtc", "2024-03-05 06:07:08 w0"));
    out = captureStdout([&] { EXPECT_EQ(mcui_get_rtc_time(&t), 0); });
    EXPECT_EQ(out, "mcui_get_rtc_time: week_day is forbidden\n");
    EXPECT_EQ(t.week_day, 0);
    EXPECT_EQ(t.month, 3);
}

// The first row has both a bad year and a bad month, yet only the year is named, so checking stops
// at the first fault. The other rows hold one bad field each, in the order of the checks.
TEST(McuiRtc, RangeChecksInOrder)
{
    clearRequest();
    struct Case {
        mcui_real_time_t t;
        const char *message;
    } cases[] = {
        {{1999, 13, 1, 0, 0, 0, 1}, "mcui_set_rtc_time: year is invalid: 1999\n"},
        {{2100, 1, 1, 0, 0, 0, 1}, "mcui_set_rtc_time: year is invalid: 2100\n"},
        {{2024, 0, 1, 0, 0, 0, 1}, "mcui_set_rtc_time: month is invalid: 0\n"},
        {{2024, 1, 32, 0, 0, 0, 1}, "mcui_set_rtc_time: day is invalid: 32\n"},
        {{2024, 1, 1, -1, 0, 0, 1}, "mcui_set_rtc_time: hour is invalid: -1\n"},
        {{2024, 1, 1, 0, 60, 0, 1}, "mcui_set_rtc_time: minute is invalid: 60\n"},
        {{2024, 1, 1, 0, 0, 60, 1}, "mcui_set_rtc_time: second is invalid: 60\n"},
        {{2024, 1, 1, 0, 0, 0, 8}, "mcui_set_rtc_time: week_day is invalid: 8\n"},
    };
    // The loop variable is not const because the setter takes a pointer to a non-const time.
    for (Case& c : cases) {
        int ret = 0;
        EXPECT_EQ(captureStdout([&] { ret = mcui_set_rtc_time(&c.t); }), c.message);
        EXPECT_EQ(ret, -22);
    }
    EXPECT_EQ(lastRequest(), "");
}

// ---- Wakeup sources ----

TEST(McuiWakeup, SwitchAndRead)
{
    EXPECT_EQ(mcui_wakeup_enable(WAKEUP_SOURCE_GSENSOR), 0);
    // The data are two 16-bit masks, low byte first: sources to switch on, then sources to switch
    // off. Enabling 0x40 gives 4000 0000, and disabling it gives 0000 4000.
    EXPECT_EQ(lastRequest(), "300e40000000");
    EXPECT_EQ(mcui_wakeup_disable(WAKEUP_SOURCE_GSENSOR), 0);
    EXPECT_EQ(lastRequest(), "300e00004000");

    // 0x51 is 0x40 + 0x10 + 0x01, so the result is a mask of several sources and not a single
    // number.
    ASSERT_TRUE(simSet("mcu.wakeup.enabled", "0x51"));
    ASSERT_TRUE(simSet("mcu.wakeup.last", "0x10"));
    int enabled = 0, last = 0;
    EXPECT_EQ(mcui_get_enabled_wakeup_sources(&enabled), 0);
    EXPECT_EQ(mcui_get_last_wakeup_source(&last), 0);
    EXPECT_EQ(enabled, 0x51);
    EXPECT_EQ(last, 0x10);
    // 0x100 has a zero low byte, so a getter that took only the first byte of the reply would give
    // 0.
    ASSERT_TRUE(simSet("mcu.wakeup.last", "0x100"));  // the high byte counts too
    EXPECT_EQ(mcui_get_last_wakeup_source(&last), 0);
    EXPECT_EQ(last, 0x100);
}

TEST(McuiWakeup, FixedSourcesAreRefusedUnsent)
{
    clearRequest();
    // Sources 0x100 and 0x20 can be neither enabled nor disabled. The refusal is -1, unlike the
    // -22 that bad arguments give in the COM port and RTC functions.
    EXPECT_EQ(captureStdout([] { EXPECT_EQ(mcui_wakeup_enable(WAKEUP_SOURCE_PMIC), -1); }),
              "set_wakeup_event: not support source: 0x100\n");
    EXPECT_EQ(captureStdout([] { EXPECT_EQ(mcui_wakeup_disable(WAKEUP_SOURCE_IGNITION_ON), -1); }),
              "set_wakeup_event: not support source: 0x20\n");
    EXPECT_EQ(lastRequest(), "");
}

TEST(McuiWakeup, ValuesStoredWhateverTheCompletionCode)
{
    ASSERT_TRUE(simSet("mcu.wakeup.enabled", "0x44"));
    // The fault names netfn 0x30, command 0x0F and the completion code 0xC0 to answer with. The
    // call returns that code and still stores the value, so callers must test the result before
    // using what was stored.
    ASSERT_TRUE(simSet("mcu.fault.cc", "0x30:0x0F:0xC0"));
    int enabled = 0;
    EXPECT_EQ(mcui_get_enabled_wakeup_sources(&enabled), 0xC0);
    EXPECT_EQ(enabled, 0x44);
    // a reply that does not match stores nothing
    ASSERT_TRUE(simSet("mcu.fault.cc", ""));
    ASSERT_TRUE(simSet("mcu.fault.cmd", "1"));
    // 7 marks the variable: it must survive, since a mismatched reply is dropped before anything
    // is stored.
    enabled = 7;
    EXPECT_EQ(mcui_get_enabled_wakeup_sources(&enabled), -1);
    EXPECT_EQ(enabled, 7);
}

// ---- Power management ----

TEST(McuiPm, EventDelays)
{
    EXPECT_EQ(mcui_pm_set_event_delay(1, 30), 0);
    // Delays travel in hundredths of a second as two 32-bit values, event 1 first, low byte first.
    // 30 s becomes 3000 = 0x0BB8, sent as b80b0000, and the event not being set is filled with all
    // ones.
    EXPECT_EQ(lastRequest(), "3090b80b0000ffffffff");
    EXPECT_EQ(mcui_pm_set_event_delay(2, 0), 0);
    // Zero is a real delay and is sent as 00000000, distinct from the all ones in the other
    // event's place.
    EXPECT_EQ(lastRequest(), "3090ffffffff00000000");

    clearRequest();
    EXPECT_EQ(captureStdout([] { EXPECT_EQ(mcui_pm_set_event_delay(3, 1), -22); }),
              "mcui_pm_set_event_delay: the event type is invalid\n");
    EXPECT_EQ(lastRequest(), "");

    ASSERT_TRUE(simSet("mcu.pm.on_delay", "3000"));
    ASSERT_TRUE(simSet("mcu.pm.off_delay", "4294967295"));
    unsigned int on = 9, off = 9;
    EXPECT_EQ(mcui_pm_get_event_delay(1, &on), 0);
    EXPECT_EQ(mcui_pm_get_event_delay(2, &off), 0);
    EXPECT_EQ(on, 30u);
    EXPECT_EQ(off, 0u);  // never set (all ones) reads as 0
    // 149 hundredths read as 1 s, because the division by 100 drops the remainder.
    ASSERT_TRUE(simSet("mcu.pm.on_delay", "149"));
    EXPECT_EQ(mcui_pm_get_event_delay(1, &on), 0);
    EXPECT_EQ(on, 1u);

    // Event 0 is refused, and the 5 shows that the output is left alone on that path.
    unsigned int other = 5;
    EXPECT_EQ(captureStdout([&] { EXPECT_EQ(mcui_pm_get_event_delay(0, &other), -22); }),
              "mcui_pm_get_event_delay: the event type is invalid\n");
    EXPECT_EQ(other, 5u);
}

TEST(McuiPm, LowBatteryThreshold)
{
    EXPECT_EQ(mcui_pm_set_lbp_threshold(11.5f), 0);
    // 11.5 V is 11500 mV = 0x2CEC, sent low byte first as ec2c.
    EXPECT_EQ(lastRequest(), "3092ec2c");
    EXPECT_EQ(mcui_pm_set_lbp_threshold(11.9999f), 0);
    // Rounding would give 12000 = 0x2EE0 and the bytes e02e, so the expected df2e pins the
    // truncation.
    EXPECT_EQ(lastRequest(), "3092df2e");  // 11999 mV: truncated
    ASSERT_TRUE(simSet("mcu.pm.lbp_mv", "10000"));
    float v = 0;
    EXPECT_EQ(mcui_pm_get_lbp_threshold(&v), 0);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

// ---- Digital I/O, mode switches ----

TEST(McuiDio, ChannelsAndMasks)
{
    clearRequest();
    int status = 0;
    EXPECT_EQ(captureStdout([&] {
                  // A channel is named by its bit, 1, 2, 4 or 8. 3 has two bits set and 16 lies
                  // past the last input, so both are refused before a request is made.
                  EXPECT_EQ(mcui_dio_read_input(3, &status), -22);
                  EXPECT_EQ(mcui_dio_read_input(16, &status), -22);
              }),
              "mcui_dio_read_input: id is not valid\nmcui_dio_read_input: id is not valid\n");
    EXPECT_EQ(lastRequest(), "");

    ASSERT_TRUE(simSet("mcu.dio.in", "0x0C"));
    EXPECT_EQ(mcui_dio_read_input(8, &status), 0);
    // An active input is returned as its own bit, 8 here, and not as 1. Output reads behave
    // differently, as the end of this test shows.
    EXPECT_EQ(status, 8);
    EXPECT_EQ(mcui_dio_read_input(1, &status), 0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mcui_dio_read_input_multiple(&status), 0);
    EXPECT_EQ(status, 0x0C);

    EXPECT_EQ(mcui_dio_write_output(2, 1), 0);
    // After a leading 00 come a 16-bit mask of outputs to set and one of outputs to clear, low
    // byte first. Writing 0 to the same channel moves the 0200 from the first mask to the second.
    EXPECT_EQ(lastRequest(), "30110002000000");
    // 0x05 sets channels 1 and 4 in one request. With channel 2 cleared afterwards the read gives
    // 0x05, so separate masks leave the outputs they do not name as they were.
    EXPECT_EQ(common_dio_write_output(0x05, 1), 0);
    EXPECT_EQ(mcui_dio_write_output(2, 0), 0);
    EXPECT_EQ(lastRequest(), "30110000000200");
    EXPECT_EQ(mcui_dio_read_output_multiple(&status), 0);
    EXPECT_EQ(status, 0x05);
    EXPECT_EQ(mcui_dio_read_output(4, &status), 0);
    // A single output reads as 0 or 1, so channel 4 gives 1 and not 4.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(mcui_dio_read_output(2, &status), 0);
    EXPECT_EQ(status, 0);
}

// The declaration needs C linkage: as a plain C++ declaration its name would be mangled and would
// not match the symbol the C program links with.
extern "C" int common_di_write_interrupt(int mask, int enable, int trigger);

TEST(McuiDio, InputInterrupts)
{
    EXPECT_EQ(common_di_write_interrupt(0x02, 1, 3), 0);
    // The four 16-bit masks after the 00 are enable, disable and one for each edge. Trigger 3 asks
    // for both edges, so both edge masks carry 0200.
    EXPECT_EQ(lastRequest(), "3013" "00" "0200000002000200");
    EXPECT_EQ(common_di_write_interrupt(0x02, 0, 0), 0);
    EXPECT_EQ(lastRequest(), "3013" "00" "0000020000000000");

    ASSERT_TRUE(simSet("mcu.di.int.enable", "1"));
    ASSERT_TRUE(simSet("mcu.di.int.rising", "1"));
    ASSERT_TRUE(simSet("mcu.di.int.falling", "0"));
    int enable = 0, trigger = 0;
    EXPECT_EQ(mcui_di_read_interrupt(1, &enable, &trigger), 0);
    EXPECT_EQ(enable, 1);
    // Trigger is a pair of bits, 2 for the rising edge and 1 for the falling edge. Only rising is
    // set in the model, hence 2.
    EXPECT_EQ(trigger, 2);
    EXPECT_EQ(mcui_di_write_interrupt(4, 1, 1), 0);  // falling edge
    EXPECT_EQ(mcui_di_read_interrupt(4, &enable, &trigger), 0);
    EXPECT_EQ(enable, 1);
    EXPECT_EQ(trigger, 1);
}

TEST(McuiDio, ComModes)
{
    EXPECT_EQ(captureStdout([] {
                  // Port 2 exists but has no 485 mode, while port 5 does not exist, and the two
                  // refusals print different messages.
                  EXPECT_EQ(mcui_set_com_mode(2, 485), -22);
                  EXPECT_EQ(mcui_set_com_mode(5, 232), -22);
              }),
              "mcui_set_com_mode: not support com mode\nmcui_set_com_mode: not support com id: 5\n");

    ASSERT_TRUE(simSet("mcu.gpo.0", "0xE1"));
    int mode = 0;
    const int want[] = {232, 232, 422};
    for (int port = 1; port <= 3; ++port) {
        EXPECT_EQ(mcui_get_com_mode(port, &mode), 0);
        EXPECT_EQ(mode, want[port - 1]) << port;
    }
    // 0xE9 differs from 0xE1 only by 0x08. That leaves port 2 with a bit pattern that stands for
    // no mode, so the call returns -22 and mode keeps its 1.
    ASSERT_TRUE(simSet("mcu.gpo.0", "0xE9"));
    mode = 1;
    EXPECT_EQ(mcui_get_com_mode(2, &mode), -22);
    EXPECT_EQ(mode, 1);

    // set then read back, each port and mode it has
    for (int port = 1; port <= 4; ++port)
        for (int m : {232, 422, 486, 485}) {
            // Port 2 offers 232 and 422 only, so the other two modes are skipped for it.
            if (port == 2 && (m == 486 || m == 485))
                continue;
            EXPECT_EQ(mcui_set_com_mode(port, m), 0);
            EXPECT_EQ(mcui_get_com_mode(port, &mode), 0);
            EXPECT_EQ(mode, m) << port;
        }
    // The last call of the loops reads port 4 back, and that read sends command 17 with the single
    // data byte 01.
    EXPECT_EQ(lastRequest(), "301701");
}

TEST(McuiDio, MpcieAndSim)
{
    clearRequest();
    EXPECT_EQ(mcui_set_mpcie_mode(2), -1);
    EXPECT_EQ(mcui_set_sim_select(2), -1);
    EXPECT_EQ(lastRequest(), "");
    int v = -1;
    EXPECT_EQ(mcui_set_mpcie_mode(SATA_MODE), 0);
    // After the index 01 come a set mask and a clear mask, as for the digital outputs. SATA mode
    // sets 0x08, and choosing SIM1 further down clears 0x10.
    EXPECT_EQ(lastRequest(), "3016" "0108000000");
    EXPECT_EQ(mcui_get_mpcie_mode(&v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(mcui_set_sim_select(SIM2), 0);
    EXPECT_EQ(mcui_get_sim_select(&v), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(mcui_set_sim_select(SIM1), 0);
    EXPECT_EQ(lastRequest(), "3016" "0100001000");
    EXPECT_EQ(mcui_get_sim_select(&v), 0);
    EXPECT_EQ(v, 0);
    // Switching the SIM twice must not disturb the mPCIe mode, although both use the same request
    // and index.
    EXPECT_EQ(mcui_get_mpcie_mode(&v), 0);
    EXPECT_EQ(v, 1);
}

// ---- Identity and chassis control ----

TEST(McuiSystem, IdentityAndFirmwareVersion)
{
    mcui_device_id id{};
    EXPECT_EQ(get_device_id(&id), 0);
    EXPECT_EQ(id.device_id, 0x20);
    EXPECT_EQ(id.sdr_provided, 1);
    EXPECT_EQ(id.device_revision, 1);
    EXPECT_EQ(id.firmware_revision_1, 1);
    EXPECT_EQ(id.firmware_revision_2, 5);
    EXPECT_EQ(id.manufacture_id, 0x00A0B5);
    EXPECT_EQ(id.product_id, 0x0820);

    char version[8] = {};
    // The version must still read "1.5" with major byte 0x81, so the top bit has to be dropped
    // before the number is printed.
    ASSERT_TRUE(simSet("mcu.id.updating", "1"));  // major byte 0x81
    EXPECT_EQ(mcui_firmware_get_version(version), 0);
    EXPECT_STREQ(version, "1.5");
    ASSERT_TRUE(simSet("mcu.fw", "1.23"));
    EXPECT_EQ(mcui_firmware_get_version(version), 0);
    EXPECT_STREQ(version, "1.23");
    // BCD keeps one decimal digit in each half byte: 5 * 10 + 9 = 59.
    EXPECT_EQ(bcd2int(0x59), 59);

    ASSERT_TRUE(simSet("mcu.fault.notready", "1"));
    // The "x" marks the buffer, to show that a failed call leaves it untouched.
    strcpy(version, "x");
    EXPECT_EQ(mcui_firmware_get_version(version), -1);
    EXPECT_STREQ(version, "x");
}

TEST(McuiSystem, ChassisControl)
{
    EXPECT_EQ(mcui_notify_shutdown(), 0);
    EXPECT_EQ(lastRequest(), "000205");
    EXPECT_EQ(simGet("mcu.chassis.last"), "5");
    EXPECT_EQ(mcui_notify_reboot(), 0);
    EXPECT_EQ(simGet("mcu.chassis.last"), "6");
    // The model counts chassis commands, so 2 means that each notify call sent exactly one.
    EXPECT_EQ(simGet("mcu.chassis.count"), "2");
}

// ---- Sensor data records ----

namespace {

constexpr char kRecordFile[] = "/etc/mcu/sdr_record_data";

// The whole table back to zero, so each test starts as a fresh process would.
void clearTable() { memset(sensor, 0, sizeof sensor); }

}  // namespace

TEST(McuiSensor, TwosComplement)
{
    EXPECT_EQ(two_complement_convert(0x80, 8), -128);
    EXPECT_EQ(two_complement_convert(0x7F, 8), 127);
    // The width decides which bit is the sign: at width 4, 0x8 is 8 - 16 = -8.
    EXPECT_EQ(two_complement_convert(0x8, 4), -8);
    EXPECT_EQ(two_complement_convert(0xFFFF, 16), -1);
}

TEST(McuiSensor, DcInFetchesAndStoresTheRecords)
{
    // Both the table and the file must be emptied, or the library could use records it already has
    // and not ask the MCU.
    clearTable();
    removeFile(kRecordFile);
    long val = 0;
    std::string out = captureStdout([&] { EXPECT_EQ(mcui_sensor_read_dc_in(&val), 0); });
    EXPECT_EQ(val, 12000);  // raw 80 at 150 mV per count
    EXPECT_EQ(out, "mcui_sensor_read_dc_in: sensor_id: 4, value = 12000\n");
    struct stat st {};
    ASSERT_EQ(stat("/etc/mcu", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    auto rows = lines(readFile(kRecordFile));
    // A row is written for each of the five table slots, though the chain has four records. The
    // unused slot gives zeros and an empty name, which is why its row ends in a blank.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "1 0 81 1 46 1 3 1 1 128 1 0 0 1 0 0 255 0 CPU_TEMP") << "slot 0";
    EXPECT_TRUE(rows[3].starts_with("65535 3 ")) << rows[3];  // the chain ends after record 3
    EXPECT_TRUE(rows[3].ends_with(" DC_IN")) << rows[3];
    EXPECT_EQ(rows[4], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ");

    // the file is trusted from now on: a second process reads it, asks no record
    clearTable();
    clearRequest();
    ASSERT_TRUE(simSet("mcu.sensor.3.raw", "150"));
    EXPECT_EQ(mcui_sensor_read_temperature(3, &val), 0);
    // 150 counts at 0.02 each make 3.0, and the read functions return thousandths, so 3000.
    EXPECT_EQ(val, 3000);
    EXPECT_EQ(lastRequest(), "042d03");
}

TEST(McuiSensor, Conversions)
{
    // The value is (M * raw + B * 10^K1) * 10^K2, then times 1000. exp holds K2 in its high half
    // and K1 in its low half, both signed. In the first row 0xE0 gives K2 = -2: 200 / 100 = 2, so
    // 2000. With unit1 at 0x80 the raw value is signed, and 0xC8 = -56 gives -560.
    struct Case {
        std::vector<std::pair<std::string, std::string>> fields;
        int raw;
        long want;
    } cases[] = {
        {{{"mcu.sdr.4.m", "1"}, {"mcu.sdr.4.exp", "0xE0"}}, 0xC8, 2000},
        {{{"mcu.sdr.4.m", "1"}, {"mcu.sdr.4.exp", "0xE0"}, {"mcu.sdr.4.unit1", "0x80"}}, 0xC8, -560},
        {{{"mcu.sdr.4.m", "0xFFFF"}, {"mcu.sdr.4.exp", "0"}}, 80, -80000},
        {{{"mcu.sdr.4.m", "0"}, {"mcu.sdr.4.b", "250"}, {"mcu.sdr.4.exp", "0xF8"}}, 80, 0},  // 250e-8 / 10
        {{{"mcu.sdr.4.m", "2"}, {"mcu.sdr.4.b", "0xFFFB"}, {"mcu.sdr.4.exp", "0x01"}}, 10, -30000},  // 20 + -50
    };
    for (const Case& c : cases) {
        clearTable();
        removeFile(kRecordFile);
        // The model keeps its settings from row to row, so the two fields that some rows omit are
        // reset first. M and exp appear in every row.
        ASSERT_TRUE(simSet("mcu.sdr.4.unit1", "0"));
        ASSERT_TRUE(simSet("mcu.sdr.4.b", "0"));
        for (const auto& [k, v] : c.fields)
            ASSERT_TRUE(simSet(k, v));
        ASSERT_TRUE(simSet("mcu.sensor.4.raw", std::to_string(c.raw)));
        long val = 0;
        captureStdout([&] { EXPECT_EQ(mcui_sensor_read_dc_in(&val), 0); });
        EXPECT_EQ(val, c.want) << c.fields.back().second;
    }
    // K1 = -8: B x 10^-8
    clearTable();
    removeFile(kRecordFile);
    ASSERT_TRUE(simSet("mcu.sdr.1.m", "0"));
    ASSERT_TRUE(simSet("mcu.sdr.1.b", "100"));
    ASSERT_TRUE(simSet("mcu.sdr.1.exp", "0x08"));
    ASSERT_EQ(mcui_sdr_init(), 0);
    // M is 0, so the raw 7 has no effect and 100 * 10^-8 remains. The double is checked directly
    // because the long result of the read functions would cut it to 0.
    EXPECT_DOUBLE_EQ(mcui_calcuate_sensor_reading(1, 7), 100e-8);
}

TEST(McuiSensor, ConversionFaultsRefetchOnce)
{
    struct Case {
        const char *key, *value;
        const char *fault;
    } cases[] = {
        {"mcu.sdr.3.number", "9", "mcui_calcuate_sensor_reading: sensor_number is invalid\n"},
        {"mcu.sdr.3.linearization", "7", "mcui_calcuate_sensor_reading: linearization is invalid, 7\n"},
        {"mcu.sdr.3.unit1", "0x40", "mcui_calcuate_sensor_reading: not support 1's complement data\n"},
        {"mcu.sdr.3.unit1", "0xC0", "mcui_calcuate_sensor_reading: not analog data\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        clearTable();
        removeFile(kRecordFile);
        // The three fields are put back to good values before one is broken, so a fault from the
        // previous row cannot mask this one.
        ASSERT_TRUE(simSet("mcu.sdr.3.number", "3"));
        ASSERT_TRUE(simSet("mcu.sdr.3.linearization", "0"));
        ASSERT_TRUE(simSet("mcu.sdr.3.unit1", "0"));
        ASSERT_TRUE(simSet(c.key, c.value));
        // Fetching does not judge the records: the bad one is stored without a message, and the
        // fault appears only at conversion.
        ASSERT_EQ(captureStdout([] { EXPECT_EQ(mcui_sdr_init(), 0); }), "");
        double value = 0;
        std::string out = captureStdout([&] { value = mcui_calcuate_sensor_reading(3, 10); });
        // The error comes back through the double itself, as -22.0.
        EXPECT_EQ(value, -22.0);
        // The fault is printed twice, once for each attempt. One refetch is made, and if the data
        // are still bad the function gives up and does not loop.
        EXPECT_EQ(out, std::string(c.fault) + "mcui_calcuate_sensor_reading: try to get sdr file from mcu again\n" +
                           c.fault + "mcui_calcuate_sensor_reading: data is still invalid, stop retry\n");
    }
    // a bad record that the refetch mends: the second attempt converts
    clearTable();
    removeFile(kRecordFile);
    ASSERT_TRUE(simSet("mcu.sdr.3.unit1", "0"));
    ASSERT_TRUE(simSet("mcu.sdr.3.number", "9"));
    ASSERT_EQ(mcui_sdr_init(), 0);
    // The record is mended in the MCU after the bad copy was loaded, so the conversion can succeed
    // only by fetching again.
    ASSERT_TRUE(simSet("mcu.sdr.3.number", "3"));
    double value = 0;
    std::string out = captureStdout([&] { value = mcui_calcuate_sensor_reading(3, 150); });
    EXPECT_DOUBLE_EQ(value, 3.0);
    EXPECT_EQ(out, "mcui_calcuate_sensor_reading: sensor_number is invalid\n"
                   "mcui_calcuate_sensor_reading: try to get sdr file from mcu again\n");
    EXPECT_TRUE(readFile(kRecordFile).find(" VCC_3V3\n") != std::string::npos);  // rewritten
}

TEST(McuiSensor, Chains)
{
    clearTable();
    ASSERT_TRUE(simSet("mcu.sdr.records", "1"));
    EXPECT_EQ(mcui_sdr_record_get(), 0);
    // Next id 0xFFFF ends the chain, so slot 1 must stay empty.
    EXPECT_EQ(sensor[0].next_record_id, 0xFFFF);
    EXPECT_EQ(sensor[1].sensor_number, 0);
    EXPECT_STREQ(sensor[0].sensor_name, "CPU_TEMP");

    clearTable();
    ASSERT_TRUE(simSet("mcu.sdr.records", "6"));
    // Six records do not fit the five slots. The call fails, but the slots are filled, and the
    // last one still points on to record 5.
    EXPECT_EQ(mcui_sdr_record_get(), -1);
    EXPECT_EQ(sensor[4].sensor_number, 5);
    EXPECT_EQ(sensor[4].next_record_id, 5);
}

TEST(McuiSensor, RecordFaults)
{
    clearTable();
    ASSERT_TRUE(simSet("mcu.fault.marker", "2"));  // no end marker on part 2
    // The first argument is the record id and the second the table slot to fill.
    EXPECT_EQ(captureStdout([] { EXPECT_EQ(mcui_get_sdr_by_record(0, 0), -22); }),
              "mcui_get_sdr_by_record: not MULTI_PART_READ_END, invalid\n");
    ASSERT_TRUE(simSet("mcu.fault.marker", "1"));  // wrong start marker
    EXPECT_EQ(mcui_get_sdr_by_record(0, 1), -1);
    EXPECT_EQ(sensor[1].sensor_number, 0);
    ASSERT_TRUE(simSet("mcu.fault.marker", "0"));

    ASSERT_TRUE(simSet("mcu.fault.nak.next", "1"));  // part 2 fails: part 1 stays stored
    captureStdout([] { EXPECT_EQ(mcui_get_sdr_by_record(1, 2), -2); });
    // The numbers come in part 1 and the name in part 2, so a failure between them leaves a slot
    // with a sensor number but an empty name.
    EXPECT_EQ(sensor[2].sensor_number, 2);
    EXPECT_EQ(sensor[2].sensor_name[0], '\0');

    // an error answer is not in the two-part form: no start marker
    ASSERT_TRUE(simSet("mcu.fault.cc", "0x0A:0x23:0xCB"));
    EXPECT_EQ(mcui_get_sdr_by_record(7, 3), -1);

    // The completion code fault is lifted first, so that the next -1 can come only from the MCU
    // not being ready.
    ASSERT_TRUE(simSet("mcu.fault.cc", ""));
    ASSERT_TRUE(simSet("mcu.fault.notready", "1"));
    EXPECT_EQ(mcui_get_sdr_by_record(0, 0), -1);
}

TEST(McuiSensor, DamagedRecordFileIsFetchedAgain)
{
    clearTable();
    ASSERT_EQ(mcui_sdr_init(), 0);
    std::string good = readFile(kRecordFile);
    // The bad files are a row with too few fields, an empty file, and a single row whose name
    // contains a blank.
    for (const char* bad : {"1 2 3\n", "", "1 0 81 1 59 1 3 1 1 128 1 0 0 1 0 0 127 128 A B\n"}) {
        SCOPED_TRACE(bad);
        writeFile(kRecordFile, bad);
        // With the table zeroed, sensor number 4 in slot 3 can come only from the records loaded
        // by this call.
        clearTable();
        std::string out = captureStdout([] { EXPECT_EQ(mcui_sdr_init(), 0); });
        EXPECT_EQ(out, "");
        EXPECT_EQ(readFile(kRecordFile), good);
        EXPECT_EQ(sensor[3].sensor_number, 4);
    }
    removeFile(kRecordFile);
    EXPECT_EQ(record_file_exist(), 0);
    EXPECT_EQ(captureStdout([] { EXPECT_EQ(read_record_file(), -1); }),
              "read_record_file: read /etc/mcu/sdr_record_data failed\n");
}

TEST(McuiSensor, Readings)
{
    clearRequest();
    EXPECT_EQ(captureStdout([] {
                  double r = 0;
                  // The valid sensor numbers are 1 to 4; these two lie just outside and are
                  // refused before any request.
                  EXPECT_EQ(mcui_get_sensor_reading(0, &r), -22);
                  EXPECT_EQ(mcui_get_sensor_reading(5, &r), -22);
              }),
              "mcui_get_sensor_reading: invalid sensor number: 0\nmcui_get_sensor_reading: invalid sensor number: 5\n");
    EXPECT_EQ(lastRequest(), "");

    clearTable();
    ASSERT_EQ(mcui_sdr_init(), 0);
    // Bit 0x40 means that scanning is on and bit 0x20 that the reading is unavailable. 0x60 has
    // both and is reported as unavailable; 0x00 lacks 0x40 and is reported as disabled.
    struct Case {
        const char *state;
        int result;
        const char *out;
    } cases[] = {
        {"0x40", 0, ""},
        {"0x60", -71, "mcui_get_sensor_reading: sensor reading unavailable\n"},
        {"0x00", -71, "mcui_get_sensor_reading: sensor scanning disabled\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(simSet("mcu.sensor.1.state", c.state));
        double r = -1;
        EXPECT_EQ(captureStdout([&] { EXPECT_EQ(mcui_get_sensor_reading(1, &r), c.result); }), c.out);
        // On a fault r keeps the -1 it started with, so callers must check the result and not the
        // value.
        EXPECT_EQ(r, c.result == 0 ? 45.0 : -1.0);
    }
    // a failed reading still stores and prints the value it has: 0
    ASSERT_TRUE(simSet("mcu.sensor.2.state", "0x60"));
    // The 9 is overwritten with 0, so here, unlike in mcui_get_sensor_reading, a failed call does
    // change the caller's variable.
    long val = 9;
    EXPECT_EQ(captureStdout([&] { EXPECT_EQ(mcui_sensor_read_temperature(2, &val), -71); }),
              "mcui_get_sensor_reading: sensor reading unavailable\n"
              "mcui_sensor_read_temperature: sensor_id: 2, value = 0\n");
    EXPECT_EQ(val, 0);
}
