// One standard MCU exchange (VornVcpGetEnabledWakeupTypes, through all four
// layers and the link) against its floor: the same three i2ctransfer lines,
// each run through `sh -c` by popen as the link does, plus the link's 20 ms
// wait, with nothing else. And the MCU link lock taken and let go with no
// other holder, the cost the lock adds to each exchange.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <vornapi/vornapi.h>

#include "protocol.h"

namespace {

constexpr char kRequest[] = "/usr/sbin/i2ctransfer -y 3 w4@0x10 0x02 0x02 0x30 0x0F";
constexpr char kStatus[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0 r4";
constexpr char kResponse[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x03 r33";

void readLine(const char *cmd)
{
    char buf[MCU_REPLY_BUF_LEN];
    FILE *fp = popen(cmd, "r");
    if (!fp || !fgets(buf, sizeof buf, fp))
        abort();
    pclose(fp);
}

void BM_Floor(benchmark::State &st)
{
    for (auto _ : st) {
        FILE *fp = popen(kRequest, "w");
        if (!fp || pclose(fp) != 0)
            abort();
        usleep(20000);
        readLine(kStatus);
        readLine(kResponse);
    }
}
BENCHMARK(BM_Floor)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Exchange(benchmark::State &st)
{
    if (EApiLibInitialize() != EAPI_STATUS_SUCCESS)
        abort();
    uint32_t types = 0;
    for (auto _ : st)
        if (VornVcpGetEnabledWakeupTypes(&types) != EAPI_STATUS_SUCCESS)
            abort();
    EApiLibUnInitialize();
}
BENCHMARK(BM_Exchange)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LockUncontended(benchmark::State &st)
{
    for (auto _ : st) {
        int handle = mcu_link_lock();
        if (handle < 0)
            abort();
        mcu_link_unlock(handle);
    }
}
BENCHMARK(BM_LockUncontended)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
