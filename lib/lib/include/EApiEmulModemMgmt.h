// Emulation layer of cellular connectivity.
#pragma once

#include <stdint.h>

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

EApiStatus_t EApiModemMgmtGetNumberofModemsEmul(uint32_t *pValue);
EApiStatus_t EApiModemMgmtGetModemInfoEmul(ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt);
EApiStatus_t EApiModemMgmtStartNetworkEmul(uint32_t Index);
EApiStatus_t EApiModemMgmtStopNetworkEmul(uint32_t Index);
EApiStatus_t EApiModemMgmtPowerOnEmul(uint32_t Index);
EApiStatus_t EApiModemMgmtPowerOffEmul(uint32_t Index);
EApiStatus_t EApiModemMgmtRestartEmul(uint32_t Index);
EApiStatus_t EApiModemMgmtResetProfileEmul(void);
EApiStatus_t EApiModemMgmtSetKeepAliveEmul(uint32_t Enable);
EApiStatus_t EApiModemMgmtGetKeepAliveStatusEmul(uint32_t *pValue);
EApiStatus_t EApiConnMgmtSetFailoverEmul(uint32_t Enable);
EApiStatus_t EApiModemMgmtSwitchSIMEmul(uint32_t Index, uint32_t SimSlotId);
EApiStatus_t EApiModemMgmtGetAttachedStatusEmul(uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus);
EApiStatus_t EApiModemMgmtGetStatusEmul(uint32_t Index, ConnMgrModemStatus_t *pStatus);
EApiStatus_t EApiModemMgmtUnlockPINEmul(uint32_t Index, const char *pPinCode);
EApiStatus_t EApiModemMgmtSetFlightModeEmul(uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode);
EApiStatus_t EApiModemMgmtSetAPNEmul(const char *pApn);
EApiStatus_t EApiModemMgmtSetUserEmul(const char *pUser);
EApiStatus_t EApiModemMgmtSetPasswordEmul(const char *pPassword);
EApiStatus_t EApiModemMgmtSetIPTypeEmul(uint32_t IpType);
EApiStatus_t EApiModemMgmtCheckCarrierEmul(uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo);
EApiStatus_t EApiModemMgmtSwitchCarrierEmul(uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc,
                                           ConnMgrModemCarrierMnc_t *pMnc);
EApiStatus_t EApiModemMgmtGetICCIDEmul(uint32_t Index, char *pBuffer, uint32_t *pBufLen);
EApiStatus_t EApiModemMgmtGetIMSIEmul(uint32_t Index, char *pBuffer, uint32_t *pBufLen);
EApiStatus_t EApiModemMgmtGetSignalStrengthEmul(uint32_t Index, uint32_t *pValue);
EApiStatus_t EApiModemMgmtGetAdvancedSignalInfoEmul(uint32_t Index,
                                                   ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo);
EApiStatus_t EApiModemMgmtGetProfileEmul(ConnMgrModemProfile_t *pProfile);
EApiStatus_t EApiModemMgmtGetCellLocationInfoEmul(uint32_t Index,
                                                 ConnMgrModemCellLocationInfo_t *pCellLocInfo);
EApiStatus_t EApiConnMgmtGetFailoverStatusEmul(uint32_t *pValue);
EApiStatus_t EApiConnMgmtSetFailoverGroupEmul(char **pInterface, uint32_t InterfaceCnt);
EApiStatus_t EApiConnMgmtGetFailoverGroupEmul(char **pInterface, uint32_t *ByteCntOfRow,
                                              uint32_t ByteCndOfColumn);

#ifdef __cplusplus
}
#endif
