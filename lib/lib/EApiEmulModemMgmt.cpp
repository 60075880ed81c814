// Emulation layer of cellular connectivity: trace, call the board-support
// function, map its status. The text reports pass EAPI_STATUS_MORE_DATA on.
#include "EApiEmulModemMgmt.h"

#include "Pattern.h"
#include "VornEApiModemMgmt.h"

namespace {

constexpr const char kSrc[] = "lib/lib/EApiEmulModemMgmt";

// The statuses the text reports hand up; the failover group's as well.
constexpr EApiStatus_t kText[] = {EAPI_STATUS_UNSUPPORTED, EAPI_STATUS_MORE_DATA};
constexpr EApiStatus_t kGroup[] = {EAPI_STATUS_UNSUPPORTED, EAPI_STATUS_MORE_DATA,
                                   EAPI_STATUS_INVALID_PARAMETER};

// The end of a function that reads one number: its status and the number
// traced, the status mapped.
EApiStatus_t valueResult(const char *func, unsigned line, VornModemMgmtStatus_t ret,
                         const uint32_t *pValue)
{
    TRACE_OF(func, " ret:0x%02x, *pValue:%d\n", ret, *pValue);
    return vorn::emulMapPassed(kSrc, func, line, ret, vorn::kPassUnsupported);
}

// The end of an identity read (ICCID, IMSI): its status traced, then one
// line per byte of the buffer, as many as the length holds after the call
// but never more than the capacity given; the status mapped.
EApiStatus_t identityResult(const char *func, unsigned line, VornModemMgmtStatus_t ret,
                            const char *pBuffer, const uint32_t *pBufLen, uint32_t capacity)
{
    TRACE_OF(func, " ret:0x%02x \n", ret);
    const uint32_t n = *pBufLen < capacity ? *pBufLen : capacity;
    for (uint32_t i = 0; i < n; ++i)
        LOGFILE("pBuffer[%d]:0x%02x\n", i, static_cast<unsigned char>(pBuffer[i]));
    return vorn::emulMapPassed(kSrc, func, line, ret, kText);
}

}  // namespace

extern "C" {

EApiStatus_t EApiModemMgmtGetNumberofModemsEmul(uint32_t *pValue)
{
    TRACE(" \n");
    return valueResult(__func__, __LINE__, VornMMTGetNumberofModems(pValue), pValue);
}

EApiStatus_t EApiModemMgmtGetModemInfoEmul(ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt)
{
    return EMUL_CALL_PASS(kSrc, kText, VornMMTGetModemInfo(pModemList, pModemCnt),
                          " *pModemCnt:%d \n", *pModemCnt);
}

EApiStatus_t EApiModemMgmtStartNetworkEmul(uint32_t Index)
{
    return EMUL_CALL(kSrc, VornMMTStartNetwork(Index), " \n");
}

EApiStatus_t EApiModemMgmtStopNetworkEmul(uint32_t Index)
{
    return EMUL_CALL(kSrc, VornMMTStopNetwork(Index), " \n");
}

EApiStatus_t EApiModemMgmtPowerOnEmul(uint32_t Index)
{
    return EMUL_CALL(kSrc, VornMMTPowerOn(Index), " \n");
}

EApiStatus_t EApiModemMgmtPowerOffEmul(uint32_t Index)
{
    return EMUL_CALL(kSrc, VornMMTPowerOff(Index), " \n");
}

EApiStatus_t EApiModemMgmtRestartEmul(uint32_t Index)
{
    return EMUL_CALL(kSrc, VornMMTRestart(Index), " \n");
}

EApiStatus_t EApiModemMgmtResetProfileEmul(void)
{
    return EMUL_CALL(kSrc, VornMMTResetProfile(), " \n");
}

EApiStatus_t EApiModemMgmtSetKeepAliveEmul(uint32_t Enable)
{
    return EMUL_CALL(kSrc, VornMMTSetKeepAlive(Enable), " Enable:%d\n", Enable);
}

EApiStatus_t EApiModemMgmtGetKeepAliveStatusEmul(uint32_t *pValue)
{
    TRACE(" \n");
    return valueResult(__func__, __LINE__, VornMMTGetKeepAliveStatus(pValue), pValue);
}

EApiStatus_t EApiConnMgmtSetFailoverEmul(uint32_t Enable)
{
    return EMUL_CALL(kSrc, VornCMTSetFailover(Enable), " Enable:%d\n", Enable);
}

EApiStatus_t EApiModemMgmtSwitchSIMEmul(uint32_t Index, uint32_t SimSlotId)
{
    return EMUL_CALL(kSrc, VornMMTSwitchSIM(Index, SimSlotId), " SimSlotId:%d\n", SimSlotId);
}

EApiStatus_t EApiModemMgmtGetAttachedStatusEmul(uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus)
{
    return EMUL_CALL(kSrc, VornMMTGetAttachedStatus(Index, pStatus), " \n");
}

EApiStatus_t EApiModemMgmtGetStatusEmul(uint32_t Index, ConnMgrModemStatus_t *pStatus)
{
    return EMUL_CALL_PASS(kSrc, kText, VornMMTGetStatus(Index, pStatus), " \n");
}

EApiStatus_t EApiModemMgmtUnlockPINEmul(uint32_t Index, const char *pPinCode)
{
    return EMUL_CALL(kSrc, VornMMTUnlockPIN(Index, pPinCode), " \n");
}

EApiStatus_t EApiModemMgmtSetFlightModeEmul(uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode)
{
    return EMUL_CALL(kSrc, VornMMTSetFlightMode(Index, FlightMode), " FlightMode:%d\n", FlightMode);
}

EApiStatus_t EApiModemMgmtSetAPNEmul(const char *pApn)
{
    return EMUL_CALL(kSrc, VornMMTSetAPN(pApn), " pApn:%s\n", pApn);
}

EApiStatus_t EApiModemMgmtSetUserEmul(const char *pUser)
{
    return EMUL_CALL(kSrc, VornMMTSetUser(pUser), " pUser:%s\n", pUser);
}

EApiStatus_t EApiModemMgmtSetPasswordEmul(const char *pPassword)
{
    return EMUL_CALL(kSrc, VornMMTSetPassword(pPassword), " \n");
}

EApiStatus_t EApiModemMgmtSetIPTypeEmul(uint32_t IpType)
{
    return EMUL_CALL(kSrc, VornMMTSetIPType(IpType), " IpType:%d\n", IpType);
}

EApiStatus_t EApiModemMgmtCheckCarrierEmul(uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo)
{
    return EMUL_CALL_PASS(kSrc, kText, VornMMTCheckCarrier(Index, pCarrierInfo), " \n");
}

EApiStatus_t EApiModemMgmtSwitchCarrierEmul(uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc, ConnMgrModemCarrierMnc_t *pMnc)
{
    return EMUL_CALL(kSrc, VornMMTSwitchCarrier(Index, pMcc, pMnc), " \n");
}

EApiStatus_t EApiModemMgmtGetICCIDEmul(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" *pBufLen:%d\n", *pBufLen);
    const uint32_t capacity = *pBufLen;
    return identityResult(__func__, __LINE__, VornMMTGetICCID(Index, pBuffer, pBufLen), pBuffer,
                          pBufLen, capacity);
}

