// The MCU soak: PROCS processes run ROUNDS mixed MCU exchanges each at
// once on one simulated RV820B (clock, wakeup sources, power management, COM
// port, accelerometer reads), and every answer is checked against the
// values the board was given first. Prints the figure and exits with 0 only
// when every answer was right.
//
//   vornsim run --board rv820b -- vorn_soak [PROCS [ROUNDS]]   (default 8 200)
//
// scripts/soak runs it; the test soak_mcu_small runs a short one.
// Writes are of the values the board already holds (the clock set to the
// time it shows, the port enabled and configured as it is, the threshold it
// has), so every process can check every read whatever the others did.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <vornapi/vornapi.h>

#include "board.h"
#include "mcui.h"

namespace {

// The board's known values: the state keys set before the soak and what
// the operations must answer.
const std::pair<const char*, const char*> kBoardState[] = {
    {"mcu.rtc", "2024-02-29 13:45:07 w4"},
    {"mcu.rtc.run", "0"},
    {"mcu.wakeup.enabled", "0x51"},
    {"mcu.wakeup.last", "0x10"},
    {"mcu.pm.on_delay", "3000"},  // 30 s
    {"mcu.pm.off_delay", "0x95"},  // 1.49 s, read as 1
    {"mcu.pm.lbp_mv", "11500"},
    {"mcu.com.0.enabled", "1"},
    {"accel.samples.x", "250mg"},
    {"accel.samples.y", "-500mg"},
    {"accel.samples.z", "1000mg"},
};
constexpr mcui_real_time_t kClock{2024, 2, 29, 13, 45, 7, 4};
// The samples plus the board's calibration record (X 3, Y -5, Z 10 counts
// of 1/1024 g, each taken as whole milli-g truncated toward zero).
constexpr VcpGSensorValue_s kAccel{250 + 3 * 1000 / 1024, -500 + -5 * 1000 / 1024, 1000 + 10 * 1000 / 1024};

struct Op {
    const char* name;
    bool (*run)(std::string& got);
};

bool sameClock(const mcui_real_time_t& a, const mcui_real_time_t& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second && a.week_day == b.week_day;
}

std::string status(uint32_t s) { return "status 0x" + std::to_string(s); }

const Op kOps[] = {
    {"clock read",
     [](std::string& got) {
         mcui_real_time_t t{};
         int cc = mcui_get_rtc_time(&t);
         got = "cc " + std::to_string(cc) + " " + std::to_string(t.year) + "-" + std::to_string(t.month) + "-" +
               std::to_string(t.day) + " " + std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" +
               std::to_string(t.second) + " w" + std::to_string(t.week_day);
         return cc == 0 && sameClock(t, kClock);
     }},
    {"clock set to the time it shows",
     [](std::string& got) {
         mcui_real_time_t t = kClock;
         int cc = mcui_set_rtc_time(&t);
         got = "cc " + std::to_string(cc);
         return cc == 0;
     }},
    {"enabled wakeup sources",
     [](std::string& got) {
         uint32_t v = 0;
         uint32_t s = VornVcpGetEnabledWakeupTypes(&v);
         got = status(s) + " value " + std::to_string(v);
         return s == EAPI_STATUS_SUCCESS && v == 0x51;
     }},
    {"last wakeup source",
     [](std::string& got) {
         uint32_t v = 0;
         uint32_t s = VornVcpGetLastWakeupSource(&v);
         got = status(s) + " value " + std::to_string(v);
         return s == EAPI_STATUS_SUCCESS && v == 0x10;
     }},
    {"enable an enabled wakeup source",
     [](std::string& got) {
         uint32_t s = VornVcpWakeupTypeEnable(VCP_WAKEUP_TYPE_DI0);
         got = status(s);
         return s == EAPI_STATUS_SUCCESS;
     }},
    {"power-on delay",
     [](std::string& got) {
         uint32_t v = 0;
         uint32_t s = VornVcpPowerMgmtGetEventDelay(VCP_POWER_MGMT_EVENT_POWER_ON, &v);
         got = status(s) + " value " + std::to_string(v);
         return s == EAPI_STATUS_SUCCESS && v == 30;
     }},
    {"power-off delay",
     [](std::string& got) {
         uint32_t v = 0;
         uint32_t s = VornVcpPowerMgmtGetEventDelay(VCP_POWER_MGMT_EVENT_POWER_OFF, &v);
         got = status(s) + " value " + std::to_string(v);
         return s == EAPI_STATUS_SUCCESS && v == 1;
     }},
    {"low-battery threshold set to its value",
     [](std::string& got) {
         uint32_t s = VornVcpPowerMgmtSetLowBatteryProtectionThreshold(11.5f);
         got = status(s);
         return s == EAPI_STATUS_SUCCESS;
     }},
    {"low-battery threshold",
     [](std::string& got) {
         float v = 0;
         uint32_t s = VornVcpPowerMgmtGetLowBatteryProtectionThreshold(&v);
         got = status(s) + " value " + std::to_string(v);
         return s == EAPI_STATUS_SUCCESS && std::fabs(v - 11.5f) < 1e-4f;
     }},
    {"COM3 enable",
     [](std::string& got) {
         uint32_t s = VornVcpComPortEnable(3);
         got = status(s);
         return s == EAPI_STATUS_SUCCESS;
     }},
    {"COM3 configure as it is",
     [](std::string& got) {
         uint32_t s = VornVcpComPortInit(3, VCP_COM_PORT_MODE_RS232, VCP_COM_PORT_BAUD_RATE_115200,
                                         VCP_COM_PORT_PARITY_NONE, VCP_COM_PORT_DATA_8_BIT, VCP_COM_PORT_STOP_1_BIT,
                                         VCP_COM_PORT_FLOW_CONTROL_DISABLED);
         got = status(s);
         return s == EAPI_STATUS_SUCCESS;
     }},
    {"COM3 status",
     [](std::string& got) {
         unsigned char st = 0xEE;
         int cc = mcui_comport_get_status(3, &st);
         got = "cc " + std::to_string(cc) + " status " + std::to_string(st);
         return cc == 0 && st == 0x01;  // enabled, nothing received
     }},
    {"accelerometer read",
     [](std::string& got) {
         VcpGSensorValue_s v{-1, -1, -1};
         uint32_t s = VornVcpGSensorRead(&v);
         got = status(s) + " x " + std::to_string(v.x_mg) + " y " + std::to_string(v.y_mg) + " z " +
               std::to_string(v.z_mg);
         return s == EAPI_STATUS_SUCCESS && v.x_mg == kAccel.x_mg && v.y_mg == kAccel.y_mg && v.z_mg == kAccel.z_mg;
     }},
};
constexpr int kOpCount = sizeof kOps / sizeof kOps[0];

struct Tally {
    int right = 0;
    int total = 0;
};

// One process's share: `rounds` operations, starting at its own place in
// the list so that different ones overlap. Reports through `out`.
[[noreturn]] void worker(int index, int rounds, int out)
{
    // The MCU interface layer prints its messages on standard output.
    int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 1);
    ::close(devnull);
    Tally t;
    if (EApiLibInitialize() != EAPI_STATUS_SUCCESS)
        _exit(2);
    int shown = 0;
    for (int i = 0; i < rounds; ++i) {
        const Op& op = kOps[(index * 5 + i) % kOpCount];
        std::string got;
        ++t.total;
        if (op.run(got))
            ++t.right;
        else if (shown++ < 5)
            std::fprintf(stderr, "process %d, exchange %d: %s: %s\n", index, i, op.name, got.c_str());
    }
    EApiLibUnInitialize();
    (void)!::write(out, &t, sizeof t);
    _exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    const int procs = argc > 1 ? std::atoi(argv[1]) : 8;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;
    if (procs < 1 || rounds < 1 || procs > 64) {
        std::fprintf(stderr, "usage: vorn_soak [PROCS (1-64) [ROUNDS]]\n");
        return 2;
    }
    if (!vorntest::onBoard()) {
        std::fprintf(stderr, "vorn_soak: run it on a simulated RV820B (vornsim run --board rv820b -- ...)\n");
        return 2;
    }
    for (const auto& [key, value] : kBoardState)
        if (!vorntest::simSet(key, value)) {
            std::fprintf(stderr, "vorn_soak: cannot set %s\n", key);
            return 2;
        }

    int fds[2];
    if (::pipe(fds) != 0)
        return 2;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> kids;
    for (int p = 0; p < procs; ++p) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            worker(p, rounds, fds[1]);
        }
        if (pid > 0)
            kids.push_back(pid);
    }
    ::close(fds[1]);
    Tally sum, one;
    while (::read(fds[0], &one, sizeof one) == static_cast<ssize_t>(sizeof one)) {
        sum.right += one.right;
        sum.total += one.total;
    }
    ::close(fds[0]);
    int failedProcs = 0;
    for (pid_t pid : kids) {
        int st = 0;
        ::waitpid(pid, &st, 0);
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0)
            ++failedProcs;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int expected = procs * rounds;
    std::printf("MCU soak on one simulated RV820B: %d processes x %d exchanges (%d kinds)\n", procs, rounds, kOpCount);
    std::printf("answers right: %d / %d\n", sum.right, expected);
    std::printf("wall time: %.1f s (%.1f ms per exchange over all processes)\n", seconds,
                1000.0 * seconds / expected);
    if (failedProcs)
        std::printf("processes that did not finish: %d\n", failedProcs);
    return sum.right == expected && failedProcs == 0 ? 0 : 1;
}
