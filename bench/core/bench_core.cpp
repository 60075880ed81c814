// Cost of one EApiBoardGetValue call with the library log off and on, and
// the heap allocations it makes. Run on a simulated board (the log goes to
// the board's /var/log):
//   vornsim run --board rv820b -- bench_core
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include <vornapi/vornapi.h>

#include "Paths.h"

// Counts the heap allocations of the process: this definition interposes
// the C library's for the shared library too.
static std::atomic<long> g_mallocs{0};
extern "C" void *__libc_malloc(size_t);
extern "C" void *malloc(size_t n)
{
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(n);
}

namespace {

void setLogging(bool on)
{
    if (on) {
        std::FILE *f = std::fopen(vorn::kDebugSettingPath, "w");
        if (f)
            std::fclose(f);
    } else {
        std::remove(vorn::kDebugSettingPath);
    }
    EApiLibUnInitialize();
    EApiLibInitialize();
}

void getValue(benchmark::State &state, bool logging)
{
    setLogging(logging);
    uint32_t value = 0;
    long before = g_mallocs.load();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EApiBoardGetValue(EAPI_ID_BOARD_PNPID_VAL, &value));
    }
    state.counters["mallocs_per_call"] =
        benchmark::Counter(double(g_mallocs.load() - before) / double(state.iterations()));
    if (value != 0x4E5A)
        state.SkipWithError("wrong value");
    EApiLibUnInitialize();
    std::remove(vorn::kDebugSettingPath);
}

void BM_GetValueLogOff(benchmark::State &state) { getValue(state, false); }
void BM_GetValueLogOn(benchmark::State &state) { getValue(state, true); }

// One report line: an unknown id costs the trace of the API layer and one
// "E" report of the emulation layer, with the log on.
void BM_ReportLine(benchmark::State &state)
{
    setLogging(true);
    uint32_t value = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(EApiBoardGetValue(5, &value));
    EApiLibUnInitialize();
    std::remove(vorn::kDebugSettingPath);
}

}  // namespace

BENCHMARK(BM_GetValueLogOff);
BENCHMARK(BM_GetValueLogOn);
BENCHMARK(BM_ReportLine);
BENCHMARK_MAIN();
