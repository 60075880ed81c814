// COM ports of the RV820B: VornVcpComPortInit, VornVcpComPortEnable,
// VornVcpComPortDisable, VornVcpComPortRead, VornVcpComPortWrite.
#include "EApiEmulVcpComPort.h"
#include "Pattern.h"

namespace {

// Validates serial port settings and buffer arguments, then forwards each call to the emulation
// layer and returns its status. A call is traced before the initialization check, and Id goes on
// untested, so judging it is left to the layer below. Nothing is stored between calls, so an order
// such as init before read is not enforced here.
bool supportedBaudRate(uint32_t baud)
{
    // Only these exact rates match: 9600 passes, 14400 and 0 do not.
    for (uint32_t b : {2400u, 4800u, 9600u, 19200u, 38400u, 57600u, 115200u})
        if (baud == b)
            return true;
    return false;
}

}  // namespace

extern "C" {

EApiStatus_t VornVcpComPortInit(uint32_t Id, uint32_t Mode, uint32_t BaudRate, uint32_t Parity,
                                uint32_t DataWidth, uint32_t StopBit, uint32_t FlowControl)
{
    TRACE(" Id:%d, Mode:%d, BaudRate:%d, Parity:%d, DataWidth:%d, StopBit:%d, "
          "FlowControl:%d\n",
          Id, Mode, BaudRate, Parity, DataWidth, StopBit, FlowControl);
    API_CHECK_INITIALIZED();
    // Mode is compared with each constant, while Parity and the settings after it have only an
    // upper bound and so accept every value from 0 to that limit.
    API_CHECK(Mode != VCP_COM_PORT_MODE_RS232 && Mode != VCP_COM_PORT_MODE_RS422 && Mode != VCP_COM_PORT_MODE_RS485,
              EAPI_STATUS_INVALID_PARAMETER, "Unsupported Mode");
    API_CHECK(!supportedBaudRate(BaudRate), EAPI_STATUS_INVALID_PARAMETER, "Unsupported Baud Rate");
    API_CHECK(Parity > VCP_COM_PORT_PARITY_ODD, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Parity");
    API_CHECK(DataWidth > VCP_COM_PORT_DATA_9_BIT, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Data Width");
    API_CHECK(StopBit > VCP_COM_PORT_STOP_2_BIT, EAPI_STATUS_INVALID_PARAMETER, "Unsupported Stop Bit");
    API_CHECK(FlowControl > VCP_COM_PORT_FLOW_CONTROL_ENABLED, EAPI_STATUS_INVALID_PARAMETER,
              "Unsupported Flow Control");
    return EApiVcpComPortInitEmul(Id, Mode, BaudRate, Parity, DataWidth, StopBit, FlowControl);
}

EApiStatus_t VornVcpComPortEnable(uint32_t Id)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    return EApiVcpComPortEnableEmul(Id);
}

EApiStatus_t VornVcpComPortDisable(uint32_t Id)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    return EApiVcpComPortDisableEmul(Id);
}

EApiStatus_t VornVcpComPortRead(uint32_t Id, void *pBuffer, uint32_t BufLen, uint32_t ByteCnt)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    // Tested before the pointer, so a null pBuffer with BufLen 4 and ByteCnt 8 gives "more data",
    // not an argument error.
    if (BufLen < ByteCnt) {
        // Traced under the name as it is, capital letter kept.
        LOGFILE("VornVcpComPortRead() ERROR EAPI_STATUS_MORE_DATA with BufLen:%d,ByteCnt:%d\n", BufLen, ByteCnt);
        return EAPI_STATUS_MORE_DATA;
    }
    API_CHECK_ARG(pBuffer == NULL);
    // BufLen is at least ByteCnt by now, so a BufLen of 0 gets here only when ByteCnt is 0 too.
    API_CHECK_ARG(BufLen == 0);
    API_CHECK_ARG(ByteCnt == 0);
    return EApiVcpComPortReadEmul(Id, pBuffer, BufLen, ByteCnt);
}

// No buffer size is passed, so unlike the read there is no length comparison: the caller vouches
// that pBuffer holds ByteCnt bytes.
EApiStatus_t VornVcpComPortWrite(uint32_t Id, void *pBuffer, uint32_t ByteCnt)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pBuffer == NULL);
    API_CHECK_ARG(ByteCnt == 0);
    return EApiVcpComPortWriteEmul(Id, pBuffer, ByteCnt);
}

}  // extern "C"