EApiStatus_t EApiModemMgmtGetIMSIEmul(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" *pBufLen:%d\n", *pBufLen);
    const uint32_t capacity = *pBufLen;
    return identityResult(__func__, __LINE__, VornMMTGetIMSI(Index, pBuffer, pBufLen), pBuffer,
                          pBufLen, capacity);
}

EApiStatus_t EApiModemMgmtGetSignalStrengthEmul(uint32_t Index, uint32_t *pValue)
{
    TRACE(" \n");
    const VornModemMgmtStatus_t ret = VornMMTGetSignalStrength(Index, pValue);
    TRACE(" ret:0x%02x, *pValue:%d \n", ret, *pValue);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtGetAdvancedSignalInfoEmul(uint32_t Index, ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo)
{
    return EMUL_CALL(kSrc, VornMMTGetAdvancedSignalInfo(Index, pAdvSignalInfo), " \n");
}

EApiStatus_t EApiModemMgmtGetProfileEmul(ConnMgrModemProfile_t *pProfile)
{
    return EMUL_CALL_PASS(kSrc, kText, VornMMTGetProfile(pProfile), " \n");
}

EApiStatus_t EApiModemMgmtGetCellLocationInfoEmul(uint32_t Index, ConnMgrModemCellLocationInfo_t *pCellLocInfo)
{
    return EMUL_CALL_PASS(kSrc, kText, VornMMTGetCellLocationInfo(Index, pCellLocInfo), " \n");
}

EApiStatus_t EApiConnMgmtGetFailoverStatusEmul(uint32_t *pValue)
{
    TRACE(" \n");
    return valueResult(__func__, __LINE__, VornCMTGetFailoverStatus(pValue), pValue);
}

EApiStatus_t EApiConnMgmtSetFailoverGroupEmul(char **pInterface, uint32_t InterfaceCnt)
{
    return EMUL_CALL(kSrc, VornCMTSetFailoverGroup(pInterface, InterfaceCnt), " InterfaceCnt:%d\n",
                     InterfaceCnt);
}

EApiStatus_t EApiConnMgmtGetFailoverGroupEmul(char **pInterface, uint32_t *ByteCntOfRow, uint32_t ByteCndOfColumn)
{
    TRACE(" *ByteCntOfRow:%d, ByteCndOfColumn:%d \n", *ByteCntOfRow, ByteCndOfColumn);
    const VornModemMgmtStatus_t ret = VornCMTGetFailoverGroup(pInterface, ByteCntOfRow, ByteCndOfColumn);
    TRACE(" ret:0x%02x, *ByteCntOfRow:%d, ByteCndOfColumn:%d\n", ret, *ByteCntOfRow, ByteCndOfColumn);
    return vorn::emulMapPassed(kSrc, __func__, __LINE__, ret, kGroup);
}

}  // extern "C"
