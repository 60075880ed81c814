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

// The bound appears as literal text in the report of API_CHECK_TEXT_BOUND. Changing the constant
// stops the build here until that text and this assertion are changed with it.
static_assert(VORN_CMM_MAX_TEXT_LEN == 1023, "the report texts name the bound");

namespace {

constexpr EApiStatus_t kInvalid = EAPI_STATUS_INVALID_PARAMETER;

// True when a caller text is longer than the tools are given.
bool tooLong(const char *text) { return strnlen(text, VORN_CMM_MAX_TEXT_LEN + 1) > VORN_CMM_MAX_TEXT_LEN; }

}  // namespace

// A caller text not longer than the tools are given: "(strlen(pApn) > 1023)".
#define API_CHECK_TEXT_BOUND(text) API_CHECK(tooLong(text), kInvalid, "(strlen(" #text ") > 1023)")
// A caller text: not NULL, then not too long.
#define API_CHECK_TEXT(text)         \
    do {                             \
        API_CHECK_ARG(text == NULL); \
        API_CHECK_TEXT_BOUND(text);  \
    } while (0)

extern "C" {

EApiStatus_t VornConnMgrModemGetNumberofModems(uint32_t *pValue)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pValue == NULL);
    return EApiModemMgmtGetNumberofModemsEmul(pValue);
}

// The count pointer is traced before it is checked, which is why derefOr0 is used. Buffer and
// count are then checked as a pair before the emulation layer sees them.
EApiStatus_t VornConnMgrModemGetModemInfo(ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt)
{
    TRACE(" *pModemCnt:%d \n", vorn::derefOr0(pModemCnt));
    API_CHECK_INITIALIZED();
    API_CHECK_BUFFER(pModemList, pModemCnt);
    return EApiModemMgmtGetModemInfoEmul(pModemList, pModemCnt);
}

// Index goes on as given, without a range check at this level. The same holds for the other
// functions here that take an Index.
EApiStatus_t VornConnMgrModemStartNetwork(uint32_t Index)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtStartNetworkEmul(Index);
}

EApiStatus_t VornConnMgrModemStopNetwork(uint32_t Index)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtStopNetworkEmul(Index);
}

EApiStatus_t VornConnMgrModemPowerOn(uint32_t Index)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtPowerOnEmul(Index);
}

EApiStatus_t VornConnMgrModemPowerOff(uint32_t Index)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtPowerOffEmul(Index);
}

EApiStatus_t VornConnMgrModemRestart(uint32_t Index)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    return EApiModemMgmtRestartEmul(Index);
}

// There is no Index parameter, so a caller cannot aim the reset at a single modem.
VornStatus_t VornConnMgrModemResetProfile(void)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    return EApiModemMgmtResetProfileEmul();
}

EApiStatus_t VornConnMgrModemSetKeepAlive(uint32_t Enable)
{
    TRACE(" Enable:%d \n", Enable);
    API_CHECK_INITIALIZED();
    // Only 0 and 1 pass. The value is unsigned, so a negative number from the caller becomes large
    // and is refused too.
    API_CHECK(Enable > 1, kInvalid, "Unsupported keep alive setting");
    return EApiModemMgmtSetKeepAliveEmul(Enable);
}

EApiStatus_t VornConnMgrModemGetKeepAliveStatus(uint32_t *pValue)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pValue == NULL);
    return EApiModemMgmtGetKeepAliveStatusEmul(pValue);
}

EApiStatus_t VornConnMgrSetFailover(uint32_t Enable)
{
    TRACE(" Enable:%d \n", Enable);
    API_CHECK_INITIALIZED();
    API_CHECK(Enable > 1, kInvalid, "Unsupported failover setting");
    return EApiConnMgmtSetFailoverEmul(Enable);
}

EApiStatus_t VornConnMgrModemSwitchSIM(uint32_t Index, uint32_t SimSlotId)
{
    TRACE(" Index:%d, SimSlotId:%d \n", Index, SimSlotId);
    API_CHECK_INITIALIZED();
    // Slots are numbered from 0, so the accepted values are 0 and 1, and a caller counting from 1
    // would have its slot 2 refused.
    API_CHECK(SimSlotId > 1, kInvalid, "Unsupported SIM Slot Id");
    return EApiModemMgmtSwitchSIMEmul(Index, SimSlotId);
}

EApiStatus_t VornConnMgrModemGetAttachedStatus(uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pStatus == NULL);
    return EApiModemMgmtGetAttachedStatusEmul(Index, pStatus);
}

