// Cellular connectivity: the 31 VornConnMgr functions. Each traces its
// call, makes the initialised check and its argument checks in order, and
// calls the emulation layer.
//
// Beyond the documented checks: a NULL count or length pointer is refused
// before the value behind it is read, and a caller text longer than
// VORN_CMM_MAX_TEXT_LEN characters is refused before it reaches a tool.
#include <string.h>

#include "EApiEmulModemMgmt.h"
#include "Pattern.h"

static_assert(VORN_CMM_MAX_TEXT_LEN == 1023, "the report texts name the bound");

namespace {

constexpr EApiStatus_t kInvalid = EAPI_STATUS_INVALID_PARAMETER;

// True when a caller text is longer than the tools are given.
bool tooLong(const char *text) { return strnlen(text, VORN_CMM_MAX_TEXT_LEN + 1) > VORN_CMM_MAX_TEXT_LEN; }

}  // namespace

extern "C" {

EApiStatus_t VornConnMgrModemGetNumberofModems(uint32_t *pValue)
{
    LOGFILE("vornConnMgrModemGetNumberofModems() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pValue == NULL, kInvalid, "(pValue == NULL)");
    return EApiModemMgmtGetNumberofModemsEmul(pValue);
}

EApiStatus_t VornConnMgrModemGetModemInfo(ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt)
{
    LOGFILE("vornConnMgrModemGetModemInfo() *pModemCnt:%d \n", vorn::derefOr0(pModemCnt));
    API_CHECK_INITIALIZED();
    API_CHECK(pModemList == NULL, kInvalid, "(pModemList == NULL)");
    API_CHECK(pModemCnt == NULL, kInvalid, "(pModemCnt == NULL)");
    API_CHECK(*pModemCnt == 0, kInvalid, "(*pModemCnt == 0)");
    return EApiModemMgmtGetModemInfoEmul(pModemList, pModemCnt);
}

EApiStatus_t VornConnMgrModemStartNetwork(uint32_t Index)
{
    LOGFILE("vornConnMgrModemStartNetwork() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtStartNetworkEmul(Index);
}

EApiStatus_t VornConnMgrModemStopNetwork(uint32_t Index)
{
    LOGFILE("vornConnMgrModemStopNetwork() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtStopNetworkEmul(Index);
}

EApiStatus_t VornConnMgrModemPowerOn(uint32_t Index)
{
    LOGFILE("vornConnMgrModemPowerOn() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtPowerOnEmul(Index);
}

EApiStatus_t VornConnMgrModemPowerOff(uint32_t Index)
{
    LOGFILE("vornConnMgrModemPowerOff() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtPowerOffEmul(Index);
}

EApiStatus_t VornConnMgrModemRestart(uint32_t Index)
{
    LOGFILE("vornConnMgrModemRestart() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtRestartEmul(Index);
}

VornStatus_t VornConnMgrModemResetProfile(void)
{
    LOGFILE("vornConnMgrModemResetProfile() \n");
    API_CHECK_INITIALIZED();
    return EApiModemMgmtResetProfileEmul();
}

EApiStatus_t VornConnMgrModemSetKeepAlive(uint32_t Enable)
{
    LOGFILE("vornConnMgrModemSetKeepAlive() Enable:%d \n", Enable);
    API_CHECK_INITIALIZED();
    API_CHECK(Enable > 1, kInvalid, "Unsupported keep alive setting");
    return EApiModemMgmtSetKeepAliveEmul(Enable);
}

EApiStatus_t VornConnMgrModemGetKeepAliveStatus(uint32_t *pValue)
{
    LOGFILE("vornConnMgrModemGetKeepAliveStatus() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pValue == NULL, kInvalid, "(pValue == NULL)");
    return EApiModemMgmtGetKeepAliveStatusEmul(pValue);
}

EApiStatus_t VornConnMgrSetFailover(uint32_t Enable)
{
    LOGFILE("vornConnMgrSetFailover() Enable:%d \n", Enable);
    API_CHECK_INITIALIZED();
    API_CHECK(Enable > 1, kInvalid, "Unsupported failover setting");
    return EApiConnMgmtSetFailoverEmul(Enable);
}

EApiStatus_t VornConnMgrModemSwitchSIM(uint32_t Index, uint32_t SimSlotId)
{
    LOGFILE("vornConnMgrModemSwitchSIM() Index:%d, SimSlotId:%d \n", Index, SimSlotId);
    API_CHECK_INITIALIZED();
    API_CHECK(SimSlotId > 1, kInvalid, "Unsupported SIM Slot Id");
    return EApiModemMgmtSwitchSIMEmul(Index, SimSlotId);
}

EApiStatus_t VornConnMgrModemGetAttachedStatus(uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus)
{
    LOGFILE("vornConnMgrModemGetAttachedStatus() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK(pStatus == NULL, kInvalid, "(pStatus == NULL)");
    return EApiModemMgmtGetAttachedStatusEmul(Index, pStatus);
}

EApiStatus_t VornConnMgrModemGetStatus(uint32_t Index, ConnMgrModemStatus_t *pStatus)
{
    LOGFILE("vornConnMgrModemGetStatus() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK(pStatus == NULL, kInvalid, "(pStatus == NULL)");
    API_CHECK(pStatus->pConnected == NULL, kInvalid, "(pStatus->pConnected == NULL)");
    API_CHECK(pStatus->pConnectedLen == NULL, kInvalid, "(pStatus->pConnectedLen == NULL)");
    API_CHECK(*(pStatus->pConnectedLen) == 0, kInvalid, "(*(pStatus->pConnectedLen) == 0)");
    API_CHECK(pStatus->pInterface == NULL, kInvalid, "(pStatus->pInterface == NULL)");
    API_CHECK(pStatus->pInterfaceLen == NULL, kInvalid, "(pStatus->pInterfaceLen == NULL)");
    API_CHECK(*(pStatus->pInterfaceLen) == 0, kInvalid, "(*(pStatus->pInterfaceLen) == 0)");
    API_CHECK(pStatus->pApn == NULL, kInvalid, "(pStatus->pApn == NULL)");
    API_CHECK(pStatus->pApnLen == NULL, kInvalid, "(pStatus->pApnLen == NULL)");
    API_CHECK(*(pStatus->pApnLen) == 0, kInvalid, "(*(pStatus->pApnLen) == 0)");
    API_CHECK(pStatus->pRoaming == NULL, kInvalid, "(pStatus->pRoaming == NULL)");
    API_CHECK(pStatus->pRoamingLen == NULL, kInvalid, "(pStatus->pRoamingLen == NULL)");
    API_CHECK(*(pStatus->pRoamingLen) == 0, kInvalid, "(*(pStatus->pRoamingLen) == 0)");
    API_CHECK(pStatus->pIpv4Status == NULL, kInvalid, "(pStatus->pIpv4Status == NULL)");
    API_CHECK(pStatus->pIpv6Status == NULL, kInvalid, "(pStatus->pIpv6Status == NULL)");
    API_CHECK(pStatus->pIpv4Status->pAddress == NULL, kInvalid, "(pStatus->pIpv4Status->pAddress == NULL)");
    API_CHECK(pStatus->pIpv4Status->pAddressLen == NULL, kInvalid, "(pStatus->pIpv4Status->pAddressLen == NULL)");
    API_CHECK(*(pStatus->pIpv4Status->pAddressLen) == 0, kInvalid, "(*(pStatus->pIpv4Status->pAddressLen) == 0)");
    API_CHECK(pStatus->pIpv4Status->pGateway == NULL, kInvalid, "(pStatus->pIpv4Status->pGateway == NULL)");
    API_CHECK(pStatus->pIpv4Status->pGatewayLen == NULL, kInvalid, "(pStatus->pIpv4Status->pGatewayLen == NULL)");
    API_CHECK(*(pStatus->pIpv4Status->pGatewayLen) == 0, kInvalid, "(*(pStatus->pIpv4Status->pGatewayLen) == 0)");
    API_CHECK(pStatus->pIpv4Status->pMtu == NULL, kInvalid, "(pStatus->pIpv4Status->pMtu == NULL)");
    API_CHECK(pStatus->pIpv4Status->pMtuLen == NULL, kInvalid, "(pStatus->pIpv4Status->pMtuLen == NULL)");
    API_CHECK(*(pStatus->pIpv4Status->pMtuLen) == 0, kInvalid, "(*(pStatus->pIpv4Status->pMtuLen) == 0)");
    API_CHECK(pStatus->pIpv4Status->pDns == NULL, kInvalid, "(pStatus->pIpv4Status->pDns == NULL)");
    API_CHECK(pStatus->pIpv4Status->pDnsLen == NULL, kInvalid, "(pStatus->pIpv4Status->pDnsLen == NULL)");
    API_CHECK(*(pStatus->pIpv4Status->pDnsLen) == 0, kInvalid, "(*(pStatus->pIpv4Status->pDnsLen) == 0)");
    API_CHECK(pStatus->pIpv6Status->pAddress == NULL, kInvalid, "(pStatus->pIpv6Status->pAddress == NULL)");
    API_CHECK(pStatus->pIpv6Status->pAddressLen == NULL, kInvalid, "(pStatus->pIpv6Status->pAddressLen == NULL)");
    API_CHECK(*(pStatus->pIpv6Status->pAddressLen) == 0, kInvalid, "(*(pStatus->pIpv6Status->pAddressLen) == 0)");
    API_CHECK(pStatus->pIpv6Status->pGateway == NULL, kInvalid, "(pStatus->pIpv6Status->pGateway == NULL)");
    API_CHECK(pStatus->pIpv6Status->pGatewayLen == NULL, kInvalid, "(pStatus->pIpv6Status->pGatewayLen == NULL)");
    API_CHECK(*(pStatus->pIpv6Status->pGatewayLen) == 0, kInvalid, "(*(pStatus->pIpv6Status->pGatewayLen) == 0)");
    API_CHECK(pStatus->pIpv6Status->pMtu == NULL, kInvalid, "(pStatus->pIpv6Status->pMtu == NULL)");
    API_CHECK(pStatus->pIpv6Status->pMtuLen == NULL, kInvalid, "(pStatus->pIpv6Status->pMtuLen == NULL)");
    API_CHECK(*(pStatus->pIpv6Status->pMtuLen) == 0, kInvalid, "(*(pStatus->pIpv6Status->pMtuLen) == 0)");
    API_CHECK(pStatus->pIpv6Status->pDns == NULL, kInvalid, "(pStatus->pIpv6Status->pDns == NULL)");
    API_CHECK(pStatus->pIpv6Status->pDnsLen == NULL, kInvalid, "(pStatus->pIpv6Status->pDnsLen == NULL)");
    API_CHECK(*(pStatus->pIpv6Status->pDnsLen) == 0, kInvalid, "(*(pStatus->pIpv6Status->pDnsLen) == 0)");
    return EApiModemMgmtGetStatusEmul(Index, pStatus);
}

EApiStatus_t VornConnMgrModemUnlockSIMByPIN(uint32_t Index, const char *pPinCode)
{
    LOGFILE("vornConnMgrModemUnlockSIMByPIN() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK(pPinCode == NULL, kInvalid, "(pPinCode == NULL)");
    API_CHECK(tooLong(pPinCode), kInvalid, "(strlen(pPinCode) > 1023)");
    return EApiModemMgmtUnlockPINEmul(Index, pPinCode);
}

EApiStatus_t VornConnMgrModemSetFlightMode(uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode)
{
    LOGFILE("vornConnMgrModemSetFlightMode() Index:%d, FlightMode:%d \n", Index, FlightMode);
    API_CHECK_INITIALIZED();
    API_CHECK(static_cast<uint32_t>(FlightMode) > 1, kInvalid, "Unsupported flight mode");
    return EApiModemMgmtSetFlightModeEmul(Index, FlightMode);
}

EApiStatus_t VornConnMgrModemSetAPN(const char *pApn)
{
    LOGFILE("vornConnMgrModemSetAPN() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pApn == NULL, kInvalid, "(pApn == NULL)");
    API_CHECK(tooLong(pApn), kInvalid, "(strlen(pApn) > 1023)");
    return EApiModemMgmtSetAPNEmul(pApn);
}

EApiStatus_t VornConnMgrModemSetUser(const char *pUser)
{
    LOGFILE("vornConnMgrModemSetUser() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pUser == NULL, kInvalid, "(pUser == NULL)");
    API_CHECK(tooLong(pUser), kInvalid, "(strlen(pUser) > 1023)");
    return EApiModemMgmtSetUserEmul(pUser);
}

EApiStatus_t VornConnMgrModemSetPassword(const char *pPassword)
{
    LOGFILE("vornConnMgrModemSetPassword() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pPassword == NULL, kInvalid, "(pPassword == NULL)");
    API_CHECK(tooLong(pPassword), kInvalid, "(strlen(pPassword) > 1023)");
    return EApiModemMgmtSetPasswordEmul(pPassword);
}

EApiStatus_t VornConnMgrModemSetIPType(uint32_t IpType)
{
    LOGFILE("vornConnMgrModemSetIPType() IpType:%d \n", IpType);
    API_CHECK_INITIALIZED();
    API_CHECK(IpType > 2, kInvalid, "Unsupported IP type");
    return EApiModemMgmtSetIPTypeEmul(IpType);
}

EApiStatus_t VornConnMgrModemCheckCarrier(uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo)
{
    LOGFILE("vornConnMgrModemCheckCarrier() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK(pCarrierInfo == NULL, kInvalid, "(pCarrierInfo == NULL)");
    API_CHECK(pCarrierInfo->pMcc == NULL, kInvalid, "(pCarrierInfo->pMcc == NULL)");
    API_CHECK(pCarrierInfo->pMnc == NULL, kInvalid, "(pCarrierInfo->pMnc == NULL)");
    API_CHECK(pCarrierInfo->pName == NULL, kInvalid, "(pCarrierInfo->pName == NULL)");
    API_CHECK(pCarrierInfo->pMcc->pMcc == NULL, kInvalid, "(pCarrierInfo->pMcc->pMcc == NULL)");
    API_CHECK(pCarrierInfo->pMnc->pMnc == NULL, kInvalid, "(pCarrierInfo->pMnc->pMnc == NULL)");
    API_CHECK(pCarrierInfo->pName->pOperatorName == NULL, kInvalid, "(pCarrierInfo->pName->pOperatorName == NULL)");
    API_CHECK(pCarrierInfo->pMcc->pMccLen == NULL, kInvalid, "(pCarrierInfo->pMcc->pMccLen == NULL)");
    API_CHECK(*(pCarrierInfo->pMcc->pMccLen) == 0, kInvalid, "(*(pCarrierInfo->pMcc->pMccLen) == 0)");
    API_CHECK(pCarrierInfo->pMnc->pMncLen == NULL, kInvalid, "(pCarrierInfo->pMnc->pMncLen == NULL)");
    API_CHECK(*(pCarrierInfo->pMnc->pMncLen) == 0, kInvalid, "(*(pCarrierInfo->pMnc->pMncLen) == 0)");
    API_CHECK(pCarrierInfo->pName->pOperatorNameLen == NULL, kInvalid, "(pCarrierInfo->pName->pOperatorNameLen == NULL)");
    API_CHECK(*(pCarrierInfo->pName->pOperatorNameLen) == 0, kInvalid, "(*(pCarrierInfo->pName->pOperatorNameLen) == 0)");
    return EApiModemMgmtCheckCarrierEmul(Index, pCarrierInfo);
}

EApiStatus_t VornConnMgrModemSwitchCarrier(uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc, ConnMgrModemCarrierMnc_t *pMnc)
{
    LOGFILE("vornConnMgrModemSwitchCarrier() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK(pMcc == NULL, kInvalid, "(pMcc == NULL)");
    API_CHECK(pMnc == NULL, kInvalid, "(pMnc == NULL)");
    API_CHECK(pMcc->pMcc == NULL, kInvalid, "(pMcc->pMcc == NULL)");
    API_CHECK(pMnc->pMnc == NULL, kInvalid, "(pMnc->pMnc == NULL)");
    API_CHECK(pMcc->pMccLen == NULL, kInvalid, "(pMcc->pMccLen == NULL)");
    API_CHECK(*(pMcc->pMccLen) == 0, kInvalid, "(*(pMcc->pMccLen) == 0)");
    API_CHECK(pMnc->pMncLen == NULL, kInvalid, "(pMnc->pMncLen == NULL)");
    API_CHECK(*(pMnc->pMncLen) == 0, kInvalid, "(*(pMnc->pMncLen) == 0)");
    API_CHECK(tooLong(pMcc->pMcc), kInvalid, "(strlen(pMcc->pMcc) > 1023)");
    API_CHECK(tooLong(pMnc->pMnc), kInvalid, "(strlen(pMnc->pMnc) > 1023)");
    return EApiModemMgmtSwitchCarrierEmul(Index, pMcc, pMnc);
}

EApiStatus_t VornConnMgrModemGetICCID(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    LOGFILE("vornConnMgrModemGetICCID() Index:%d, *pBufLen:%d \n", Index, vorn::derefOr0(pBufLen));
    API_CHECK_INITIALIZED();
    API_CHECK(pBuffer == NULL, kInvalid, "(pBuffer == NULL)");
    API_CHECK(pBufLen == NULL, kInvalid, "(pBufLen == NULL)");
    API_CHECK(*pBufLen == 0, kInvalid, "(*pBufLen == 0)");
    return EApiModemMgmtGetICCIDEmul(Index, pBuffer, pBufLen);
}

EApiStatus_t VornConnMgrModemGetIMSI(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    LOGFILE("vornConnMgrModemGetIMSI() Index:%d, *pBufLen:%d \n", Index, vorn::derefOr0(pBufLen));
    API_CHECK_INITIALIZED();
    API_CHECK(pBuffer == NULL, kInvalid, "(pBuffer == NULL)");
    API_CHECK(pBufLen == NULL, kInvalid, "(pBufLen == NULL)");
    API_CHECK(*pBufLen == 0, kInvalid, "(*pBufLen == 0)");
    return EApiModemMgmtGetIMSIEmul(Index, pBuffer, pBufLen);
}

EApiStatus_t VornConnMgrModemGetSignalStrength(uint32_t Index, uint32_t *pValue)
{
    LOGFILE("vornConnMgrModemGetSignalStrength() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK(pValue == NULL, kInvalid, "(pValue == NULL)");
    return EApiModemMgmtGetSignalStrengthEmul(Index, pValue);
}

EApiStatus_t VornConnMgrModemGetAdvancedSignalInfo(uint32_t Index, ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo)
{
    LOGFILE("vornConnMgrModemGetAdvancedSignalInfo() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK(pAdvSignalInfo == NULL, kInvalid, "(pAdvSignalInfo == NULL)");
    pAdvSignalInfo->Evdo.validFlag = 0;
    pAdvSignalInfo->Gsm.validFlag = 0;
    pAdvSignalInfo->Umts.validFlag = 0;
    pAdvSignalInfo->Lte.validFlag = 0;
    return EApiModemMgmtGetAdvancedSignalInfoEmul(Index, pAdvSignalInfo);
}

EApiStatus_t VornConnMgrModemGetProfile(ConnMgrModemProfile_t *pProfile)
{
    LOGFILE("vornConnMgrModemGetProfile() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pProfile == NULL, kInvalid, "(pProfile == NULL)");
    API_CHECK(pProfile->pApn == NULL, kInvalid, "(pProfile->pApn == NULL)");
    API_CHECK(pProfile->pApnLen == NULL, kInvalid, "(pProfile->pApnLen == NULL)");
    API_CHECK(*(pProfile->pApnLen) == 0, kInvalid, "(*(pProfile->pApnLen) == 0)");
    API_CHECK(pProfile->pUser == NULL, kInvalid, "(pProfile->pUser == NULL)");
    API_CHECK(pProfile->pUserLen == NULL, kInvalid, "(pProfile->pUserLen == NULL)");
    API_CHECK(*(pProfile->pUserLen) == 0, kInvalid, "(*(pProfile->pUserLen) == 0)");
    API_CHECK(pProfile->pPassword == NULL, kInvalid, "(pProfile->pPassword == NULL)");
    API_CHECK(pProfile->pPasswordLen == NULL, kInvalid, "(pProfile->pPasswordLen == NULL)");
    API_CHECK(*(pProfile->pPasswordLen) == 0, kInvalid, "(*(pProfile->pPasswordLen) == 0)");
    API_CHECK(pProfile->pIpv4Method == NULL, kInvalid, "(pProfile->pIpv4Method == NULL)");
    API_CHECK(pProfile->pIpv4MethodLen == NULL, kInvalid, "(pProfile->pIpv4MethodLen == NULL)");
    API_CHECK(*(pProfile->pIpv4MethodLen) == 0, kInvalid, "(*(pProfile->pIpv4MethodLen) == 0)");
    API_CHECK(pProfile->pIpv6Method == NULL, kInvalid, "(pProfile->pIpv6Method == NULL)");
    API_CHECK(pProfile->pIpv6MethodLen == NULL, kInvalid, "(pProfile->pIpv6MethodLen == NULL)");
    API_CHECK(*(pProfile->pIpv6MethodLen) == 0, kInvalid, "(*(pProfile->pIpv6MethodLen) == 0)");
    return EApiModemMgmtGetProfileEmul(pProfile);
}

EApiStatus_t VornConnMgrModemGetCellLocationInfo(uint32_t Index, ConnMgrModemCellLocationInfo_t *pCellLocInfo)
{
    LOGFILE("vornConnMgrModemGetCellLocationInfo() Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK(pCellLocInfo == NULL, kInvalid, "(pCellLocInfo == NULL)");
    API_CHECK(pCellLocInfo->pOperatorCode == NULL, kInvalid, "(pCellLocInfo->pOperatorCode == NULL)");
    API_CHECK(pCellLocInfo->pOperatorCodeLen == NULL, kInvalid, "(pCellLocInfo->pOperatorCodeLen == NULL)");
    API_CHECK(*(pCellLocInfo->pOperatorCodeLen) == 0, kInvalid, "(*(pCellLocInfo->pOperatorCodeLen) == 0)");
    API_CHECK(pCellLocInfo->pOperatorName == NULL, kInvalid, "(pCellLocInfo->pOperatorName == NULL)");
    API_CHECK(pCellLocInfo->pOperatorNameLen == NULL, kInvalid, "(pCellLocInfo->pOperatorNameLen == NULL)");
    API_CHECK(*(pCellLocInfo->pOperatorNameLen) == 0, kInvalid, "(*(pCellLocInfo->pOperatorNameLen) == 0)");
    API_CHECK(pCellLocInfo->pLocationAreaCode == NULL, kInvalid, "(pCellLocInfo->pLocationAreaCode == NULL)");
    API_CHECK(pCellLocInfo->pLocationAreaCodeLen == NULL, kInvalid, "(pCellLocInfo->pLocationAreaCodeLen == NULL)");
    API_CHECK(*(pCellLocInfo->pLocationAreaCodeLen) == 0, kInvalid, "(*(pCellLocInfo->pLocationAreaCodeLen) == 0)");
    API_CHECK(pCellLocInfo->pTrackingAreaCode == NULL, kInvalid, "(pCellLocInfo->pTrackingAreaCode == NULL)");
    API_CHECK(pCellLocInfo->pTrackingAreaCodeLen == NULL, kInvalid, "(pCellLocInfo->pTrackingAreaCodeLen == NULL)");
    API_CHECK(*(pCellLocInfo->pTrackingAreaCodeLen) == 0, kInvalid, "(*(pCellLocInfo->pTrackingAreaCodeLen) == 0)");
    API_CHECK(pCellLocInfo->pCellId == NULL, kInvalid, "(pCellLocInfo->pCellId == NULL)");
    API_CHECK(pCellLocInfo->pCellIdLen == NULL, kInvalid, "(pCellLocInfo->pCellIdLen == NULL)");
    API_CHECK(*(pCellLocInfo->pCellIdLen) == 0, kInvalid, "(*(pCellLocInfo->pCellIdLen) == 0)");
    return EApiModemMgmtGetCellLocationInfoEmul(Index, pCellLocInfo);
}

EApiStatus_t VornConnMgrGetFailoverStatus(uint32_t *pValue)
{
    LOGFILE("vornConnMgrGetFailoverStatus() \n");
    API_CHECK_INITIALIZED();
    API_CHECK(pValue == NULL, kInvalid, "(pValue == NULL)");
    return EApiConnMgmtGetFailoverStatusEmul(pValue);
}

EApiStatus_t VornConnMgrSetFailoverGroup(char **pInterface, uint32_t InterfaceCnt)
{
    LOGFILE("vornConnMgrSetFailoverGroup() InterfaceCnt:%d\n", InterfaceCnt);
    API_CHECK_INITIALIZED();
    if (InterfaceCnt == 0) {
        if (pInterface != NULL) {
            LOGFILE("vornConnMgrSetFailoverGroup() ERROR pInterface != NULL with InterfaceCnt:%d\n",
                    InterfaceCnt);
            return kInvalid;
        }
        // NULL and 0: the group is emptied.
    } else {
        API_CHECK(pInterface == NULL, kInvalid, "(pInterface == NULL)");
        for (uint32_t i = 0; i < InterfaceCnt; ++i) {
            LOGFILE("vornConnMgrSetFailoverGroup() pInterface[%d]:%s\n", i,
                    pInterface[i] ? pInterface[i] : "(null)");
            API_CHECK(pInterface[i] == NULL, kInvalid, "(pInterface[i] == NULL)");
            API_CHECK(tooLong(pInterface[i]), kInvalid, "(strlen(pInterface[i]) > 1023)");
        }
    }
    return EApiConnMgmtSetFailoverGroupEmul(pInterface, InterfaceCnt);
}

EApiStatus_t VornConnMgrGetFailoverGroup(char **pInterface, uint32_t *ByteCntOfRow, uint32_t ByteCndOfColumn)
{
    LOGFILE("vornConnMgrGetFailoverGroup() *ByteCntOfRow:%d, ByteCndOfColumn:%d\n", vorn::derefOr0(ByteCntOfRow), ByteCndOfColumn);
    API_CHECK_INITIALIZED();
    API_CHECK(pInterface == NULL, kInvalid, "(pInterface == NULL)");
    API_CHECK(ByteCntOfRow == NULL, kInvalid, "(ByteCntOfRow == NULL)");
    API_CHECK(*ByteCntOfRow == 0, kInvalid, "(*ByteCntOfRow == 0)");
    API_CHECK(ByteCndOfColumn == 0, kInvalid, "(ByteCndOfColumn == 0)");
    return EApiConnMgmtGetFailoverGroupEmul(pInterface, ByteCntOfRow, ByteCndOfColumn);
}

}  // extern "C"
