/*
 * vornapi.h - board-support library for Vornel ARM64 boards.
 *
 * Embedded API (EAPI) board information, GPIO, I2C, watchdog, storage and
 * backlight, and the Vornel extensions. Plain C; usable from C99 and C++.
 *
 * Every function returns an EApiStatus_t: EAPI_STATUS_SUCCESS (0) or an
 * error value. Call EApiLibInitialize first and EApiLibUnInitialize last.
 */
#ifndef VORNAPI_VORNAPI_H
#define VORNAPI_VORNAPI_H

#include <stdint.h>

/* The library builds with hidden symbols; only the functions below are exported. */
#if defined(VORNAPI_BUILD) && defined(__GNUC__)
#define VORNAPI_EXPORT __attribute__((visibility("default")))
#else
#define VORNAPI_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------ */
/* Status values and common types                                      */
/* ------------------------------------------------------------------ */

typedef uint32_t EApiStatus_t;
typedef uint32_t EApiId_t;
typedef uint32_t VornStatus_t;

/* Board-support result types; they carry the same values. */
typedef uint32_t VornBoardInfoStatus_t;
typedef uint32_t VornGpioStatus_t;
typedef uint32_t VornI2CStatus_t;
typedef uint32_t VornLedStatus_t;
typedef uint32_t VornModemMgmtStatus_t;
typedef uint32_t VornSystemBootStatus_t;
typedef uint32_t VornVcpComPortStatus_t;
typedef uint32_t VornVcpGSensorStatus_t;
typedef uint32_t VornVcpPowerMgmtStatus_t;
typedef uint32_t VornVcpRtcTimeStatus_t;
typedef uint32_t VornVcpWakeupSourceStatus_t;
typedef uint32_t VornWdtStatus_t;

#define EAPI_UINT32_C(x) ((uint32_t)(x))

#define EAPI_STATUS_SUCCESS                 EAPI_UINT32_C(0x00000000)
#define EAPI_STATUS_NOT_INITIALIZED         EAPI_UINT32_C(0xFFFFFFFF)
#define EAPI_STATUS_INITIALIZED             EAPI_UINT32_C(0xFFFFFFFE)
#define EAPI_STATUS_ALLOC_ERROR             EAPI_UINT32_C(0xFFFFFFFD)
#define EAPI_STATUS_DRIVER_TIMEOUT          EAPI_UINT32_C(0xFFFFFFFC)
#define EAPI_STATUS_INVALID_PARAMETER       EAPI_UINT32_C(0xFFFFFEFF)
#define EAPI_STATUS_INVALID_BLOCK_ALIGNMENT EAPI_UINT32_C(0xFFFFFEFE)
#define EAPI_STATUS_INVALID_BLOCK_LENGTH    EAPI_UINT32_C(0xFFFFFEFD)
#define EAPI_STATUS_INVALID_DIRECTION       EAPI_UINT32_C(0xFFFFFEFC)
#define EAPI_STATUS_INVALID_BITMASK         EAPI_UINT32_C(0xFFFFFEFB)
#define EAPI_STATUS_RUNNING                 EAPI_UINT32_C(0xFFFFFEFA)
#define EAPI_STATUS_UNSUPPORTED             EAPI_UINT32_C(0xFFFFFCFF)
#define EAPI_STATUS_NOT_FOUND               EAPI_UINT32_C(0xFFFFFBFF)
#define EAPI_STATUS_TIMEOUT                 EAPI_UINT32_C(0xFFFFFBFE)
#define EAPI_STATUS_BUSY_COLLISION          EAPI_UINT32_C(0xFFFFFBFD)
#define EAPI_STATUS_READ_ERROR              EAPI_UINT32_C(0xFFFFFAFF)
#define EAPI_STATUS_WRITE_ERROR             EAPI_UINT32_C(0xFFFFFAFE)
#define EAPI_STATUS_MORE_DATA               EAPI_UINT32_C(0xFFFFF9FF)
#define EAPI_STATUS_ERROR                   EAPI_UINT32_C(0xFFFFF0FF)

