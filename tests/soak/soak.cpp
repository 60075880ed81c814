// The MCU soak: PROCS processes run ROUNDS mixed MCU exchanges each at
// once on one simulated RV820B (clock, wakeup sources, power management, COM
// port, accelerometer reads), and every answer is checked against the
// values the board was given first. Beside them, programs given with --app
// (vornapiapp) and --vorn (the vorn tool) run their commands on the same
// board at the same time, PROCS / 4 processes each (at least one) with
// ROUNDS / 4 commands each (at least two), every output checked. Prints the
// figures and exits with 0 only when every answer was right.
//
//   vornsim run --board rv820b -- vorn_soak [PROCS [ROUNDS]] [--app PATH] [--vorn PATH]
//                                                      (default 8 200)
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
#include "run_process.h"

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

// A program's command on the same board: its words and what it must print
// (`exact`), or only contain (`part`), with exit status 0.
struct Command {
    std::vector<std::string> words;
    const char* exact;
    const char* part;
};

// vornapiapp's commands over the same values, with the exact output the
// tool prints for them (its fixed result lines).
const std::vector<Command> kAppCommands = {
    {{"vcpwakeup", "getenabledwakeuptype"}, "WakeupType:0x51\n", nullptr},
    {{"vcpwakeup", "getlastwakeupsource"}, "WakeupSource:0x10\n", nullptr},
    {{"vcppowermgmt", "geteventdelay", "1"}, "Seconds:30\n", nullptr},
    {{"vcppowermgmt", "geteventdelay", "2"}, "Seconds:1\n", nullptr},
    {{"vcppowermgmt", "setlbpthreshold", "11.5"}, "PASS\n", nullptr},
    {{"vcppowermgmt", "getlbpthreshold"}, "Voltage:11.500000\n", nullptr},
    {{"vcpcomport", "enable", "3"}, "mcui_comport_enable: Enable com port 3\nPASS\n", nullptr},
    {{"vcpsensor", "read"}, "x: 252\ny: -504\nz: 1009\n", nullptr},
    {{"vcpsensor", "getoffset"}, "x: 0\ny: 0\nz: 0\n", nullptr},
};

// The vorn tool's commands: a part of each answer that holds the board's
// value, whatever the layout around it.
const std::vector<Command> kVornCommands = {
    {{"power", "get"}, nullptr, "11.5"},
    {{"--json", "power", "get"}, nullptr, "11.5"},
    {{"--json", "status"}, nullptr, "\"schema\""},
};

struct Tally {
    int kind = 0;  // 0 library, 1 vornapiapp, 2 vorn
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

// One process running `rounds` commands of `program`, from its own place
// in the table.
[[noreturn]] void programWorker(int kind, const std::string& program, const std::vector<Command>& commands, int index,
                                int rounds, int out)
{
    Tally t;
    t.kind = kind;
    int shown = 0;
    for (int i = 0; i < rounds; ++i) {
        const Command& c = commands[static_cast<size_t>(index * 3 + i) % commands.size()];
        std::vector<std::string> argv = {program};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        vorntest::RunResult r = vorntest::run(argv);
        ++t.total;
        const bool ok = r.status == 0 && (c.exact ? r.out == c.exact : r.out.find(c.part) != std::string::npos);
        if (ok) {
            ++t.right;
        } else if (shown++ < 5) {
            std::string line;
            for (const auto& w : argv)
                line += " " + w;
            std::fprintf(stderr, "%s, command %d:%s: status %d, printed:\n%s", program.c_str(), i, line.c_str(),
                         r.status, r.out.c_str());
        }
    }
    (void)!::write(out, &t, sizeof t);
    _exit(0);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> numbers;
    std::string app, vorn;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--app" || a == "--vorn") && i + 1 < argc)
            (a == "--app" ? app : vorn) = argv[++i];
        else
            numbers.push_back(a);
    }
    const int procs = numbers.size() > 0 ? std::atoi(numbers[0].c_str()) : 8;
    const int rounds = numbers.size() > 1 ? std::atoi(numbers[1].c_str()) : 200;
    if (procs < 1 || rounds < 1 || procs > 64 || numbers.size() > 2) {
        std::fprintf(stderr, "usage: vorn_soak [PROCS (1-64) [ROUNDS]] [--app PATH] [--vorn PATH]\n");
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

    // The calibration file as the board's EEPROM record makes it, so that
    // every program's first accelerometer read answers like the others.
    vorntest::writeFile("/usr/share/GSENCAL", "2;-4;9\n0;0;0");

    int fds[2];
    if (::pipe(fds) != 0)
        return 2;
    const auto start = std::chrono::steady_clock::now();
    std::vector<pid_t> kids;
    auto spawn = [&](auto&& body) {
        pid_t pid = ::fork();
        if (pid == 0) {
            ::close(fds[0]);
            body();
        }
        if (pid > 0)
            kids.push_back(pid);
    };
    for (int p = 0; p < procs; ++p)
        spawn([&] { worker(p, rounds, fds[1]); });
    const int programProcs = procs / 4 > 0 ? procs / 4 : 1;
    const int programRounds = rounds / 4 > 1 ? rounds / 4 : 2;
    int expected[3] = {procs * rounds, 0, 0};
    for (int kind = 1; kind <= 2; ++kind) {
        const std::string& program = kind == 1 ? app : vorn;
        if (program.empty())
            continue;
        expected[kind] = programProcs * programRounds;
        for (int p = 0; p < programProcs; ++p)
            spawn([&] { programWorker(kind, program, kind == 1 ? kAppCommands : kVornCommands, p, programRounds, fds[1]); });
    }
    ::close(fds[1]);
    Tally sums[3], one;
    while (::read(fds[0], &one, sizeof one) == static_cast<ssize_t>(sizeof one)) {
        if (one.kind < 0 || one.kind > 2)
            continue;
        sums[one.kind].right += one.right;
        sums[one.kind].total += one.total;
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
    std::printf("MCU soak on one simulated RV820B: %d processes x %d exchanges (%d kinds)\n", procs, rounds, kOpCount);
    bool allRight = failedProcs == 0;
    int total = 0;
    const char* names[3] = {"library", "vornapiapp", "vorn"};
    for (int kind = 0; kind < 3; ++kind) {
        if (kind > 0 && expected[kind] == 0) {
            std::printf("%s: not run\n", names[kind]);
            continue;
        }
        if (kind > 0)
            std::printf("%s beside them: %d processes x %d commands\n", names[kind], programProcs, programRounds);
        std::printf("%s answers right: %d / %d\n", names[kind], sums[kind].right, expected[kind]);
        allRight = allRight && sums[kind].right == expected[kind];
        total += expected[kind];
    }
    std::printf("wall time: %.1f s (%.1f ms per answer over all processes)\n", seconds, 1000.0 * seconds / total);
    if (failedProcs)
        std::printf("processes that did not finish: %d\n", failedProcs);
    return allRight ? 0 : 1;
}
