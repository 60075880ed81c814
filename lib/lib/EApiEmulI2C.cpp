// Emulation layer of the I2C transport: the bus-id check and the mapping of
// transport statuses (traced by name, not reported).
#include "EApiEmulI2C.h"

#include "Pattern.h"
#include "VornEApiI2C.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulI2C";

// The transport's failures are traced "<function>() EAPI_STATUS_<name>", not
// reported: these statuses are handed up unchanged, any other becomes
// EAPI_STATUS_ERROR.
constexpr vorn::EmulLine kTrace = vorn::EmulLine::Trace;
constexpr vorn::EmulRow kPassThrough[] = {
    {EAPI_STATUS_INVALID_PARAMETER, nullptr, kTrace}, {EAPI_STATUS_UNSUPPORTED, nullptr, kTrace},
    {EAPI_STATUS_WRITE_ERROR, nullptr, kTrace},       {EAPI_STATUS_READ_ERROR, nullptr, kTrace},
    {EAPI_STATUS_TIMEOUT, nullptr, kTrace},           {EAPI_STATUS_NOT_FOUND, nullptr, kTrace},
    {EAPI_STATUS_BUSY_COLLISION, nullptr, kTrace},
};
constexpr vorn::EmulMapping kTransport{kPassThrough, {kTrace, EAPI_STATUS_ERROR}};

}  // namespace

// The bus-id check and the success report name the emulation function;
// failures are traced with the function's trace prefix.
#define I2C_EMUL_CHECK_ID(Id)                                                  \
    do {                                                                       \
        if ((Id) > VORN_I2C_MAX_BUS_ID) {                                      \
            REPORT_E(kSrc, EAPI_STATUS_UNSUPPORTED, "Unrecognised I2C ID");    \
            return EAPI_STATUS_UNSUPPORTED;                                    \
        }                                                                      \
    } while (0)

extern "C" {

EApiStatus_t EApiI2CGetBusCapEmul(EApiId_t Id, uint32_t *pMaxBlkLen)
{
    I2C_EMUL_CHECK_ID(Id);
    TRACE(" get bus cap with Id:0x%02x\n", Id);
    VornI2CStatus_t ret = VornI2CGetBusCap(Id, pMaxBlkLen);
    TRACE(" get bus cap ret:0x%02x with *pMaxBlkLen:%d\n", ret, *pMaxBlkLen);
    return EMUL_MAP_WITH(kTransport, kSrc, ret);
}

EApiStatus_t EApiI2CWriteReadRawEmul(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                     void *pRBuffer, uint32_t ReadBCnt)
{
    I2C_EMUL_CHECK_ID(Id);
    TRACE(" Id=%d;Addr=0x%02x;WriteBCnt=0x%02x;ReadBCnt=0x%02x\n", Id, Addr,
          WriteBCnt, ReadBCnt);
    VornI2CStatus_t ret = VornI2CWriteReadRaw(Id, Addr, pWBuffer, WriteBCnt, pRBuffer, ReadBCnt);
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP_WITH(kTransport, kSrc, ret);
}

EApiStatus_t EApiI2CWriteReadEmul(EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt,
                                  uint32_t CmdBCnt, void *pRBuffer, uint32_t ReadBCnt)
{
    I2C_EMUL_CHECK_ID(Id);
    TRACE(" Id=%d;Addr=0x%02x;WriteBCnt=0x%02x;CmdBCnt=0x%02x;ReadBCnt=0x%02x\n",
          Id, Addr, WriteBCnt, CmdBCnt, ReadBCnt);
    VornI2CStatus_t ret = VornI2CWriteRead(Id, Addr, pWBuffer, WriteBCnt, CmdBCnt, pRBuffer, ReadBCnt);
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP_WITH(kTransport, kSrc, ret);
}

}  // extern "C"
