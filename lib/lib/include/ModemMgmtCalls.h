// The calls of cellular connectivity below the API layer, one row each:
// the emulation function (EApiEmulModemMgmt.cpp), the board-support
// function it calls (VornEapiModemMgmt.cpp, VornEapiModemReports.cpp,
// VornEapiFailover.cpp) and the parameters both take. The two layers'
// headers declare their functions from these rows:
//     VORN_MODEM_MGMT_CALLS(VORN_DECLARE_EMUL)    EApiStatus_t <emul>(params);
//     VORN_MODEM_MGMT_CALLS(VORN_DECLARE_BOARD)   VornModemMgmtStatus_t <board>(params);
#pragma once

#include <stdint.h>

#include <vornapi/vornapi.h>

// clang-format off
#define VORN_MODEM_MGMT_CALLS(CALL)                                                                 \
    CALL(EApiModemMgmtGetNumberofModemsEmul, VornMMTGetNumberofModems, (uint32_t *pValue))          \
    CALL(EApiModemMgmtGetModemInfoEmul, VornMMTGetModemInfo,                                        \
         (ConnMgrModemInfo_t *pModemList, uint32_t *pModemCnt))                                     \
    CALL(EApiModemMgmtStartNetworkEmul, VornMMTStartNetwork, (uint32_t Index))                      \
    CALL(EApiModemMgmtStopNetworkEmul, VornMMTStopNetwork, (uint32_t Index))                        \
    CALL(EApiModemMgmtPowerOnEmul, VornMMTPowerOn, (uint32_t Index))                                \
    CALL(EApiModemMgmtPowerOffEmul, VornMMTPowerOff, (uint32_t Index))                              \
    CALL(EApiModemMgmtRestartEmul, VornMMTRestart, (uint32_t Index))                                \
    CALL(EApiModemMgmtResetProfileEmul, VornMMTResetProfile, (void))                                \
    CALL(EApiModemMgmtSetKeepAliveEmul, VornMMTSetKeepAlive, (uint32_t Enable))                     \
    CALL(EApiModemMgmtGetKeepAliveStatusEmul, VornMMTGetKeepAliveStatus, (uint32_t *pValue))        \
    CALL(EApiConnMgmtSetFailoverEmul, VornCMTSetFailover, (uint32_t Enable))                        \
    CALL(EApiModemMgmtSwitchSIMEmul, VornMMTSwitchSIM, (uint32_t Index, uint32_t SimSlotId))        \
    CALL(EApiModemMgmtGetAttachedStatusEmul, VornMMTGetAttachedStatus,                              \
         (uint32_t Index, ConnMgrModemAttachedStatus_t *pStatus))                                   \
    CALL(EApiModemMgmtGetStatusEmul, VornMMTGetStatus, (uint32_t Index, ConnMgrModemStatus_t *pStatus)) \
    CALL(EApiModemMgmtUnlockPINEmul, VornMMTUnlockPIN, (uint32_t Index, const char *pPinCode))      \
    CALL(EApiModemMgmtSetFlightModeEmul, VornMMTSetFlightMode,                                      \
         (uint32_t Index, VORN_CMM_FLIGHT_MODE_STATE FlightMode))                                   \
    CALL(EApiModemMgmtSetAPNEmul, VornMMTSetAPN, (const char *pApn))                                \
    CALL(EApiModemMgmtSetUserEmul, VornMMTSetUser, (const char *pUser))                             \
    CALL(EApiModemMgmtSetPasswordEmul, VornMMTSetPassword, (const char *pPassword))                 \
    CALL(EApiModemMgmtSetIPTypeEmul, VornMMTSetIPType, (uint32_t IpType))                           \
    CALL(EApiModemMgmtCheckCarrierEmul, VornMMTCheckCarrier,                                        \
         (uint32_t Index, ConnMgrModemCarrierInfo_t *pCarrierInfo))                                 \
    CALL(EApiModemMgmtSwitchCarrierEmul, VornMMTSwitchCarrier,                                      \
         (uint32_t Index, ConnMgrModemCarrierMcc_t *pMcc, ConnMgrModemCarrierMnc_t *pMnc))          \
    CALL(EApiModemMgmtGetICCIDEmul, VornMMTGetICCID, (uint32_t Index, char *pBuffer, uint32_t *pBufLen)) \
    CALL(EApiModemMgmtGetIMSIEmul, VornMMTGetIMSI, (uint32_t Index, char *pBuffer, uint32_t *pBufLen)) \
    CALL(EApiModemMgmtGetSignalStrengthEmul, VornMMTGetSignalStrength,                              \
         (uint32_t Index, uint32_t *pValue))                                                        \
    CALL(EApiModemMgmtGetAdvancedSignalInfoEmul, VornMMTGetAdvancedSignalInfo,                      \
         (uint32_t Index, ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo))                             \
    CALL(EApiModemMgmtGetProfileEmul, VornMMTGetProfile, (ConnMgrModemProfile_t *pProfile))         \
    CALL(EApiModemMgmtGetCellLocationInfoEmul, VornMMTGetCellLocationInfo,                          \
         (uint32_t Index, ConnMgrModemCellLocationInfo_t *pCellLocInfo))                            \
    CALL(EApiConnMgmtGetFailoverStatusEmul, VornCMTGetFailoverStatus, (uint32_t *pValue))           \
    CALL(EApiConnMgmtSetFailoverGroupEmul, VornCMTSetFailoverGroup,                                 \
         (char **pInterface, uint32_t InterfaceCnt))                                                \
    CALL(EApiConnMgmtGetFailoverGroupEmul, VornCMTGetFailoverGroup,                                 \
         (char **pInterface, uint32_t *ByteCntOfRow, uint32_t ByteCndOfColumn))
// clang-format on
