// The simulator core without a board: the state store, presets, buses and
// the device models on an in-memory state.
#include "board.h"
#include "children.h"
#include "device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace vornsim;
namespace fs = std::filesystem;

namespace {

// A directory of its own for one test, removed with all its content at the end. path names a child
// that does not exist yet, so initBoardRoot has to create the root itself.
struct TempRoot {
    TempRoot()
    {
        char tmpl[] = "/tmp/vornsim-core.XXXXXX";
        base = ::mkdtemp(tmpl);
        path = base + "/board";
    }
    ~TempRoot() { fs::remove_all(base); }
    std::string base, path;
};

TEST(State, TextRoundTripKeepsAnyValue)
{
    MemoryStateStore a, b;
    a.set("board.model", "VORN Wren Panel (L)");
    // Newline, backslash and equals sign could be mistaken for the text format's own syntax, so
    // this value shows whether encodeState and decodeState agree on escaping them.
    a.set("odd", "two\nlines \\ and = signs");
    a.set("empty", "");
    a.setBytes("bytes", std::vector<uint8_t>{0x00, 0xab, 0xff});
    decodeState(encodeState(a), b);
    EXPECT_EQ(b.entries(), a.entries());
    EXPECT_EQ(b.getBytes("bytes"), (std::vector<uint8_t>{0x00, 0xab, 0xff}));
}

TEST(State, ConcurrentReadModifyWriteUnderTheLock)
{
    TempRoot r;
    std::string err;
    ASSERT_TRUE(initBoardRoot(r.path, {"VORN RG640C", "RG640C\n", "B1\n", ""}, err)) << err;
    constexpr int kProcs = 4, kEach = 200;
    // Each child leaves through _exit in inChildren, so its copy of r is never destroyed and the
    // directory stays for the others. The processes share the board root on disk; a counter in
    // memory would stay private to each.
    simtest::inChildren(kProcs, [&](int) {
        for (int i = 0; i < kEach; ++i)
            if (!withBoardState(r.path, [](StateStore& s) { s.setInt("count", s.getInt("count") + 1); }))
                return false;
        return true;
    });
    // Read after every child was waited for. The sum must be 4 * 200 = 800; two overlapping
    // read-modify-write steps would lose an increment and leave it lower.
    long long count = 0;
    ASSERT_TRUE(withBoardState(r.path, [&](StateStore& s) { count = s.getInt("count"); }));
    EXPECT_EQ(count, kProcs * kEach);
    EXPECT_EQ(boardRootModel(r.path), "VORN RG640C");
    EXPECT_FALSE(withBoardState(r.base + "/missing", [](StateStore&) {}));
}

TEST(Presets, NamesModelsAndBuses)
{
    struct Case {
        const char* name;
        const char* model;
        bool expander;
    } cases[] = {{"rv820b", "VORN RV820B", false},  {"rg640c", "VORN RG640C", true},
                 {"VORN rg640c", "VORN RG640C", true}, {"wren-l", "VORN Wren Panel (L)", false},
                 {"RV820B", "VORN RV820B", false},   {"Wren-Core-K", "VORN Wren Core K", false},
                 {"none", "", false}};
    for (const auto& c : cases) {
        const BoardPreset* p = findPreset(c.name);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->model, c.model);
        auto buses = busesOnBoard(p->model);
        // Bus 2 is the expander's, so it appears once or not at all. The three buses below are
        // expected exactly once in every case, even for "none" with its empty model.
        EXPECT_EQ(std::count(buses.begin(), buses.end(), 2), c.expander ? 1 : 0) << c.name;
        for (int bus : {kDeadBus, 1, kNoI2cBus})
            EXPECT_EQ(std::count(buses.begin(), buses.end(), bus), 1) << c.name << " bus " << bus;
    }
    EXPECT_EQ(findPreset("rx999"), nullptr);
    // The cases above reach five of the presets; this pins the total, so adding or removing one
    // means changing the number.
    EXPECT_EQ(presets().size(), 8u);
}

// Builds a new device by its registered name, or gives null for an unknown name, which the callers
// check before use.
std::unique_ptr<I2cDevice> make(const char* name)
{
    for (const auto& reg : registeredModels())
        if (reg.name == name)
            return reg.make();
    return nullptr;
}