#define VORN_API_STATUS_SUCCESS                  EAPI_STATUS_SUCCESS
#define VORN_API_STATUS_NOT_INITIALIZED          EAPI_STATUS_NOT_INITIALIZED
#define VORN_API_STATUS_INITIALIZED              EAPI_STATUS_INITIALIZED
#define VORN_API_STATUS_ALLOC_ERROR              EAPI_STATUS_ALLOC_ERROR
#define VORN_API_STATUS_DRIVER_TIMEOUT           EAPI_STATUS_DRIVER_TIMEOUT
#define VORN_API_STATUS_DEVICE_NOT_READY         EAPI_UINT32_C(0xFFFFFFFB)
#define VORN_API_STATUS_INVALID_PARAMETER        EAPI_STATUS_INVALID_PARAMETER
#define VORN_API_STATUS_INVALID_BLOCK_ALIGNMENT  EAPI_STATUS_INVALID_BLOCK_ALIGNMENT
#define VORN_API_STATUS_INVALID_BLOCK_LENGTH     EAPI_STATUS_INVALID_BLOCK_LENGTH
#define VORN_API_STATUS_INVALID_DIRECTION        EAPI_STATUS_INVALID_DIRECTION
#define VORN_API_STATUS_INVALID_BITMASK          EAPI_STATUS_INVALID_BITMASK
#define VORN_API_STATUS_RUNNING                  EAPI_STATUS_RUNNING
#define VORN_API_STATUS_UNSUPPORTED              EAPI_STATUS_UNSUPPORTED
#define VORN_API_STATUS_NOT_FOUND                EAPI_STATUS_NOT_FOUND
#define VORN_API_STATUS_TIMEOUT                  EAPI_STATUS_TIMEOUT
#define VORN_API_STATUS_BUSY_COLLISION           EAPI_STATUS_BUSY_COLLISION
#define VORN_API_STATUS_READ_ERROR               EAPI_STATUS_READ_ERROR
#define VORN_API_STATUS_WRITE_ERROR              EAPI_STATUS_WRITE_ERROR
#define VORN_API_STATUS_MORE_DATA                EAPI_STATUS_MORE_DATA
#define VORN_API_STATUS_INVALID_PERMISSION_ACCESS EAPI_UINT32_C(0xFFAFFFFF)
#define VORN_API_STATUS_ERROR                    EAPI_STATUS_ERROR

/* ------------------------------------------------------------------ */
/* Library lifecycle                                                   */
/* ------------------------------------------------------------------ */

VORNAPI_EXPORT EApiStatus_t EApiLibInitialize(void);
VORNAPI_EXPORT EApiStatus_t EApiLibUnInitialize(void);

/* ------------------------------------------------------------------ */
/* Board information                                                   */
/* ------------------------------------------------------------------ */

/* String ids */
#define EAPI_ID_BOARD_MANUFACTURER_STR   EAPI_UINT32_C(0)
#define EAPI_ID_BOARD_NAME_STR           EAPI_UINT32_C(1)
#define EAPI_ID_BOARD_REVISION_STR       EAPI_UINT32_C(2)
#define EAPI_ID_BOARD_SERIAL_STR         EAPI_UINT32_C(3)
#define EAPI_ID_BOARD_BIOS_REVISION_STR  EAPI_UINT32_C(4)
#define EAPI_ID_BOARD_HW_REVISION_STR    EAPI_UINT32_C(5)
#define EAPI_ID_BOARD_PLATFORM_TYPE_STR  EAPI_UINT32_C(6)

