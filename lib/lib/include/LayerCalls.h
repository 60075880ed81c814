// The calls below the API layer, one row each: the emulation function
// (lib/lib/EApiEmul<Family>.cpp), the board-support function it calls
// (lib/lib/VornEapi<Family>.cpp) and the parameters both take. Every family
// whose emulation functions each call one board-support function with the
// same parameters has its list here; the two layers' headers declare their
// functions from it, each with its own result type:
//     #define VORN_DECLARE(emul, board, params) EApiStatus_t emul params;
//     VORN_LED_CALLS(VORN_DECLARE)
// Board information and the boot schedule, whose emulation layers choose
// among several board-support functions, declare theirs one by one.
#pragma once

#include <stdint.h>

#include <vornapi/vornapi.h>

// clang-format off

// GPIO: the RG640C's digital-I/O expander.
#define VORN_GPIO_CALLS(CALL)                                                                      \
    CALL(EApiGPIOGetLevelEmul, VornGpioGetLevel, (EApiId_t Id, uint32_t BitMask, uint32_t *pLevel)) \
    CALL(EApiGPIOSetLevelEmul, VornGpioSetLevel, (EApiId_t Id, uint32_t BitMask, uint32_t Level))   \
    CALL(EApiGPIOGetDirectionEmul, VornGpioGetDirection,                                           \
         (EApiId_t Id, uint32_t BitMask, uint32_t *pDirection))                                    \
    CALL(EApiGPIOSetDirectionEmul, VornGpioSetDirection,                                           \
         (EApiId_t Id, uint32_t BitMask, uint32_t Direction))                                      \
    CALL(EApiGPIOGetDirectionCapsEmul, VornGpioGetDirectionCaps,                                   \
         (EApiId_t Id, uint32_t *pInputs, uint32_t *pOutputs))

// I2C: the bus transport. WriteReadRaw takes true byte counts (WriteBCnt
// bytes written, then ReadBCnt bytes read); WriteRead counts plus one
// (0 = none) and checks the adapter first.
#define VORN_I2C_CALLS(CALL)                                                                       \
    CALL(EApiI2CGetBusCapEmul, VornI2CGetBusCap, (EApiId_t Id, uint32_t *pMaxBlkLen))              \
    CALL(EApiI2CWriteReadRawEmul, VornI2CWriteReadRaw,                                             \
         (EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt, void *pRBuffer,           \
          uint32_t ReadBCnt))                                                                      \
    CALL(EApiI2CWriteReadEmul, VornI2CWriteRead,                                                   \
         (EApiId_t Id, uint8_t Addr, void *pWBuffer, uint32_t WriteBCnt, uint32_t CmdBCnt,         \
          void *pRBuffer, uint32_t ReadBCnt))

// Watchdog.
#define VORN_WDT_CALLS(CALL)                                                                       \
    CALL(EApiWDogGetCapEmul, VornWDogGetCap,                                                       \
         (uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout, uint32_t *pMaxResetTimeout))            \
    CALL(EApiWDogStartEmul, VornWDogStart, (uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout)) \
    CALL(EApiWDogStartWdtServiceEmul, VornWDogStartWatchDogService, (uint32_t Delay, uint32_t ResetTimeout)) \
    CALL(EApiWDogTriggerEmul, VornWDogTrigger, (void))                                             \
    CALL(EApiWDogStopEmul, VornWDogStop, (void))

// LEDs.
#define VORN_LED_CALLS(CALL)                                                                       \
    CALL(EApiLedGetNumberofLedsEmul, VornEapiLedGetNumberofLeds, (uint32_t *pValue))               \
    CALL(EApiLedGetInfoEmul, VornEapiLedGetInfo, (LedInfo_t *pLedInfo, uint32_t *pLedCnt))         \
    CALL(EApiLedTurnOnEmul, VornEapiLedTurnOn, (uint32_t LedId, uint32_t Color))                   \
    CALL(EApiLedTurnOffEmul, VornEapiLedTurnOff, (uint32_t LedId))                                 \
    CALL(EApiLedSetSystemOccupiedEmul, VornEapiLedSetSystemOccupied,                               \
         (uint32_t LedId, uint32_t SystemOccupied))

// Cellular connectivity.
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

// COM ports.
#define VORN_VCP_COM_PORT_CALLS(CALL)                                                              \
    CALL(EApiVcpComPortInitEmul, VornVcpComPortInitFunc,                                           \
         (uint32_t Id, uint32_t Mode, uint32_t BaudRate, uint32_t Parity, uint32_t DataWidth,      \
          uint32_t StopBit, uint32_t FlowControl))                                                 \
    CALL(EApiVcpComPortEnableEmul, VornVcpComPortEnableFunc, (uint32_t Id))                        \
    CALL(EApiVcpComPortDisableEmul, VornVcpComPortDisableFunc, (uint32_t Id))                      \
    CALL(EApiVcpComPortReadEmul, VornVcpComPortReadFunc,                                           \
         (uint32_t Id, void *pBuffer, uint32_t BufLen, uint32_t ByteCnt))                          \
    CALL(EApiVcpComPortWriteEmul, VornVcpComPortWriteFunc, (uint32_t Id, void *pBuffer, uint32_t ByteCnt))

