// Output pins of the RG640C's expander owned by different threads: a level
// one thread sets is the level it reads back, whatever the others set on
// their pins meanwhile (each set is a read, a change and a write of the one
// output latch).
#include <atomic>
#include <barrier>
#include <thread>

#include "threads_fixture.h"

using namespace threadtest;

namespace {

constexpr int kRounds = 100;

TEST(GpioThreads, EachThreadsPinKeepsTheLevelItSet)
{
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    const EApiId_t pins[] = {4, 5, 6, 7};
    std::atomic<int> wrong{0}, failed{0};
    std::barrier sync(4);
    std::vector<std::thread> threads;
    for (EApiId_t pin : pins)
        threads.emplace_back([&, pin] {
            sync.arrive_and_wait();
            for (int i = 0; i < kRounds; ++i) {
                const uint32_t level = static_cast<uint32_t>((i + pin) & 1);
                uint32_t got = 9;
                if (EApiGPIOSetLevel(pin, 1, level) != EAPI_STATUS_SUCCESS ||
                    EApiGPIOGetLevel(pin, 1, &got) != EAPI_STATUS_SUCCESS)
                    ++failed;
                else if (got != level)
                    ++wrong;
            }
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(wrong, 0) << "of " << 4 * kRounds << " set-then-read-back checks";
    // The last level of every pin: pin + kRounds - 1 odd is high.
    uint32_t bank = 0;
    ASSERT_EQ(EApiGPIOGetLevel(EAPI_ID_GPIO_BANK00, 0xF0, &bank), EAPI_STATUS_SUCCESS);
    uint32_t want = 0;
    for (EApiId_t pin : pins)
        want |= ((pin + kRounds - 1) & 1u) << pin;
    EXPECT_EQ(bank, want);
    EApiLibUnInitialize();
}

}  // namespace
