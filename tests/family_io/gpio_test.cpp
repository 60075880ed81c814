// GPIO on the RG640C's expander, and its absence on every other model.
#include "io_fixture.h"

namespace {

using iotest::inOrder;
using iotest::report;
using iotest::simInt;
using vorntest::simSet;

// The two source names that report() lines carry. Argument checks are logged under kApi, while ID,
// mask and direction checks are logged under kEmul, so a test can tell which layer refused a call.
constexpr char kEmul[] = "lib/lib/EApiEmulGPIO";
constexpr char kApi[] = "lib/iotapi";
constexpr uint32_t kBank = EAPI_ID_GPIO_BANK00;
// Put into output variables before a call. No level or direction mask here looks like it, so
// finding it afterwards proves that nothing was written.
constexpr uint32_t kUntouched = 0xDEADBEEF;

// Adds nothing to the shared fixture and only gives these tests their suite name.
class Gpio : public iotest::LibTest {};

TEST_F(Gpio, DirectionCapabilitiesFollowTheRowTable)
{
    struct Row {
        uint32_t id, inputs, outputs;
    };
    // For the bank, each bit is a pin: 0-3 are inputs and 4-7 outputs. For a single pin the answer
    // is in bit 0, whatever the pin number, so pin 4 reports outputs 1 and not 0x10.
    const Row rows[] = {{kBank, 0x0F, 0xF0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}, {3, 1, 0},
                        {4, 0, 1},           {5, 0, 1}, {6, 0, 1}, {7, 0, 1}};
    for (const Row& r : rows) {
        uint32_t in = kUntouched, out = kUntouched;
        ASSERT_EQ(EApiGPIOGetDirectionCaps(r.id, &in, &out), EAPI_STATUS_SUCCESS) << r.id;
        EXPECT_EQ(in, r.inputs) << r.id;
        EXPECT_EQ(out, r.outputs) << r.id;
    }
    // One pointer may be left out; both may not.
    uint32_t out = 0;
    EXPECT_EQ(EApiGPIOGetDirectionCaps(kBank, nullptr, &out), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(out, 0xF0u);
    EXPECT_EQ(EApiGPIOGetDirectionCaps(kBank, nullptr, nullptr), EAPI_STATUS_INVALID_PARAMETER);
    // The first ID after the last pin, the one next to the bank ID, and the largest possible one.
    for (uint32_t id : {8u, 0x10001u, 0xFFFFFFFFu}) {
        uint32_t in = kUntouched;
        EXPECT_EQ(EApiGPIOGetDirectionCaps(id, &in, &out), EAPI_STATUS_UNSUPPORTED) << id;
        EXPECT_EQ(in, kUntouched);
    }
    // The local variable hides the fixture's method of the same name, so this-> is needed to call
    // it.
    auto log = this->log();
    // Follows ID 8 from the API entry through the emulation layer down to vornGpio, which rejects
    // it. The report is written on the way back up, so it has to come last.
    EXPECT_TRUE(inOrder(log, {"eApiGPIOGetDirectionCaps() Id:8 ", "eApiGPIOGetDirectionCapsEmul() Id:8 ",
                              "vornGpioGetDirectionCaps() Id:8", "vornGpioGetDirectionCaps() Id is invalid",
                              report('E', kEmul, "EApiGPIOGetDirectionCapsEmul", "UNSUPPORTED",
                                     "Unrecognised GPIO ID")}));
    EXPECT_TRUE(iotest::contains(log, report('E', kApi, "EApiGPIOGetDirectionCaps", "INVALID_PARAMETER",
                                             "((pOutputs==NULL)&&(pInputs==NULL))")));
    EXPECT_TRUE(iotest::contains(log, report('L', kEmul, "EApiGPIOGetDirectionCaps", "SUCCESS", "")));
}

// Argument and bit-mask checks: status and the report that names them.
TEST_F(Gpio, ChecksRefuseBadMasksLevelsAndDirections)
{
    // One variable serves every case. It can be checked once at the end because the rows that
    // succeed are all set calls, which do not write to it.
    uint32_t v = kUntouched;
    struct Case {
        const char* what;
        EApiStatus_t got, want;
    };
    // The calls run while this table is being filled, from top to bottom, and the loop below only
    // compares results. A bank accepts mask bits 0-7 and a single pin accepts bit 0 alone. In a
    // direction 1 means input, so 0x0F for the bank matches the fixed wiring and succeeds.
    const Case cases[] = {
        {"get level mask 0", EApiGPIOGetLevel(kBank, 0, &v), EAPI_STATUS_INVALID_PARAMETER},
        {"get level NULL", EApiGPIOGetLevel(kBank, 0xFF, nullptr), EAPI_STATUS_INVALID_PARAMETER},
        {"get direction NULL", EApiGPIOGetDirection(kBank, 0xFF, nullptr), EAPI_STATUS_INVALID_PARAMETER},
        {"set level mask 0", EApiGPIOSetLevel(kBank, 0, 1), EAPI_STATUS_INVALID_PARAMETER},
        {"set direction mask 0", EApiGPIOSetDirection(kBank, 0, 1), EAPI_STATUS_INVALID_PARAMETER},
        {"bank bit 8", EApiGPIOGetLevel(kBank, 0x100, &v), EAPI_STATUS_INVALID_BITMASK},
        {"pin 2 mask 2", EApiGPIOGetLevel(2, 2, &v), EAPI_STATUS_INVALID_BITMASK},
        {"pin 5 direction mask 3", EApiGPIOGetDirection(5, 3, &v), EAPI_STATUS_INVALID_BITMASK},
        {"set level input pin of the bank", EApiGPIOSetLevel(kBank, 0x01, 1), EAPI_STATUS_INVALID_PARAMETER},
        {"set level pin 1", EApiGPIOSetLevel(1, 1, 1), EAPI_STATUS_INVALID_PARAMETER},
        {"pin 6 as input", EApiGPIOSetDirection(6, 1, 1), EAPI_STATUS_INVALID_DIRECTION},
        {"pin 0 as output", EApiGPIOSetDirection(0, 1, 0), EAPI_STATUS_INVALID_DIRECTION},
        {"bank outputs as inputs", EApiGPIOSetDirection(kBank, 0xF0, 0xF0), EAPI_STATUS_INVALID_DIRECTION},
        {"pin 6 as output", EApiGPIOSetDirection(6, 1, 0), EAPI_STATUS_SUCCESS},
        {"bank as it is", EApiGPIOSetDirection(kBank, 0xFF, 0x0F), EAPI_STATUS_SUCCESS},
        {"unknown id", EApiGPIOSetLevel(9, 1, 1), EAPI_STATUS_UNSUPPORTED},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_EQ(v, kUntouched);
    // Setting a direction writes nothing: the register keeps its 0x0F.
    EXPECT_EQ(simInt("expander.direction"), 0x0F);

    auto log = this->log();
    // The plain messages are wrapped in std::string because the elements of a braced list in a
    // range-based for must all have the same type.
    for (const std::string& line : {
             report('E', kApi, "EApiGPIOGetLevel", "INVALID_PARAMETER", "(Bitmask == 0)"),
             report('E', kApi, "EApiGPIOGetLevel", "INVALID_PARAMETER", "(pLevel == NULL)"),
             report('E', kApi, "EApiGPIOGetDirection", "INVALID_PARAMETER", "(pDirection == NULL)"),
             report('E', kEmul, "EApiGPIOGetLevelEmul", "INVALID_BITMASK", "Bit-mask Selects Invalid Bits"),
             report('E', kEmul, "EApiGPIOSetLevelEmul", "INVALID_PARAMETER",
                    "Cant Set Level on Pin that is set to input"),
             report('E', kEmul, "EApiGPIOSetDirectionEmul", "INVALID_DIRECTION",
                    "Unsupported Input or Output Bits"),
             report('E', kEmul, "EApiGPIOSetLevelEmul", "UNSUPPORTED", "Unrecognised GPIO ID"),
             std::string("vornGpioGetLevel() Bit-mask Selects Invalid Bits"),
             std::string("vornGpioSetLevel() Cant Set Level on Pin that is not output"),
             std::string("vornGpioSetDirection() Unsupported Input Bits"),
             std::string("vornGpioSetDirection() Unsupported Output Bits"),
             std::string("vornGpioSetDirection() direction has been set on initDIO()"),
         })
        EXPECT_TRUE(iotest::contains(log, line)) << line;
}

TEST_F(Gpio, FirstCallRewritesTheDirectionRegister)
{
    // Initialising the library has not touched the register yet. The correction is made by the
    // first GPIO call, even one that only reads.
    ASSERT_EQ(simInt("expander.direction"), 0xFF);
    uint32_t dir = 0;
    ASSERT_EQ(EApiGPIOGetDirection(kBank, 0xFF, &dir), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(dir, 0x0Fu);
    EXPECT_EQ(simInt("expander.direction"), 0x0F);
    ASSERT_EQ(EApiGPIOGetDirection(4, 1, &dir), EAPI_STATUS_SUCCESS);
    // Pin 4 is an output, so its direction bit is 0, delivered in bit 0.
    EXPECT_EQ(dir, 0u);
    auto log = this->log();
    const std::string rewrite =
        "initDIODirection() direction register is 0xff, set to [7-4] output and [3-0] input";
    EXPECT_TRUE(inOrder(log, {"eApiGPIOGetDirection() Id:65536, Bitmask:0xff ",
                              "eApiGPIOGetDirectionEmul() Id:65536, BitMask:0xff",
                              "vornGpioGetDirection() Id:65536, BitMask:0xff", "initDIODirection()",
                              "readDIOValue() value = 0xff", rewrite,
                              "eApiGPIOGetDirectionEmul() ret:0x00 with Id:65536, BitMask:0xff, *pDirection:15 ",
                              report('L', kEmul, "EApiGPIOGetDirection", "SUCCESS", ""),
                              // the second call finds 0x0F and writes nothing
                              "initDIODirection()", "readDIOValue() value = 0x0f"}));
    // A second rewrite would mean that the register is written on every call and not just when it
    // differs from 0x0F.
    EXPECT_EQ(std::count(log.begin(), log.end(), rewrite), 1);
}

TEST_F(Gpio, LevelsReadThePortAndSetLevelsWriteTheLatch)
{
    ASSERT_TRUE(simSet("expander.inputs", "0x05"));  // pins 0 and 2 high
    uint32_t level = kUntouched;
    ASSERT_EQ(EApiGPIOGetLevel(kBank, 0xFF, &level), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(level, 0x05u);
    // Bank results stay in place: mask 0x0C picks pins 2 and 3, and pin 2 comes back as 0x04, not
    // shifted down.
    ASSERT_EQ(EApiGPIOGetLevel(kBank, 0x0C, &level), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(level, 0x04u);  // only the selected bits

    // pin 4 high, pin 5 low, pins 6 and 7 as read from the port; the input
    // pins' present levels go into the latch as well.
    ASSERT_TRUE(simSet("expander.latch", "0xC0"));
    // The port reads 0xC5, made of latch 0xC0 and inputs 0x05. Clearing the mask 0x30 and adding
    // level 0x10 gives 0xD5. Pins outside the mask keep their level because the port is read
    // before the latch is written.
    ASSERT_EQ(EApiGPIOSetLevel(kBank, 0x30, 0x10), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simInt("expander.latch"), 0xD5);
    // Level 7 counts as high for pin 5, so only bit 0x20 is added: 0xD5 becomes 0xF5. Were the 7
    // used as a bit pattern, it would spill into pins 6 and 7.
    ASSERT_EQ(EApiGPIOSetLevel(5, 1, 7), EAPI_STATUS_SUCCESS);  // any non-zero level
    EXPECT_EQ(simInt("expander.latch"), 0xF5);
    // Clears bit 7 alone, 0xF5 to 0x75. The pin-by-pin table below is this byte read from bit 0
    // upwards.
    ASSERT_EQ(EApiGPIOSetLevel(7, 1, 0), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(simInt("expander.latch"), 0x75);

    struct Pin {
        uint32_t id, level;
    };
    for (Pin p : {Pin{0, 1}, Pin{1, 0}, Pin{2, 1}, Pin{3, 0}, Pin{4, 1}, Pin{5, 1}, Pin{6, 1}, Pin{7, 0}}) {
        ASSERT_EQ(EApiGPIOGetLevel(p.id, 1, &level), EAPI_STATUS_SUCCESS) << p.id;
        EXPECT_EQ(level, p.level) << p.id;
    }
    ASSERT_EQ(EApiGPIOGetLevel(kBank, 0xFF, &level), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(level, 0x75u);

    auto log = this->log();
    EXPECT_TRUE(inOrder(log, {"eApiGPIOSetLevel() Id:65536, Bitmask:0x30, Level:16 ",
                              "eApiGPIOSetLevelEmul() Id:65536, BitMask:0x30, Level:0x10",
                              "vornGpioSetLevel() Id:65536, BitMask:0x30, Level:0x10",
                              "eApiGPIOSetLevelEmul() ret:0x00 with Id:65536 ",
                              report('L', kEmul, "EApiGPIOSetLevel", "SUCCESS", "")}));
    EXPECT_TRUE(iotest::contains(log, "eApiGPIOGetLevelEmul() ret:0x00 with Id:65536, BitMask:0xff, *pLevel:5 "));
}

// A failing expander transfer is an error, and the caller's output stays
// as it was.
TEST_F(Gpio, ExpanderFailuresAreErrorsAndLeaveOutputsUnwritten)
{
    ASSERT_TRUE(simSet("expander.fail", "1"));
    uint32_t v = kUntouched;
    EXPECT_EQ(EApiGPIOGetLevel(kBank, 0xFF, &v), EAPI_STATUS_ERROR);
    EXPECT_EQ(EApiGPIOGetDirection(kBank, 0xFF, &v), EAPI_STATUS_ERROR);
    EXPECT_EQ(v, kUntouched);
    uint32_t in = kUntouched, out = kUntouched;
    // Even the fixed capability table is refused when the expander does not answer, so this call
    // depends on the hardware too.
    EXPECT_EQ(EApiGPIOGetDirectionCaps(kBank, &in, &out), EAPI_STATUS_ERROR);
    EXPECT_EQ(in, kUntouched);
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(EApiGPIOSetLevel(4, 1, 1), EAPI_STATUS_ERROR);
    EXPECT_EQ(EApiGPIOSetDirection(4, 1, 0), EAPI_STATUS_ERROR);

    // Direction already right: the port read itself fails.
    ASSERT_TRUE(simSet("expander.fail", "0"));
    // Puts the direction register in its final state, so that nothing needs correcting, and gives
    // the latch a known 0x10 through one good write before the fault returns.
    ASSERT_TRUE(simSet("expander.direction", "0x0F"));
    ASSERT_TRUE(simSet("expander.latch", "0x00"));
    ASSERT_EQ(EApiGPIOSetLevel(4, 1, 1), EAPI_STATUS_SUCCESS);
    ASSERT_TRUE(simSet("expander.fail", "1"));
    EXPECT_EQ(EApiGPIOGetLevel(4, 1, &v), EAPI_STATUS_ERROR);
    EXPECT_EQ(v, kUntouched);
    EXPECT_EQ(EApiGPIOSetLevel(4, 1, 0), EAPI_STATUS_ERROR);
    ASSERT_TRUE(simSet("expander.fail", "0"));
    EXPECT_EQ(simInt("expander.latch"), 0x10);  // unchanged by the failed call

    auto log = this->log();
    // The trace prints the output variable even after a failure. -559038737 is 0xDEADBEEF shown as
    // a signed number, which confirms that the value was still untouched at that point.
    EXPECT_TRUE(inOrder(log, {"vornGpioGetLevel() Id:65536, BitMask:0xff", "initDIODirection()",
                              "i2c transaction failed", "readDIOValue() ERROR register:0x00, ret:0xfffff0ff",
                              "eApiGPIOGetLevelEmul() ret:0xfffff0ff with Id:65536, BitMask:0xff, *pLevel:-559038737 "}));
    // "anything else" is not reported
    for (const auto& line : log)
        EXPECT_EQ(line.find("| ERROR "), std::string::npos) << line;
}

TEST_F(Gpio, NothingBeforeInitialisation)
{
    EApiLibUnInitialize();
    uint32_t v = 0;
    // Zero mask and null pointer would each be refused as invalid parameters. Getting
    // NOT_INITIALIZED instead shows that the initialisation check comes before the argument
    // checks.
    EXPECT_EQ(EApiGPIOGetLevel(kBank, 0, nullptr), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiGPIOSetLevel(kBank, 0, 0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiGPIOGetDirection(kBank, 0xFF, &v), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiGPIOSetDirection(kBank, 0xFF, 0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiGPIOGetDirectionCaps(kBank, nullptr, nullptr), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(simInt("expander.direction"), 0xFF);  // the board was not consulted
}

// Every other model: every call is unsupported, and the expander is left alone.
class GpioOtherModel : public iotest::LibTest, public ::testing::WithParamInterface<const char*> {
    // Each instance runs under the board name it gets as its parameter, and the log lines counted
    // in the test must name that same board.
    void beforeInit() override { vorntest::setModel(GetParam()); }
};

TEST_P(GpioOtherModel, EveryCallIsUnsupported)
{
    // Shared by the get calls below, so one check at the end covers them.
    uint32_t v = kUntouched, w = kUntouched;
    EXPECT_EQ(EApiGPIOGetLevel(kBank, 0xFF, &v), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiGPIOSetLevel(4, 1, 1), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiGPIOGetDirection(0, 1, &v), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiGPIOSetDirection(4, 1, 0), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiGPIOGetDirectionCaps(kBank, &v, &w), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(v, kUntouched);
    // 0xFF is the register's starting value. On the supported board the first call would have
    // turned it into 0x0F, so the model check has to come before that step.
    EXPECT_EQ(simInt("expander.direction"), 0xFF);
    auto log = this->log();
    EXPECT_TRUE(iotest::contains(log, report('E', kEmul, "EApiGPIOGetLevelEmul", "UNSUPPORTED",
                                             "Unrecognised GPIO ID")));
    const std::string gate = "isDIOSupport() ERROR iRet:";
    // One gate line for each of the five calls above, so the model is checked on every call.
    // rfind() with position 0 is a starts-with test: text found later in a line does not count.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [&](const std::string& l) {
                                return l.rfind(gate, 0) == 0 &&
                                       l.find(std::string("modelName:") + GetParam()) != std::string::npos;
                            }),
              5);
}

// The last entry is a name that belongs to no listed board, so an unknown model must be refused as
// well. The test names use the index of a value, since names with spaces and slashes are not valid
// there.
INSTANTIATE_TEST_SUITE_P(Models, GpioOtherModel,
                         ::testing::Values("VORN RV820B", "VORN LN5Q-SB-K", "VORN Wren Core K",
                                           "VORN Wren panel 3/3L", "VORN Wren Core M", "VORN Wren Panel (L)",
                                           "Some Other Board"));

}  // namespace
