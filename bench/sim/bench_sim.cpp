// The cost of one emulated I2C_RDWR: through the shim (open descriptor on
// the board's bus, ioctl), through the core alone, and with the open and
// close that every library transfer does around it.
#include "board.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <linux/i2c-dev.h>
#include <linux/i2c.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool onBoard() { return !vornsim::currentBoardRoot().empty(); }

// write the offset, read four bytes, as `i2ctransfer -y 1 w1@0x50 0x00 r4`
int eepromRead(int fd)
{
    uint8_t off = 0, data[4];
    i2c_msg msgs[2] = {{0x50, 0, 1, &off}, {0x50, I2C_M_RD, 4, data}};
    i2c_rdwr_ioctl_data rdwr{msgs, 2};
    return ::ioctl(fd, I2C_RDWR, &rdwr);
}

void BM_ShimIoctl(benchmark::State& st)
{
    if (!onBoard()) {
        st.SkipWithError("run on a simulated board");
        return;
    }
    int fd = ::open("/dev/i2c-1", O_RDWR);
    for (auto _ : st)
        if (eepromRead(fd) != 2)
            st.SkipWithError("transfer failed");
    ::close(fd);
}
BENCHMARK(BM_ShimIoctl);

void BM_ShimOpenIoctlClose(benchmark::State& st)
{
    if (!onBoard()) {
        st.SkipWithError("run on a simulated board");
        return;
    }
    for (auto _ : st) {
        int fd = ::open("/dev/i2c-1", O_RDWR);
        ::ioctl(fd, I2C_SLAVE, 0x50);
        if (eepromRead(fd) != 2)
            st.SkipWithError("transfer failed");
        ::close(fd);
    }
}
BENCHMARK(BM_ShimOpenIoctlClose);

void BM_CoreTransfer(benchmark::State& st)
{
    std::string root = vornsim::currentBoardRoot();
    if (root.empty()) {
        st.SkipWithError("run on a simulated board");
        return;
    }
    for (auto _ : st) {
        std::vector<vornsim::I2cMsg> msgs{{0x50, false, {0x00}}, {0x50, true, std::vector<uint8_t>(4)}};
        if (vornsim::i2cTransfer(root, 1, msgs) != 0)
            st.SkipWithError("transfer failed");
    }
}
BENCHMARK(BM_CoreTransfer);

}  // namespace

BENCHMARK_MAIN();
