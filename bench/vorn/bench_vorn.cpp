// What vorn costs against what it cannot avoid.
//
// `vorn --json status` on an RV820B, against the floor of the exchanges it
// makes: the same programs (each MCU transfer an i2ctransfer run through
// `sh -c`, each tool run by name), each started the cheapest way, with the
// fixed waits the exchanges must keep, and nothing else. On a board in its
// default state (the sensor record file and the G-sensor calibration file
// made by the warm-up run) vorn status makes:
//   27 standard MCU exchanges (request, 20 ms, status read, response read):
//      MCU identity 2, clock 1, power 4 (DC input reading, two delays,
//      threshold), sensor readings 4, wakeup 2, digital I/O 6 (inputs,
//      four interrupt settings, outputs), COM ports 6 (four mode banks, two
//      states), mPCIe 1, SIM 1;
//    8 accelerometer block reads (request, 50 ms, response): state, range,
//      sample, alarm, threshold, hysteresis, delay, triggered axes;
//    7 accelerometer register images (request, 200 ms, three response
//      parts): the presence check and the dumps after six of the reads;
//   11 runs of the modem tool (modem list, profile, attach status, status,
//      signal, measurements, ICCID, IMSI, carrier, serving cell,
//      keep-alive) and the modem count through the shell (the tool, grep,
//      awk); 2 runs of the failover tool (status, group);
//    3 cat runs through the shell (model, board name, revision).
// (tests/vorn counts nothing; `strace -f -e execve vorn --json status`
// shows the same runs.)
//
// `vorn metrics` against `vorn --json status`: the same parts read by the
// same collectors, the Prometheus renderer in place of the JSON one, both in
// the same run on the same board; each with its peak resident set.
//
// `vorn info` against `vornapiapp getvalue 3`: the same process start and
// library initialisation; info reads the board's name and revision too,
// which the library does with two more cat runs through the shell:
// `vorn info pnp_id` asks the library exactly what `vornapiapp getvalue 3`
// asks.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_process.h"

extern char **environ;

namespace {

const char kRequest[] = "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0x0F";
const char kStatus[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0 r4";
const char kResponse[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x03 r33";
const char kNextPart[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x09 r33";
const char kAccelRead[] = "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x06 0x52 0x00 0x30 0x10 0x02";
const char kAccelImage[] = "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x06 0x52 0 0x30 0x40 0";

// A program run as cheaply as it can be: spawned (vfork-like, whatever the
// size of this process), its output read to the end, waited for. The
// library's popen is no cheaper than this.
void spawnRead(std::vector<std::string> args, bool readOutput = true)
{
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int p[2];
    if (pipe(p) != 0)
        return;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, p[readOutput ? 1 : 0], readOutput ? 1 : 0);
    posix_spawn_file_actions_addclose(&fa, p[0]);
    posix_spawn_file_actions_addclose(&fa, p[1]);
    pid_t pid;
    int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(p[1]);
    char buf[512];
    while (readOutput && read(p[0], buf, sizeof buf) > 0) {
    }
    close(p[0]);
    if (rc == 0)
        waitpid(pid, nullptr, 0);
}

// A command line through the shell, as the MCU link runs every transfer.
void shRead(const char *line) { spawnRead({"/bin/sh", "-c", line}); }
void shWrite(const char *line) { spawnRead({"/bin/sh", "-c", line}, false); }

void standardExchange()
{
    shWrite(kRequest);
    usleep(20000);
    shRead(kStatus);
    shRead(kResponse);
}

void statusFloor()
{
    for (int i = 0; i < 27; ++i)
        standardExchange();
    for (int i = 0; i < 8; ++i) {
        shWrite(kAccelRead);
        usleep(50000);
        shRead(kResponse);
    }
    for (int i = 0; i < 7; ++i) {
        shWrite(kAccelImage);
        usleep(200000);
        shRead(kResponse);
        shRead(kNextPart);
        shRead(kNextPart);
    }
    shRead("vorn_cellctl get_modems | grep Index | awk '{ } END { print NR }'");
    for (std::vector<std::string> cmd : std::vector<std::vector<std::string>>{
             {"vorn_cellctl", "get_modems"}, {"vorn_cellctl", "get_profile"}, {"vorn_cellctl", "attach_status", "0"},
             {"vorn_cellctl", "status", "0"}, {"vorn_cellctl", "signal", "0"}, {"vorn_cellctl", "signal_adv", "0"},
             {"vorn_cellctl", "iccid", "0"}, {"vorn_cellctl", "imsi", "0"}, {"vorn_cellctl", "check_carrier", "0"},
             {"vorn_cellctl", "location_info"}, {"vorn_cellctl", "keepalive", "status"},
             {"linkswap", "show", "status"}, {"linkswap", "show", "group"}})
        spawnRead(cmd);
    for (const char *cat : {"cat /proc/device-tree/model", "cat /proc/boardinfo", "cat /proc/boardver"})
        shRead(cat);
}

void runOrFail(benchmark::State &st, const std::vector<std::string> &argv)
{
    vorntest::RunResult r = vorntest::run(argv);
    if (r.status != 0)
        st.SkipWithError((argv[0] + " failed: " + r.err).c_str());
}

// Runs a command to its end, its output to /dev/null; its peak resident
// set in KiB (wait4: the process's own, or its largest child's when that is
// larger), or -1 when it could not run or failed.
long runPeak(benchmark::State &st, std::vector<std::string> args)
{
    std::vector<char *> argv;
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    struct rusage ru = {};
    if (rc != 0 || wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        st.SkipWithError((args[0] + " " + args[1] + " failed").c_str());
        return -1;
    }
    return ru.ru_maxrss;
}

// vorn --json status and vorn metrics read the same parts (every reading of
// the board) and differ in their renderer only.
void timedWithPeak(benchmark::State &st, const std::vector<std::string> &argv)
{
    runPeak(st, argv);  // warm-up: the record and calibration files
    long peak = 0;
    for (auto _ : st)
        peak = std::max(peak, runPeak(st, argv));
    st.counters["peak_kib"] = static_cast<double>(peak);
}

void BM_VornStatusJson(benchmark::State &st) { timedWithPeak(st, {VORN_EXE, "--json", "status"}); }
BENCHMARK(BM_VornStatusJson)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_VornMetrics(benchmark::State &st) { timedWithPeak(st, {VORN_EXE, "metrics"}); }
BENCHMARK(BM_VornMetrics)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_VornStatusFloor(benchmark::State &st)
{
    for (auto _ : st)
        statusFloor();
}
BENCHMARK(BM_VornStatusFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_VornInfo(benchmark::State &st)
{
    for (auto _ : st)
        runOrFail(st, {VORN_EXE, "info"});
}
BENCHMARK(BM_VornInfo)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_VornInfoPnpId(benchmark::State &st)
{
    for (auto _ : st)
        runOrFail(st, {VORN_EXE, "info", "pnp_id"});
}
BENCHMARK(BM_VornInfoPnpId)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_AppGetValue3(benchmark::State &st)
{
    for (auto _ : st)
        runOrFail(st, {VORNAPIAPP_EXE, "getvalue", "3"});
}
BENCHMARK(BM_AppGetValue3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// vornapiapp getvalue 3 and the two cat runs more that vorn info's name and
// revision cost the library.
void BM_AppGetValue3AndTwoCats(benchmark::State &st)
{
    for (auto _ : st) {
        runOrFail(st, {VORNAPIAPP_EXE, "getvalue", "3"});
        shRead("cat /proc/boardinfo");
        shRead("cat /proc/boardver");
    }
}
BENCHMARK(BM_AppGetValue3AndTwoCats)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