/* Value ids */
#define EAPI_ID_GET_EAPI_SPEC_VERSION        EAPI_UINT32_C(0)
#define EAPI_ID_BOARD_BOOT_COUNTER_VAL       EAPI_UINT32_C(1)
#define EAPI_ID_BOARD_RUNNING_TIME_METER_VAL EAPI_UINT32_C(2)
#define EAPI_ID_BOARD_PNPID_VAL              EAPI_UINT32_C(3)
#define EAPI_ID_BOARD_PLATFORM_REV_VAL       EAPI_UINT32_C(4)
#define EAPI_ID_BOARD_DRIVER_VERSION_VAL     EAPI_UINT32_C(0x10000)
#define EAPI_ID_BOARD_LIB_VERSION_VAL        EAPI_UINT32_C(0x10001)
#define EAPI_ID_HWMON_CPU_TEMP               EAPI_UINT32_C(0x20000)
#define EAPI_ID_HWMON_CHIPSET_TEMP           EAPI_UINT32_C(0x20001)
#define EAPI_ID_HWMON_SYSTEM_TEMP            EAPI_UINT32_C(0x20002)
#define EAPI_ID_HWMON_VOLTAGE_VCORE          EAPI_UINT32_C(0x21004)
#define EAPI_ID_HWMON_VOLTAGE_2V5            EAPI_UINT32_C(0x21008)
#define EAPI_ID_HWMON_VOLTAGE_3V3            EAPI_UINT32_C(0x2100C)
#define EAPI_ID_HWMON_VOLTAGE_VBAT           EAPI_UINT32_C(0x21010)
#define EAPI_ID_HWMON_VOLTAGE_5V             EAPI_UINT32_C(0x21014)
#define EAPI_ID_HWMON_VOLTAGE_5VSB           EAPI_UINT32_C(0x21018)
#define EAPI_ID_HWMON_VOLTAGE_12V            EAPI_UINT32_C(0x2101C)
#define EAPI_ID_HWMON_FAN_CPU                EAPI_UINT32_C(0x22000)
#define EAPI_ID_HWMON_FAN_SYSTEM             EAPI_UINT32_C(0x22001)
#define VORN_ID_HWMON_VOLTAGE_VTT            EAPI_UINT32_C(0xA1000)
#define VORN_ID_HWMON_VOLTAGE_DCIN           EAPI_UINT32_C(0xA1001)
#define VORN_ID_HWMON_CURRENT_SYSTEM         EAPI_UINT32_C(0xA3000)

VORNAPI_EXPORT EApiStatus_t EApiBoardGetStringA(EApiId_t Id, char *pBuffer, uint32_t *pBufLen);
VORNAPI_EXPORT EApiStatus_t EApiBoardGetValue(EApiId_t Id, uint32_t *pValue);
VORNAPI_EXPORT EApiStatus_t VornBoardSetValue(EApiId_t Id, uint32_t Value);

/* ------------------------------------------------------------------ */
/* GPIO                                                                */
/* ------------------------------------------------------------------ */

/* Ids: single pins 0-7 and the bank of all eight pins (bit n = pin n). */
#define EAPI_ID_GPIO_GPIO00  EAPI_UINT32_C(0)
#define EAPI_ID_GPIO_GPIO01  EAPI_UINT32_C(1)
#define EAPI_ID_GPIO_GPIO02  EAPI_UINT32_C(2)
#define EAPI_ID_GPIO_GPIO03  EAPI_UINT32_C(3)
#define EAPI_ID_GPIO_GPIO04  EAPI_UINT32_C(4)
#define EAPI_ID_GPIO_GPIO05  EAPI_UINT32_C(5)
#define EAPI_ID_GPIO_GPIO06  EAPI_UINT32_C(6)
#define EAPI_ID_GPIO_GPIO07  EAPI_UINT32_C(7)
#define EAPI_ID_GPIO_BANK00  EAPI_UINT32_C(0x10000)
#define EAPI_ID_GPIO_BANK01  EAPI_UINT32_C(0x10001)
#define EAPI_ID_GPIO_BANK02  EAPI_UINT32_C(0x10002)

/* Bit masks, levels and directions */
#define EAPI_GPIO_BITMASK_SELECT    EAPI_UINT32_C(1)
#define EAPI_GPIO_BITMASK_NOSELECT  EAPI_UINT32_C(0)
#define EAPI_GPIO_LOW               EAPI_UINT32_C(0)
#define EAPI_GPIO_HIGH              EAPI_UINT32_C(1)
#define EAPI_GPIO_INPUT             EAPI_UINT32_C(1)
#define EAPI_GPIO_OUTPUT            EAPI_UINT32_C(0)

VORNAPI_EXPORT EApiStatus_t EApiGPIOGetLevel(EApiId_t Id, uint32_t Bitmask, uint32_t *pLevel);
VORNAPI_EXPORT EApiStatus_t EApiGPIOSetLevel(EApiId_t Id, uint32_t Bitmask, uint32_t Level);
VORNAPI_EXPORT EApiStatus_t EApiGPIOGetDirection(EApiId_t Id, uint32_t Bitmask, uint32_t *pDirection);
VORNAPI_EXPORT EApiStatus_t EApiGPIOSetDirection(EApiId_t Id, uint32_t Bitmask, uint32_t Direction);
VORNAPI_EXPORT EApiStatus_t EApiGPIOGetDirectionCaps(EApiId_t Id, uint32_t *pInputs, uint32_t *pOutputs);

