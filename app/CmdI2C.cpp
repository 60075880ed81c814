// The i2c commands: getbuscap, probedevice, readtransfer, writetransfer,
// writereadraw, writeraw, readraw. Numbers are read with strtol (decimal,
// octal with a leading 0, hexadecimal with 0x); the device address is the
// 7-bit address, passed on in the EAPI encoding.
#include <stdlib.h>

#include "Commands.h"

namespace {

constexpr uint32_t kReadBufferSize = 1024;
// Room for the longest write the bus takes, so a large write count never
// reaches past the buffer.
constexpr uint32_t kWriteBufferSize = 0x10000;

uint8_t gReadBuffer[kReadBufferSize];
uint8_t gWriteBuffer[kWriteBufferSize];

uint32_t number(const char *word) { return static_cast<uint32_t>(strtol(word, NULL, 0)); }

uint32_t failed(uint32_t status)
{
    parseErrorCode(status);
    return status;
}

// "pRBuffer[%d]:0x%02x\n" / "pBuffer[%d]:0x%02x\n" lines for `count` bytes
// (never more than the read buffer holds).
void printBytes(bool raw, uint32_t count)
{
    if (count > kReadBufferSize)
        count = kReadBufferSize;
    for (uint32_t i = 0; i < count; ++i) {
        if (raw)
            LOGFILE_STDOUT("pRBuffer[%d]:0x%02x\n", static_cast<int>(i), gReadBuffer[i]);
        else
            LOGFILE_STDOUT("pBuffer[%d]:0x%02x\n", static_cast<int>(i), gReadBuffer[i]);
    }
}

// The write buffer: the low byte of `data` first, zeros after it.
uint8_t *writeBuffer(uint32_t data)
{
    gWriteBuffer[0] = static_cast<uint8_t>(data);
    return gWriteBuffer;
}

// The words every i2c command starts from: the bus (word 4) and the device
// address (word 5) in the EAPI encoding.
struct Target {
    EApiId_t bus;
    uint32_t addr;
};

uint32_t getBusCap(char **, Target t)
{
    uint32_t maxBlkLen = 0;
    uint32_t status = EApiI2CGetBusCap(t.bus, &maxBlkLen);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    LOGFILE_STDOUT("pMaxBlkLen:%d\n", static_cast<int>(maxBlkLen));
    return status;
}

uint32_t probeDevice(char **argv, Target t)
{
    LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s\n", argv[2], argv[3], argv[4]);
    uint32_t status = EApiI2CProbeDevice(t.bus, t.addr);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    LOGFILE_STDOUT("PASS\n");
    return status;
}

uint32_t readTransfer(char **argv, Target t)
{
    LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s, argv[6]:%s\n", argv[2], argv[3], argv[4],
             argv[5], argv[6]);
    const uint32_t count = number(argv[6]);
    uint32_t status = EApiI2CReadTransfer(t.bus, t.addr, number(argv[5]), gReadBuffer, kReadBufferSize, count);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    printBytes(false, count);
    return status;
}

uint32_t writeTransfer(char **argv, Target t)
{
    LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s, argv[6]:%s, argv[7]:%s\n", argv[2],
             argv[3], argv[4], argv[5], argv[6], argv[7]);
    uint32_t status = EApiI2CWriteTransfer(t.bus, t.addr, number(argv[5]), writeBuffer(number(argv[6])),
                                           number(argv[7]));
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    LOGFILE_STDOUT("PASS\n");
    return status;
}

uint32_t writeReadRaw(char **argv, Target t)
{
    LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s, argv[6]:%s, argv[7]:%s\n", argv[2],
             argv[3], argv[4], argv[5], argv[6], argv[7]);
    const uint32_t writeCnt = number(argv[6]);
    const uint32_t readCnt = number(argv[7]);
    uint32_t status = EApiI2CWriteReadRaw(t.bus, static_cast<uint8_t>(t.addr),
                                          writeCnt == 0 ? NULL : writeBuffer(number(argv[5])), writeCnt,
                                          gReadBuffer, kReadBufferSize, readCnt);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    printBytes(true, readCnt >= 2 ? readCnt - 1 : 0);
    return status;
}

uint32_t writeRaw(char **argv, Target t)
{
    LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s, argv[6]:%s\n", argv[2], argv[3], argv[4],
             argv[5], argv[6]);
    uint32_t status = EApiI2CWriteReadRaw(t.bus, static_cast<uint8_t>(t.addr), writeBuffer(number(argv[5])),
                                          number(argv[6]), NULL, 0, 0);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    LOGFILE_STDOUT("PASS\n");
    return status;
}

uint32_t readRaw(char **argv, Target t)
{
    LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s\n", argv[2], argv[3], argv[4], argv[5]);
    const uint32_t readCnt = number(argv[5]);
    uint32_t status = EApiI2CWriteReadRaw(t.bus, static_cast<uint8_t>(t.addr), NULL, 0, gReadBuffer,
                                          kReadBufferSize, readCnt);
    if (status != EAPI_STATUS_SUCCESS)
        return failed(status);
    printBytes(true, readCnt >= 2 ? readCnt - 1 : 0);
    return status;
}

// Every i2c command runs the skeleton under "eapiI2C".
int i2cCommand(int argc, char **argv, uint32_t (*op)(char **, Target))
{
    return runCommand("eapiI2C", [&](bool &) -> uint32_t {
        const Target t{number(argv[3]), argc >= 5 ? (number(argv[4]) & 0x7F) << 1 : 0};
        return op(argv, t);
    });
}

}  // namespace

int i2cGetBusCap(int argc, char **argv) { return i2cCommand(argc, argv, getBusCap); }
int i2cProbeDevice(int argc, char **argv) { return i2cCommand(argc, argv, probeDevice); }
int i2cReadTransfer(int argc, char **argv) { return i2cCommand(argc, argv, readTransfer); }
int i2cWriteTransfer(int argc, char **argv) { return i2cCommand(argc, argv, writeTransfer); }
int i2cWriteReadRaw(int argc, char **argv) { return i2cCommand(argc, argv, writeReadRaw); }
int i2cWriteRaw(int argc, char **argv) { return i2cCommand(argc, argv, writeRaw); }
int i2cReadRaw(int argc, char **argv) { return i2cCommand(argc, argv, readRaw); }
