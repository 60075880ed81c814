// Initialisation and uninitialisation from several threads at once: one
// of them wins each time, the log stream is never used after it is closed
// nor left open, and a call made meanwhile sees the board model whole.
#include <atomic>
#include <barrier>
#include <cstdio>
#include <thread>

#include "threads_fixture.h"

using namespace threadtest;

namespace {

constexpr int kThreads = 4;
constexpr int kRounds = 40;

// The library's log switch, on or off for the calls that follow.
void switchLibraryLog(bool on)
{
    if (on)
        enableLibraryLog();
    else
        removeFile(kSettingFile);
}

struct RoundCounts {
    std::atomic<int> initSuccess{0}, initAgain{0}, uninitSuccess{0}, uninitAgain{0}, other{0};
};

TEST(LifecycleThreads, EachRoundInitialisesOnceAndUninitialisesOnce)
{
    for (bool logOn : {false, true}) {
        SCOPED_TRACE(logOn ? "log on" : "log off");
        switchLibraryLog(logOn);
        std::vector<RoundCounts> rounds(kRounds);
        std::barrier sync(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&] {
                for (RoundCounts &r : rounds) {
                    sync.arrive_and_wait();
                    EApiStatus_t s = EApiLibInitialize();
                    (s == EAPI_STATUS_SUCCESS       ? r.initSuccess
                     : s == EAPI_STATUS_INITIALIZED ? r.initAgain
                                                    : r.other)++;
                    sync.arrive_and_wait();
                    s = EApiLibUnInitialize();
                    (s == EAPI_STATUS_SUCCESS           ? r.uninitSuccess
                     : s == EAPI_STATUS_NOT_INITIALIZED ? r.uninitAgain
                                                        : r.other)++;
                }
            });
        for (std::thread &t : threads)
            t.join();
        int wrongRounds = 0;
        for (const RoundCounts &r : rounds)
            wrongRounds += r.initSuccess != 1 || r.initAgain != kThreads - 1 || r.uninitSuccess != 1 ||
                           r.uninitAgain != kThreads - 1 || r.other != 0;
        EXPECT_EQ(wrongRounds, 0) << "rounds of " << kRounds;

        if (logOn) {
            // One banner, one model line and one exit banner per round; every
            // line whole (an open stream left behind would fail the case's
            // descriptor check).
            std::vector<std::string> all = libLogLines();
            EXPECT_EQ(brokenLines(all), std::vector<std::string>{});
            int banners = 0, models = 0, exits = 0;
            for (const std::string &l : all) {
                banners += l == "# Version 1.0";
                models += l.starts_with("ModelName: ");
                exits += l == "# Exit ";
            }
            EXPECT_EQ(banners, kRounds);
            EXPECT_EQ(models, kRounds);
            EXPECT_EQ(exits, kRounds);
        }
    }
}

// A call of a board-gated function that goes through the model gate
// without the MCU: the GPIO capabilities on an RG640C, the offset in the
// calibration file on an RV820B.
EApiStatus_t gatedCall()
{
    if (readFile("/proc/device-tree/model") == "VORN RG640C") {
        uint32_t in = 0, out = 0;
        return EApiGPIOGetDirectionCaps(EAPI_ID_GPIO_BANK00, &in, &out);
    }
    VcpGSensorValue_s v{};
    return VornVcpGSensorGetOffset(&v);
}

TEST(LifecycleThreads, CallsSeeTheModelWholeWhileAnotherThreadInitialisesAgain)
{
    writeFile("/usr/share/GSENCAL", "2;-4;9\n1;2;3");
    for (bool logOn : {false, true}) {
        SCOPED_TRACE(logOn ? "log on" : "log off");
        switchLibraryLog(logOn);
        ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
        ASSERT_EQ(gatedCall(), EAPI_STATUS_SUCCESS);

        std::atomic<bool> done{false};
        std::atomic<int> calls{0}, success{0}, notInitialised{0}, unsupported{0}, other{0};
        std::vector<std::thread> callers;
        for (int t = 0; t < kThreads - 1; ++t)
            callers.emplace_back([&] {
                do {
                    EApiStatus_t s = gatedCall();
                    (s == EAPI_STATUS_SUCCESS           ? success
                     : s == EAPI_STATUS_NOT_INITIALIZED ? notInitialised
                     : s == EAPI_STATUS_UNSUPPORTED     ? unsupported
                                                        : other)++;
                    ++calls;
                } while (!done);
            });
        // Each cycle lets the callers finish a few calls on the initialised
        // library before it is uninitialised and initialised again under them.
        for (int i = 0; i < 3 * kRounds; ++i) {
            EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
            EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
            const int seen = calls;
            while (calls < seen + 2 * (kThreads - 1))
                std::this_thread::yield();
        }
        done = true;
        for (std::thread &t : callers)
            t.join();
        EXPECT_EQ(unsupported, 0) << "of " << calls << " calls (" << success << " SUCCESS, " << notInitialised
                                  << " NOT_INITIALIZED)";
        EXPECT_EQ(other, 0);
        EXPECT_GT(success, 0);
        EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
        if (logOn) {
            EXPECT_EQ(brokenLines(libLogLines()), std::vector<std::string>{});
        }
    }
    removeFile("/usr/share/GSENCAL");
}

}  // namespace
