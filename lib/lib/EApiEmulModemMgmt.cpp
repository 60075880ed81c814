// Emulation layer of cellular connectivity: trace, call the board-support
// function, map its status. The text reports pass EAPI_STATUS_MORE_DATA on.
#include "EApiEmulModemMgmt.h"

#include "Pattern.h"
#include "VornEApiModemMgmt.h"

namespace {

// Forwards modem and connection requests to the board-support layer: every function logs its
// entry, makes one VornMMT or VornCMT call, logs the status and maps it. Arguments are neither
// checked nor changed on the way down, so range and null handling rest with the caller and the
// called function. What differs between the functions is which arguments and results are logged
// and which statuses are passed on besides the general mapping. The two identity readers also dump
// their buffer byte by byte.
constexpr const char kSrc[] = "lib/lib/EApiEmulModemMgmt";

// One trace line per byte of an identity buffer: as many bytes as the
// length holds after the call, never more than the capacity given.
void traceIdentityBytes(const char *pBuffer, uint32_t length, uint32_t capacity)
{
    // The smaller value wins, so a call that leaves a needed length larger than the buffer cannot
    // push the loop past its end: length 32 with capacity 20 gives 20 lines, length 15 gives 15.
    uint32_t n = length < capacity ? length : capacity;
    // A length or capacity of 0 logs nothing. The cast to unsigned char keeps a byte of 0x80 or
    // more to two digits; where char is signed, 0x89 would otherwise be widened and print as
    // 0xffffff89.
    for (uint32_t i = 0; i < n; ++i)
        LOGFILE("pBuffer[%d]:0x%02x\n", i, static_cast<unsigned char>(pBuffer[i]));
}

}  // namespace

