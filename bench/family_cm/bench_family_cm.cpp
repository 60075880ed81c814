// Cost of VornConnMgrModemGetStatus (modem 0, twelve 1,024-byte fields)
// next to a bare run of the modem tool with the same arguments in the same
// process: "vorn_cellctl status 0" run by name through the tests' process
// runner (vorntest::run: its output read through a pipe, the tool waited
// for). The two alternate, call by call; the difference is the library's
// own share per call (checks, presence check, its runner, line parsing,
// copying). The runner also reads standard error and feeds standard input
// from a memory file, a few hundredths of a millisecond more than the
// library's one pipe, so the share it shows is a lower bound.
//
// Allocations are counted by wrapping the C allocator of this process: the
// library call must leave no block behind (allocs == frees, bytes in use
// unchanged); the runner's line storage is its only allocation.
//
// Both runs are made with the library log off (no debug setting file) and,
// as a second series, on (every output line then goes to the log).
//   vornsim run --board rv820b -- bench_family_cm
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <vornapi/vornapi.h>

#include "Paths.h"
#include "run_process.h"

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void __libc_free(void *);
}

namespace {

std::atomic<long> gAllocs{0}, gFrees{0};

}  // namespace

// The allocator of the process, counted.
extern "C" void *malloc(size_t n)
{
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}
extern "C" void *calloc(size_t n, size_t m)
{
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, m);
}
extern "C" void *realloc(void *p, size_t n)
{
    if (p == nullptr)
        gAllocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, n);
}
extern "C" void free(void *p)
{
    if (p != nullptr)
        gFrees.fetch_add(1, std::memory_order_relaxed);
    __libc_free(p);
}

namespace {

constexpr const char *kSetting = vorn::kDebugSettingPath;

bool startLibrary(bool log)
{
    EApiLibUnInitialize();
    if (log) {
        FILE *f = std::fopen(kSetting, "w");
        if (f)
            std::fclose(f);
    } else {
        std::remove(kSetting);
    }
    return EApiLibInitialize() == EAPI_STATUS_SUCCESS;
}

struct Field {
    char buf[1024];
    uint32_t len;
};

struct Record {
    Field f[12];
    ConnMgrModemIpv4Status_t v4;
    ConnMgrModemIpv6Status_t v6;
    ConnMgrModemStatus_t st;
    Record()
    {
        v4 = {f[4].buf, &f[4].len, f[5].buf, &f[5].len, f[6].buf, &f[6].len, f[7].buf, &f[7].len};
        v6 = {f[8].buf, &f[8].len, f[9].buf, &f[9].len, f[10].buf, &f[10].len, f[11].buf, &f[11].len};
        st = {f[0].buf, &f[0].len, f[1].buf, &f[1].len, f[2].buf, &f[2].len, f[3].buf, &f[3].len, &v4, &v6};
    }
    void reset()
    {
        for (Field &x : f)
            x.len = sizeof x.buf;
    }
};

// The bare tool run: spawn, read everything, wait (the tests' runner).
bool bareTool() { return vorntest::run({"vorn_cellctl", "status", "0"}).status == 0; }

double msSince(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Each iteration makes one bare run and one library call, in turns, so that
// the load of the machine weighs on both alike; the counters are the mean
// wall times and the median of the per-pair differences.
void paired(benchmark::State &state, bool log)
{
    if (!startLibrary(log)) {
        state.SkipWithError("EApiLibInitialize failed");
        return;
    }
    Record r;
    long allocs = 0, frees = 0;
    double bareSum = 0, libSum = 0;
    std::vector<double> diffs;
    diffs.reserve(100000);
    bareTool();  // the runner's one-time allocations before the count
    long bytesBefore = static_cast<long>(mallinfo2().uordblks);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        bool ok = bareTool();
        double bare = msSince(t0);

        r.reset();
        long a0 = gAllocs.load(), f0 = gFrees.load();
        t0 = std::chrono::steady_clock::now();
        uint32_t status = VornConnMgrModemGetStatus(0, &r.st);
        double lib = msSince(t0);
        allocs += gAllocs.load() - a0;
        frees += gFrees.load() - f0;
        if (!ok || status != EAPI_STATUS_SUCCESS) {
            state.SkipWithError("a run failed");
            break;
        }
        bareSum += bare;
        libSum += lib;
        diffs.push_back(lib - bare);
    }
    long bytesAfter = static_cast<long>(mallinfo2().uordblks);
    EApiLibUnInitialize();
    std::remove(kSetting);
    if (diffs.empty())
        return;
    double n = static_cast<double>(diffs.size());
    std::sort(diffs.begin(), diffs.end());
    state.counters["bare_ms"] = bareSum / n;
    state.counters["library_ms"] = libSum / n;
    state.counters["added_mean_ms"] = (libSum - bareSum) / n;
    state.counters["added_median_ms"] = diffs[diffs.size() / 2];
    state.counters["allocs_per_call"] = static_cast<double>(allocs) / n;
    state.counters["frees_per_call"] = static_cast<double>(frees) / n;
    state.counters["bytes_kept"] = static_cast<double>(bytesAfter - bytesBefore);
}

void GetStatus_LogOff(benchmark::State &state) { paired(state, false); }
void GetStatus_LogOn(benchmark::State &state) { paired(state, true); }

}  // namespace

BENCHMARK(GetStatus_LogOff)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);
BENCHMARK(GetStatus_LogOn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

BENCHMARK_MAIN();