// The caller supplies the whole tree of structures and buffers before the call. The checks walk it
// from the outside in, since each level can be read only once the pointer to it is known not to be
// NULL. All twelve buffer and length pairs are checked, so a caller interested in one field still
// has to set up the rest.
EApiStatus_t VornConnMgrModemGetStatus(uint32_t Index, ConnMgrModemStatus_t *pStatus)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pStatus == NULL);
    API_CHECK_FIELD_BUFFER(pStatus->pConnected, pStatus->pConnectedLen);
    API_CHECK_FIELD_BUFFER(pStatus->pInterface, pStatus->pInterfaceLen);
    API_CHECK_FIELD_BUFFER(pStatus->pApn, pStatus->pApnLen);
    API_CHECK_FIELD_BUFFER(pStatus->pRoaming, pStatus->pRoamingLen);
    // Both address structures are required, even by a caller that cares about one IP version.
    // These two checks must stay ahead of the field checks below, which read through the pointers.
    API_CHECK_ARG(pStatus->pIpv4Status == NULL);
    API_CHECK_ARG(pStatus->pIpv6Status == NULL);
    API_CHECK_FIELD_BUFFER(pStatus->pIpv4Status->pAddress, pStatus->pIpv4Status->pAddressLen);
    API_CHECK_FIELD_BUFFER(pStatus->pIpv4Status->pGateway, pStatus->pIpv4Status->pGatewayLen);
    API_CHECK_FIELD_BUFFER(pStatus->pIpv4Status->pMtu, pStatus->pIpv4Status->pMtuLen);
    API_CHECK_FIELD_BUFFER(pStatus->pIpv4Status->pDns, pStatus->pIpv4Status->pDnsLen);
    API_CHECK_FIELD_BUFFER(pStatus->pIpv6Status->pAddress, pStatus->pIpv6Status->pAddressLen);
    API_CHECK_FIELD_BUFFER(pStatus->pIpv6Status->pGateway, pStatus->pIpv6Status->pGatewayLen);
    API_CHECK_FIELD_BUFFER(pStatus->pIpv6Status->pMtu, pStatus->pIpv6Status->pMtuLen);
    API_CHECK_FIELD_BUFFER(pStatus->pIpv6Status->pDns, pStatus->pIpv6Status->pDnsLen);
    return EApiModemMgmtGetStatusEmul(Index, pStatus);
}

EApiStatus_t VornConnMgrModemUnlockSIMByPIN(uint32_t Index, const char *pPinCode)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    // A PIN of 1023 characters passes and one of 1024 is refused. The length scan stops after 1024
    // bytes, so a text without a terminator is not followed further. The trace above shows the
    // index but not the PIN.
    API_CHECK_TEXT(pPinCode);
    return EApiModemMgmtUnlockPINEmul(Index, pPinCode);
}

EApiStatus_t VornConnMgrModemSetFlightMode(uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode)
{
    TRACE(" Index:%d, FlightMode:%d \n", Index, FlightMode);
    API_CHECK_INITIALIZED();
    // The cast comes first because the enum may have a signed type: -1 becomes 4294967295 and
    // fails the same comparison that refuses 2.
    API_CHECK(static_cast<uint32_t>(FlightMode) > 1, kInvalid, "Unsupported flight mode");
    return EApiModemMgmtSetFlightModeEmul(Index, FlightMode);
}

// Like the user, password and IP type setters, this takes no Index. An empty string passes the
// checks and reaches the emulation layer as it is; only NULL and overlong texts are refused.
EApiStatus_t VornConnMgrModemSetAPN(const char *pApn)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_TEXT(pApn);
    return EApiModemMgmtSetAPNEmul(pApn);
}

EApiStatus_t VornConnMgrModemSetUser(const char *pUser)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_TEXT(pUser);
    return EApiModemMgmtSetUserEmul(pUser);
}

// The trace is left without the text, so the password does not get into it from here. Keep it so
// when adding trace output.
EApiStatus_t VornConnMgrModemSetPassword(const char *pPassword)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_TEXT(pPassword);
    return EApiModemMgmtSetPasswordEmul(pPassword);
}

EApiStatus_t VornConnMgrModemSetIPType(uint32_t IpType)
{
    TRACE(" IpType:%d \n", IpType);
    API_CHECK_INITIALIZED();
    // Accepts 0, 1 and 2, one value more than the on/off settings in this file.
    API_CHECK(IpType > 2, kInvalid, "Unsupported IP type");
    return EApiModemMgmtSetIPTypeEmul(IpType);
}

