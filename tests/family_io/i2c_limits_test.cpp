// A write count far beyond the bus limit is refused before anything is
// allocated for it: the process's address space does not grow by the count.
#include <cstring>
#include <fstream>

#include "io_fixture.h"

namespace {

using iotest::report;

// A "VmPeak:" or "VmSize:" figure of this process, in kB.
long long statusKb(const char *key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stoll(line.substr(std::strlen(key)));
    return -1;
}

class I2cLimits : public iotest::LibTest {};

TEST_F(I2cLimits, HugeWriteCountIsRefusedBeforeItIsAllocated)
{
    uint8_t byte = 0x5A;
    const long long sizeBefore = statusKb("VmSize:");
    ASSERT_GT(sizeBefore, 0);
    struct Case {
        const char *what;
        uint32_t cmd, count;
    } const cases[] = {
        {"standard command", EAPI_I2C_ENC_STD_CMD(0x10), 0xFFFFFFFFu},
        {"extended command", 0x80001234u, 0xFFFFFFFEu},
        {"no command", EAPI_I2C_NO_CMD, 0xFFFFFFFFu},
        {"standard command, 2 GiB", EAPI_I2C_ENC_STD_CMD(0x10), 0x80000000u},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EApiI2CWriteTransfer(1, 0xA0, c.cmd, &byte, c.count), EAPI_STATUS_INVALID_PARAMETER) << c.what;
    // Nothing near the counts was ever mapped (the peak is the largest size
    // the process had).
    EXPECT_LT(statusKb("VmPeak:") - sizeBefore, 512 * 1024) << "kB above the size before the calls";

    auto log = this->log();
    int refusals = 0;
    for (const std::string &l : log) {
        EXPECT_NE(l, report('E', "lib/iotapi", "EApiI2CWriteTransfer", "ALLOC_ERROR", "Error Allocating Memory"));
        refusals += l == report('E', "lib/iotapi", "EApiI2CWriteTransfer", "INVALID_PARAMETER",
                                "Transfer Length too long for interface");
    }
    EXPECT_EQ(refusals, 4);
}

}  // namespace