/* ------------------------------------------------------------------ */
/* I2C                                                                 */
/* ------------------------------------------------------------------ */

/* Bus ids are the Linux I2C bus numbers (0-0xFFFF). */

/* Device addresses: a 7-bit address shifted left by one; 10-bit encodings
 * (top bits 11110) are refused. */
#define EAPI_I2C_ENC_7BIT_ADDR(x)   ((uint32_t)(((x) & 0x7F) << 1))
#define EAPI_I2C_DEC_7BIT_ADDR(x)   ((uint32_t)(((x) >> 1) & 0x7F))
#define EAPI_I2C_ENC_10BIT_ADDR(x)  ((uint32_t)((((x) & 0x0300) << 1) | ((x) & 0xFF) | 0xF000))
#define EAPI_I2C_IS_10BIT_ADDR(x)   ((((uint32_t)(x)) & 0xF800) == 0xF000)
#define EAPI_I2C_IS_7BIT_ADDR(x)    (!EAPI_I2C_IS_10BIT_ADDR(x))

/* Command types of the transfer functions (top two bits of Cmd) */
#define EAPI_I2C_STD_CMD            EAPI_UINT32_C(0x00000000)
#define EAPI_I2C_NO_CMD             EAPI_UINT32_C(0x40000000)
#define EAPI_I2C_EXT_CMD            EAPI_UINT32_C(0x80000000)
#define EAPI_I2C_CMD_TYPE_MASK      EAPI_UINT32_C(0xC0000000)
#define EAPI_I2C_ENC_STD_CMD(x)     ((uint32_t)(((x) & 0xFF) | EAPI_I2C_STD_CMD))
#define EAPI_I2C_ENC_EXT_CMD(x)     ((uint32_t)(((x) & 0xFFFF) | EAPI_I2C_EXT_CMD))
#define EAPI_I2C_IS_NO_CMD(x)       ((((uint32_t)(x)) & EAPI_I2C_CMD_TYPE_MASK) == EAPI_I2C_NO_CMD)
#define EAPI_I2C_IS_EXT_CMD(x)      ((((uint32_t)(x)) & EAPI_I2C_CMD_TYPE_MASK) == EAPI_I2C_EXT_CMD)
#define EAPI_I2C_IS_STD_CMD(x)      (!EAPI_I2C_IS_NO_CMD(x) && !EAPI_I2C_IS_EXT_CMD(x))

/* Byte counts of EApiI2CWriteReadRaw: number of bytes plus one (0 = none). */
#define EAPI_I2C_ENC_CNT(x)         ((uint32_t)((x) + 1))

VORNAPI_EXPORT EApiStatus_t EApiI2CGetBusCap(EApiId_t Id, uint32_t *pMaxBlkLen);
VORNAPI_EXPORT EApiStatus_t EApiI2CWriteReadRaw(EApiId_t Id, uint8_t Addr, void *pWBuffer,
                                                uint32_t WriteBCnt, void *pRBuffer,
                                                uint32_t RBufLen, uint32_t ReadBCnt);
VORNAPI_EXPORT EApiStatus_t EApiI2CReadTransfer(EApiId_t Id, uint32_t Addr, uint32_t Cmd,
                                                void *pBuffer, uint32_t BufLen, uint32_t ByteCnt);
VORNAPI_EXPORT EApiStatus_t EApiI2CWriteTransfer(EApiId_t Id, uint32_t Addr, uint32_t Cmd,
                                                 void *pBuffer, uint32_t ByteCnt);
VORNAPI_EXPORT EApiStatus_t EApiI2CProbeDevice(EApiId_t Id, uint32_t Addr);

/* ------------------------------------------------------------------ */
/* Watchdog                                                            */
/* ------------------------------------------------------------------ */

/* Times in milliseconds. Delay: not supported (maximum 0); EventTimeout:
 * the device's pretimeout; ResetTimeout: the device's timeout. */
VORNAPI_EXPORT EApiStatus_t EApiWDogGetCap(uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout,
                                           uint32_t *pMaxResetTimeout);
