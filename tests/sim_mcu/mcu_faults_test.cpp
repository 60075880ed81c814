// Every fault knob of the MCU link, and how counted faults wear off.
#include "mcu_fixture.h"

#include <algorithm>

namespace vornsim::testing {
namespace {

// The status register's answer while a response waits: bit 0 of the first byte set and the other
// three bytes zero. The tests below arm a knob in the board state, send a request, and compare the
// status and response registers with this and with the frame an undisturbed request gives.
const Bytes kReady{0x01, 0x00, 0x00, 0x00};

// The two faults replace only what the status register reads. The response is built when the
// request arrives, so it can still be fetched after the faulty read.
TEST_F(McuTest, StatusFaults)
{
    struct Case {
        const char* knob;
        Bytes status;
    };
    const Case cases[] = {
        {"mcu.fault.notready", {0x00, 0x00, 0x00, 0x00}},
        {"mcu.fault.busy", {0x00, 0x00, 0x00, 0x80}},
    };
    for (const auto& c : cases) {
        state.set(c.knob, "1");
        ASSERT_TRUE(request(0x30, 0x0F));
        EXPECT_EQ(status(), c.status) << c.knob;
        EXPECT_EQ(status(), kReady) << c.knob << " wears off after one read";
        // The model writes the remaining count back to the board state, so a knob set to 1 reads 0
        // once it has struck.
        EXPECT_EQ(state.getInt(c.knob), 0);
        // The response itself is there all along.
        EXPECT_EQ(slice(response(), 0, 3), (Bytes{0x07, 0x31, 0x0F}));
    }
}

TEST_F(McuTest, CountedFaultsStrikeNTimesOrAlways)
{
    state.set("mcu.fault.busy", "2");
    ASSERT_TRUE(request(0x30, 0x0F));
    EXPECT_EQ(status()[3], 0x80);
    EXPECT_EQ(status()[3], 0x80);
    EXPECT_EQ(status(), kReady);
    // A negative count is not counted down: five reads all show busy and the knob still holds -1.
    state.set("mcu.fault.busy", "-1");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(status()[3], 0x80);
    EXPECT_EQ(state.getInt("mcu.fault.busy"), -1);
}

// A rejected request is flagged by 0x80 in the second status byte. It also empties the response
// register, so the answer to the good request sent first can't be mistaken for its own.
TEST_F(McuTest, FormatRejectionFault)
{
    ASSERT_TRUE(request(0x06, 0x52, {0x00, 0x30, 0x00, 0x11, 0x00}));
    state.set("mcu.fault.format", "1");
    ASSERT_TRUE(request(0x06, 0x52, {0x00, 0x30, 0x00, 0x11, 0x80}));
    EXPECT_EQ(response()[0], 0x00) << "a reader without a status read gets an empty frame, not the answer before";
    state.set("mcu.fault.format", "1");
    ASSERT_TRUE(request(0x30, 0x0E, {0x40, 0x00, 0x00, 0x00}));
    EXPECT_EQ(status(), (Bytes{0x00, 0x80, 0x00, 0x00}));
    EXPECT_EQ(state.getInt("mcu.wakeup.enabled"), 0) << "a rejected request does nothing";
    // One count covers one request, so the same bytes are now accepted and their first data byte,
    // 0x40, reaches the state.
    ASSERT_TRUE(request(0x30, 0x0E, {0x40, 0x00, 0x00, 0x00}));
    EXPECT_EQ(status(), kReady);
    EXPECT_EQ(state.getInt("mcu.wakeup.enabled"), 0x40);
}

// A right reply carries the request's netfn plus one and the same command. The faults break one of
// these each: 0x30 is answered with 0x30 instead of 0x31, and 0x48 with 0x49.
TEST_F(McuTest, WrongNetfnOrCommandInTheReply)
{
    state.set("mcu.fault.netfn", "1");
    EXPECT_EQ(slice(exchange(0x30, 0x0F), 0, 4), (Bytes{0x07, 0x30, 0x0F, 0x00}));
    state.set("mcu.fault.cmd", "1");
    EXPECT_EQ(slice(exchange(0x0A, 0x48), 0, 4), (Bytes{0x09, 0x0B, 0x49, 0x00}));
    EXPECT_EQ(slice(exchange(0x0A, 0x48), 0, 4), (Bytes{0x09, 0x0B, 0x48, 0x00}));
}

// The knob's value is netfn:command:code, where * matches any netfn or command. Setting it again
// replaces the rule before, which is why netfn 0x0A succeeds while the rule names 0x30.
TEST_F(McuTest, ChosenCompletionCodeForAChosenCommand)
{
    state.set("mcu.fault.cc", "0x30:0x0f:0xc1");
    // The count of 0x07 covers netfn, command, code and four data bytes, so the error code doesn't
    // shorten the frame.
    EXPECT_EQ(slice(exchange(0x30, 0x0F), 0, 4), (Bytes{0x07, 0x31, 0x0F, 0xC1})) << "data still there";
    EXPECT_EQ(cc(0x30, 0x91), 0x00) << "other commands unaffected";
    // A command answered with an error code takes no effect.
    state.set("mcu.fault.cc", "0x30:*:0xd5");
    EXPECT_EQ(cc(0x30, 0x0E, {0x40, 0x00, 0x00, 0x00}), 0xD5);
    EXPECT_EQ(state.getInt("mcu.wakeup.enabled"), 0);
    EXPECT_EQ(cc(0x0A, 0x48), 0x00);
    state.set("mcu.fault.cc", "*:*:0xff");
    EXPECT_EQ(cc(0x06, 0x01), 0xFF);
    state.set("mcu.fault.cc", "");
    EXPECT_EQ(cc(0x06, 0x01), 0x00);
}

// The right count is 3 for a reply of netfn, command and completion code alone. The fault reports
// 4 while the bytes after it stay right, and the next request counts correctly.
TEST_F(McuTest, WrongCountByte)
{
    state.set("mcu.fault.count", "1");
    ASSERT_TRUE(request(0x06, 0x52, {0x00, 0x30, 0x00, 0x11, 0x00}));
    EXPECT_EQ(slice(response(), 0, 4), (Bytes{0x04, 0x07, 0x52, 0x00}));
    ASSERT_TRUE(request(0x06, 0x52, {0x00, 0x30, 0x00, 0x11, 0x00}));
    EXPECT_EQ(slice(response(), 0, 4), (Bytes{0x03, 0x07, 0x52, 0x00}));
}

// Without a length knob the reply stops after three bytes, here the count 0x0B, netfn and command.
// The rest of the 33 bytes read 0xFF, as on an I2C bus that nobody pulls low.
TEST_F(McuTest, ReplyThatBreaksOff)
{
    state.set("mcu.fault.short", "1");
    Bytes f = exchange(0x30, 0x91);
    EXPECT_EQ(slice(f, 0, 3), (Bytes{0x0B, 0x31, 0x91}));
    EXPECT_TRUE(std::all_of(f.begin() + 3, f.end(), [](uint8_t b) { return b == 0xFF; }));
    state.set("mcu.fault.short", "1");
    state.set("mcu.fault.short.len", "0");
    f = exchange(0x30, 0x91);
    EXPECT_TRUE(std::all_of(f.begin(), f.end(), [](uint8_t b) { return b == 0xFF; })) << "nothing at all";
}

TEST_F(McuTest, ResponseReadNotAcknowledged)
{
    state.set("mcu.fault.nak", "1");
    ASSERT_TRUE(request(0x30, 0x0F));
    EXPECT_EQ(status(), kReady);
    // The transaction is built by hand because the fixture's read() itself expects an
    // acknowledgement and would fail the test. The status read above must not use up the count.
    std::vector<I2cMsg> m{{mcu::kAddr, false, {mcu::kRegResponse}}, {mcu::kAddr, true, Bytes(33)}};
    EXPECT_FALSE(rdwr(m));
    EXPECT_EQ(slice(response(), 0, 3), (Bytes{0x07, 0x31, 0x0F})) << "the next read gets it";
}

// This knob leaves the first response read alone and strikes only at the register for later parts.
// The failed read must not move on to the next part, or the end marker 0xFF would be lost.
TEST_F(McuTest, ContinuationReadNotAcknowledged)
{
    state.set("mcu.fault.nak.next", "1");
    ASSERT_TRUE(request(0x0A, 0x23, {0x00, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(slice(response(), 0, 3), (Bytes{0x20, 0x00, 0x01})) << "the first part is acknowledged";
    std::vector<I2cMsg> m{{mcu::kAddr, false, {mcu::kRegNextPart}}, {mcu::kAddr, true, Bytes(33)}};
    EXPECT_FALSE(rdwr(m));
    EXPECT_EQ(nextPart()[1], 0xFF) << "the second part is still there";
}

TEST_F(McuTest, StatusReadsAndRequestWritesNotAcknowledged)
{
    state.set("mcu.fault.nak.request", "1");
    EXPECT_FALSE(request(0x30, 0x0E, {0x40, 0x00, 0x00, 0x00}));
    EXPECT_EQ(state.getInt("mcu.wakeup.enabled"), 0) << "the request was not taken";
    EXPECT_EQ(status(), (Bytes{0x00, 0x00, 0x00, 0x00}));
    ASSERT_TRUE(request(0x30, 0x0E, {0x40, 0x00, 0x00, 0x00})) << "one write only";
    EXPECT_EQ(state.getInt("mcu.wakeup.enabled"), 0x40);

    state.set("mcu.fault.nak.status", "1");
    std::vector<I2cMsg> m{{mcu::kAddr, false, {mcu::kRegStatus}}, {mcu::kAddr, true, Bytes(4)}};
    EXPECT_FALSE(rdwr(m));
    EXPECT_EQ(status(), kReady) << "one read only; the response still waits";
    EXPECT_EQ(slice(response(), 0, 4), (Bytes{0x03, 0x31, 0x0E, 0x00}));
}

// Parts count from 1. The first part holds its marker in bytes 1 and 2, after the count, and later
// parts in byte 1 alone, so the offset checked is 2 for part 1 and 1 otherwise.
TEST_F(McuTest, WrongPartMarkers)
{
    struct Case {
        int part;
        size_t at;
        uint8_t marker;
    };
    // The image read: start marker 0x00 0x01, middle block 0x00, end 0xFF.
    const Case cases[] = {{1, 2, 0x02}, {2, 1, 0x01}, {3, 1, 0x00}};
    for (const auto& c : cases) {
        state.set("mcu.fault.marker", std::to_string(c.part));
        ASSERT_TRUE(request(0x06, 0x52, {0x00, 0x30, 0x40, 0x00}));
        // The reads must happen in this order, which a braced list guarantees by evaluating its
        // elements from left to right. The 64 bytes plus netfn, command and code make 67, split as
        // 30, 31 and 6.
        std::vector<Bytes> parts{response(), nextPart(), nextPart()};
        EXPECT_EQ(parts[c.part - 1][c.at], c.marker) << "part " << c.part;
        for (int p = 1; p <= 3; ++p) {
            if (p != c.part) {
                EXPECT_EQ(parts[p - 1][p == 1 ? 2 : 1], p == 1 ? 0x01 : p == 2 ? 0x00 : 0xFF) << p;
            }
        }
    }
    // A sensor data record's second part loses its end marker.
    state.set("mcu.fault.marker", "2");
    // This record fills only two parts, so part 2 is the last one here and the fault turns its
    // 0xFF into 0x00.
    ASSERT_TRUE(request(0x0A, 0x23, {0x00, 0x00, 0x00, 0xFF}));
    response();
    EXPECT_EQ(nextPart()[1], 0x00);
    // Single-part responses have no marker to spoil.
    state.set("mcu.fault.marker", "1");
    EXPECT_EQ(slice(exchange(0x30, 0x0F), 0, 3), (Bytes{0x07, 0x31, 0x0F}));
}

}  // namespace
}  // namespace vornsim::testing
