// The i2c commands: getbuscap, probedevice, readtransfer, writetransfer,
// writereadraw, writeraw, readraw. Numbers are read with strtol (decimal,
// octal with a leading 0, hexadecimal with 0x); the device address is the
// 7-bit address, passed on in the EAPI encoding.
#include <stdlib.h>
#include <string.h>

#include "AppLog.h"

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

uint32_t run(int argc, char **argv)
{
    const char *op = argv[2];
    const EApiId_t bus = number(argv[3]);
    const uint32_t addr = argc >= 5 ? (number(argv[4]) & 0x7F) << 1 : 0;
    uint32_t status = EAPI_STATUS_ERROR;

    if (strcmp(op, "getbuscap") == 0) {
        uint32_t maxBlkLen = 0;
        status = EApiI2CGetBusCap(bus, &maxBlkLen);
        if (status != EAPI_STATUS_SUCCESS)
            return failed(status);
        LOGFILE_STDOUT("pMaxBlkLen:%d\n", static_cast<int>(maxBlkLen));
        return status;
    }
    if (strcmp(op, "probedevice") == 0) {
        LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s\n", argv[2], argv[3], argv[4]);
        status = EApiI2CProbeDevice(bus, addr);
        if (status != EAPI_STATUS_SUCCESS)
            return failed(status);
        LOGFILE_STDOUT("PASS\n");
        return status;
    }
    if (strcmp(op, "readtransfer") == 0) {
        LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s, argv[6]:%s\n", argv[2], argv[3], argv[4],
                 argv[5], argv[6]);
        const uint32_t count = number(argv[6]);
        status = EApiI2CReadTransfer(bus, addr, number(argv[5]), gReadBuffer, kReadBufferSize, count);
        if (status != EAPI_STATUS_SUCCESS)
            return failed(status);
        printBytes(false, count);
        return status;
    }
    if (strcmp(op, "writetransfer") == 0) {
        LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s, argv[6]:%s, argv[7]:%s\n", argv[2],
                 argv[3], argv[4], argv[5], argv[6], argv[7]);
        status = EApiI2CWriteTransfer(bus, addr, number(argv[5]), writeBuffer(number(argv[6])),
                                      number(argv[7]));
        if (status != EAPI_STATUS_SUCCESS)
            return failed(status);
        LOGFILE_STDOUT("PASS\n");
        return status;
    }
    if (strcmp(op, "writereadraw") == 0) {
        LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s, argv[6]:%s, argv[7]:%s\n", argv[2],
                 argv[3], argv[4], argv[5], argv[6], argv[7]);
        const uint32_t writeCnt = number(argv[6]);
        const uint32_t readCnt = number(argv[7]);
        status = EApiI2CWriteReadRaw(bus, static_cast<uint8_t>(addr),
                                     writeCnt == 0 ? NULL : writeBuffer(number(argv[5])), writeCnt,
                                     gReadBuffer, kReadBufferSize, readCnt);
        if (status != EAPI_STATUS_SUCCESS)
            return failed(status);
        printBytes(true, readCnt >= 2 ? readCnt - 1 : 0);
        return status;
    }
    if (strcmp(op, "writeraw") == 0) {
        LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s, argv[6]:%s\n", argv[2], argv[3], argv[4],
                 argv[5], argv[6]);
        status = EApiI2CWriteReadRaw(bus, static_cast<uint8_t>(addr), writeBuffer(number(argv[5])),
                                     number(argv[6]), NULL, 0, 0);
        if (status != EAPI_STATUS_SUCCESS)
            return failed(status);
        LOGFILE_STDOUT("PASS\n");
        return status;
    }
    if (strcmp(op, "readraw") == 0) {
        LOG_FILE("argv[2]:%s, argv[3]:%s, argv[4]:%s, argv[5]:%s\n", argv[2], argv[3], argv[4], argv[5]);
        const uint32_t readCnt = number(argv[5]);
        status = EApiI2CWriteReadRaw(bus, static_cast<uint8_t>(addr), NULL, 0, gReadBuffer, kReadBufferSize,
                                     readCnt);
        if (status != EAPI_STATUS_SUCCESS)
            return failed(status);
        printBytes(true, readCnt >= 2 ? readCnt - 1 : 0);
        return status;
    }
    return status;
}

}  // namespace

int eapiI2C(int argc, char **argv)
{
    return runCommand("eapiI2C", [&](bool &) -> uint32_t { return run(argc, argv); });
}