VORNAPI_EXPORT EApiStatus_t EApiWDogStart(uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout);
VORNAPI_EXPORT EApiStatus_t EApiWDogTrigger(void);
VORNAPI_EXPORT EApiStatus_t EApiWDogStop(void);
VORNAPI_EXPORT EApiStatus_t VornWDogStartWdtService(uint32_t Delay, uint32_t ResetTimeout);

/* ------------------------------------------------------------------ */
/* LEDs                                                                */
/* ------------------------------------------------------------------ */

/* One controllable LED. */
typedef struct LedInfo_s {
    uint32_t LedId;          /* identifier */
    uint32_t SupportedColor; /* colour codes the LED can show, one bit each */
    uint32_t SystemOccupied; /* 1: the system controls the LED; 0: the application may */
} LedInfo_t;

VORNAPI_EXPORT EApiStatus_t VornLedGetNumberofLeds(uint32_t *pValue);
/* pLedCnt: in, the length of pLedInfo; out, the entries written. */
VORNAPI_EXPORT EApiStatus_t VornLedGetInfo(LedInfo_t *pLedInfo, uint32_t *pLedCnt);
/* Color: one colour code, 1, 2 or 4. */
VORNAPI_EXPORT EApiStatus_t VornLedTurnOn(uint32_t LedId, uint32_t Color);
VORNAPI_EXPORT EApiStatus_t VornLedTurnOff(uint32_t LedId);
VORNAPI_EXPORT EApiStatus_t VornLedSetSystemOccupied(uint32_t LedId, uint32_t SystemOccupied);


/* ------------------------------------------------------------------ */
/* System boot schedule                                                */
/* ------------------------------------------------------------------ */

/* Events */
#define VORN_ID_SYSTEM_BOOT_BOOTUP    EAPI_UINT32_C(0)
#define VORN_ID_SYSTEM_BOOT_SHUTDOWN  EAPI_UINT32_C(1)
#define VORN_ID_SYSTEM_BOOT_SLEEP     EAPI_UINT32_C(2)
#define VORN_ID_SYSTEM_BOOT_RESTART   EAPI_UINT32_C(3)
/* Frequency */
#define VORN_SYSTEM_BOOT_DISABLE_FREQUENCY         EAPI_UINT32_C(0)
#define VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_DAILY    EAPI_UINT32_C(1)
#define VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_WEEKLY   EAPI_UINT32_C(2)
#define VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_MONTHLY  EAPI_UINT32_C(3)
/* Day of week (weekly schedules) */
#define VORN_SYSTEM_BOOT_WEEKLY_SUNDAY     EAPI_UINT32_C(0)
#define VORN_SYSTEM_BOOT_WEEKLY_MONDAY     EAPI_UINT32_C(1)
#define VORN_SYSTEM_BOOT_WEEKLY_TUESDAY    EAPI_UINT32_C(2)
#define VORN_SYSTEM_BOOT_WEEKLY_WEDNESDAY  EAPI_UINT32_C(3)
#define VORN_SYSTEM_BOOT_WEEKLY_THURSDAY   EAPI_UINT32_C(4)
#define VORN_SYSTEM_BOOT_WEEKLY_FRIDAY     EAPI_UINT32_C(5)
#define VORN_SYSTEM_BOOT_WEEKLY_SATURDAY   EAPI_UINT32_C(6)

/* Schedule entry: Frequency, DayofMonth (1-31, monthly), DayofWeek (0-6,
 * weekly), Hour (0-23), Minute (0-59), Second (0-59). */
VORNAPI_EXPORT EApiStatus_t VornSystemBootSet(uint32_t Id, uint32_t Frequency,
                                              uint32_t DayofMonth, uint32_t DayofWeek,
                                              uint32_t Hour, uint32_t Minute, uint32_t Second);
VORNAPI_EXPORT EApiStatus_t VornSystemBootGet(uint32_t Id, uint32_t *pFrequency,
                                              uint32_t *pDayofMonth, uint32_t *pDayofWeek,
                                              uint32_t *pHour, uint32_t *pMinute,
                                              uint32_t *pSecond);



/* ------------------------------------------------------------------ */
/* Storage areas and backlight                                         */
/* ------------------------------------------------------------------ */

/* Storage area ids */
#define EAPI_ID_STORAGE_STD  EAPI_UINT32_C(0)

