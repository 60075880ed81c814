// Several threads calling a mix of every family of the board at once: each
// call answers as it does in a program of one thread, and each thread's
// lines of the library log are the lines its calls write alone, whole and
// in order.
#include <barrier>
#include <cstring>
#include <thread>

#include "threads_fixture.h"

using namespace threadtest;

namespace {

// Also sizes the barrier and the per-thread vectors below, so those follow a change here.
constexpr int kThreads = 4;
// Each thread makes kPasses times the list's length in calls: with the 22 entries of the RV820B's
// list that is 44 per thread and 176 over the four.
constexpr int kPasses = 2;

std::string status(EApiStatus_t s) { return "status 0x" + std::to_string(s); }

// Builds one line of text from a status and any number of values, so that answers of different
// shapes compare as plain strings. The comma fold appends from left to right, each value after a
// space. A uint8_t promotes to int and prints as a number, not a character, and a float prints
// with six decimals, 11.5f as 11.500000.
template <typename... V>
std::string values(EApiStatus_t s, V... v)
{
    std::string out = status(s);
    ((out += " " + std::to_string(v)), ...);
    return out;
}

// An entry is a name for the failure text and a plain function pointer. Only a lambda without
// captures converts to it, so an entry carries no state of its own and several threads can run the
// same one, each on its own locals.
struct Op {
    const char *name;
    std::string (*run)();
};

// Families of every board: board strings and values, I2C, watchdog, LEDs,
// boot schedule, storage, backlight, connectivity.
const Op kCommonOps[] = {
    {"board manufacturer",
     [] {
         // Cleared first, so that buf is a terminated string, if an empty one, even when the call
         // writes nothing into it.
         char buf[64] = {};
         // Passed by pointer, so the capacity is set afresh for each call.
         uint32_t len = sizeof buf;
         return status(EApiBoardGetStringA(EAPI_ID_BOARD_MANUFACTURER_STR, buf, &len)) + " " + buf;
     }},
    {"board name",
     [] {
         char buf[64] = {};
         uint32_t len = sizeof buf;
         return status(EApiBoardGetStringA(EAPI_ID_BOARD_NAME_STR, buf, &len)) + " " + buf;
     }},
    {"pnp id",
     [] {
         uint32_t v = 0;
         return values(EApiBoardGetValue(EAPI_ID_BOARD_PNPID_VAL, &v), v);
     }},
    {"i2c bus capability",
     [] {
         uint32_t v = 0;
         return values(EApiI2CGetBusCap(1, &v), v);
     }},
    {"eeprom read",
     [] {
         uint8_t b[4] = {};
         return values(EApiI2CReadTransfer(1, 0xA0, EAPI_I2C_ENC_STD_CMD(0x10), b, sizeof b, sizeof b), b[0], b[1],
                       b[2], b[3]);
     }},
    {"probe where nothing answers", [] { return status(EApiI2CProbeDevice(0, 0xA0)); }},
    {"watchdog capability",
     [] {
         uint32_t a = 0, b = 0, c = 0;
         return values(EApiWDogGetCap(&a, &b, &c), a, b, c);
     }},
    {"led count",
     [] {
         uint32_t v = 0;
         return values(VornLedGetNumberofLeds(&v), v);
     }},
    {"boot schedule",
     [] {
         uint32_t v[6] = {};
         return values(VornSystemBootGet(VORN_ID_SYSTEM_BOOT_BOOTUP, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), v[0],
                       v[1], v[2], v[3], v[4], v[5]);
     }},
    {"storage",
     [] {
         uint32_t a = 0, b = 0;
         return values(EApiStorageCap(EAPI_ID_STORAGE_STD, &a, &b), a, b);
     }},
    {"backlight",
     [] {
         uint32_t v = 0;
         return values(EApiVgaGetBacklightEnable(EAPI_ID_BACKLIGHT_1, &v), v);
     }},
    {"modem count",
     [] {
         uint32_t v = 0;
         return values(VornConnMgrModemGetNumberofModems(&v), v);
     }},
    {"signal strength",
     [] {
         uint32_t v = 0;
         return values(VornConnMgrModemGetSignalStrength(0, &v), v);
     }},
    {"failover status",
     [] {
         uint32_t v = 0;
         return values(VornConnMgrGetFailoverStatus(&v), v);
     }},
};

// The vehicle computer: clock-free MCU families and the G-sensor.
const Op kRv820bOps[] = {
    {"enabled wakeup sources",
     [] {
         uint32_t v = 0;
         return values(VornVcpGetEnabledWakeupTypes(&v), v);
     }},
    {"power-on delay",
     [] {
         uint32_t v = 0;
         return values(VornVcpPowerMgmtGetEventDelay(VCP_POWER_MGMT_EVENT_POWER_ON, &v), v);
     }},
    {"low-battery threshold set to its value",
     [] { return status(VornVcpPowerMgmtSetLowBatteryProtectionThreshold(11.5f)); }},
    {"low-battery threshold",
     [] {
         float v = 0;
         return values(VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&v), v);
     }},
    {"COM3 enable", [] { return status(VornVcpComPortEnable(3)); }},
    {"accelerometer read",
     [] {
         VcpGSensorValue_s v{};
         return values(VornVcpGSensorRead(&v), v.x_mg, v.y_mg, v.z_mg);
     }},
    {"accelerometer offset",
     [] {
         VcpGSensorValue_s v{};
         return values(VornVcpGSensorGetOffset(&v), v.x_mg, v.y_mg, v.z_mg);
     }},
    {"accelerometer range",
     [] {
         VCP_GSENSOR_RES r{};
         return values(VornVcpGSensorGetResolution(&r), static_cast<int>(r));
     }},
};

