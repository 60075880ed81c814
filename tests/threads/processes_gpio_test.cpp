// Output pins of the RG640C's expander owned by different programs at once:
// the read-modify-write of the output latch is one step for every program
// on the board.
#include "threads_fixture.h"

using namespace threadtest;

namespace {

constexpr int kRounds = 100;

TEST(GpioProcesses, EachProgramsPinKeepsTheLevelItSet)
{
    ASSERT_TRUE(simSet("expander.latch", "0x00"));
    // Exit status: 0, or 1 + the wrong read-backs (up to 200), 255 when a call failed.
    std::vector<int> results = runProcesses(4, [](int index) {
        const EApiId_t pin = static_cast<EApiId_t>(4 + index);
        if (EApiLibInitialize() != EAPI_STATUS_SUCCESS)
            return 255;
        int wrong = 0;
        for (int i = 0; i < kRounds; ++i) {
            const uint32_t level = static_cast<uint32_t>((i + pin) & 1);
            uint32_t got = 9;
            if (EApiGPIOSetLevel(pin, 1, level) != EAPI_STATUS_SUCCESS ||
                EApiGPIOGetLevel(pin, 1, &got) != EAPI_STATUS_SUCCESS)
                return 255;
            wrong += got != level;
        }
        EApiLibUnInitialize();
        return wrong;
    });
    int wrong = 0;
    for (int r : results) {
        EXPECT_GE(r, 0) << "a program did not end by itself";
        EXPECT_NE(r, 255) << "a call failed";
        wrong += r;
    }
    EXPECT_EQ(wrong, 0) << "of " << 4 * kRounds << " set-then-read-back checks";
    uint32_t want = 0;
    for (int pin = 4; pin < 8; ++pin)
        want |= ((pin + kRounds - 1) & 1u) << pin;
    EXPECT_EQ(std::stoul(simGet("expander.latch"), nullptr, 0) & 0xF0u, want);
}

}  // namespace
