// What the MCU model costs: in process (the model on a state in memory), as
// one emulated I2C_RDWR on the board's /dev/i2c-3, and as a whole run of the
// real i2ctransfer, each against the same thing done to the spare EEPROM at
// bus 1, 0x50 (a model that does almost nothing).
#include "device.h"
#include "mcu.h"
#include "run_process.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vornsim::I2cMsg;

bool onBoard() { return !vornsim::currentBoardRoot().empty(); }

std::unique_ptr<vornsim::I2cDevice> make(const char* name)
{
    for (const auto& r : vornsim::registeredModels())
        if (r.name == name)
            return r.make();
    return nullptr;
}

// ---- The model alone ----------------------------------------------------------

void BM_Model_McuStatusRead(benchmark::State& st)
{
    auto mcu = make("mcu");
    vornsim::MemoryStateStore s;
    for (auto _ : st) {
        std::vector<I2cMsg> m{{0x10, false, {0x00}}, {0x10, true, std::vector<uint8_t>(4)}};
        benchmark::DoNotOptimize(mcu->transfer(s, m));
    }
}
BENCHMARK(BM_Model_McuStatusRead);

void BM_Model_EepromRead(benchmark::State& st)
{
    auto eeprom = make("eeprom");
    vornsim::MemoryStateStore s;
    for (auto _ : st) {
        std::vector<I2cMsg> m{{0x50, false, {0x00}}, {0x50, true, std::vector<uint8_t>(4)}};
        benchmark::DoNotOptimize(eeprom->transfer(s, m));
    }
}
BENCHMARK(BM_Model_EepromRead);

// Request, status, response: the three transfers of the standard exchange.
void BM_Model_McuStandardExchange(benchmark::State& st)
{
    auto mcu = make("mcu");
    vornsim::MemoryStateStore s;
    for (auto _ : st) {
        std::vector<I2cMsg> req{{0x10, false, {0x02, 0x02, 0x30, 0x0F}}};
        std::vector<I2cMsg> sta{{0x10, false, {0x00}}, {0x10, true, std::vector<uint8_t>(4)}};
        std::vector<I2cMsg> rsp{{0x10, false, {0x03}}, {0x10, true, std::vector<uint8_t>(33)}};
        mcu->transfer(s, req);
        mcu->transfer(s, sta);
        benchmark::DoNotOptimize(mcu->transfer(s, rsp));
    }
}
BENCHMARK(BM_Model_McuStandardExchange);

// The accelerometer's 64-register image: request and three parts.
void BM_Model_AccelImageRead(benchmark::State& st)
{
    auto mcu = make("mcu");
    vornsim::MemoryStateStore s;
    for (auto _ : st) {
        std::vector<I2cMsg> req{{0x10, false, {0x02, 0x06, 0x06, 0x52, 0x00, 0x30, 0x40, 0x00}}};
        mcu->transfer(s, req);
        for (uint8_t reg : {0x03, 0x09, 0x09}) {
            std::vector<I2cMsg> part{{0x10, false, {reg}}, {0x10, true, std::vector<uint8_t>(33)}};
            benchmark::DoNotOptimize(mcu->transfer(s, part));
        }
    }
}
BENCHMARK(BM_Model_AccelImageRead);

// ---- One emulated I2C_RDWR on the board ------------------------------------------

int readRegister(int fd, uint16_t addr, uint8_t reg, uint16_t len)
{
    uint8_t data[64];
    i2c_msg msgs[2] = {{addr, 0, 1, &reg}, {addr, I2C_M_RD, len, data}};
    i2c_rdwr_ioctl_data rdwr{msgs, 2};
    return ::ioctl(fd, I2C_RDWR, &rdwr);
}

void ioctlRead(benchmark::State& st, const char* dev, uint16_t addr, uint8_t reg, uint16_t len)
{
    if (!onBoard()) {
        st.SkipWithError("run on a simulated RV820B (bench/sim_mcu/run.sh)");
        return;
    }
    int fd = ::open(dev, O_RDWR);
    for (auto _ : st)
        if (readRegister(fd, addr, reg, len) != 2) {
            st.SkipWithError("transfer failed");
            break;
        }
    ::close(fd);
}
BENCHMARK_CAPTURE(ioctlRead, mcu_status, "/dev/i2c-3", 0x10, 0x00, 4);
BENCHMARK_CAPTURE(ioctlRead, mcu_response, "/dev/i2c-3", 0x10, 0x03, 33);
BENCHMARK_CAPTURE(ioctlRead, eeprom, "/dev/i2c-1", 0x50, 0x00, 4);

// ---- A run of the real i2ctransfer ----------------------------------------------

void i2ctransfer(benchmark::State& st, std::vector<const char*> args)
{
    if (!onBoard()) {
        st.SkipWithError("run on a simulated RV820B (bench/sim_mcu/run.sh)");
        return;
    }
    std::vector<std::string> argv{"/usr/sbin/i2ctransfer", "-y"};
    argv.insert(argv.end(), args.begin(), args.end());
    for (auto _ : st) {
        vorntest::RunResult r = vorntest::run(argv);
        if (r.status != 0) {
            st.SkipWithError(("i2ctransfer failed: " + r.err).c_str());
            break;
        }
    }
}
BENCHMARK_CAPTURE(i2ctransfer, mcu_status, {"3", "w1@0x10", "0", "r4"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(i2ctransfer, mcu_response, {"3", "w1@0x10", "0x03", "r33"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(i2ctransfer, eeprom, {"1", "w1@0x50", "0x00", "r4"})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