/* Backlight ids */
#define EAPI_ID_BACKLIGHT_1  EAPI_UINT32_C(0)
#define EAPI_ID_BACKLIGHT_2  EAPI_UINT32_C(1)
#define EAPI_ID_BACKLIGHT_3  EAPI_UINT32_C(2)

/* Backlight enable values */
#define EAPI_BACKLIGHT_SET_ON   EAPI_UINT32_C(0)
#define EAPI_BACKLIGHT_SET_OFF  EAPI_UINT32_C(0xFFFFFFFF)

/* Backlight brightness range */
#define EAPI_BACKLIGHT_SET_DIMEST     EAPI_UINT32_C(0)
#define EAPI_BACKLIGHT_SET_BRIGHTEST  EAPI_UINT32_C(255)

VORNAPI_EXPORT EApiStatus_t EApiStorageCap(EApiId_t Id, uint32_t *pStorageSize,
                                           uint32_t *pBlockLength);
VORNAPI_EXPORT EApiStatus_t EApiStorageAreaRead(EApiId_t Id, uint32_t Offset, void *pBuffer,
                                                uint32_t BufLen, uint32_t ByteCnt);
VORNAPI_EXPORT EApiStatus_t EApiStorageAreaWrite(EApiId_t Id, uint32_t Offset, void *pBuffer,
                                                 uint32_t ByteCnt);

VORNAPI_EXPORT EApiStatus_t EApiVgaGetBacklightEnable(EApiId_t Id, uint32_t *pEnable);
VORNAPI_EXPORT EApiStatus_t EApiVgaSetBacklightEnable(EApiId_t Id, uint32_t Enable);
VORNAPI_EXPORT EApiStatus_t EApiVgaGetBacklightBrightness(EApiId_t Id, uint32_t *pBright);
VORNAPI_EXPORT EApiStatus_t EApiVgaSetBacklightBrightness(EApiId_t Id, uint32_t Bright);


/* ------------------------------------------------------------------ */
/* Cellular connectivity                                               */
/* ------------------------------------------------------------------ */



/* ------------------------------------------------------------------ */
/* Vehicle computer: COM ports, RTC, wakeup, power management          */
/* ------------------------------------------------------------------ */

typedef enum {
    VCP_COM_PORT_MODE_RS232 = 232,
    VCP_COM_PORT_MODE_RS422 = 422,
    VCP_COM_PORT_MODE_RS485 = 485
} VCP_COM_PORT_MODE;

typedef enum {
    VCP_COM_PORT_BAUD_RATE_2400 = 2400,
    VCP_COM_PORT_BAUD_RATE_4800 = 4800,
    VCP_COM_PORT_BAUD_RATE_9600 = 9600,
    VCP_COM_PORT_BAUD_RATE_19200 = 19200,
    VCP_COM_PORT_BAUD_RATE_38400 = 38400,
    VCP_COM_PORT_BAUD_RATE_57600 = 57600,
    VCP_COM_PORT_BAUD_RATE_115200 = 115200
} VCP_COM_PORT_BAUD_RATE;

typedef enum {
    VCP_COM_PORT_PARITY_NONE = 0,
    VCP_COM_PORT_PARITY_EVEN = 1,
    VCP_COM_PORT_PARITY_ODD = 2
} VCP_COM_PORT_PARITY;

typedef enum {
    VCP_COM_PORT_DATA_7_BIT = 0,
    VCP_COM_PORT_DATA_8_BIT = 1,
    VCP_COM_PORT_DATA_9_BIT = 2
} VCP_COM_PORT_DATA_WIDTH;

typedef enum {
    VCP_COM_PORT_STOP_0_5_BIT = 0,
    VCP_COM_PORT_STOP_1_BIT = 1,
    VCP_COM_PORT_STOP_1_5_BIT = 2,
    VCP_COM_PORT_STOP_2_BIT = 3
} VCP_COM_PORT_STOP_BIT;

typedef enum {
    VCP_COM_PORT_FLOW_CONTROL_DISABLED = 0,
    VCP_COM_PORT_FLOW_CONTROL_ENABLED = 1
} VCP_COM_PORT_FLOW_CONTROL;