extern "C" {

// The log label is written out by hand and starts with a lower-case e, unlike the function's name;
// the same holds for the labels further down, so search the log for that spelling.
EApiStatus_t EApiModemMgmtGetNumberofModemsEmul(uint32_t *pValue)
{
    LOGFILE("eApiModemMgmtGetNumberofModemsEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTGetNumberofModems(pValue);
    // *pValue is read on failure as well as on success, so it must be valid and is best
    // initialised by the caller.
    LOGFILE("eApiModemMgmtGetNumberofModemsEmul() ret:0x%02x, *pValue:%d\n", ret, *pValue);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtGetModemInfoEmul(ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt)
{
    // *pModemCnt goes in as well as out: it is read before the call, so the caller sets it
    // beforehand.
    LOGFILE("eApiModemMgmtGetModemInfoEmul() *pModemCnt:%d \n", *pModemCnt);
    VornModemMgmtStatus_t ret = VornMMTGetModemInfo(pModemList, pModemCnt);
    LOGFILE("eApiModemMgmtGetModemInfoEmul() ret:0x%02x \n", ret);
    // EMUL_MAP would not let EAPI_STATUS_MORE_DATA through; naming it here lets the caller tell it
    // from a plain failure.
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA);
}

// Index is handed on without a range check, and no log line in these functions shows it, so the
// log alone does not tell which modem a call was for.
EApiStatus_t EApiModemMgmtStartNetworkEmul(uint32_t Index)
{
    LOGFILE("eApiModemMgmtStartNetworkEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTStartNetwork(Index);
    LOGFILE("eApiModemMgmtStartNetworkEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtStopNetworkEmul(uint32_t Index)
{
    LOGFILE("eApiModemMgmtStopNetworkEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTStopNetwork(Index);
    LOGFILE("eApiModemMgmtStopNetworkEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtPowerOnEmul(uint32_t Index)
{
    LOGFILE("eApiModemMgmtPowerOnEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTPowerOn(Index);
    LOGFILE("eApiModemMgmtPowerOnEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtPowerOffEmul(uint32_t Index)
{
    LOGFILE("eApiModemMgmtPowerOffEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTPowerOff(Index);
    LOGFILE("eApiModemMgmtPowerOffEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

// A restart is one board-support call of its own, not a power-off followed by a power-on from this
// layer.
EApiStatus_t EApiModemMgmtRestartEmul(uint32_t Index)
{
    LOGFILE("eApiModemMgmtRestartEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTRestart(Index);
    LOGFILE("eApiModemMgmtRestartEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

// There is no Index here: the profile is reset without naming a modem, just as the APN, user,
// password and IP type setters name none.
EApiStatus_t EApiModemMgmtResetProfileEmul(void)
{
    LOGFILE("eApiModemMgmtResetProfileEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTResetProfile();
    LOGFILE("eApiModemMgmtResetProfileEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

// Enable is passed on as given; values other than 0 and 1 are not normalised.
EApiStatus_t EApiModemMgmtSetKeepAliveEmul(uint32_t Enable)
{
    LOGFILE("eApiModemMgmtSetKeepAliveEmul() Enable:%d\n", Enable);
    VornModemMgmtStatus_t ret = VornMMTSetKeepAlive(Enable);
    LOGFILE("eApiModemMgmtSetKeepAliveEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtGetKeepAliveStatusEmul(uint32_t *pValue)
{
    LOGFILE("eApiModemMgmtGetKeepAliveStatusEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTGetKeepAliveStatus(pValue);
    // The value is logged even when ret is a failure, and then shows whatever the caller's
    // variable holds.
    LOGFILE("eApiModemMgmtGetKeepAliveStatusEmul() ret:0x%02x, *pValue:%d\n", ret, *pValue);
    return EMUL_MAP(kSrc, ret);
}

// Failover goes to the VornCMT family instead of VornMMT, but shares its status type and so the
// same mapping.
EApiStatus_t EApiConnMgmtSetFailoverEmul(uint32_t Enable)
{
    LOGFILE("eApiConnMgmtSetFailoverEmul() Enable:%d\n", Enable);
    VornModemMgmtStatus_t ret = VornCMTSetFailover(Enable);
    LOGFILE("eApiConnMgmtSetFailoverEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtSwitchSIMEmul(uint32_t Index, uint32_t SimSlotId)
{
    // Only the slot is logged; the modem index is not.
    LOGFILE("eApiModemMgmtSwitchSIMEmul() SimSlotId:%d\n", SimSlotId);
    VornModemMgmtStatus_t ret = VornMMTSwitchSIM(Index, SimSlotId);
    LOGFILE("eApiModemMgmtSwitchSIMEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtGetAttachedStatusEmul(uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus)
{
    LOGFILE("eApiModemMgmtGetAttachedStatusEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTGetAttachedStatus(Index, pStatus);
    LOGFILE("eApiModemMgmtGetAttachedStatusEmul() ret:0x%02x \n", ret);
    // Unlike the status query below, this one names no extra status, so EAPI_STATUS_MORE_DATA
    // would not be handed up as such.
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtGetStatusEmul(uint32_t Index, ConnMgrModemStatus_t *pStatus)
{
    LOGFILE("eApiModemMgmtGetStatusEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTGetStatus(Index, pStatus);
    LOGFILE("eApiModemMgmtGetStatusEmul() ret:0x%02x \n", ret);
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA);
}

EApiStatus_t EApiModemMgmtUnlockPINEmul(uint32_t Index, const char *pPinCode)
{
    // The PIN is deliberately absent from the log arguments; keep it so when extending this line.
    // The password setter follows the same rule.
    LOGFILE("eApiModemMgmtUnlockPINEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTUnlockPIN(Index, pPinCode);
    LOGFILE("eApiModemMgmtUnlockPINEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtSetFlightModeEmul(uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode)
{
    LOGFILE("eApiModemMgmtSetFlightModeEmul() FlightMode:%d\n", FlightMode);
    VornModemMgmtStatus_t ret = VornMMTSetFlightMode(Index, FlightMode);
    LOGFILE("eApiModemMgmtSetFlightModeEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtSetAPNEmul(const char *pApn)
{
    // The string is printed with %s before the call, so pApn must be a null-terminated string by
    // this point.
    LOGFILE("eApiModemMgmtSetAPNEmul() pApn:%s\n", pApn);
    VornModemMgmtStatus_t ret = VornMMTSetAPN(pApn);
    LOGFILE("eApiModemMgmtSetAPNEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtSetUserEmul(const char *pUser)
{
    // As with the APN, the user name is logged in full and has to be null-terminated.
    LOGFILE("eApiModemMgmtSetUserEmul() pUser:%s\n", pUser);
    VornModemMgmtStatus_t ret = VornMMTSetUser(pUser);
    LOGFILE("eApiModemMgmtSetUserEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtSetPasswordEmul(const char *pPassword)
{
    LOGFILE("eApiModemMgmtSetPasswordEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTSetPassword(pPassword);
    LOGFILE("eApiModemMgmtSetPasswordEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtSetIPTypeEmul(uint32_t IpType)
{
    LOGFILE("eApiModemMgmtSetIPTypeEmul() IpType:%d\n", IpType);
    VornModemMgmtStatus_t ret = VornMMTSetIPType(IpType);
    LOGFILE("eApiModemMgmtSetIPTypeEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

// The carrier information is filled through the pointer but not logged; only the status is.
EApiStatus_t EApiModemMgmtCheckCarrierEmul(uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo)
{
    LOGFILE("eApiModemMgmtCheckCarrierEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTCheckCarrier(Index, pCarrierInfo);
    LOGFILE("eApiModemMgmtCheckCarrierEmul() ret:0x%02x \n", ret);
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA);
}

// Both codes go down as pointers, and their contents are not logged here.
EApiStatus_t EApiModemMgmtSwitchCarrierEmul(uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc, ConnMgrModemCarrierMnc_t *pMnc)
{
    LOGFILE("eApiModemMgmtSwitchCarrierEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTSwitchCarrier(Index, pMcc, pMnc);
    LOGFILE("eApiModemMgmtSwitchCarrierEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtGetICCIDEmul(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    LOGFILE("eApiModemMgmtGetICCIDEmul() *pBufLen:%d\n", *pBufLen);
    // The capacity has to be saved before the call, which gets pBufLen and may overwrite it;
    // afterwards the original size could no longer be recovered for the bound.
    uint32_t capacity = *pBufLen;
    VornModemMgmtStatus_t ret = VornMMTGetICCID(Index, pBuffer, pBufLen);
    LOGFILE("eApiModemMgmtGetICCIDEmul() ret:0x%02x \n", ret);
    // Runs whatever ret is, with the length as it stands after the call and the saved capacity as
    // the limit.
    traceIdentityBytes(pBuffer, *pBufLen, capacity);
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA);
}

EApiStatus_t EApiModemMgmtGetIMSIEmul(uint32_t Index, char *pBuffer, uint32_t *pBufLen)
{
    LOGFILE("eApiModemMgmtGetIMSIEmul() *pBufLen:%d\n", *pBufLen);
    // Same order as in the ICCID reader: save the size, call, then log with both values.
    uint32_t capacity = *pBufLen;
    VornModemMgmtStatus_t ret = VornMMTGetIMSI(Index, pBuffer, pBufLen);
    LOGFILE("eApiModemMgmtGetIMSIEmul() ret:0x%02x \n", ret);
    traceIdentityBytes(pBuffer, *pBufLen, capacity);
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA);
}

EApiStatus_t EApiModemMgmtGetSignalStrengthEmul(uint32_t Index, uint32_t *pValue)
{
    LOGFILE("eApiModemMgmtGetSignalStrengthEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTGetSignalStrength(Index, pValue);
    // The raw number is logged with no conversion or unit.
    LOGFILE("eApiModemMgmtGetSignalStrengthEmul() ret:0x%02x, *pValue:%d \n", ret, *pValue);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtGetAdvancedSignalInfoEmul(uint32_t Index, ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo)
{
    LOGFILE("eApiModemMgmtGetAdvancedSignalInfoEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTGetAdvancedSignalInfo(Index, pAdvSignalInfo);
    LOGFILE("eApiModemMgmtGetAdvancedSignalInfoEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

EApiStatus_t EApiModemMgmtGetProfileEmul(ConnMgrModemProfile_t *pProfile)
{
    LOGFILE("eApiModemMgmtGetProfileEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTGetProfile(pProfile);
    LOGFILE("eApiModemMgmtGetProfileEmul() ret:0x%02x \n", ret);
    // The profile holds no length argument to log, yet EAPI_STATUS_MORE_DATA is still passed on to
    // the caller.
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA);
}

EApiStatus_t EApiModemMgmtGetCellLocationInfoEmul(uint32_t Index, ConnMgrModemCellLocationInfo_t *pCellLocInfo)
{
    LOGFILE("eApiModemMgmtGetCellLocationInfoEmul() \n");
    VornModemMgmtStatus_t ret = VornMMTGetCellLocationInfo(Index, pCellLocInfo);
    LOGFILE("eApiModemMgmtGetCellLocationInfoEmul() ret:0x%02x \n", ret);
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA);
}

EApiStatus_t EApiConnMgmtGetFailoverStatusEmul(uint32_t *pValue)
{
    LOGFILE("eApiConnMgmtGetFailoverStatusEmul() \n");
    VornModemMgmtStatus_t ret = VornCMTGetFailoverStatus(pValue);
    LOGFILE("eApiConnMgmtGetFailoverStatusEmul() ret:0x%02x, *pValue:%d\n", ret, *pValue);
    return EMUL_MAP(kSrc, ret);
}

// Only the number of interfaces is logged, not their names.
EApiStatus_t EApiConnMgmtSetFailoverGroupEmul(char **pInterface, uint32_t InterfaceCnt)
{
    LOGFILE("eApiConnMgmtSetFailoverGroupEmul() InterfaceCnt:%d\n", InterfaceCnt);
    VornModemMgmtStatus_t ret = VornCMTSetFailoverGroup(pInterface, InterfaceCnt);
    LOGFILE("eApiConnMgmtSetFailoverGroupEmul() ret:0x%02x \n", ret);
    return EMUL_MAP(kSrc, ret);
}

// ByteCntOfRow is a pointer and is logged before and after the call, so a change made by the call
// shows up in the log; ByteCndOfColumn goes by value and stays the same.
EApiStatus_t EApiConnMgmtGetFailoverGroupEmul(char **pInterface, uint32_t *ByteCntOfRow, uint32_t ByteCndOfColumn)
{
    LOGFILE("eApiConnMgmtGetFailoverGroupEmul() *ByteCntOfRow:%d, ByteCndOfColumn:%d \n", *ByteCntOfRow, ByteCndOfColumn);
    VornModemMgmtStatus_t ret = VornCMTGetFailoverGroup(pInterface, ByteCntOfRow, ByteCndOfColumn);
    LOGFILE("eApiConnMgmtGetFailoverGroupEmul() ret:0x%02x, *ByteCntOfRow:%d, ByteCndOfColumn:%d\n", ret, *ByteCntOfRow, ByteCndOfColumn);
    // Besides EAPI_STATUS_MORE_DATA, EAPI_STATUS_INVALID_PARAMETER is handed up here, which the
    // other functions of this layer do not name.
    return EMUL_MAP_PASS(kSrc, ret, EAPI_STATUS_MORE_DATA, EAPI_STATUS_INVALID_PARAMETER);
}

}  // extern "C"
