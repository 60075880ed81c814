// Board-support layer of cellular connectivity: the modem tool vorn_cellctl
// and the failover tool linkswap, run without a shell.
#pragma once

#include <stdbool.h>

#include <vornapi/vornapi.h>

#ifdef __cplusplus
extern "C" {
#endif

// True when /sbin/vorn_cellctl can be opened for reading (checked afresh).
bool isVornCellctlExists(void);
// True when the file exists.
bool checkBinExists(const char *path);

VornModemMgmtStatus_t VornMMTGetNumberofModems(uint32_t *pValue);
VornModemMgmtStatus_t VornMMTGetModemInfo(ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt);
VornModemMgmtStatus_t VornMMTStartNetwork(uint32_t Index);
VornModemMgmtStatus_t VornMMTStopNetwork(uint32_t Index);
VornModemMgmtStatus_t VornMMTPowerOn(uint32_t Index);
VornModemMgmtStatus_t VornMMTPowerOff(uint32_t Index);
VornModemMgmtStatus_t VornMMTRestart(uint32_t Index);
VornModemMgmtStatus_t VornMMTResetProfile(void);
VornModemMgmtStatus_t VornMMTSetKeepAlive(uint32_t Enable);
VornModemMgmtStatus_t VornMMTGetKeepAliveStatus(uint32_t *pValue);
VornModemMgmtStatus_t VornCMTSetFailover(uint32_t Enable);
VornModemMgmtStatus_t VornMMTSwitchSIM(uint32_t Index, uint32_t SimSlotId);
VornModemMgmtStatus_t VornMMTGetAttachedStatus(uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus);
VornModemMgmtStatus_t VornMMTGetStatus(uint32_t Index, ConnMgrModemStatus_t *pStatus);
VornModemMgmtStatus_t VornMMTUnlockPIN(uint32_t Index, const char *pPinCode);
VornModemMgmtStatus_t VornMMTSetFlightMode(uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode);
VornModemMgmtStatus_t VornMMTSetAPN(const char *pApn);
VornModemMgmtStatus_t VornMMTSetUser(const char *pUser);
VornModemMgmtStatus_t VornMMTSetPassword(const char *pPassword);
VornModemMgmtStatus_t VornMMTSetIPType(uint32_t IpType);
VornModemMgmtStatus_t VornMMTCheckCarrier(uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo);
VornModemMgmtStatus_t VornMMTSwitchCarrier(uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc,
                                           ConnMgrModemCarrierMnc_t *pMnc);
VornModemMgmtStatus_t VornMMTGetICCID(uint32_t Index, char *pBuffer, uint32_t *pBufLen);
VornModemMgmtStatus_t VornMMTGetIMSI(uint32_t Index, char *pBuffer, uint32_t *pBufLen);
VornModemMgmtStatus_t VornMMTGetSignalStrength(uint32_t Index, uint32_t *pValue);
VornModemMgmtStatus_t VornMMTGetAdvancedSignalInfo(uint32_t Index,
                                                   ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo);
VornModemMgmtStatus_t VornMMTGetProfile(ConnMgrModemProfile_t *pProfile);
VornModemMgmtStatus_t VornMMTGetCellLocationInfo(uint32_t Index,
                                                 ConnMgrModemCellLocationInfo_t *pCellLocInfo);
VornModemMgmtStatus_t VornCMTGetFailoverStatus(uint32_t *pValue);
VornModemMgmtStatus_t VornCMTSetFailoverGroup(char **pInterface, uint32_t InterfaceCnt);
VornModemMgmtStatus_t VornCMTGetFailoverGroup(char **pInterface, uint32_t *ByteCntOfRow,
                                              uint32_t ByteCndOfColumn);

#ifdef __cplusplus
}
#endif