typedef enum {
    VCP_WAKEUP_TYPE_DI0 = 0x001,
    VCP_WAKEUP_TYPE_DI1 = 0x002,
    VCP_WAKEUP_TYPE_DI2 = 0x004,
    VCP_WAKEUP_TYPE_DI3 = 0x008,
    VCP_WAKEUP_TYPE_IGNITION_OFF = 0x010,
    VCP_WAKEUP_TYPE_IGNITION_ON = 0x020,
    VCP_WAKEUP_TYPE_GSENSOR = 0x040,
    VCP_WAKEUP_TYPE_LTE = 0x080,
    VCP_WAKEUP_TYPE_PMIC = 0x100
} VCP_WAKEUP_TYPE;

typedef enum {
    VCP_POWER_MGMT_EVENT_POWER_ON = 1,
    VCP_POWER_MGMT_EVENT_POWER_OFF = 2
} VCP_POWER_MGMT_EVENT;

/*
 * These functions exist on the RV820B vehicle computer; on every other board
 * each returns EAPI_STATUS_UNSUPPORTED after its argument checks. Every
 * function returns EAPI_STATUS_NOT_INITIALIZED before EApiLibInitialize.
 * Numeric arguments take the values of the enumerations above.
 */

/**
 * @brief Configures a COM port through the MCU.
 * @param Id          port number: 3 (COM3) or 4 (COM4)
 * @param Mode        VCP_COM_PORT_MODE: 232, 422 or 485 (RS-485 turns flow control off)
 * @param BaudRate    VCP_COM_PORT_BAUD_RATE: the baud rate itself, 2400 to 115200
 * @param Parity      VCP_COM_PORT_PARITY (0-2)
 * @param DataWidth   VCP_COM_PORT_DATA_WIDTH (0-2)
 * @param StopBit     VCP_COM_PORT_STOP_BIT (0-3)
 * @param FlowControl VCP_COM_PORT_FLOW_CONTROL (0-1)
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a value outside
 *         its enumeration; EAPI_STATUS_ERROR for another Id or when the MCU
 *         does not accept the setting; EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpComPortInit(uint32_t Id, uint32_t Mode, uint32_t BaudRate, uint32_t Parity,
                                               uint32_t DataWidth, uint32_t StopBit, uint32_t FlowControl);
/**
 * @brief Switches a COM port on.
 * @param Id port number: 3 or 4
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_ERROR for another Id or a failed MCU
 *         exchange; EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpComPortEnable(uint32_t Id);
/**
 * @brief Switches a COM port off.
 * @param Id port number: 3 or 4
 * @return as VornVcpComPortEnable.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpComPortDisable(uint32_t Id);
/**
 * @brief Placeholder read: the data of the COM ports goes through their Linux
 *        tty devices, not through this library.
 *
 * Fills pBuffer with the first ByteCnt bytes of the fixed text
 * "VornVcpComPortReadFunc" and its NUL (zeros after it); the port is not read.
 * @param Id      port number (not used)
 * @param pBuffer buffer of BufLen bytes
 * @param BufLen  size of pBuffer
 * @param ByteCnt bytes to fill
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA when BufLen < ByteCnt
 *         (nothing written); EAPI_STATUS_INVALID_PARAMETER for a NULL buffer
 *         or a zero size or count; EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpComPortRead(uint32_t Id, void *pBuffer, uint32_t BufLen, uint32_t ByteCnt);
/**
 * @brief Placeholder write: the bytes are written to the library log only;
 *        nothing is sent (use the port's Linux tty device for data).
 * @param Id      port number (not used)
 * @param pBuffer ByteCnt bytes
 * @param ByteCnt number of bytes
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a NULL buffer
 *         or a zero count; EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpComPortWrite(uint32_t Id, void *pBuffer, uint32_t ByteCnt);

/**
 * @brief Setting the real-time clock is not available through this library.
 *
 * On the RV820B the call always fails with EAPI_STATUS_ERROR once its
 * arguments are valid; the clock is not changed.
 * @param Year       four digits (not checked)
 * @param Month      1-12
 * @param DayofMonth 1-31
 * @param Hour       0-23
 * @param Minute     0-59
 * @param Second     0-59
 * @param DayofWeek  1-7
 * @return EAPI_STATUS_INVALID_PARAMETER for a value out of range;
 *         EAPI_STATUS_ERROR on the RV820B; EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpRtcTimeSet(uint32_t Year, uint32_t Month, uint32_t DayofMonth, uint32_t Hour,
                                              uint32_t Minute, uint32_t Second, uint32_t DayofWeek);
/**
 * @brief Reading the real-time clock is not available through this library.
 *
 * On the RV820B the call always fails with EAPI_STATUS_ERROR and writes the
 * fixed date 2021-10-13 15:23:13, day of week 3, into the seven outputs; it
 * is not the board's time.
 * @param pYear, pMonth, pDayofMonth, pHour, pMinute, pSecond, pDayofWeek outputs, none NULL
 * @return EAPI_STATUS_INVALID_PARAMETER for a NULL pointer (nothing written);
 *         EAPI_STATUS_ERROR on the RV820B; EAPI_STATUS_UNSUPPORTED on another
 *         board (nothing written).
 */
