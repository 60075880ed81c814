// Board-support layer of the I2C transport: transactions on Linux i2c-dev.
#include "VornEApiI2C.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>

#include "DbgChk.h"
#include "EApiI2c-dev.h"
#include "Process.h"

namespace {

// Opens the bus device "/dev/i2c/%d", or "/dev/i2c-%d" when that fails.
int openBus(EApiId_t Id)
{
    // The longest name, "/dev/i2c/" with a ten-digit Id, takes 20 bytes with its NUL, so neither
    // form is cut.
    char path[32];
    snprintf(path, sizeof path, "/dev/i2c/%u", Id);
    int fd = open(path, O_RDWR | O_CLOEXEC);
    if (fd >= 0)
        return fd;
    // A failure here replaces the errno of the first attempt, so the value the callers trace
    // belongs to this second path.
    snprintf(path, sizeof path, "/dev/i2c-%u", Id);
    return open(path, O_RDWR | O_CLOEXEC);
}

// Applies to each direction separately. The counts are later cast to uint16_t, where 0x10000 would
// silently become 0.
constexpr uint32_t kMaxMsgLen = 0xFFFF;

}  // namespace

extern "C" {

VornI2CStatus_t VornI2CGetBusCap(EApiId_t Id, uint32_t *pMaxBlkLen)
{
    LOGFILE("VornI2CGetBusCap() Id:0x%02x\n", Id);  // traced with its capital letter
    // The bus is not opened here, so success says only that the Id is in range; on a refusal
    // *pMaxBlkLen keeps its old value.
    if (Id > VORN_I2C_MAX_BUS_ID)
        return EAPI_STATUS_UNSUPPORTED;
    *pMaxBlkLen = VORN_I2C_MAX_BLOCK_LEN;
    return EAPI_STATUS_SUCCESS;
}

// Counts are exact byte numbers here, and the adapter's I2C_FUNC_I2C capability is not queried
// first, unlike in VornI2CWriteRead.
VornI2CStatus_t VornI2CWriteReadRaw(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                    void *pRBuffer, uint32_t ReadBCnt)
{
    if (Id > VORN_I2C_MAX_BUS_ID)
        return EAPI_STATUS_UNSUPPORTED;
    // Addr is the 8-bit form with the read/write flag in bit 0. The shift drops that flag: 0xA0
    // and 0xA1 both give 0x50.
    const uint8_t LclAddr = static_cast<uint8_t>(Addr >> 1);
    auto *wbuf = static_cast<uint8_t *>(pWBuffer);
    TRACE(" Id:0x%02x, Addr:0x%02x, LclAddr:0x%02x, WriteBCnt:0x%02x, "
          "ReadBCnt:0x%02x\n",
          Id, Addr, LclAddr, WriteBCnt, ReadBCnt);
    // An i2c-dev message carries at most 0xFFFF bytes.
    if (WriteBCnt > kMaxMsgLen || ReadBCnt > kMaxMsgLen) {
        TRACE(" ERROR count above 0x%04x\n", kMaxMsgLen);
        return EAPI_STATUS_INVALID_PARAMETER;
    }
    if (vorn::logIsOn())
        for (uint32_t i = 0; i < WriteBCnt; ++i)
            LOGFILE("pWBuffer[%d]:0x%02x\n", i, wbuf != NULL ? wbuf[i] : 0);

    vorn::Fd fd(openBus(Id));
    if (!fd.valid()) {
        TRACE(" Unrecognised i2c device %d, errno:%d\n ", Id, errno);
        return EAPI_STATUS_NOT_FOUND;
    }
    // I2C_SLAVE fails with EBUSY when a kernel driver has claimed the address, which the caller
    // then sees as EAPI_STATUS_NOT_FOUND.
    if (ioctl(fd.get(), I2C_SLAVE, static_cast<unsigned long>(LclAddr)) < 0) {
        TRACE(" Cannot set i2c slave address, errno:%d\n ", errno);
        return EAPI_STATUS_NOT_FOUND;
    }
    int nmsgs = 0;
    int sent = i2c_access(fd.get(), LclAddr, wbuf, static_cast<uint16_t>(WriteBCnt),
                          static_cast<uint8_t *>(pRBuffer), static_cast<uint16_t>(ReadBCnt), &nmsgs);
    if (sent < 0) {
        LOGFILE("i2c transaction failed\n");
        return EAPI_STATUS_ERROR;
    }
    // A short count, such as 1 of 2 messages, is also an error, though the device may already have
    // acted on the first.
    if (sent < nmsgs) {
        LOGFILE("not all i2c message were sent, nmsgs_sent:%d, nmsgs:%d\n", sent, nmsgs);
        return EAPI_STATUS_ERROR;
    }
    return EAPI_STATUS_SUCCESS;
}

VornI2CStatus_t VornI2CWriteRead(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                 uint32_t CmdBCnt, void *pRBuffer, uint32_t ReadBCnt)
{
    if (Id > VORN_I2C_MAX_BUS_ID)
        return EAPI_STATUS_UNSUPPORTED;
    const uint8_t LclAddr = static_cast<uint8_t>(Addr >> 1);
    TRACE(" Id:0x%02x, Addr:0x%02x, LclAddr:0x%02x, WriteBCnt:0x%02x, "
          "CmdBCnt:0x%02x, ReadBCnt:0x%02x\n",
          Id, Addr, LclAddr, WriteBCnt, CmdBCnt, ReadBCnt);
    {
        vorn::Fd fd(openBus(Id));
        if (!fd.valid()) {
            TRACE(" Unrecognised i2c device %d, errno:%d\n ", Id, errno);
            return EAPI_STATUS_NOT_FOUND;
        }
        // The forced variant also accepts an address claimed by a driver. The setting belongs to
        // this descriptor, so the transfer sets the address again on its own.
        if (ioctl(fd.get(), I2C_SLAVE_FORCE, static_cast<unsigned long>(LclAddr)) < 0) {
            TRACE(" Cannot set i2c slave address, errno:%d\n ", errno);
            return EAPI_STATUS_NOT_FOUND;
        }
        unsigned long funcs = 0;
        if (ioctl(fd.get(), I2C_FUNCS, &funcs) < 0) {
            TRACE(" Unrecognised i2c funcs, errno:%d\n ", errno);
            return EAPI_STATUS_NOT_FOUND;
        }
        // An adapter that offers only SMBus commands stops here, before any byte is transferred.
        if ((funcs & I2C_FUNC_I2C) == 0) {
            TRACE(" ERROR funcs:0x%02lx, I2C_FUNC_I2C:0x%02x\n ", funcs,
                  static_cast<unsigned>(I2C_FUNC_I2C));
            return EAPI_STATUS_UNSUPPORTED;
        }
    }  // the adapter check's descriptor is closed before the transfer
    // Both counts arrive one too high: 5 transfers 4 bytes, while 1 and 0 transfer none. Without
    // the zero test, 0 - 1 would wrap to 0xFFFFFFFF and be refused as an invalid parameter.
    return VornI2CWriteReadRaw(Id, Addr, pWBuffer, WriteBCnt ? WriteBCnt - 1 : 0, pRBuffer,
                               ReadBCnt ? ReadBCnt - 1 : 0);
}

}  // extern "C"