// The RG640C's expander.
const Op kRg640cOps[] = {
    {"input levels",
     [] {
         uint32_t v = 0;
         return values(EApiGPIOGetLevel(EAPI_ID_GPIO_BANK00, 0x0F, &v), v);
     }},
    {"directions",
     [] {
         uint32_t v = 0;
         return values(EApiGPIOGetDirection(EAPI_ID_GPIO_BANK00, 0xFF, &v), v);
     }},
    {"capabilities",
     [] {
         uint32_t a = 0, b = 0;
         return values(EApiGPIOGetDirectionCaps(EAPI_ID_GPIO_BANK00, &a, &b), a, b);
     }},
    {"pin 6 set to its level", [] { return status(EApiGPIOSetLevel(6, 1, 1)); }},
};

// The same list runs twice: first one call at a time, to record each entry's answer and log
// records, then from all threads at once. The index into ops ties everything together: answer[i]
// and lines[i] belong to ops[i], and order[t] holds the indices thread t ran. The list must
// therefore not change after the first run, and an entry's answer must not depend on which entries
// ran before it.
TEST(MixThreads, EveryFamilyAnswersAsInOneThread)
{
    // Any other model takes the RG640C branch below.
    const bool rv820b = readFile("/proc/device-tree/model") == "VORN RV820B";
    std::vector<Op> ops(std::begin(kCommonOps), std::end(kCommonOps));
    if (rv820b) {
        ops.insert(ops.end(), std::begin(kRv820bOps), std::end(kRv820bOps));
        // The first element spells out std::pair because the list's element type is deduced from
        // it; the bare braces after it only convert to that type. The 11500 mV set here is the
        // 11.5 V that the threshold entry writes, so that write changes nothing and the threshold
        // read has one right answer in every order of calls.
        for (auto [k, v] : {std::pair{"accel.samples.x", "250mg"}, {"accel.samples.y", "-500mg"},
                            {"accel.samples.z", "1000mg"}, {"mcu.wakeup.enabled", "0x51"},
                            {"mcu.pm.on_delay", "3000"}, {"mcu.pm.lbp_mv", "11500"}, {"mcu.com.0.enabled", "1"}})
            ASSERT_TRUE(simSet(k, v));
    } else {
        ops.insert(ops.end(), std::begin(kRg640cOps), std::end(kRg640cOps));
        // Bits 0 and 2, both inside the mask 0x0F that "input levels" reads.
        ASSERT_TRUE(simSet("expander.inputs", "0x05"));
        // 0x40 is bit 6, so "pin 6 set to its level" writes the level the latch already holds.
        ASSERT_TRUE(simSet("expander.latch", "0x40"));
    }
    // Set for both boards, because the EEPROM read is in the common list.
    ASSERT_TRUE(simSet("eeprom.data", "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"));

    // One thread: the answer and the log lines of every call, each alone
    // (after one call of each, which sets up what a first call sets up).
    recordsOfOneCall([&] {
        for (const Op &op : ops)
            op.run();
    });
    std::vector<std::string> answer(ops.size());
    std::vector<std::vector<std::string>> lines(ops.size());  // records of each call
    // The lambda stores the answer while recordsOfOneCall returns the records, so both come from
    // the same call.
    for (size_t i = 0; i < ops.size(); ++i)
        lines[i] = recordsOfOneCall([&] { answer[i] = ops[i].run(); });

    // Several threads, each through every call, from its own place in the list.
    enableLibraryLog();
    // Needs SUCCESS, not INITIALIZED, so the library must be uninitialised when the single calls
    // are done. This call and the uninitialisation run on the main thread, so their records carry
    // its id and stay out of the comparison by thread.
    ASSERT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    // This vector and the two after it have one slot per thread, sized before any thread starts.
    // Each thread writes only its own slot and nothing moves them, so they need no lock; the main
    // thread reads them after the joins.
    std::vector<long> tids(kThreads);
    std::vector<std::vector<size_t>> order(kThreads);
    std::vector<std::vector<std::string>> wrong(kThreads);
    std::barrier sync(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Taken inside the thread, since the log's records are looked up by this id.
            tids[t] = threadId();
            // No thread goes on until all have stored their ids. They are thus all alive together,
            // and no id can be one reused from a thread that has ended.
            sync.arrive_and_wait();
            for (size_t k = 0; k < kPasses * ops.size(); ++k) {
                // The starts lie three entries apart: threads 0 to 3 begin at 0, 3, 6 and 9. With
                // 22 entries thread 3 runs 9 to 21, then 0 to 8, and then the same again, so each
                // thread still runs each entry kPasses times.
                size_t i = (static_cast<size_t>(t) * 3 + k) % ops.size();
                order[t].push_back(i);
                // No gtest check in the loop: a mismatch is kept as text and reported by the main
                // thread under the thread's trace.
                std::string got = ops[i].run();
                if (got != answer[i])
                    wrong[t].push_back(std::string(ops[i].name) + ": " + got + " (alone: " + answer[i] + ")");
            }
        });
    for (std::thread &t : threads)
        t.join();
    ASSERT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);

    // Each thread's records are those of its calls, whole and in order.
    auto byThread = recordsBy(logRecords(readFile(kLibLog)), false);
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE("thread " + std::to_string(t));
        EXPECT_EQ(wrong[t], std::vector<std::string>{});
        // Joins the single-call records in the order this thread made its calls, repeats included,
        // since each pass writes them again.
        std::vector<std::string> want;
        for (size_t i : order[t])
            want.insert(want.end(), lines[i].begin(), lines[i].end());
        // A thread without records gets an empty list here and fails on the size check.
        const std::vector<std::string> &got = byThread[tids[t]];
        // Ends as the length of the common start of both lists. Only the first difference is
        // shown, because one lost or extra record shifts all that follow.
        size_t same = 0;
        while (same < got.size() && same < want.size() && got[same] == want[same])
            ++same;
        EXPECT_EQ(got.size(), want.size());
        // True unless both lists ended together. With 5 records written, 6 wanted and the first 5
        // equal, same is 5: the written side prints (none) and the other want[5].
        if (same < got.size() || same < want.size())
            ADD_FAILURE() << "record " << same << " of the thread differs:\n  written: "
                          << (same < got.size() ? got[same] : "(none)")
                          << "\n  alone:   " << (same < want.size() ? want[same] : "(none)");
    }
}

}  // namespace
