// Cost of EApiI2CWriteReadRaw (1 byte written, 4 read, the EEPROM on bus 1)
// and EApiGPIOGetLevel on the bank (the RG640C expander on bus 2), with the
// library log off, next to the device work the same calls cause done
// directly: open the bus device, set the address, one I2C_RDWR, close. On
// the simulated board that device work is the emulated ioctl path (the
// shim and the board model); the difference is the library's own share.
//   vornsim run --board rg640c -- bench_family_io
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <linux/i2c-dev.h>
#include <linux/i2c.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <vornapi/vornapi.h>

#include "Paths.h"

namespace {

bool startLibrary()
{
    std::remove(vorn::kDebugSettingPath);  // logging off
    EApiLibUnInitialize();
    return EApiLibInitialize() == EAPI_STATUS_SUCCESS;
}

// One write-then-read transaction as the library issues it.
bool deviceTransfer(int bus, uint16_t addr, uint8_t* w, uint16_t wlen, uint8_t* r, uint16_t rlen)
{
    char path[32];
    std::snprintf(path, sizeof path, "/dev/i2c/%d", bus);
    int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = ioctl(fd, I2C_SLAVE, static_cast<unsigned long>(addr)) >= 0;
    i2c_msg msgs[2] = {{addr, 0, wlen, w}, {addr, I2C_M_RD, rlen, r}};
    i2c_rdwr_ioctl_data data{msgs, 2};
    ok = ok && ioctl(fd, I2C_RDWR, &data) == 2;
    close(fd);
    return ok;
}

void I2CWriteReadRaw_Library(benchmark::State& state)
{
    if (!startLibrary())
        return state.SkipWithError("EApiLibInitialize failed");
    uint8_t w[1] = {0x00}, r[4];
    for (auto _ : state)
        if (EApiI2CWriteReadRaw(1, 0xA0, w, 2, r, sizeof r, 5) != EAPI_STATUS_SUCCESS)
            return state.SkipWithError("transfer failed");
    EApiLibUnInitialize();
}

void I2CWriteReadRaw_Device(benchmark::State& state)
{
    uint8_t w[1] = {0x00}, r[4];
    for (auto _ : state)
        if (!deviceTransfer(1, 0x50, w, 1, r, 4))
            return state.SkipWithError("transfer failed");
}

void GPIOGetLevelBank_Library(benchmark::State& state)
{
    if (!startLibrary())
        return state.SkipWithError("EApiLibInitialize failed");
    uint32_t level = 0;
    for (auto _ : state)
        if (EApiGPIOGetLevel(EAPI_ID_GPIO_BANK00, 0xFF, &level) != EAPI_STATUS_SUCCESS)
            return state.SkipWithError("not an RG640C board?");
    EApiLibUnInitialize();
}

// The two register reads of a level call: the direction check, the port.
void GPIOGetLevelBank_Device(benchmark::State& state)
{
    uint8_t reg, value;
    for (auto _ : state) {
        reg = 0x00;
        bool ok = deviceTransfer(2, 0x20, &reg, 1, &value, 1);
        reg = 0x09;
        ok = ok && deviceTransfer(2, 0x20, &reg, 1, &value, 1);
        if (!ok)
            return state.SkipWithError("not an RG640C board?");
    }
}

// The library call and its device work run as one pair per iteration, so
// both see the same state of the board's files; the counters are the
// medians of the pairs (the emulated device has a long tail from its state
// files, so means would mostly measure that tail).
template <typename Lib, typename Dev>
void paired(benchmark::State& state, Lib lib, Dev dev)
{
    if (!startLibrary())
        return state.SkipWithError("EApiLibInitialize failed");
    using Clock = std::chrono::steady_clock;
    std::vector<double> libNs, devNs, shareNs;
    auto timed = [](auto fn, double* ns) {
        auto t0 = Clock::now();
        bool ok = fn();
        *ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
        return ok;
    };
    bool libFirst = true;
    for (auto _ : state) {
        double l = 0, d = 0;
        // Which one goes first alternates, so neither gains from the other.
        bool ok = libFirst ? timed(lib, &l) && timed(dev, &d) : timed(dev, &d) && timed(lib, &l);
        if (!ok)
            return state.SkipWithError("transfer failed");
        libFirst = !libFirst;
        libNs.push_back(l);
        devNs.push_back(d);
        shareNs.push_back(l - d);
    }
    auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    state.counters["library_ns"] = median(libNs);
    state.counters["device_ns"] = median(devNs);
    state.counters["share_ns"] = median(shareNs);
    EApiLibUnInitialize();
}

void I2CWriteReadRaw_Share(benchmark::State& state)
{
    uint8_t w[1] = {0x00}, r[4];
    paired(
        state, [&] { return EApiI2CWriteReadRaw(1, 0xA0, w, 2, r, sizeof r, 5) == EAPI_STATUS_SUCCESS; },
        [&] { return deviceTransfer(1, 0x50, w, 1, r, 4); });
}

void GPIOGetLevelBank_Share(benchmark::State& state)
{
    uint32_t level = 0;
    uint8_t reg, value;
    paired(
        state, [&] { return EApiGPIOGetLevel(EAPI_ID_GPIO_BANK00, 0xFF, &level) == EAPI_STATUS_SUCCESS; },
        [&] {
            reg = 0x00;
            bool ok = deviceTransfer(2, 0x20, &reg, 1, &value, 1);
            reg = 0x09;
            return ok && deviceTransfer(2, 0x20, &reg, 1, &value, 1);
        });
}

}  // namespace

BENCHMARK(I2CWriteReadRaw_Share);
BENCHMARK(GPIOGetLevelBank_Share);
BENCHMARK(I2CWriteReadRaw_Library);
BENCHMARK(I2CWriteReadRaw_Device);
BENCHMARK(GPIOGetLevelBank_Library);
BENCHMARK(GPIOGetLevelBank_Device);

BENCHMARK_MAIN();