VORNAPI_EXPORT EApiStatus_t VornVcpRtcTimeGet(uint32_t *pYear, uint32_t *pMonth, uint32_t *pDayofMonth,
                                              uint32_t *pHour, uint32_t *pMinute, uint32_t *pSecond,
                                              uint32_t *pDayofWeek);

/**
 * @brief Lets one source wake the system from power-off.
 * @param WakeupType one VCP_WAKEUP_TYPE bit
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for 0 or not a
 *         single source bit; EAPI_STATUS_ERROR for the sources that cannot be
 *         switched (ignition on, PMIC) or a failed MCU exchange;
 *         EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpWakeupTypeEnable(uint32_t WakeupType);
/**
 * @brief Stops one source from waking the system.
 * @param WakeupType one VCP_WAKEUP_TYPE bit
 * @return as VornVcpWakeupTypeEnable.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpWakeupTypeDisable(uint32_t WakeupType);
/**
 * @brief The sources that may wake the system.
 * @param pWakeupTypes out: mask of VCP_WAKEUP_TYPE bits
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for NULL;
 *         EAPI_STATUS_ERROR for a failed MCU exchange (after an MCU error code
 *         the MCU's mask is still written); EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGetEnabledWakeupTypes(uint32_t *pWakeupTypes);
/**
 * @brief The source of the last wakeup.
 * @param pWakeupType out: one VCP_WAKEUP_TYPE bit (a mask as the MCU reports it)
 * @return as VornVcpGetEnabledWakeupTypes.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGetLastWakeupSource(uint32_t *pWakeupType);

/**
 * @brief Sets the delay of the power-on or the power-off event.
 * @param EventType VCP_POWER_MGMT_EVENT: 1 power-on, 2 power-off
 * @param Second    delay in seconds (kept in units of 10 ms: above 42949672 s it wraps)
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for another event
 *         type; EAPI_STATUS_ERROR for a failed MCU exchange;
 *         EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpPowerMgmtSetEventDelay(uint32_t EventType, uint32_t Second);
/**
 * @brief The delay of the power-on or the power-off event.
 * @param EventType VCP_POWER_MGMT_EVENT: 1 power-on, 2 power-off
 * @param pSecond   out: whole seconds (0 when the delay was never set)
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for another event
 *         type or NULL; EAPI_STATUS_ERROR for a failed MCU exchange (after an
 *         MCU error code the MCU's value is still written);
 *         EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpPowerMgmtGetEventDelay(uint32_t EventType, uint32_t *pSecond);
/**
 * @brief Sets the battery voltage below which the system is switched off.
 * @param Voltage volts, kept in whole millivolts (truncated; 65.536 V or more
 *                loses its high bits)
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_ERROR for a failed MCU exchange;
 *         EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpPowerMgmtSetLowBatteryProtectionThreshold(float Voltage);
/**
 * @brief The low-battery-protection threshold.
 * @param pVoltage out: volts
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for NULL;
 *         EAPI_STATUS_ERROR for a failed MCU exchange (after an MCU error code
 *         the MCU's value is still written); EAPI_STATUS_UNSUPPORTED on another board.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpPowerMgmtGetLowBatteryProtectionThreshold(float *pVoltage);



/* ------------------------------------------------------------------ */
/* Vehicle computer: G-sensor                                          */
/* ------------------------------------------------------------------ */



#ifdef __cplusplus
}
#endif

#endif /* VORNAPI_VORNAPI_H */
