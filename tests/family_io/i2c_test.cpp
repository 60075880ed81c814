// I2C transfers on the simulated buses: the EEPROM at 0x50 on bus 1, a bus
// where nothing answers (0) and an adapter without plain I2C (4).
#include <dirent.h>

#include <cstring>

#include "io_fixture.h"

namespace {

using iotest::inOrder;
using iotest::report;
using iotest::simInt;
using vorntest::simGet;
using vorntest::simSet;

// Calls the public I2C functions on simulated buses and compares statuses, buffers, stored EEPROM
// bytes and log lines with expected values. A transfer passes from the EApi function through an
// Emul layer to a vornI2C board function. Each layer traces its own view, so the ordered log lists
// show how counts and addresses change on the way down. simSet and simGet reach the device state
// beside the library, so a test can place the EEPROM's address or inspect a byte independently.
// The tests rely on the fixture for an initialised library; the last one begins by undoing that.
constexpr char kApi[] = "lib/iotapi";
constexpr char kEmul[] = "lib/lib/EApiEmulI2C";
// The 7-bit address sits in bits 7 to 1, so 0x50 << 1 gives 0xA0. Bit 0 is the direction bit; the
// tests also pass 0xA1 and expect the same device.
constexpr uint8_t kEeprom = 0xA0;  // device 0x50, EAPI encoding
constexpr uint32_t kEepromBus = 1;

// EEPROM byte at addr.
int eepromByte(size_t addr)
{
    // The simulator hands over the memory as hex text, two digits per byte, so the byte at addr
    // starts at character 2 * addr.
    std::string hex = simGet("eeprom.data");
    // Address 0x10 needs at least 2 * 17 = 34 characters. Shorter text yields 0xFF instead of an
    // exception from substr, so a missing byte looks the same as a stored 0xFF.
    if (hex.size() < 2 * (addr + 1))
        return 0xFF;
    return std::stoi(hex.substr(2 * addr, 2), nullptr, 16);
}

// Counts the entries of /proc/self/fd, skipping "." and "..". The descriptor opendir itself holds
// is included in the count, so the number is useful only for comparing two calls, where that extra
// one cancels out.
int openDescriptors()
{
    int n = 0;
    DIR* d = opendir("/proc/self/fd");
    while (dirent* e = readdir(d))
        if (e->d_name[0] != '.')
            ++n;
    closedir(d);
    return n;
}

class I2c : public iotest::LibTest {};

TEST_F(I2c, BusCapabilityCoversBusIdsUpTo0xFFFF)
{
    uint32_t len = 0;
    EXPECT_EQ(EApiI2CGetBusCap(0xFFFF, &len), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(len, 512u);
    // A marker value: the refused call below must leave the caller's variable as it was.
    len = 7;
    EXPECT_EQ(EApiI2CGetBusCap(0x10000, &len), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(len, 7u);
    // The null pointer is refused by the outer API layer, while the bad bus id above is refused
    // one layer further down; the log list below tells the two apart.
    EXPECT_EQ(EApiI2CGetBusCap(1, nullptr), EAPI_STATUS_INVALID_PARAMETER);
    uint8_t buf[4] = {};
    // 0x10000 is the first id past the accepted range, and the transfer functions must refuse it
    // just as the capability query does.
    EXPECT_EQ(EApiI2CReadTransfer(0x10000, kEeprom, 0, buf, 4, 1), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiI2CWriteTransfer(0x10000, kEeprom, 0, buf, 1), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiI2CWriteReadRaw(0x10000, kEeprom, buf, 2, buf, 4, 2), EAPI_STATUS_UNSUPPORTED);
    auto log = this->log();
    // The lines must appear in this order, but others may lie between them: the list names only a
    // selection of what the calls above write.
    EXPECT_TRUE(inOrder(log, {"eApiI2CGetBusCap() Id=0xffff", "eApiI2CGetBusCapEmul() get bus cap with Id:0xffff",
                              "VornI2CGetBusCap() Id:0xffff",
                              "eApiI2CGetBusCapEmul() get bus cap ret:0x00 with *pMaxBlkLen:512",
                              report('L', kEmul, "EApiI2CGetBusCapEmul", "SUCCESS", ""),
                              "eApiI2CGetBusCap() Id=0x10000",
                              report('E', kEmul, "EApiI2CGetBusCapEmul", "UNSUPPORTED", "Unrecognised I2C ID"),
                              report('E', kApi, "EApiI2CGetBusCap", "INVALID_PARAMETER", "(pMaxBlkLen == NULL)"),
                              report('E', kEmul, "EApiI2CWriteReadRawEmul", "UNSUPPORTED", "Unrecognised I2C ID")}));
}

// Command encodings as the device sees them: the EEPROM takes the first
// written byte as its word address and stores the rest.
TEST_F(I2c, WriteTransferSendsTheCommandBytesBeforeTheData)
{
    // The later checks count on each cell holding its own address after the fill, so an untouched
    // 0x21 still reads 0x21.
    iotest::fillEeprom();
    uint8_t data[2] = {0xAB, 0xCD};
    // A standard command is one byte. The device receives 0x10, 0xAB, 0xCD, takes 0x10 as the
    // address and stores the two data bytes at 0x10 and 0x11.
    ASSERT_EQ(EApiI2CWriteTransfer(kEepromBus, kEeprom, EAPI_I2C_ENC_STD_CMD(0x10), data, 2), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(eepromByte(0x10), 0xAB);
    EXPECT_EQ(eepromByte(0x11), 0xCD);
    // extended: 0x12 is the word address, 0x34 the first stored byte
    ASSERT_EQ(EApiI2CWriteTransfer(kEepromBus, kEeprom | 1, 0x80001234, data, 1), EAPI_STATUS_SUCCESS);
    // The bytes sent were 0x12, 0x34, 0xAB. The second command byte therefore lands at 0x12 and
    // pushes the data byte on to 0x13.
    EXPECT_EQ(eepromByte(0x12), 0x34);
    EXPECT_EQ(eepromByte(0x13), 0xAB);
    // no command: the data go out as they are
    uint8_t raw[2] = {0x20, 0x77};
    ASSERT_EQ(EApiI2CWriteTransfer(kEepromBus, kEeprom, EAPI_I2C_NO_CMD, raw, 2), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(eepromByte(0x20), 0x77);
    // Still its fill value, which shows that exactly one byte was stored after the address byte
    // 0x20.
    EXPECT_EQ(eepromByte(0x21), 0x21);

    auto log = this->log();
    // The Emul layer counts bytes plus one: two command bytes and one data byte give WriteBCnt
    // 0x04, and ReadBCnt 0x00 means no read. The raw board call below it gets the plain count,
    // 0x03. The address stays 0xa1 in the traces while LclAddr shows the 7-bit 0x50.
    EXPECT_TRUE(inOrder(log, {"eApiI2CWriteTransfer() Id=0x01;Addr=0xa1;Cmd=0x80001234;ByteCnt=0x01",
                              "eApiI2CWriteReadEmul() Id=1;Addr=0xa1;WriteBCnt=0x04;CmdBCnt=0x02;ReadBCnt=0x00",
                              "vornI2CWriteRead() Id:0x01, Addr:0xa1, LclAddr:0x50, WriteBCnt:0x04, CmdBCnt:0x02, ReadBCnt:0x00",
                              "vornI2CWriteReadRaw() Id:0x01, Addr:0xa1, LclAddr:0x50, WriteBCnt:0x03, ReadBCnt:0x00",
                              "pWBuffer[0]:0x12", "pWBuffer[1]:0x34", "pWBuffer[2]:0xab",
                              "eApiI2CWriteReadEmul() ret:0x00",
                              report('L', kEmul, "EApiI2CWriteReadEmul", "SUCCESS", "")}));
}

TEST_F(I2c, ReadTransferWritesTheCommandThenReads)
{
    iotest::fillEeprom();
    uint8_t buf[8];
    // Filling with 0xEE makes any byte written beyond the requested count visible, since the
    // buffer is larger than each read.
    std::memset(buf, 0xEE, sizeof buf);
    // Three bytes are asked for although eight would fit, so buf[3] must keep its 0xEE. The
    // command 0xAB has no flag bits set and is sent as one address byte.
    ASSERT_EQ(EApiI2CReadTransfer(kEepromBus, kEeprom, 0xAB, buf, sizeof buf, 3), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(std::vector<int>(buf, buf + 4), (std::vector<int>{0xAB, 0xAC, 0xAD, 0xEE}));
    // With bit 31 set the command goes out as two bytes, 0x12 and 0x34. The EEPROM stores 0x34 at
    // 0x12 and moves on, so the read begins at 0x13.
    ASSERT_EQ(EApiI2CReadTransfer(kEepromBus, kEeprom, 0x80001234, buf, sizeof buf, 2), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(eepromByte(0x12), 0x34);  // the second command byte was written at 0x12
    EXPECT_EQ(std::vector<int>(buf, buf + 2), (std::vector<int>{0x13, 0x14}));
    // Without a command nothing is written before the read, so the data come from wherever the
    // EEPROM's address stands. Setting it here makes the result predictable.
    ASSERT_TRUE(simSet("eeprom.addr", "0x40"));
    ASSERT_EQ(EApiI2CReadTransfer(kEepromBus, kEeprom, EAPI_I2C_NO_CMD, buf, sizeof buf, 2), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(std::vector<int>(buf, buf + 2), (std::vector<int>{0x40, 0x41}));

    auto log = this->log();
    // The extended read shows both counts as plus one: two command bytes give WriteBCnt 0x03 and
    // two data bytes give ReadBCnt 0x03. For the read without a command WriteBCnt is 0x01, which
    // means zero bytes, and the raw board call then sees 0x00 and 0x02.
    EXPECT_TRUE(inOrder(log, {"eApiI2CReadTransfer() Id=0x01;Addr=0xa0;Cmd=0x80001234;BufLen=0x08;ByteCnt=0x02",
                              "eApiI2CGetBusCap() Id=0x01",
                              "eApiI2CReadTransfer() Cmd:0x80001234, LclCmdBcnt:2, LclByteCnt:2",
                              "eApiI2CReadTransfer() LclpBuffer[0]:0x12", "eApiI2CReadTransfer() LclpBuffer[1]:0x34",
                              "eApiI2CWriteReadEmul() Id=1;Addr=0xa0;WriteBCnt=0x03;CmdBCnt=0x02;ReadBCnt=0x03",
                              "eApiI2CReadTransfer() Cmd:0x40000000, LclCmdBcnt:0, LclByteCnt:0",
                              "eApiI2CWriteReadEmul() Id=1;Addr=0xa0;WriteBCnt=0x01;CmdBCnt=0x00;ReadBCnt=0x03",
                              "vornI2CWriteReadRaw() Id:0x01, Addr:0xa0, LclAddr:0x50, WriteBCnt:0x00, ReadBCnt:0x02"}));
}

// EApiI2CWriteReadRaw: counts are bytes plus one; a read longer than the
// buffer is cut and says more data existed.
TEST_F(I2c, WriteReadRawCountConventions)
{
    iotest::fillEeprom();
    struct Case {
        const char* what;
        bool withWrite, withRead;
        // writeBCnt and readBCnt are bytes plus one, but rBufLen is a plain byte count. bytesRead
        // below is how many bytes must arrive in the buffer.
        uint32_t writeBCnt, rBufLen, readBCnt;
        EApiStatus_t want;
        int bytesRead;
    };
    // "read 8 into 4" passes 9, which is more than 4 + 1, so four bytes arrive with MORE_DATA.
    // With an empty buffer a count of 2 still gives MORE_DATA, whereas 3 is refused outright. A
    // write count of 1 alone is a valid transfer of no bytes, but a read count of 1 with no write
    // is refused.
    const Case cases[] = {
        {"read 4 of 4", true, true, 2, 4, 5, EAPI_STATUS_SUCCESS, 4},
        {"read 8 into 4", true, true, 2, 4, 9, EAPI_STATUS_MORE_DATA, 4},
        {"read 1 into nothing", true, true, 2, 0, 2, EAPI_STATUS_MORE_DATA, 0},
        {"read 2 into nothing", true, true, 2, 0, 3, EAPI_STATUS_INVALID_PARAMETER, 0},
        {"no write buffer", false, true, 2, 4, 5, EAPI_STATUS_INVALID_PARAMETER, 0},
        {"no read buffer", true, false, 2, 4, 5, EAPI_STATUS_INVALID_PARAMETER, 0},
        {"neither", true, true, 0, 4, 0, EAPI_STATUS_INVALID_PARAMETER, 0},
        {"neither, read count 1", true, true, 0, 4, 1, EAPI_STATUS_INVALID_PARAMETER, 0},
        {"address only", false, false, 1, 0, 0, EAPI_STATUS_SUCCESS, 0},
        {"read without write", false, true, 0, 4, 3, EAPI_STATUS_SUCCESS, 2},
    };
    for (const Case& c : cases) {
        // Earlier rows move the EEPROM's address, so it is put back to 0x30 for each row to keep
        // the rows independent.
        ASSERT_TRUE(simSet("eeprom.addr", "0x30"));
        uint8_t w[1] = {0x08};
        uint8_t r[8];
        std::memset(r, 0xEE, sizeof r);
        EXPECT_EQ(EApiI2CWriteReadRaw(kEepromBus, kEeprom, c.withWrite ? w : nullptr, c.writeBCnt,
                                      c.withRead ? r : nullptr, c.rBufLen, c.readBCnt),
                  c.want)
            << c.what;
        // A write count of 2 sends the single byte 0x08, which becomes the read address. With a
        // smaller count nothing is sent and reading starts at 0x30, so "read without write"
        // returns 0x30 and 0x31.
        const int first = c.writeBCnt >= 2 ? 0x08 : 0x30;
        // The check covers the whole array, not just rBufLen bytes. After "read 8 into 4" r[0] to
        // r[3] are 0x08 to 0x0B and the other four must still be 0xEE.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(r[i], i < c.bytesRead ? first + i : 0xEE) << c.what << " byte " << i;
    }
    auto log = this->log();
    // Several rows share the status INVALID_PARAMETER; the report text shows which check refused
    // them. Order does not matter here, only presence.
    for (const std::string& line : {
             report('E', kApi, "EApiI2CWriteReadRaw", "MORE_DATA", " pBuffer Overflow PreventedReadBCnt>RBufLen+1"),
             report('E', kApi, "EApiI2CWriteReadRaw", "INVALID_PARAMETER", "RBufLen is ZERO"),
             report('E', kApi, "EApiI2CWriteReadRaw", "INVALID_PARAMETER", "pWBuffer is NULL"),
             report('E', kApi, "EApiI2CWriteReadRaw", "INVALID_PARAMETER", "pRBuffer is NULL"),
             report('E', kApi, "EApiI2CWriteReadRaw", "INVALID_PARAMETER", "NO READ NO WRITE"),
         })
        EXPECT_TRUE(iotest::contains(log, line)) << line;
    // On the raw path the API layer already takes the plus one away: WriteBCnt 0x02 and ReadBCnt
    // 0x05 become 0x01 and 0x04 before the Emul layer, and the board call gets the same plain
    // counts.
    EXPECT_TRUE(inOrder(log, {"eApiI2CWriteReadRaw() Id=0x01;Addr=0xa0;WriteBCnt=0x02;RBufLen=0x04;ReadBCnt=0x05",
                              "eApiI2CWriteReadRawEmul() Id=1;Addr=0xa0;WriteBCnt=0x01;ReadBCnt=0x04",
                              "vornI2CWriteReadRaw() Id:0x01, Addr:0xa0, LclAddr:0x50, WriteBCnt:0x01, ReadBCnt:0x04",
                              "pWBuffer[0]:0x08", "eApiI2CWriteReadRawEmul() ret:0x00",
                              report('L', kEmul, "EApiI2CWriteReadRawEmul", "SUCCESS", "")}));
}

TEST_F(I2c, ProbeFindsTheEepromAndNothingElse)
{
    EXPECT_EQ(EApiI2CProbeDevice(kEepromBus, kEeprom), EAPI_STATUS_SUCCESS);
    // The direction bit must not affect a probe, so 0xA1 finds the device as 0xA0 does.
    EXPECT_EQ(EApiI2CProbeDevice(kEepromBus, kEeprom | 1), EAPI_STATUS_SUCCESS);
    // This is the encoded form: 0x60 means device 0x30, where nothing sits.
    EXPECT_EQ(EApiI2CProbeDevice(kEepromBus, 0x60), EAPI_STATUS_ERROR);
    EXPECT_EQ(EApiI2CProbeDevice(0, kEeprom), EAPI_STATUS_ERROR);  // nothing answers on bus 0
    // A device that is present but fails its transfers must look the same to a probe as an absent
    // one.
    ASSERT_TRUE(simSet("eeprom.fail", "1"));
    EXPECT_EQ(EApiI2CProbeDevice(kEepromBus, kEeprom), EAPI_STATUS_ERROR);
    auto log = this->log();
    // A probe is a raw transfer with write count 0x01 and no read, which means it sends the
    // address and no data. The log follows the one to 0x60 down to the board call, where the
    // failure comes back as 0xfffff0ff, the value of EAPI_STATUS_ERROR.
    EXPECT_TRUE(inOrder(log, {"eApiI2CProbeDevice() Id=0x01;Addr=0x60",
                              "eApiI2CWriteReadRaw() Id=0x01;Addr=0x60;WriteBCnt=0x01;RBufLen=0x00;ReadBCnt=0x00",
                              "eApiI2CWriteReadRawEmul() Id=1;Addr=0x60;WriteBCnt=0x00;ReadBCnt=0x00",
                              "vornI2CWriteReadRaw() Id:0x01, Addr:0x60, LclAddr:0x30, WriteBCnt:0x00, ReadBCnt:0x00",
                              "i2c transaction failed", "eApiI2CWriteReadRawEmul() ret:0xfffff0ff",
                              "eApiI2CWriteReadRawEmul() EAPI_STATUS_ERROR"}));
}

TEST_F(I2c, TenBitAddressesAreRefused)
{
    uint8_t buf[4] = {};
    // In the EAPI encoding the top four bits set mark a 10-bit address: 0xF050 stands for 0x050
    // and 0xF6A0 for 0x3A0. The probe must not cut 0xF050 down to the 0x50 in its low byte.
    EXPECT_EQ(EApiI2CProbeDevice(kEepromBus, 0xF050), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiI2CReadTransfer(kEepromBus, 0xF050, 0, buf, 4, 1), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiI2CWriteTransfer(kEepromBus, 0xF6A0, 0, buf, 1), EAPI_STATUS_UNSUPPORTED);
    auto log = this->log();
    const auto line = report('E', kApi, "EApiI2CProbeDevice", "UNSUPPORTED", "10Bit Address is not supported");
    EXPECT_TRUE(iotest::contains(log, line));
    EXPECT_TRUE(iotest::contains(
        log, report('E', kApi, "EApiI2CReadTransfer", "UNSUPPORTED", "10Bit Address is not supported")));
    EXPECT_TRUE(iotest::contains(
        log, report('E', kApi, "EApiI2CWriteTransfer", "UNSUPPORTED", "10Bit Address is not supported")));
    // rfind with position 0 is a prefix test. No line may start with the trace name of a board
    // transfer, so the refusal must happen above that layer.
    for (const auto& l : log)
        EXPECT_EQ(l.rfind("vornI2C", 0), std::string::npos) << "reached the bus: " << l;
}

TEST_F(I2c, TransferLengthsAndBufferBounds)
{
    // The array is large enough for the longest requests in the table, so a length refusal comes
    // from the library's limit and not from the buffer size.
    static uint8_t big[1024];
    std::memset(big, 0x5A, sizeof big);
    // got is filled while the table is built. The calls run in row order at that point, and the
    // loop below only compares results.
    struct Case {
        const char* what;
        EApiStatus_t got, want;
    };
    // Command bytes count towards the 512 byte limit of a write: 511 + 1 fits, while 512 + 1 and
    // 511 + 2 both make 513. Without a command 512 data bytes fit. For a read the limit applies to
    // the data alone, so 512 bytes pass even with a command byte.
    const Case cases[] = {
        {"write 511 + command", EApiI2CWriteTransfer(kEepromBus, kEeprom, 0x10, big, 511), EAPI_STATUS_SUCCESS},
        {"write 512 + command", EApiI2CWriteTransfer(kEepromBus, kEeprom, 0x10, big, 512), EAPI_STATUS_INVALID_PARAMETER},
        {"write 511 + ext command", EApiI2CWriteTransfer(kEepromBus, kEeprom, 0x80000010, big, 511),
         EAPI_STATUS_INVALID_PARAMETER},
        {"write 512 no command", EApiI2CWriteTransfer(kEepromBus, kEeprom, EAPI_I2C_NO_CMD, big, 512), EAPI_STATUS_SUCCESS},
        {"write 513 no command", EApiI2CWriteTransfer(kEepromBus, kEeprom, EAPI_I2C_NO_CMD, big, 513),
         EAPI_STATUS_INVALID_PARAMETER},
        {"write NULL", EApiI2CWriteTransfer(kEepromBus, kEeprom, 0, nullptr, 1), EAPI_STATUS_INVALID_PARAMETER},
        {"write 0", EApiI2CWriteTransfer(kEepromBus, kEeprom, 0, big, 0), EAPI_STATUS_INVALID_PARAMETER},
        {"read 512", EApiI2CReadTransfer(kEepromBus, kEeprom, 0, big, 1024, 512), EAPI_STATUS_SUCCESS},
        {"read 513", EApiI2CReadTransfer(kEepromBus, kEeprom, 0, big, 1024, 513), EAPI_STATUS_INVALID_PARAMETER},
        {"read NULL", EApiI2CReadTransfer(kEepromBus, kEeprom, 0, nullptr, 4, 1), EAPI_STATUS_INVALID_PARAMETER},
        {"read BufLen 0", EApiI2CReadTransfer(kEepromBus, kEeprom, 0, big, 0, 1), EAPI_STATUS_INVALID_PARAMETER},
        {"read ByteCnt 0", EApiI2CReadTransfer(kEepromBus, kEeprom, 0, big, 4, 0), EAPI_STATUS_INVALID_PARAMETER},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;

    // A read longer than the caller's buffer is refused before the bus.
    uint8_t small[6];
    // The array has two bytes more than the BufLen of 4 passed below, so a write inside or just
    // past the stated buffer would show.
    std::memset(small, 0xEE, sizeof small);
    EXPECT_EQ(EApiI2CReadTransfer(kEepromBus, kEeprom, 0, small, 4, 5), EAPI_STATUS_INVALID_PARAMETER);
    for (uint8_t b : small)
        EXPECT_EQ(b, 0xEE);

    auto log = this->log();
    // The refusals above all return INVALID_PARAMETER, so these texts are what separates one check
    // from another. The two length messages differ by a leading space.
    for (const std::string& line : {
             report('E', kApi, "EApiI2CWriteTransfer", "INVALID_PARAMETER", "Transfer Length too long for interface"),
             report('E', kApi, "EApiI2CReadTransfer", "INVALID_PARAMETER", " Transfer Length too long for interface"),
             report('E', kApi, "EApiI2CWriteTransfer", "INVALID_PARAMETER", "(pBuffer == NULL)"),
             report('E', kApi, "EApiI2CWriteTransfer", "INVALID_PARAMETER", "(ByteCnt == 0)"),
             report('E', kApi, "EApiI2CReadTransfer", "INVALID_PARAMETER", "(pBuffer == NULL)"),
             report('E', kApi, "EApiI2CReadTransfer", "INVALID_PARAMETER", "(BufLen == 0)"),
             report('E', kApi, "EApiI2CReadTransfer", "INVALID_PARAMETER", "(ByteCnt == 0)"),
             report('E', kApi, "EApiI2CReadTransfer", "INVALID_PARAMETER", "(ByteCnt > BufLen)"),
         })
        EXPECT_TRUE(iotest::contains(log, line)) << line;
}

TEST_F(I2c, BusDeviceFallbackAndMissingBus)
{
    uint8_t cmd = 0;
    // Removing the first path must not break anything: the calls below still succeed because the
    // board layer also tries /dev/i2c-1.
    vorntest::removeFile("/dev/i2c/1");
    EXPECT_EQ(EApiI2CProbeDevice(kEepromBus, kEeprom), EAPI_STATUS_SUCCESS);
    EXPECT_EQ(EApiI2CWriteTransfer(kEepromBus, kEeprom, 0, &cmd, 1), EAPI_STATUS_SUCCESS);
    // With both paths gone the bus has no device node. The probe and the write take different
    // board functions, vornI2CWriteReadRaw and vornI2CWriteRead, and both must report NOT_FOUND.
    vorntest::removeFile("/dev/i2c-1");
    EXPECT_EQ(EApiI2CProbeDevice(kEepromBus, kEeprom), EAPI_STATUS_NOT_FOUND);
    EXPECT_EQ(EApiI2CWriteTransfer(kEepromBus, kEeprom, 0, &cmd, 1), EAPI_STATUS_NOT_FOUND);
    auto log = this->log();
    // errno 2: no such file
    EXPECT_TRUE(inOrder(log, {"vornI2CWriteReadRaw() Unrecognised i2c device 1, errno:2",
                              "eApiI2CWriteReadRawEmul() ret:0xfffffbff",
                              "eApiI2CWriteReadRawEmul() EAPI_STATUS_NOT_FOUND",
                              "vornI2CWriteRead() Unrecognised i2c device 1, errno:2",
                              "eApiI2CWriteReadEmul() EAPI_STATUS_NOT_FOUND"}));
}

TEST_F(I2c, AdapterWithoutPlainI2cIsUnsupported)
{
    uint8_t buf[4] = {};
    EXPECT_EQ(EApiI2CReadTransfer(4, kEeprom, 0, buf, 4, 1), EAPI_STATUS_UNSUPPORTED);
    EXPECT_EQ(EApiI2CWriteTransfer(4, kEeprom, 0, buf, 1), EAPI_STATUS_UNSUPPORTED);
    auto log = this->log();
    // The adapter's function mask is not fixed by the test, so only the text before it and the
    // required flag after it are matched.
    bool funcsLine = false;
    for (const auto& l : log)
        funcsLine |= l.rfind("vornI2CWriteRead() ERROR funcs:0x", 0) == 0 &&
                     l.find(", I2C_FUNC_I2C:0x01") != std::string::npos;
    EXPECT_TRUE(funcsLine);
    EXPECT_TRUE(iotest::contains(log, "eApiI2CWriteReadEmul() EAPI_STATUS_UNSUPPORTED"));
}

TEST_F(I2c, AThousandTransfersLeaveNoDescriptorOpen)
{
    // Taken before the loop, so descriptors the fixture or library already hold do not matter.
    const int before = openDescriptors();
    uint8_t w[1] = {0}, r[4];
    for (int i = 0; i < 1000; ++i) {
        // The three calls leave by different ways: a completed transfer, a refusal after asking
        // the adapter for its functions, and a failed transfer. One descriptor lost per call on
        // any of them would raise the count by 1000.
        ASSERT_EQ(EApiI2CWriteReadRaw(kEepromBus, kEeprom, w, 2, r, 4, 5), EAPI_STATUS_SUCCESS);
        ASSERT_EQ(EApiI2CReadTransfer(4, kEeprom, 0, r, 4, 1), EAPI_STATUS_UNSUPPORTED);
        ASSERT_EQ(EApiI2CProbeDevice(0, kEeprom), EAPI_STATUS_ERROR);
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST_F(I2c, NothingBeforeInitialisation)
{
    EApiLibUnInitialize();
    // The arguments here and below are also invalid, with null pointers, zero counts or 10-bit
    // addresses. Getting NOT_INITIALIZED shows that the initialisation check comes before the
    // parameter checks.
    EXPECT_EQ(EApiI2CGetBusCap(1, nullptr), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiI2CWriteReadRaw(1, kEeprom, nullptr, 0, nullptr, 0, 0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiI2CReadTransfer(1, 0xF050, 0, nullptr, 0, 0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiI2CWriteTransfer(1, 0xF050, 0, nullptr, 0), EAPI_STATUS_NOT_INITIALIZED);
    EXPECT_EQ(EApiI2CProbeDevice(1, 0xF050), EAPI_STATUS_NOT_INITIALIZED);
}

}  // namespace
