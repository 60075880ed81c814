// Registers, framing and the shared request/response registers of the MCU.
#include "mcu_fixture.h"

#include <algorithm>
#include <set>
#include <string>

namespace vornsim::testing {
namespace {

TEST(McuRegistration, AnswersOnBus3Address0x10OfTheRv820bOnly)
{
    const ModelRegistration* reg = nullptr;
    for (const auto& r : registeredModels())
        if (r.name == "mcu")
            reg = &r;
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->bus, 3);
    EXPECT_EQ(reg->addr, 0x10);
    EXPECT_EQ(reg->models, std::vector<std::string>{"VORN RV820B"});
    std::set<std::string> keys;
    for (const auto& k : knobsOf(*reg)) {
        EXPECT_TRUE(k.key.rfind("mcu.", 0) == 0 || k.key.rfind("accel.", 0) == 0) << k.key;
        EXPECT_FALSE(k.help.empty()) << k.key;
        EXPECT_TRUE(keys.insert(k.key).second) << "registered twice: " << k.key;
    }
}

TEST_F(McuTest, EveryKeyTheModelWritesIsRegistered)
{
    // One request of every command, the multi-part ones read to the end.
    request(0x00, 0x02, {0x05});
    request(0x04, 0x2D, {0x04});
    request(0x06, 0x01);
    request(0x06, 0x52, {0x00, 0x30, 0x00, 0x11, 0x00});
    request(0x06, 0x52, {0x00, 0x30, 0x40, 0x00});
    response();
    nextPart();
    nextPart();
    request(0x0A, 0x23, {0x00, 0x00, 0x00, 0xFF});
    response();
    nextPart();
    request(0x0A, 0x48);
    request(0x0A, 0x49, {0x24, 0x82, 0x29, 0x13, 0x45, 0x07});
    request(0x30, 0x0E, {0x40, 0x00, 0x00, 0x00});
    request(0x30, 0x0F);
    request(0x30, 0x11, {0x00, 0x02, 0x00, 0x00, 0x00});
    request(0x30, 0x13, {0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00});
    request(0x30, 0x16, {0x01, 0x08, 0x00, 0x00, 0x00});
    request(0x30, 0x20, {0x00, 0x00, 0xC2, 0x01, 0x00, 0x56});
    request(0x30, 0x24, {0x00, 0x01});
    request(0x30, 0x21, {0x00, 1, 2, 3, 4, 5, 6, 7, 8});
    state.set("mcu.com.0.rx", "41424344");
    request(0x30, 0x22, {0x00});
    request(0x30, 0x90, {0xb8, 0x0b, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff});
    request(0x30, 0x92, {0xec, 0x2c});
    request(0x30, 0xEE, {0, 223, 10, 251, 0});
    write({mcu::kRegRequest, 0x07, 0x30});  // rejected format
    status();

    std::set<std::string> known;
    for (const auto& k : mcu::knobs())
        known.insert(k.key);
    for (const auto& [key, value] : state.entries())
        EXPECT_TRUE(known.count(key)) << "unregistered state key " << key << "=" << value;
}

TEST_F(McuTest, SinglePartResponseFraming)
{
    state.set("mcu.pm.lbp_mv", "10000");
    ASSERT_TRUE(request(0x30, 0x93));
    EXPECT_EQ(status(), (Bytes{0x01, 0x00, 0x00, 0x00}));
    Bytes f = response();
    ASSERT_EQ(f.size(), 33u);
    // count, netfn + 1, command, completion code, 0x2710 LSB first, padding.
    EXPECT_EQ(slice(f, 0, 6), (Bytes{0x05, 0x31, 0x93, 0x00, 0x10, 0x27}));
    EXPECT_TRUE(std::all_of(f.begin() + 6, f.end(), [](uint8_t b) { return b == 0; }));
    // The response has been taken: the status no longer says ready, but the
    // register still holds it.
    EXPECT_EQ(status(), (Bytes{0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(response(), f);
}

TEST_F(McuTest, StatusBeforeAnyRequestIsQuiet)
{
    EXPECT_EQ(status(), (Bytes{0x00, 0x00, 0x00, 0x00}));
    Bytes f = response();
    EXPECT_EQ(f[0], 0x00);
}

TEST_F(McuTest, BadlyFramedRequestsAreRejectedAsFormatErrors)
{
    const Bytes bad[] = {
        {0x02, 0x03, 0x30, 0x93},        // count says 3, 2 bytes follow
        {0x02, 0x01, 0x30},              // no command byte
        {0x02, 0x02, 0x30, 0x93, 0x00},  // count says 2, 3 bytes follow
    };
    for (const auto& w : bad) {
        ASSERT_TRUE(request(0x30, 0x0F));
        ASSERT_TRUE(write(w));
        EXPECT_EQ(status(), (Bytes{0x00, 0x80, 0x00, 0x00})) << "request " << ::testing::PrintToString(w);
        EXPECT_EQ(response()[0], 0x00) << "no response, not even the one before";
    }
    // The next good request clears the flag.
    ASSERT_TRUE(request(0x30, 0x0F));
    EXPECT_EQ(status(), (Bytes{0x01, 0x00, 0x00, 0x00}));
}

TEST_F(McuTest, CompletionCodesForUnknownCommandsAndWrongLengths)
{
    EXPECT_EQ(cc(0x30, 0x55), mcu::kCcInvalidCommand);
    EXPECT_EQ(cc(0x2C, 0x01), mcu::kCcInvalidCommand);
    EXPECT_EQ(cc(0x30, 0x0F, {0x00}), mcu::kCcBadLength);
    EXPECT_EQ(cc(0x0A, 0x49, {0x24, 0x82, 0x29}), mcu::kCcBadLength);
    Bytes f = exchange(0x30, 0x55);
    EXPECT_EQ(slice(f, 0, 4), (Bytes{0x03, 0x31, 0x55, 0xC1}));
}

TEST_F(McuTest, ProbesAndOtherRegistersAreAcknowledged)
{
    std::vector<I2cMsg> probe{{mcu::kAddr, false, {}}};
    EXPECT_TRUE(rdwr(probe));
    EXPECT_EQ(read(0x05, 4), (Bytes{0, 0, 0, 0}));
    // A read in a later transaction reads the register selected before.
    ASSERT_TRUE(request(0x30, 0x0F));
    ASSERT_TRUE(write({mcu::kRegStatus}));
    std::vector<I2cMsg> r{{mcu::kAddr, true, Bytes(4)}};
    ASSERT_TRUE(rdwr(r));
    EXPECT_EQ(r[0].data, (Bytes{0x01, 0x00, 0x00, 0x00}));
}

TEST(McuFrames, SplitsLongResponsesIntoParts)
{
    struct Case {
        size_t length;             // netfn, command, cc and data
        std::vector<size_t> sizes; // valid bytes per part after the count
    };
    const Case cases[] = {
        {32, {32}},
        {33, {32, 4}},           // 30 in the first part, 3 + marker in the last
        {61, {32, 32}},          // 30 + 31: the last part is full
        {62, {32, 32, 2}},
        {67, {32, 32, 7}},       // the 64-register image
        {56, {32, 27}},          // a sensor data record
    };
    for (const auto& c : cases) {
        Bytes resp(c.length);
        for (size_t i = 0; i < resp.size(); ++i)
            resp[i] = static_cast<uint8_t>(i);
        auto parts = mcu::frames(resp);
        ASSERT_EQ(parts.size(), c.sizes.size()) << c.length;
        Bytes joined;
        for (size_t p = 0; p < parts.size(); ++p) {
            ASSERT_EQ(parts[p].size(), 33u);
            EXPECT_EQ(parts[p][0], c.sizes[p]) << c.length << " part " << p;
            if (parts.size() == 1) {
                joined.insert(joined.end(), parts[p].begin() + 1, parts[p].begin() + 1 + parts[p][0]);
            } else if (p == 0) {
                EXPECT_EQ(slice(parts[p], 1, 2), (Bytes{0x00, 0x01}));
                joined.insert(joined.end(), parts[p].begin() + 3, parts[p].end());
            } else {
                const uint8_t marker = p + 1 == parts.size() ? 0xFF : static_cast<uint8_t>(p - 1);
                EXPECT_EQ(parts[p][1], marker) << c.length << " part " << p;
                joined.insert(joined.end(), parts[p].begin() + 2, parts[p].begin() + 1 + parts[p][0]);
            }
        }
        EXPECT_EQ(joined, resp) << c.length;
    }
}

TEST_F(McuTest, ContinuationReadsWalkThePartsThenRunDry)
{
    ASSERT_TRUE(request(0x0A, 0x23, {0x00, 0x00, 0x00, 0xFF}));
    EXPECT_EQ(status()[0], 0x01);
    EXPECT_EQ(slice(response(), 0, 6), (Bytes{0x20, 0x00, 0x01, 0x0B, 0x23, 0x00}));
    EXPECT_EQ(status()[0], 0x01) << "still parts to read";
    EXPECT_EQ(nextPart()[1], 0xFF);
    EXPECT_EQ(status()[0], 0x00);
    EXPECT_EQ(nextPart()[0], 0x00) << "nothing after the end marker";
    // Reading the response register again starts over.
    EXPECT_EQ(response()[2], 0x01);
    EXPECT_EQ(nextPart()[1], 0xFF);
}

TEST_F(McuTest, OverlappingExchangesTakeEachOthersAnswers)
{
    // Exchange A asks for the wakeup sources, exchange B for the delays
    // before A reads: one response register, so A gets B's answer.
    ASSERT_TRUE(request(0x30, 0x0F));
    ASSERT_TRUE(request(0x30, 0x91));
    EXPECT_EQ(status()[0], 0x01);
    Bytes f = response();
    EXPECT_EQ(slice(f, 0, 3), (Bytes{0x0B, 0x31, 0x91}));
    EXPECT_EQ(state.getBytes("mcu.req"), (Bytes{0x30, 0x91}));
}

TEST_F(McuTest, AnExchangeMaySpanDeviceInstances)
{
    // Each i2ctransfer run is a new process with its own device object: all
    // that links the runs is the board state.
    ASSERT_TRUE(request(0x30, 0x0E, {0x40, 0x00, 0x00, 0x00}));
    dev = makeMcu();
    EXPECT_EQ(status()[0], 0x01);
    dev = makeMcu();
    EXPECT_EQ(slice(response(), 0, 4), (Bytes{0x03, 0x31, 0x0E, 0x00}));
    dev = makeMcu();
    EXPECT_EQ(ok(0x30, 0x0F), (Bytes{0x40, 0x00, 0x20, 0x00}));
}

TEST_F(McuTest, LatencyKeepsTheMcuBusyUntilTheResponseIsDue)
{
    state.set("mcu.latency_ms", "600000");
    ASSERT_TRUE(request(0x30, 0x0F));
    EXPECT_EQ(status(), (Bytes{0x00, 0x00, 0x00, 0x80}));
    EXPECT_EQ(response()[0], 0x00) << "no response while working";
    state.set("mcu.resp.due_us", "0");  // the time has come
    EXPECT_EQ(status(), (Bytes{0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(response()[2], 0x0F);
}

}  // namespace
}  // namespace vornsim::testing