// The order of the checks follows the nesting: the outer structure, its three member structures,
// then the text buffer inside each of them. Moving an inner check up would read through a pointer
// not yet tested.
EApiStatus_t VornConnMgrModemCheckCarrier(uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pCarrierInfo == NULL);
    API_CHECK_ARG(pCarrierInfo->pMcc == NULL);
    API_CHECK_ARG(pCarrierInfo->pMnc == NULL);
    API_CHECK_ARG(pCarrierInfo->pName == NULL);
    API_CHECK_ARG(pCarrierInfo->pMcc->pMcc == NULL);
    API_CHECK_ARG(pCarrierInfo->pMnc->pMnc == NULL);
    API_CHECK_ARG(pCarrierInfo->pName->pOperatorName == NULL);
    // The buffers were already tested above, so only the lengths are left to check.
    API_CHECK_FIELD_LENGTH(pCarrierInfo->pMcc->pMccLen);
    API_CHECK_FIELD_LENGTH(pCarrierInfo->pMnc->pMncLen);
    API_CHECK_FIELD_LENGTH(pCarrierInfo->pName->pOperatorNameLen);
    return EApiModemMgmtCheckCarrierEmul(Index, pCarrierInfo);
}

// Uses the same Mcc and Mnc structures as VornConnMgrModemCheckCarrier, but here the caller's text
// in them is input. That is why both codes also go through the text bound, which the other
// function does not apply.
EApiStatus_t VornConnMgrModemSwitchCarrier(uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc, ConnMgrModemCarrierMnc_t *pMnc)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pMcc == NULL);
    API_CHECK_ARG(pMnc == NULL);
    API_CHECK_ARG(pMcc->pMcc == NULL);
    API_CHECK_ARG(pMnc->pMnc == NULL);
    API_CHECK_FIELD_LENGTH(pMcc->pMccLen);
    API_CHECK_FIELD_LENGTH(pMnc->pMncLen);
    // The bound check reads the text itself, so it has to come after the NULL checks on the
    // structures and on the strings in them.
    API_CHECK_TEXT_BOUND(pMcc->pMcc);
    API_CHECK_TEXT_BOUND(pMnc->pMnc);
    return EApiModemMgmtSwitchCarrierEmul(Index, pMcc, pMnc);
}

// Index is passed on unchecked, while the buffer and its length pointer are checked together, as
// in VornConnMgrModemGetIMSI.
EApiStatus_t VornConnMgrModemGetICCID(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" Index:%d, *pBufLen:%d \n", Index, vorn::derefOr0(pBufLen));
    API_CHECK_INITIALIZED();
    API_CHECK_BUFFER(pBuffer, pBufLen);
    return EApiModemMgmtGetICCIDEmul(Index, pBuffer, pBufLen);
}

EApiStatus_t VornConnMgrModemGetIMSI(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    TRACE(" Index:%d, *pBufLen:%d \n", Index, vorn::derefOr0(pBufLen));
    API_CHECK_INITIALIZED();
    API_CHECK_BUFFER(pBuffer, pBufLen);
    return EApiModemMgmtGetIMSIEmul(Index, pBuffer, pBufLen);
}

EApiStatus_t VornConnMgrModemGetSignalStrength(uint32_t Index, uint32_t *pValue)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pValue == NULL);
    return EApiModemMgmtGetSignalStrengthEmul(Index, pValue);
}

EApiStatus_t VornConnMgrModemGetAdvancedSignalInfo(uint32_t Index, ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pAdvSignalInfo == NULL);
    // The flags are cleared before the call so that leftover memory in the caller's structure
    // cannot pass for a valid reading. A technology the emulation layer does not fill in keeps
    // flag 0. Only the flags are reset; the other fields hold whatever they held, so a caller must
    // test the flag before using them.
    pAdvSignalInfo->Evdo.validFlag = 0;
    pAdvSignalInfo->Gsm.validFlag = 0;
    pAdvSignalInfo->Umts.validFlag = 0;
    pAdvSignalInfo->Lte.validFlag = 0;
    return EApiModemMgmtGetAdvancedSignalInfoEmul(Index, pAdvSignalInfo);
}