TEST(Expander, RegisterPointerWrapsAndPolarityInverts)
{
    auto dev = make("expander");
    ASSERT_TRUE(dev);
    MemoryStateStore s;
    s.set("expander.inputs", "0x0c");
    std::vector<I2cMsg> setup{{0x20, false, {0x00, 0x0f, 0x03}}};  // direction 0x0f, then 0x01 = 0x03
    ASSERT_TRUE(dev->transfer(s, setup));
    std::vector<I2cMsg> read{{0x20, false, {0x09}}, {0x20, true, std::vector<uint8_t>(3)}};
    // With direction 0x0f, pins 4-7 are outputs and show the latch, so register 0x09 reads 0xf0 |
    // 0x0f = 0xff.
    s.set("expander.latch", "0xf0");
    ASSERT_TRUE(dev->transfer(s, read));
    // port 0x09: pins 0-3 inputs 0x0c inverted by 0x03 -> 0x0f; 0x0a latch; wraps to 0x00
    EXPECT_EQ(read[1].data, (std::vector<uint8_t>{0xff, 0xf0, 0x0f}));
}

TEST(Eeprom, ReadWrapsAtTheEnd)
{
    auto dev = make("eeprom");
    ASSERT_TRUE(dev);
    MemoryStateStore s;
    // The first byte of each write is the memory address: 0x11 goes to 0xff, the last byte, and
    // 0x22 to 0x00, so a two-byte read from 0xff must cross the end.
    std::vector<I2cMsg> w{{0x50, false, {0xff, 0x11}}}, w0{{0x50, false, {0x00, 0x22}}};
    ASSERT_TRUE(dev->transfer(s, w));
    ASSERT_TRUE(dev->transfer(s, w0));
    std::vector<I2cMsg> r{{0x50, false, {0xff}}, {0x50, true, std::vector<uint8_t>(2)}};
    ASSERT_TRUE(dev->transfer(s, r));
    EXPECT_EQ(r[1].data, (std::vector<uint8_t>{0x11, 0x22}));
    s.set("eeprom.fail", "1");
    EXPECT_FALSE(dev->transfer(s, r));
}

TEST(Knobs, EveryKeyIsUniqueAndDocumented)
{
    auto knobs = allKnobs();
    for (const char* key : {"board.model", "board.resets", "wdt.round", "wdt.fail.settimeout", "expander.inputs",
                            "expander.fail", "eeprom.data"})
        EXPECT_TRUE(findKnob(key).has_value()) << key;
    for (const auto& k : knobs)
        EXPECT_FALSE(k.help.empty()) << k.key;
}

TEST(Knobs, EveryKeyLiesUnderThePrefixesOfItsRegistration)
{
    // A key is looked up only in the registrations whose prefixes it has.
    for (const auto& reg : registeredModels())
        for (const auto& k : knobsOf(reg)) {
            // A registration without prefixes accepts any key; otherwise one matching prefix is
            // enough.
            const bool under = reg.keyPrefixes.empty() ||
                               std::any_of(reg.keyPrefixes.begin(), reg.keyPrefixes.end(),
                                           [&](const std::string& p) { return k.key.starts_with(p); });
            EXPECT_TRUE(under) << reg.name << ": " << k.key;
            EXPECT_TRUE(findKnob(k.key).has_value()) << k.key;
        }
}

TEST(Knobs, UnsetKeysReadAsTheirRegisteredDefault)
{
    MemoryStateStore s;
    for (const auto& k : allKnobs())
        EXPECT_EQ(s.get(k.key), k.defaultValue) << k.key;
    EXPECT_EQ(s.getInt("wdt.max_timeout"), 127);
    EXPECT_EQ(s.getInt("mcu.wakeup.last"), 0x20) << "hex defaults read as numbers";
    // Text that is no number falls back to the registered default, 127. The 0 further down is for
    // a key that has no registration.
    s.set("wdt.max_timeout", "not a number");
    EXPECT_EQ(s.getInt("wdt.max_timeout"), 127);
    s.set("wdt.max_timeout", "30");
    EXPECT_EQ(s.getInt("wdt.max_timeout"), 30);
    s.erase("wdt.max_timeout");
    EXPECT_EQ(s.get("wdt.max_timeout"), "127");
    EXPECT_EQ(s.get("no.such.key"), "");
    EXPECT_EQ(s.getInt("no.such.key"), 0);
}

}  // namespace
