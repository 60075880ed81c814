// What a G-sensor sample read and an enable cost through the library,
// against their floors: the fixed waits of the exchanges and the same
// i2ctransfer command lines run through `sh -c` (popen) one after the
// other, nothing else.
//
// Sample read: calibration file, request, 50 ms, response (2 runs).
// Enable: register write (request, 50 ms, response) and the register dump
// (request, 200 ms, three response parts): 6 runs and 250 ms.
#include <benchmark/benchmark.h>

#include <stdio.h>
#include <unistd.h>

#include <cstdlib>

#include <vornapi/vornapi.h>

namespace {

const char kReadRequest[] = "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x06 0x52 0x00 0x30 0x10 0x02";
const char kEnableRequest[] =
    "/usr/sbin/i2ctransfer -y 3 w9@0x10 0x02 0x07 0x06 0x52 0x00 0x30 0x00 0x11 0x00";
const char kImageRequest[] = "/usr/sbin/i2ctransfer -y 3 w8@0x10 0x02 0x06 0x06 0x52 0 0x30 0x40 0";
const char kResponse[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x03 r33";
const char kNextPart[] = "/usr/sbin/i2ctransfer -y 3 w1@0x10 0x09 r33";

void shWrite(const char *line)
{
    FILE *fp = popen(line, "w");
    if (fp)
        pclose(fp);
}

void shRead(const char *line)
{
    char buf[166];
    FILE *fp = popen(line, "r");
    if (fp) {
        if (!fgets(buf, sizeof buf, fp))
            buf[0] = '\0';
        pclose(fp);
    }
}

struct Library {
    Library() { EApiLibInitialize(); }
    ~Library() { EApiLibUnInitialize(); }
};

void BM_SampleRead(benchmark::State &st)
{
    Library lib;
    VcpGSensorValue_s v;
    if (VornVcpGSensorRead(&v) != EAPI_STATUS_SUCCESS) {  // creates the calibration file
        st.SkipWithError("sample read failed");
        return;
    }
    for (auto _ : st) {
        if (VornVcpGSensorRead(&v) != EAPI_STATUS_SUCCESS)
            st.SkipWithError("sample read failed");
    }
}
BENCHMARK(BM_SampleRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_SampleReadFloor(benchmark::State &st)
{
    for (auto _ : st) {
        shWrite(kReadRequest);
        usleep(50000);
        shRead(kResponse);
    }
}
BENCHMARK(BM_SampleReadFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_Enable(benchmark::State &st)
{
    Library lib;
    for (auto _ : st) {
        if (VornVcpGSensorEnable() != EAPI_STATUS_SUCCESS)
            st.SkipWithError("enable failed");
    }
}
BENCHMARK(BM_Enable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_EnableFloor(benchmark::State &st)
{
    for (auto _ : st) {
        shWrite(kEnableRequest);
        usleep(50000);
        shRead(kResponse);
        shWrite(kImageRequest);
        usleep(200000);
        shRead(kResponse);
        shRead(kNextPart);
        shRead(kNextPart);
    }
}
BENCHMARK(BM_EnableFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