// Five buffer and length pairs are checked, the password among them, so a caller that wants only
// the APN must still set up all five.
EApiStatus_t VornConnMgrModemGetProfile(ConnMgrModemProfile_t *pProfile)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pProfile == NULL);
    API_CHECK_FIELD_BUFFER(pProfile->pApn, pProfile->pApnLen);
    API_CHECK_FIELD_BUFFER(pProfile->pUser, pProfile->pUserLen);
    API_CHECK_FIELD_BUFFER(pProfile->pPassword, pProfile->pPasswordLen);
    API_CHECK_FIELD_BUFFER(pProfile->pIpv4Method, pProfile->pIpv4MethodLen);
    API_CHECK_FIELD_BUFFER(pProfile->pIpv6Method, pProfile->pIpv6MethodLen);
    return EApiModemMgmtGetProfileEmul(pProfile);
}

EApiStatus_t VornConnMgrModemGetCellLocationInfo(uint32_t Index, ConnMgrModemCellLocationInfo_t *pCellLocInfo)
{
    TRACE(" Index:%d \n", Index);
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pCellLocInfo == NULL);
    // Both area codes have their own buffer, and each must be set up along with the other three
    // fields before the call goes on.
    API_CHECK_FIELD_BUFFER(pCellLocInfo->pOperatorCode, pCellLocInfo->pOperatorCodeLen);
    API_CHECK_FIELD_BUFFER(pCellLocInfo->pOperatorName, pCellLocInfo->pOperatorNameLen);
    API_CHECK_FIELD_BUFFER(pCellLocInfo->pLocationAreaCode, pCellLocInfo->pLocationAreaCodeLen);
    API_CHECK_FIELD_BUFFER(pCellLocInfo->pTrackingAreaCode, pCellLocInfo->pTrackingAreaCodeLen);
    API_CHECK_FIELD_BUFFER(pCellLocInfo->pCellId, pCellLocInfo->pCellIdLen);
    return EApiModemMgmtGetCellLocationInfoEmul(Index, pCellLocInfo);
}

EApiStatus_t VornConnMgrGetFailoverStatus(uint32_t *pValue)
{
    TRACE(" \n");
    API_CHECK_INITIALIZED();
    API_CHECK_ARG(pValue == NULL);
    return EApiConnMgmtGetFailoverStatusEmul(pValue);
}

EApiStatus_t VornConnMgrSetFailoverGroup(char **pInterface, uint32_t InterfaceCnt)
{
    TRACE(" InterfaceCnt:%d\n", InterfaceCnt);
    API_CHECK_INITIALIZED();
    // Pointer and count have to agree. NULL with 0 is a valid request, a list with 0 is refused
    // here, and NULL with a count of 2 is refused in the other branch.
    if (InterfaceCnt == 0) {
        if (pInterface != NULL) {
            TRACE(" ERROR pInterface != NULL with InterfaceCnt:%d\n", InterfaceCnt);
            return kInvalid;
        }
        // NULL and 0: the group is emptied.
    } else {
        API_CHECK_ARG(pInterface == NULL);
        // The whole list is checked before the emulation call, so one bad name refuses the request
        // as a whole: with three names and the third NULL, the first two are not applied either.
        for (uint32_t i = 0; i < InterfaceCnt; ++i) {
            // The entry is traced before its NULL check on the next line, and passing NULL to a %s
            // conversion is undefined, hence the substitute text.
            TRACE(" pInterface[%d]:%s\n", i, pInterface[i] ? pInterface[i] : "(null)");
            API_CHECK_TEXT(pInterface[i]);
        }
    }
    // The pointer is NULL here only when the count is 0.
    return EApiConnMgmtSetFailoverGroupEmul(pInterface, InterfaceCnt);
}

EApiStatus_t VornConnMgrGetFailoverGroup(char **pInterface, uint32_t *ByteCntOfRow, uint32_t ByteCndOfColumn)
{
    TRACE(" *ByteCntOfRow:%d, ByteCndOfColumn:%d\n", vorn::derefOr0(ByteCntOfRow), ByteCndOfColumn);
    API_CHECK_INITIALIZED();
    // The row argument is a pointer and is checked together with the array, as a buffer and its
    // count. The column size comes by value and just has to be nonzero, since a row of 0 bytes
    // could not hold even an empty name.
    API_CHECK_BUFFER(pInterface, ByteCntOfRow);
    API_CHECK_ARG(ByteCndOfColumn == 0);
    return EApiConnMgmtGetFailoverGroupEmul(pInterface, ByteCntOfRow, ByteCndOfColumn);
}

}  // extern "C"