// RTC.
#define VORN_VCP_RTC_CALLS(CALL)                                                                   \
    CALL(EApiVcpRtcTimeSetEmul, VornVcpRtcTimeSetTime,                                             \
         (uint32_t Year, uint32_t Month, uint32_t DayofMonth, uint32_t Hour, uint32_t Minute,      \
          uint32_t Second, uint32_t DayofWeek))                                                    \
    CALL(EApiVcpRtcTimeGetEmul, VornVcpRtcTimeGetTime,                                             \
         (uint32_t *pYear, uint32_t *pMonth, uint32_t *pDayofMonth, uint32_t *pHour,               \
          uint32_t *pMinute, uint32_t *pSecond, uint32_t *pDayofWeek))

// Wakeup sources.
#define VORN_VCP_WAKEUP_CALLS(CALL)                                                                \
    CALL(EApiVcpWakeupTypeEnableEmul, VornVcpWakeupTypeEnableFunc, (uint32_t WakeupType))          \
    CALL(EApiVcpWakeupTypeDisableEmul, VornVcpWakeupTypeDisableFunc, (uint32_t WakeupType))        \
    CALL(EApiVcpGetEnabledWakeupTypesEmul, VornVcpGetEnabledWakeupTypesFunc, (uint32_t *pWakeupTypes)) \
    CALL(EApiVcpGetLastWakeupSourceEmul, VornVcpGetLastWakeupSourceFunc, (uint32_t *pWakeupType))

// Power management.
#define VORN_VCP_POWER_MGMT_CALLS(CALL)                                                            \
    CALL(EApiVcpPMSetEventDelayEmul, VornVcpPMSetEventDelay, (uint32_t EventType, uint32_t Second)) \
    CALL(EApiVcpPMGetEventDelayEmul, VornVcpPMGetEventDelay, (uint32_t EventType, uint32_t *pSecond)) \
    CALL(EApiVcpPMSetLBPThresEmul, VornVcpPMSetLBPThres, (float Voltage))                          \
    CALL(EApiVcpPMGetLBPThresEmul, VornVcpPMGetLBPThres, (float *pVoltage))

// G-sensor.
#define VORN_VCP_GSENSOR_CALLS(CALL)                                                               \
    CALL(EApiVcpGSensorEnableEmul, VornVcpGSensorEnableSensor, (void))                             \
    CALL(EApiVcpGSensorDisableEmul, VornVcpGSensorDisableSensor, (void))                           \
    CALL(EApiVcpGSensorReadEmul, VornVcpGSensorReadValue, (VcpGSensorValue_s *pGsensorValue))      \
    CALL(EApiVcpGSensorGetResolutionEmul, VornVcpGSensorGetRes, (VCP_GSENSOR_RES *pGsensorRes))    \
    CALL(EApiVcpGSensorSetResolutionEmul, VornVcpGSensorSetRes, (VCP_GSENSOR_RES GsensorRes))      \
    CALL(EApiVcpGSensorGetAlarmThresholdEmul, VornVcpGSensorGetAlarmThres,                         \
         (VCP_GSENSOR_RES *pGsensorRes, int *pValue))                                              \
    CALL(EApiVcpGSensorSetAlarmThresholdEmul, VornVcpGSensorSetAlarmThres,                         \
         (VCP_GSENSOR_RES GsensorRes, int Value))                                                  \
    CALL(EApiVcpGSensorGetAlarmEmul, VornVcpGSensorGetAlarmStatus,                                 \
         (VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable))                                          \
    CALL(EApiVcpGSensorSetAlarmEmul, VornVcpGSensorSetAlarmStatus,                                 \
         (VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable))                                            \
    CALL(EApiVcpGSensorAvailableEmul, VornVcpGSensorGSensorAvailable, (char *supported))           \
    CALL(EApiVcpGSensorGetStatusEmul, VornVcpGSensorGetGSensorStatus, (char *status))              \
    CALL(EApiVcpGSensorGetOffsetEmul, VornVcpGSensorGetOffsetValue, (VcpGSensorValue_s *pGsensorValue)) \
    CALL(EApiVcpGSensorSetOffsetEmul, VornVcpGSensorSetOffsetValue, (VcpGSensorValue_s GsensorValue))

// clang-format on
