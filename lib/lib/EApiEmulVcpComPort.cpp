// Emulation layer of the COM ports: trace, call the board-support function,
// map its status. The transfers (read, write) trace the status they hand up
// by name instead of reporting it.
#include "EApiEmulVcpComPort.h"

#include "Pattern.h"
#include "VornEApiVcpComPort.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulVcpComPort";

// Transfers: these statuses are traced by name and handed up; any other
// failure is traced as EAPI_STATUS_ERROR and returned as such.
constexpr vorn::EmulRow kTransferRows[] = {
    {EAPI_STATUS_INVALID_PARAMETER, nullptr, vorn::EmulLine::Trace},
    {EAPI_STATUS_UNSUPPORTED, nullptr, vorn::EmulLine::Trace},
    {EAPI_STATUS_WRITE_ERROR, nullptr, vorn::EmulLine::Trace},
    {EAPI_STATUS_READ_ERROR, nullptr, vorn::EmulLine::Trace},
    {EAPI_STATUS_TIMEOUT, nullptr, vorn::EmulLine::Trace},
    {EAPI_STATUS_NOT_FOUND, nullptr, vorn::EmulLine::Trace},
    {EAPI_STATUS_BUSY_COLLISION, nullptr, vorn::EmulLine::Trace},
    {EAPI_STATUS_MORE_DATA, nullptr, vorn::EmulLine::Trace},
};
constexpr vorn::EmulMapping kTransfer{kTransferRows, {vorn::EmulLine::Trace, EAPI_STATUS_ERROR}};

}  // namespace

extern "C" {

EApiStatus_t EApiVcpComPortInitEmul(uint32_t Id, uint32_t Mode, uint32_t BaudRate, uint32_t Parity,
                                    uint32_t DataWidth, uint32_t StopBit, uint32_t FlowControl)
{
    return EMUL_CALL(kSrc,
                     VornVcpComPortInitFunc(Id, Mode, BaudRate, Parity, DataWidth, StopBit, FlowControl),
                     " Id:%d,Mode:%d,BaudRate:%d,Parity:%d,DataWidth:%d,StopBit:%d,FlowControl:%d\n", Id,
                     Mode, BaudRate, Parity, DataWidth, StopBit, FlowControl);
}

EApiStatus_t EApiVcpComPortEnableEmul(uint32_t Id)
{
    return EMUL_CALL(kSrc, VornVcpComPortEnableFunc(Id), " Id:%d\n", Id);
}

EApiStatus_t EApiVcpComPortDisableEmul(uint32_t Id)
{
    return EMUL_CALL(kSrc, VornVcpComPortDisableFunc(Id), " Id:%d\n", Id);
}

EApiStatus_t EApiVcpComPortReadEmul(uint32_t Id, void *pBuffer, uint32_t BufLen, uint32_t ByteCnt)
{
    TRACE(" Id=%d;BufLen=0x%02x;ByteCnt=0x%02x\n", Id, BufLen, ByteCnt);
    VornVcpComPortStatus_t ret = VornVcpComPortReadFunc(Id, pBuffer, BufLen, ByteCnt);
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP_WITH(kTransfer, kSrc, ret);
}

EApiStatus_t EApiVcpComPortWriteEmul(uint32_t Id, void *pBuffer, uint32_t ByteCnt)
{
    TRACE(" Id=%d;ByteCnt=0x%02x\n", Id, ByteCnt);
    VornVcpComPortStatus_t ret = VornVcpComPortWriteFunc(Id, pBuffer, ByteCnt);
    TRACE(" ret:0x%02x\n", ret);
    return EMUL_MAP_WITH(kTransfer, kSrc, ret);
}

}  // extern "C"
