// Emulation layer of the I2C transport: the bus-id check and the mapping of
// transport statuses (traced by name, not reported).
#include "EApiEmulI2C.h"

#include "Pattern.h"
#include "VornEApiI2C.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulI2C";

// Statuses the transport hands up unchanged.
constexpr EApiStatus_t kPassThrough[] = {
    EAPI_STATUS_INVALID_PARAMETER, EAPI_STATUS_UNSUPPORTED, EAPI_STATUS_WRITE_ERROR,
    EAPI_STATUS_READ_ERROR,        EAPI_STATUS_TIMEOUT,     EAPI_STATUS_NOT_FOUND,
    EAPI_STATUS_BUSY_COLLISION,
};

// Failure: traces "<prefix> EAPI_STATUS_<name>\n" and returns the status
// handed up.
EApiStatus_t traceFailure(const char *prefix, EApiStatus_t status)
{
    EApiStatus_t mapped = EAPI_STATUS_ERROR;
    for (EApiStatus_t pass : kPassThrough)
        if (status == pass)
            mapped = status;
    const char *name = nullptr;
    EApiGetErrorStringA(&name, mapped);
    LOGFILE("%s EAPI_STATUS_%s\n", prefix, name);
    return mapped;
}

}  // namespace

// The bus-id check and the success report name the emulation function.
#define I2C_EMUL_CHECK_ID(Id)                                                  \
    do {                                                                       \
        if ((Id) > VORN_I2C_MAX_BUS_ID) {                                      \
            REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, "Unrecognised I2C ID");    \
            return EAPI_STATUS_UNSUPPORTED;                                    \
        }                                                                      \
    } while (0)

#define I2C_EMUL_RESULT(prefix, ret)            \
    do {                                        \
        if ((ret) == EAPI_STATUS_SUCCESS) {     \
            REPORT_SUCCESS(kSrc);               \
            return EAPI_STATUS_SUCCESS;         \
        }                                       \
        return traceFailure((prefix), (ret));   \
    } while (0)

extern "C" {

EApiStatus_t EApiI2CGetBusCapEmul(EApiId_t Id, uint32_t *pMaxBlkLen)
{
    I2C_EMUL_CHECK_ID(Id);
    LOGFILE("eApiI2CGetBusCapEmul() get bus cap with Id:0x%02x\n", Id);
    VornI2CStatus_t ret = VornI2CGetBusCap(Id, pMaxBlkLen);
    LOGFILE("eApiI2CGetBusCapEmul() get bus cap ret:0x%02x with *pMaxBlkLen:%d\n", ret, *pMaxBlkLen);
    I2C_EMUL_RESULT("eApiI2CGetBusCapEmul()", ret);
}

EApiStatus_t EApiI2CWriteReadRawEmul(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                     void *pRBuffer, uint32_t ReadBCnt)
{
    I2C_EMUL_CHECK_ID(Id);
    LOGFILE("eApiI2CWriteReadRawEmul() Id=%d;Addr=0x%02x;WriteBCnt=0x%02x;ReadBCnt=0x%02x\n", Id, Addr,
            WriteBCnt, ReadBCnt);
    VornI2CStatus_t ret = VornI2CWriteReadRaw(Id, Addr, pWBuffer, WriteBCnt, pRBuffer, ReadBCnt);
    LOGFILE("eApiI2CWriteReadRawEmul() ret:0x%02x\n", ret);
    I2C_EMUL_RESULT("eApiI2CWriteReadRawEmul()", ret);
}

EApiStatus_t EApiI2CWriteReadEmul(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                  uint32_t CmdBCnt, void *pRBuffer, uint32_t ReadBCnt)
{
    I2C_EMUL_CHECK_ID(Id);
    LOGFILE("eApiI2CWriteReadEmul() Id=%d;Addr=0x%02x;WriteBCnt=0x%02x;CmdBCnt=0x%02x;ReadBCnt=0x%02x\n",
            Id, Addr, WriteBCnt, CmdBCnt, ReadBCnt);
    VornI2CStatus_t ret = VornI2CWriteRead(Id, Addr, pWBuffer, WriteBCnt, CmdBCnt, pRBuffer, ReadBCnt);
    LOGFILE("eApiI2CWriteReadEmul() ret:0x%02x\n", ret);
    I2C_EMUL_RESULT("eApiI2CWriteReadEmul()", ret);
}

}  // extern "C"
