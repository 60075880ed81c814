// Board-support layer of the COM ports of the RV820B. Configuring, enabling
// and disabling go to the MCU; the data of the ports goes through the Linux
// tty, so reading gives a fixed text and writing only traces the bytes.
#include "VornEApiVcpComPort.h"

#include <string.h>

#include "Pattern.h"
#include "VcpBoard.h"
#include "mcui.h"

namespace {

constexpr char kReadText[] = "VornVcpComPortReadFunc";  // 22 characters and the NUL

}  // namespace

extern "C" {

VornVcpComPortStatus_t VornVcpComPortInitFunc(uint32_t Id, uint32_t Mode, uint32_t BaudRate, uint32_t Parity,
                                              uint32_t DataWidth, uint32_t StopBit, uint32_t FlowControl)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(
        __func__, mcui_comport_init(static_cast<int>(Id), static_cast<int>(Mode), static_cast<int>(BaudRate),
                                static_cast<int>(Parity), static_cast<int>(DataWidth), static_cast<int>(StopBit),
                                static_cast<int>(FlowControl)));
}

VornVcpComPortStatus_t VornVcpComPortEnableFunc(uint32_t Id)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_comport_enable(static_cast<int>(Id)));
}

VornVcpComPortStatus_t VornVcpComPortDisableFunc(uint32_t Id)
{
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    return vorn::vcpMcuiStatus(__func__, mcui_comport_disable(static_cast<int>(Id)));
}

VornVcpComPortStatus_t VornVcpComPortReadFunc(uint32_t Id, void *pBuffer, uint32_t BufLen, uint32_t ByteCnt)
{
    (void)Id;
    (void)BufLen;
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    // The text and its NUL, then zeros up to ByteCnt.
    const size_t n = ByteCnt < sizeof kReadText ? ByteCnt : sizeof kReadText;
    memcpy(pBuffer, kReadText, n);
    memset(static_cast<char *>(pBuffer) + n, 0, ByteCnt - n);
    return EAPI_STATUS_SUCCESS;
}

VornVcpComPortStatus_t VornVcpComPortWriteFunc(uint32_t Id, void *pBuffer, uint32_t ByteCnt)
{
    (void)Id;
    TRACE("\n");
    if (!vorn::vcpBoard(__func__))
        return EAPI_STATUS_UNSUPPORTED;
    const unsigned char *bytes = static_cast<const unsigned char *>(pBuffer);
    for (uint32_t i = 0; i < ByteCnt; ++i)
        LOGFILE("pBuffer[%d]:0x%02x\n", i, bytes[i]);
    return EAPI_STATUS_SUCCESS;
}

}  // extern "C"
