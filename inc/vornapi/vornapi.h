/**
 * @file vornapi.h
 * @brief Board-support library for Vornel ARM64 boards (libvornapi.so.1).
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

/* The enumerations below have the size of uint32_t in C. In C++ they get
 * that type as their fixed underlying type, so that every value a C caller
 * can pass (a valid one or not, which the functions refuse) is a value of the
 * type. */
#ifdef __cplusplus
#define VORNAPI_ENUM_TYPE : uint32_t
#else
#define VORNAPI_ENUM_TYPE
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

/**
 * @brief Initialises the library; call it before any other function.
 *
 * Opens the diagnostic log /var/log/vornapi.log when
 * /var/log/enable_debug.setting exists, and reads the board's model from
 * /proc/device-tree/model, which enables the families of that board. A
 * missing model leaves it empty: the board-specific families then answer
 * EAPI_STATUS_UNSUPPORTED.
 *
 * @retval EAPI_STATUS_SUCCESS      the library is initialised.
 * @retval EAPI_STATUS_INITIALIZED  it already was; nothing changes.
 */
VORNAPI_EXPORT EApiStatus_t EApiLibInitialize(void);
/**
 * @brief Ends the use of the library: writes the exit banner and closes the log.
 *
 * There is no reference count: one call ends the initialised state for the
 * whole process.
 *
 * @retval EAPI_STATUS_SUCCESS          the library is uninitialised.
 * @retval EAPI_STATUS_NOT_INITIALIZED  it was not initialised.
 */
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

/**
 * @brief Reads a text about the board.
 *
 * The manufacturer is "Vornel Computer Inc."; the name is the first line of
 * /proc/boardinfo and the revision (ids 2 and 5) the first line of
 * /proc/boardver, each with its newline when it has one. Serial number,
 * BIOS revision and platform type are not available on these boards.
 *
 * @param Id       string id, EAPI_ID_BOARD_*_STR.
 * @param pBuffer  out: the text with its terminating NUL; may be NULL when
 *                 *pBufLen is 0, to ask for the size needed.
 * @param pBufLen  in: the size of pBuffer; out: the size needed, terminator
 *                 included (not changed for an unknown or unsupported id).
 * @retval EAPI_STATUS_SUCCESS            the whole text is in pBuffer.
 * @retval EAPI_STATUS_MORE_DATA          pBuffer is too small: it holds the
 *                                        text cut to *pBufLen - 1 characters
 *                                        and a NUL, *pBufLen the size needed.
 * @retval EAPI_STATUS_UNSUPPORTED        unknown id, or a text the board does
 *                                        not have (or cannot read); pBuffer
 *                                        and *pBufLen are not changed.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pBufLen is NULL, or pBuffer is NULL
 *                                        while *pBufLen is not 0.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiBoardGetStringA(EApiId_t Id, char *pBuffer, uint32_t *pBufLen);
/**
 * @brief Reads a number about the board.
 *
 * Available: the EAPI version (id 0) and the library version (0x10001), both
 * 0x01000000 (major in bits 31-24, minor in 23-16, revision in 15-0), and the
 * maker's PnP vendor id (id 3), 0x4E5A. The other ids, among them every
 * hardware-monitor reading, are not backed on these boards.
 *
 * @param Id      value id, EAPI_ID_* or VORN_ID_HWMON_*.
 * @param pValue  out: the value; not changed on failure.
 * @retval EAPI_STATUS_SUCCESS            *pValue holds the value.
 * @retval EAPI_STATUS_UNSUPPORTED        unknown id, or a value the board
 *                                        does not have.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pValue is NULL.
 * @retval EAPI_STATUS_ERROR              the value could not be read.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiBoardGetValue(EApiId_t Id, uint32_t *pValue);
/**
 * @brief Sets a hardware-monitor value: the CPU or system fan speed.
 *
 * No board of the family has a controllable fan, so every valid call is
 * refused with EAPI_STATUS_UNSUPPORTED.
 *
 * @param Id     EAPI_ID_HWMON_FAN_CPU or EAPI_ID_HWMON_FAN_SYSTEM.
 * @param Value  the speed in revolutions per minute; 0 is refused.
 * @retval EAPI_STATUS_UNSUPPORTED        unknown id, or a value that cannot
 *                                        be set on this board.
 * @retval EAPI_STATUS_INVALID_PARAMETER  Value is 0 (checked before the id).
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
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

/**
 * @brief Reads the present levels of GPIO pins.
 *
 * GPIO exists only on the RG640C: its eight lines are the pins of an I/O
 * expander, pins 0-3 inputs and pins 4-7 outputs, fixed. A single-pin id
 * (0-7) uses bit 0 of Bitmask and of the level or direction; the bank id
 * EAPI_ID_GPIO_BANK00 uses bit n for pin n.
 *
 * @param Id       pin or bank id, EAPI_ID_GPIO_*.
 * @param Bitmask  the pins to read.
 * @param pLevel   out: bank, the level of each selected pin in its bit (the
 *                 others 0); single pin, 1 for high and 0 for low. A failed
 *                 read of the expander gives 0.
 * @retval EAPI_STATUS_SUCCESS            *pLevel holds the levels.
 * @retval EAPI_STATUS_INVALID_PARAMETER  Bitmask is 0, or pLevel is NULL.
 * @retval EAPI_STATUS_INVALID_BITMASK    Bitmask selects a bit that is no
 *                                        pin of the id.
 * @retval EAPI_STATUS_UNSUPPORTED        not an RG640C, or an unknown id.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiGPIOGetLevel(EApiId_t Id, uint32_t Bitmask, uint32_t *pLevel);
/**
 * @brief Drives output pins high or low.
 *
 * GPIO exists only on the RG640C: its eight lines are the pins of an I/O
 * expander, pins 0-3 inputs and pins 4-7 outputs, fixed. A single-pin id
 * (0-7) uses bit 0 of Bitmask and of the level or direction; the bank id
 * EAPI_ID_GPIO_BANK00 uses bit n for pin n.
 *
 * @param Id       pin or bank id, EAPI_ID_GPIO_*.
 * @param Bitmask  the pins to set; all must be outputs.
 * @param Level    bank, bit n the level of pin n (1 high, 0 low); single
 *                 pin, any value other than 0 for high.
 * @retval EAPI_STATUS_SUCCESS            the output latch is written.
 * @retval EAPI_STATUS_INVALID_PARAMETER  Bitmask is 0, or selects an input.
 * @retval EAPI_STATUS_INVALID_BITMASK    Bitmask selects a bit that is no
 *                                        pin of the id.
 * @retval EAPI_STATUS_UNSUPPORTED        not an RG640C, or an unknown id.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiGPIOSetLevel(EApiId_t Id, uint32_t Bitmask, uint32_t Level);
/**
 * @brief Reads the directions of GPIO pins (1 input, 0 output).
 *
 * GPIO exists only on the RG640C: its eight lines are the pins of an I/O
 * expander, pins 0-3 inputs and pins 4-7 outputs, fixed. A single-pin id
 * (0-7) uses bit 0 of Bitmask and of the level or direction; the bank id
 * EAPI_ID_GPIO_BANK00 uses bit n for pin n.
 *
 * @param Id          pin or bank id, EAPI_ID_GPIO_*.
 * @param Bitmask     the pins to read.
 * @param pDirection  out: bank, the selected pins that are inputs; single
 *                    pin, EAPI_GPIO_INPUT or EAPI_GPIO_OUTPUT.
 * @retval EAPI_STATUS_SUCCESS            *pDirection holds the directions.
 * @retval EAPI_STATUS_INVALID_PARAMETER  Bitmask is 0, or pDirection is NULL.
 * @retval EAPI_STATUS_INVALID_BITMASK    Bitmask selects a bit that is no
 *                                        pin of the id.
 * @retval EAPI_STATUS_UNSUPPORTED        not an RG640C, or an unknown id.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiGPIOGetDirection(EApiId_t Id, uint32_t Bitmask, uint32_t *pDirection);
/**
 * @brief Sets the directions of GPIO pins (1 input, 0 output).
 *
 * GPIO exists only on the RG640C: its eight lines are the pins of an I/O
 * expander, pins 0-3 inputs and pins 4-7 outputs, fixed. A single-pin id
 * (0-7) uses bit 0 of Bitmask and of the level or direction; the bank id
 * EAPI_ID_GPIO_BANK00 uses bit n for pin n.
 * The directions are fixed, so a request that matches them succeeds and
 * changes nothing.
 *
 * @param Id         pin or bank id, EAPI_ID_GPIO_*.
 * @param Bitmask    the pins to set.
 * @param Direction  bank, bit n the direction of pin n; single pin, bit 0.
 * @retval EAPI_STATUS_SUCCESS            the pins have those directions.
 * @retval EAPI_STATUS_INVALID_DIRECTION  a selected pin cannot take the
 *                                        direction asked for.
 * @retval EAPI_STATUS_INVALID_PARAMETER  Bitmask is 0.
 * @retval EAPI_STATUS_INVALID_BITMASK    Bitmask selects a bit that is no
 *                                        pin of the id.
 * @retval EAPI_STATUS_UNSUPPORTED        not an RG640C, or an unknown id.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiGPIOSetDirection(EApiId_t Id, uint32_t Bitmask, uint32_t Direction);
/**
 * @brief Tells which pins of an id can be inputs and which outputs.
 *
 * GPIO exists only on the RG640C: its eight lines are the pins of an I/O
 * expander, pins 0-3 inputs and pins 4-7 outputs, fixed. A single-pin id
 * (0-7) uses bit 0 of Bitmask and of the level or direction; the bank id
 * EAPI_ID_GPIO_BANK00 uses bit n for pin n.
 *
 * @param Id        pin or bank id, EAPI_ID_GPIO_*.
 * @param pInputs   out: the pins that can be inputs (bank: 0x0F); may be
 *                  NULL when pOutputs is not.
 * @param pOutputs  out: the pins that can be outputs (bank: 0xF0); may be
 *                  NULL when pInputs is not.
 * @retval EAPI_STATUS_SUCCESS            the masks are stored.
 * @retval EAPI_STATUS_INVALID_PARAMETER  both pointers are NULL.
 * @retval EAPI_STATUS_UNSUPPORTED        not an RG640C, or an unknown id;
 *                                        nothing is stored.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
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

/**
 * @brief Tells the largest block one transfer on a bus can carry.
 *
 * @param Id          bus id, the Linux I2C bus number (0-0xFFFF).
 * @param pMaxBlkLen  out: the maximum block length in bytes, 512.
 * @retval EAPI_STATUS_SUCCESS            *pMaxBlkLen is stored.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pMaxBlkLen is NULL.
 * @retval EAPI_STATUS_UNSUPPORTED        Id is above 0xFFFF.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiI2CGetBusCap(EApiId_t Id, uint32_t *pMaxBlkLen);
/**
 * @brief Writes bytes to a device, then reads from it, in one transaction
 *        (the read follows with a repeated start).
 *
 * The counts are EAPI counts: the number of bytes plus one, 0 meaning none.
 * WriteBCnt 1 with ReadBCnt 0 is an address-only transaction (a probe).
 *
 * @param Id         bus id, the Linux I2C bus number (0-0xFFFF).
 * @param Addr       7-bit device address shifted left by one (bit 0 ignored),
 *                   EAPI_I2C_ENC_7BIT_ADDR.
 * @param pWBuffer   the bytes to write; may be NULL when there are none.
 * @param WriteBCnt  bytes to write plus one.
 * @param pRBuffer   out: the bytes read; may be NULL when there are none.
 * @param RBufLen    the size of pRBuffer.
 * @param ReadBCnt   bytes to read plus one.
 * @retval EAPI_STATUS_SUCCESS            written and read.
 * @retval EAPI_STATUS_MORE_DATA          the read was longer than RBufLen: the
 *                                        first RBufLen bytes were read into
 *                                        pRBuffer.
 * @retval EAPI_STATUS_INVALID_PARAMETER  a buffer is NULL where bytes are to
 *                                        be moved, RBufLen is 0 for a read of
 *                                        more than one byte, or there is
 *                                        nothing to write or read.
 * @retval EAPI_STATUS_UNSUPPORTED        Id is above 0xFFFF.
 * @retval EAPI_STATUS_NOT_FOUND          the bus device /dev/i2c/N or
 *                                        /dev/i2c-N cannot be opened, or the
 *                                        address cannot be set.
 * @retval EAPI_STATUS_ERROR              the transfer failed, for example
 *                                        because no device acknowledged.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 *
 * pRBuffer holds meaningful bytes only after EAPI_STATUS_SUCCESS or
 * EAPI_STATUS_MORE_DATA.
 */
VORNAPI_EXPORT EApiStatus_t EApiI2CWriteReadRaw(EApiId_t Id, uint8_t Addr, void *pWBuffer,
                                                uint32_t WriteBCnt, void *pRBuffer,
                                                uint32_t RBufLen, uint32_t ReadBCnt);
/**
 * @brief Reads a block from a register (command or offset) of a device.
 *
 * The command bytes go first, then ByteCnt bytes are read in the same
 * transaction. Needs an adapter that can do plain I2C transfers.
 *
 * @param Id       bus id, the Linux I2C bus number (0-0xFFFF).
 * @param Addr     7-bit device address shifted left by one; 10-bit encodings
 *                 are refused.
 * @param Cmd      EAPI_I2C_ENC_STD_CMD (one byte), EAPI_I2C_ENC_EXT_CMD (two
 *                 bytes, high first) or EAPI_I2C_NO_CMD (none).
 * @param pBuffer  out: the bytes read.
 * @param BufLen   the size of pBuffer.
 * @param ByteCnt  the number of bytes to read (at most BufLen and 512).
 * @retval EAPI_STATUS_SUCCESS            ByteCnt bytes are in pBuffer.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pBuffer is NULL, BufLen or ByteCnt
 *                                        is 0, or ByteCnt is above 512 or
 *                                        above BufLen; nothing is sent.
 * @retval EAPI_STATUS_UNSUPPORTED        Id is above 0xFFFF, a 10-bit address,
 *                                        or an adapter without plain I2C.
 * @retval EAPI_STATUS_NOT_FOUND          the bus device /dev/i2c/N or
 *                                        /dev/i2c-N cannot be opened, or the
 *                                        address cannot be set.
 * @retval EAPI_STATUS_ERROR              the transfer failed, for example
 *                                        because no device acknowledged.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiI2CReadTransfer(EApiId_t Id, uint32_t Addr, uint32_t Cmd,
                                                void *pBuffer, uint32_t BufLen, uint32_t ByteCnt);
/**
 * @brief Writes a block to a register (command or offset) of a device.
 *
 * The command bytes and then the ByteCnt data bytes are written in one
 * message. Needs an adapter that can do plain I2C transfers.
 *
 * @param Id       bus id, the Linux I2C bus number (0-0xFFFF).
 * @param Addr     7-bit device address shifted left by one; 10-bit encodings
 *                 are refused.
 * @param Cmd      EAPI_I2C_ENC_STD_CMD (one byte), EAPI_I2C_ENC_EXT_CMD (two
 *                 bytes, high first) or EAPI_I2C_NO_CMD (none).
 * @param pBuffer  the bytes to write.
 * @param ByteCnt  the number of bytes to write; command and data together
 *                 at most 512.
 * @retval EAPI_STATUS_SUCCESS            written.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pBuffer is NULL, ByteCnt is 0, or the
 *                                        message is longer than 512 bytes.
 * @retval EAPI_STATUS_ALLOC_ERROR        no memory for the message.
 * @retval EAPI_STATUS_UNSUPPORTED        Id is above 0xFFFF, a 10-bit address,
 *                                        or an adapter without plain I2C.
 * @retval EAPI_STATUS_NOT_FOUND          the bus device /dev/i2c/N or
 *                                        /dev/i2c-N cannot be opened, or the
 *                                        address cannot be set.
 * @retval EAPI_STATUS_ERROR              the transfer failed, for example
 *                                        because no device acknowledged.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiI2CWriteTransfer(EApiId_t Id, uint32_t Addr, uint32_t Cmd,
                                                 void *pBuffer, uint32_t ByteCnt);
/**
 * @brief Tells whether a device answers at an address (an address-only write).
 *
 * @param Id    bus id, the Linux I2C bus number (0-0xFFFF).
 * @param Addr  7-bit device address shifted left by one; 10-bit encodings
 *              are refused.
 * @retval EAPI_STATUS_SUCCESS      the device acknowledged.
 * @retval EAPI_STATUS_ERROR        no device acknowledged (or the transfer
 *                                  failed).
 * @retval EAPI_STATUS_UNSUPPORTED  Id is above 0xFFFF, or a 10-bit address.
 * @retval EAPI_STATUS_NOT_FOUND    the bus device cannot be opened, or the
 *                                  address cannot be set.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiI2CProbeDevice(EApiId_t Id, uint32_t Addr);

/* ------------------------------------------------------------------ */
/* Watchdog                                                            */
/* ------------------------------------------------------------------ */

/* Times in milliseconds. Delay: not supported (maximum 0); EventTimeout:
 * the device's pretimeout; ResetTimeout: the device's timeout. */
/**
 * @brief Tells the watchdog's limits, in milliseconds.
 *
 * @param pMaxDelay         out: the longest Delay, 0 (not supported).
 * @param pMaxEventTimeout  out: the longest EventTimeout, 127000.
 * @param pMaxResetTimeout  out: the longest ResetTimeout, 127000.
 *                          Any one or two of the three may be NULL.
 * @retval EAPI_STATUS_SUCCESS            the limits are stored.
 * @retval EAPI_STATUS_INVALID_PARAMETER  all three pointers are NULL.
 * @retval EAPI_STATUS_ERROR              the limits could not be read.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiWDogGetCap(uint32_t *pMaxDelay, uint32_t *pMaxEventTimeout,
                                           uint32_t *pMaxResetTimeout);
/**
 * @brief Starts the watchdog (/dev/watchdog); the board resets unless
 *        EApiWDogTrigger is called within ResetTimeout.
 *
 * The device counts whole seconds: ResetTimeout is rounded down to seconds
 * (below 1000 ms it becomes 1 s) and EventTimeout, the device's pretimeout,
 * rounded down as well. The device stays open until EApiWDogStop.
 *
 * @param Delay         time before the watchdog starts counting; must be 0.
 * @param EventTimeout  time to the warning event; below ResetTimeout.
 * @param ResetTimeout  time to the reset, at most 127000.
 * @retval EAPI_STATUS_SUCCESS            the watchdog runs.
 * @retval EAPI_STATUS_RUNNING            it already runs; stop it first.
 * @retval EAPI_STATUS_INVALID_PARAMETER  a time is above its limit
 *                                        (EApiWDogGetCap).
 * @retval EAPI_STATUS_ERROR              EventTimeout is not below
 *                                        ResetTimeout, the device cannot be
 *                                        opened, or the driver refuses or
 *                                        changes a timeout; the watchdog is
 *                                        then stopped again.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiWDogStart(uint32_t Delay, uint32_t EventTimeout, uint32_t ResetTimeout);
/**
 * @brief Restarts the countdown of the running watchdog (a keep-alive).
 *
 * @retval EAPI_STATUS_SUCCESS      the countdown restarted.
 * @retval EAPI_STATUS_UNSUPPORTED  the watchdog is not running.
 * @retval EAPI_STATUS_ERROR        the driver refused the keep-alive.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiWDogTrigger(void);
/**
 * @brief Stops the watchdog and closes the device with the magic close.
 *
 * @retval EAPI_STATUS_SUCCESS  the watchdog is stopped.
 * @retval EAPI_STATUS_ERROR    it was not started by this process, or the
 *                              driver refused the stop.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiWDogStop(void);
/**
 * @brief Starts the system's watchdog service; not available on these boards.
 *
 * @param Delay         time before the watchdog starts counting, in ms.
 * @param ResetTimeout  time to the reset, in ms.
 * @retval EAPI_STATUS_UNSUPPORTED  always, once the library is initialised.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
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

/**
 * @brief Tells how many LEDs an application can control.
 *
 * No board of the family has LEDs an application can control.
 *
 * @param pValue  out: the number of LEDs, 0.
 * @retval EAPI_STATUS_SUCCESS            *pValue is stored.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pValue is NULL.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t VornLedGetNumberofLeds(uint32_t *pValue);
/**
 * @brief Describes the controllable LEDs.
 *
 * No board of the family has LEDs an application can control.
 *
 * @param pLedInfo  out: one LedInfo_t per LED.
 * @param pLedCnt   in: the length of pLedInfo; out: the entries written
 *                  (0 when the call is unsupported).
 * @retval EAPI_STATUS_SUCCESS            the entries are written.
 * @retval EAPI_STATUS_UNSUPPORTED        the board has no such LEDs;
 *                                        *pLedCnt is set to 0.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pLedInfo or pLedCnt is NULL, or
 *                                        *pLedCnt is 0.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t VornLedGetInfo(LedInfo_t *pLedInfo, uint32_t *pLedCnt);
/**
 * @brief Switches an LED on in a colour.
 *
 * No board of the family has LEDs an application can control.
 *
 * @param LedId  the LED, LedInfo_t.LedId.
 * @param Color  one colour code: 1, 2 or 4.
 * @retval EAPI_STATUS_UNSUPPORTED                 no such LED on this board.
 * @retval EAPI_STATUS_INVALID_PARAMETER           Color is not 1, 2 or 4.
 * @retval VORN_API_STATUS_INVALID_PERMISSION_ACCESS  the system occupies the
 *                                                 LED (VornLedSetSystemOccupied).
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t VornLedTurnOn(uint32_t LedId, uint32_t Color);
/**
 * @brief Switches an LED off.
 *
 * No board of the family has LEDs an application can control.
 *
 * @param LedId  the LED, LedInfo_t.LedId.
 * @retval EAPI_STATUS_UNSUPPORTED                 no such LED on this board.
 * @retval VORN_API_STATUS_INVALID_PERMISSION_ACCESS  the system occupies the LED.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t VornLedTurnOff(uint32_t LedId);
/**
 * @brief Gives an LED to the system or takes it for the application.
 *
 * No board of the family has LEDs an application can control.
 *
 * @param LedId           the LED, LedInfo_t.LedId.
 * @param SystemOccupied  1: the system controls the LED; 0: the application
 *                        may switch it.
 * @retval EAPI_STATUS_UNSUPPORTED        no such LED on this board.
 * @retval EAPI_STATUS_INVALID_PARAMETER  SystemOccupied is above 1.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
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

/**
 * @brief Schedules a system event: boot-up, shutdown, sleep or restart.
 *
 * No board of the family supports the schedule: a valid call returns
 * EAPI_STATUS_UNSUPPORTED.
 *
 * @param Id          the event, VORN_ID_SYSTEM_BOOT_*.
 * @param Frequency   VORN_SYSTEM_BOOT_DISABLE_FREQUENCY or
 *                    VORN_SYSTEM_BOOT_ENABLE_FREQUENCY_* (daily, weekly,
 *                    monthly).
 * @param DayofMonth  1-31; checked for monthly schedules only.
 * @param DayofWeek   VORN_SYSTEM_BOOT_WEEKLY_* (0-6); checked for weekly
 *                    schedules only.
 * @param Hour        0-23.
 * @param Minute      0-59.
 * @param Second      0-59.
 * @retval EAPI_STATUS_UNSUPPORTED        Id is above 3, or the board has no
 *                                        schedule.
 * @retval EAPI_STATUS_INVALID_PARAMETER  a value is out of its range.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t VornSystemBootSet(uint32_t Id, uint32_t Frequency,
                                              uint32_t DayofMonth, uint32_t DayofWeek,
                                              uint32_t Hour, uint32_t Minute, uint32_t Second);
/**
 * @brief Reads the schedule of a system event.
 *
 * No board of the family supports the schedule: a valid call returns
 * EAPI_STATUS_UNSUPPORTED and leaves the six values unchanged.
 *
 * @param Id           the event, VORN_ID_SYSTEM_BOOT_*.
 * @param pFrequency   out: the frequency, as for VornSystemBootSet.
 * @param pDayofMonth  out: the day of the month.
 * @param pDayofWeek   out: the day of the week.
 * @param pHour        out: the hour.
 * @param pMinute      out: the minute.
 * @param pSecond      out: the second.
 * @retval EAPI_STATUS_UNSUPPORTED        Id is above 3, or the board has no
 *                                        schedule.
 * @retval EAPI_STATUS_INVALID_PARAMETER  a pointer is NULL.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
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

/**
 * @brief Tells the size of a storage area and its block length.
 *
 * No board of the family has a user storage area: a valid call returns
 * EAPI_STATUS_UNSUPPORTED and writes nothing.
 *
 * @param Id            storage area id, EAPI_ID_STORAGE_STD.
 * @param pStorageSize  out: the size in bytes; may be NULL when
 *                      pBlockLength is not.
 * @param pBlockLength  out: the block length in bytes; may be NULL when
 *                      pStorageSize is not.
 * @retval EAPI_STATUS_UNSUPPORTED        the board has no storage area.
 * @retval EAPI_STATUS_INVALID_PARAMETER  both pointers are NULL.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiStorageCap(EApiId_t Id, uint32_t *pStorageSize,
                                           uint32_t *pBlockLength);
/**
 * @brief Reads from a storage area.
 *
 * No board of the family has a user storage area: a valid call returns
 * EAPI_STATUS_UNSUPPORTED and writes nothing.
 *
 * @param Id       storage area id, EAPI_ID_STORAGE_STD.
 * @param Offset   the first byte to read.
 * @param pBuffer  out: the bytes read.
 * @param BufLen   the size of pBuffer.
 * @param ByteCnt  the number of bytes to read.
 * @retval EAPI_STATUS_UNSUPPORTED        the board has no storage area.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pBuffer is NULL, or ByteCnt or BufLen
 *                                        is 0.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiStorageAreaRead(EApiId_t Id, uint32_t Offset, void *pBuffer,
                                                uint32_t BufLen, uint32_t ByteCnt);
/**
 * @brief Writes to a storage area.
 *
 * No board of the family has a user storage area: a valid call returns
 * EAPI_STATUS_UNSUPPORTED and writes nothing.
 *
 * @param Id       storage area id, EAPI_ID_STORAGE_STD.
 * @param Offset   the first byte to write.
 * @param pBuffer  the bytes to write.
 * @param ByteCnt  the number of bytes to write.
 * @retval EAPI_STATUS_UNSUPPORTED        the board has no storage area.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pBuffer is NULL, or ByteCnt is 0.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiStorageAreaWrite(EApiId_t Id, uint32_t Offset, void *pBuffer,
                                                 uint32_t ByteCnt);

/**
 * @brief Tells whether a display backlight is on.
 *
 * No board of the family has a controllable backlight: a valid call
 * returns EAPI_STATUS_UNSUPPORTED and writes nothing.
 *
 * @param Id       backlight id, EAPI_ID_BACKLIGHT_*.
 * @param pEnable  out: EAPI_BACKLIGHT_SET_ON or EAPI_BACKLIGHT_SET_OFF.
 * @retval EAPI_STATUS_UNSUPPORTED        the board has no such backlight.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pEnable is NULL.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiVgaGetBacklightEnable(EApiId_t Id, uint32_t *pEnable);
/**
 * @brief Switches a display backlight on or off.
 *
 * No board of the family has a controllable backlight: a valid call
 * returns EAPI_STATUS_UNSUPPORTED and writes nothing.
 *
 * @param Id      backlight id, EAPI_ID_BACKLIGHT_*.
 * @param Enable  EAPI_BACKLIGHT_SET_ON or EAPI_BACKLIGHT_SET_OFF.
 * @retval EAPI_STATUS_UNSUPPORTED        the board has no such backlight.
 * @retval EAPI_STATUS_INVALID_PARAMETER  Enable is neither of the two values.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiVgaSetBacklightEnable(EApiId_t Id, uint32_t Enable);
/**
 * @brief Reads the brightness of a display backlight.
 *
 * No board of the family has a controllable backlight: a valid call
 * returns EAPI_STATUS_UNSUPPORTED and writes nothing.
 *
 * @param Id       backlight id, EAPI_ID_BACKLIGHT_*.
 * @param pBright  out: the brightness, EAPI_BACKLIGHT_SET_DIMEST (0) to
 *                 EAPI_BACKLIGHT_SET_BRIGHTEST (255).
 * @retval EAPI_STATUS_UNSUPPORTED        the board has no such backlight.
 * @retval EAPI_STATUS_INVALID_PARAMETER  pBright is NULL.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiVgaGetBacklightBrightness(EApiId_t Id, uint32_t *pBright);
/**
 * @brief Sets the brightness of a display backlight.
 *
 * No board of the family has a controllable backlight: a valid call
 * returns EAPI_STATUS_UNSUPPORTED and writes nothing.
 *
 * @param Id      backlight id, EAPI_ID_BACKLIGHT_*.
 * @param Bright  the brightness, 0 to 255.
 * @retval EAPI_STATUS_UNSUPPORTED        the board has no such backlight.
 * @retval EAPI_STATUS_INVALID_PARAMETER  Bright is above 255.
 * @retval EAPI_STATUS_NOT_INITIALIZED  EApiLibInitialize has not been called.
 */
VORNAPI_EXPORT EApiStatus_t EApiVgaSetBacklightBrightness(EApiId_t Id, uint32_t Bright);


/* ------------------------------------------------------------------ */
/* Cellular connectivity                                               */
/* ------------------------------------------------------------------ */

/*
 * The connectivity functions work through the board's modem tool
 * (vorn_cellctl) and failover tool (linkswap). They run on every board
 * where the tools are present; a function whose tool is absent returns
 * EAPI_STATUS_UNSUPPORTED. "Index" is a modem's index as the modem tool
 * numbers its modems.
 *
 * Text out-fields come in pairs, a buffer (pX) and its length (pXLen): on
 * entry the length holds the buffer's capacity, terminating NUL included
 * (a NULL buffer, a NULL length pointer or a capacity of 0 is refused with
 * EAPI_STATUS_INVALID_PARAMETER). When the report carries the value, the
 * length is set to the value's length plus 1 and the value is copied with a
 * NUL if it fits; if it does not fit, the call stops with
 * EAPI_STATUS_MORE_DATA, the length holds the capacity needed, the buffer is
 * untouched and fields stored before keep their new values. A value the
 * report does not carry leaves buffer and length as they were.
 *
 * Caller texts (APN, user, password, PIN, MCC, MNC, interface names) are
 * passed to the tools as arguments of their own, never through a shell;
 * each may hold at most VORN_CMM_MAX_TEXT_LEN characters (a longer one is
 * refused with EAPI_STATUS_INVALID_PARAMETER).
 *
 * Statuses common to every function: EAPI_STATUS_NOT_INITIALIZED before
 * EApiLibInitialize; EAPI_STATUS_INVALID_PARAMETER when an argument check
 * fails (nothing is run and nothing written); EAPI_STATUS_UNSUPPORTED when
 * the tool is absent; EAPI_STATUS_ERROR when the tool cannot be started,
 * exits with a status other than 0, is ended by a signal or answers outside
 * the expected forms (fields already filled keep their new values).
 */

/** Longest caller text (characters, NUL not counted) that reaches a tool. */
#define VORN_CMM_MAX_TEXT_LEN 1023

/** One modem of the modem list. */
typedef struct ConnMgrModemInfo_s {
    char Index;                  /**< first character of the modem's index ('0' for modem 0) */
    char Path[256];              /**< the tool's "Path" value */
    char Manufacturer[256];      /**< the tool's "Manufacturer" value */
    char ModemName[256];         /**< model name */
    char FirmwareRevision[256];  /**< firmware revision */
} ConnMgrModemInfo_t;

/** Registration state of a modem. */
typedef enum VORNAPI_ENUM_TYPE {
    CMMODEM_STATE_FAILED = 0xA4000,
    CMMODEM_STATE_UNKNOWN,
    CMMODEM_STATE_INITIALIZING,
    CMMODEM_STATE_LOCKED,
    CMMODEM_STATE_DISABLED,
    CMMODEM_STATE_DISABLING,
    CMMODEM_STATE_ENABLING,
    CMMODEM_STATE_ENABLED,
    CMMODEM_STATE_SEARCHING,
    CMMODEM_STATE_REGISTERED,
    CMMODEM_STATE_DISCONNECTING,
    CMMODEM_STATE_CONNECTING,
    CMMODEM_STATE_CONNECTED
} VORN_CMM_REGISTRATION_STATE;

/** Radio access technology of a modem. */
typedef enum VORNAPI_ENUM_TYPE {
    CMMODEM_ACCESS_TECHNOLOGY_UNKNOWN = 0xA5000,
    CMMODEM_ACCESS_TECHNOLOGY_POTS,
    CMMODEM_ACCESS_TECHNOLOGY_GSM,
    CMMODEM_ACCESS_TECHNOLOGY_GSM_COMPACT,
    CMMODEM_ACCESS_TECHNOLOGY_GPRS,
    CMMODEM_ACCESS_TECHNOLOGY_EDGE,
    CMMODEM_ACCESS_TECHNOLOGY_UMTS,
    CMMODEM_ACCESS_TECHNOLOGY_HSDPA,
    CMMODEM_ACCESS_TECHNOLOGY_HSUPA,
    CMMODEM_ACCESS_TECHNOLOGY_HSPA,
    CMMODEM_ACCESS_TECHNOLOGY_HSPA_PLUS,
    CMMODEM_ACCESS_TECHNOLOGY_1XRTT,
    CMMODEM_ACCESS_TECHNOLOGY_EVDO0,
    CMMODEM_ACCESS_TECHNOLOGY_EVDOA,
    CMMODEM_ACCESS_TECHNOLOGY_EVDOB,
    CMMODEM_ACCESS_TECHNOLOGY_LTE,
    CMMODEM_ACCESS_TECHNOLOGY_5GNR,
    CMMODEM_ACCESS_TECHNOLOGY_ANY
} VORN_CMM_RADIO_INTERFACE;

/** Flight mode. */
typedef enum VORNAPI_ENUM_TYPE {
    VORN_CMM_FLIGHT_MODE_OFF = 0,
    VORN_CMM_FLIGHT_MODE_ON = 1
} VORN_CMM_FLIGHT_MODE_STATE;

/** Attach status; fields the report does not carry keep the caller's values. */
typedef struct ConnMgrModemAttachedStatus_s {
    VORN_CMM_REGISTRATION_STATE RegistrationState;
    VORN_CMM_RADIO_INTERFACE RadioInterface;
    VORN_CMM_FLIGHT_MODE_STATE FlightModeState;
} ConnMgrModemAttachedStatus_t;

/** IPv4 values of a connection (text out-fields; the MTU too is text). */
typedef struct ConnMgrModemIpv4Status_s {
    char *pAddress;
    uint32_t *pAddressLen;
    char *pGateway;
    uint32_t *pGatewayLen;
    char *pMtu;
    uint32_t *pMtuLen;
    char *pDns;
    uint32_t *pDnsLen;
} ConnMgrModemIpv4Status_t;

/** IPv6 values of a connection (text out-fields). */
typedef struct ConnMgrModemIpv6Status_s {
    char *pAddress;
    uint32_t *pAddressLen;
    char *pGateway;
    uint32_t *pGatewayLen;
    char *pMtu;
    uint32_t *pMtuLen;
    char *pDns;
    uint32_t *pDnsLen;
} ConnMgrModemIpv6Status_t;

/** Connection status (text out-fields and the two address records). */
typedef struct ConnMgrModemStatus_s {
    char *pConnected;
    uint32_t *pConnectedLen;
    char *pInterface;
    uint32_t *pInterfaceLen;
    char *pApn;
    uint32_t *pApnLen;
    char *pRoaming;
    uint32_t *pRoamingLen;
    ConnMgrModemIpv4Status_t *pIpv4Status;
    ConnMgrModemIpv6Status_t *pIpv6Status;
} ConnMgrModemStatus_t;

/** Mobile country code: a text out-field, or an input text for switching. */
typedef struct ConnMgrModemCarrierMcc_s {
    char *pMcc;
    uint32_t *pMccLen;
} ConnMgrModemCarrierMcc_t;

/** Mobile network code: a text out-field, or an input text for switching. */
typedef struct ConnMgrModemCarrierMnc_s {
    char *pMnc;
    uint32_t *pMncLen;
} ConnMgrModemCarrierMnc_t;

/** Operator name (text out-field). */
typedef struct ConnMgrModemCarrierName_s {
    char *pOperatorName;
    uint32_t *pOperatorNameLen;
} ConnMgrModemCarrierName_t;

/** Carrier: one record of each kind. */
typedef struct ConnMgrModemCarrierInfo_s {
    ConnMgrModemCarrierMcc_t *pMcc;
    ConnMgrModemCarrierMnc_t *pMnc;
    ConnMgrModemCarrierName_t *pName;
} ConnMgrModemCarrierInfo_t;

/* Signal measurements. A float is meaningful only when its bit in validFlag
 * is set (1 for the first float of the record, 2 the second, 4 the third,
 * 8 the fourth); floats of clear bits keep the caller's values. */
typedef struct ConnMgrModemEvdoSignalInfo_s {
    float rssi;
    float ecio;
    float sinr;
    float io;
    uint32_t validFlag;
} ConnMgrModemEvdoSignalInfo_t;

typedef struct ConnMgrModemGsmSignalInfo_s {
    float rssi;
    uint32_t validFlag;
} ConnMgrModemGsmSignalInfo_t;

typedef struct ConnMgrModemUmtsSignalInfo_s {
    float rssi;
    float rscp;
    float ecio;
    uint32_t validFlag;
} ConnMgrModemUmtsSignalInfo_t;

typedef struct ConnMgrModemLteSignalInfo_s {
    float rssi;
    float rsrq;
    float rsrp;
    float snr;
    uint32_t validFlag;
} ConnMgrModemLteSignalInfo_t;

typedef struct ConnMgrModemAdvSignalInfo_s {
    ConnMgrModemEvdoSignalInfo_t Evdo;
    ConnMgrModemGsmSignalInfo_t Gsm;
    ConnMgrModemUmtsSignalInfo_t Umts;
    ConnMgrModemLteSignalInfo_t Lte;
} ConnMgrModemAdvSignalInfo_t;

/** Data profile (text out-fields). */
typedef struct ConnMgrModemProfile_s {
    char *pApn;
    uint32_t *pApnLen;
    char *pUser;
    uint32_t *pUserLen;
    char *pPassword;
    uint32_t *pPasswordLen;
    char *pIpv4Method;
    uint32_t *pIpv4MethodLen;
    char *pIpv6Method;
    uint32_t *pIpv6MethodLen;
} ConnMgrModemProfile_t;

/** Serving cell (text out-fields). */
typedef struct ConnMgrModemCellLocationInfo_s {
    char *pOperatorCode;
    uint32_t *pOperatorCodeLen;
    char *pOperatorName;
    uint32_t *pOperatorNameLen;
    char *pLocationAreaCode;
    uint32_t *pLocationAreaCodeLen;
    char *pTrackingAreaCode;
    uint32_t *pTrackingAreaCodeLen;
    char *pCellId;
    uint32_t *pCellIdLen;
} ConnMgrModemCellLocationInfo_t;

/**
 * @brief Number of modems: the lines of the modem list that name an index.
 * @param pValue out: the count (not NULL).
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED (modem tool absent,
 *         *pValue untouched); EAPI_STATUS_ERROR (tool failed or could not be
 *         started; *pValue still holds the lines counted).
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetNumberofModems(uint32_t *pValue);

/**
 * @brief Modem list.
 * @param pModemList caller array of *pModemCnt elements.
 * @param pModemCnt in: elements of pModemList (not 0); out: number of modems.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA (array too small:
 *         *pModemCnt holds the number of modems, the list is untouched);
 *         EAPI_STATUS_UNSUPPORTED (tool absent or no modem: *pModemCnt = 0);
 *         EAPI_STATUS_ERROR (tool failed; elements read so far are filled).
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetModemInfo(ConnMgrModemInfo_t *pModemList,
                                                         uint32_t *pModemCnt);

/**
 * @brief Start the data connection of a modem.
 * @param Index modem index.
 * @return EAPI_STATUS_SUCCESS when the tool exits with 0;
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemStartNetwork(uint32_t Index);
/**
 * @brief Stop the data connection of a modem.
 * @param Index modem index.
 * @return EAPI_STATUS_SUCCESS when the tool exits with 0;
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemStopNetwork(uint32_t Index);
/**
 * @brief Power a modem on.
 * @param Index modem index.
 * @return EAPI_STATUS_SUCCESS when the tool exits with 0;
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemPowerOn(uint32_t Index);
/**
 * @brief Power a modem off.
 * @param Index modem index.
 * @return EAPI_STATUS_SUCCESS when the tool exits with 0;
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemPowerOff(uint32_t Index);
/**
 * @brief Power-cycle a modem in one tool command.
 * @param Index modem index.
 * @return EAPI_STATUS_SUCCESS when the tool exits with 0;
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemRestart(uint32_t Index);

/**
 * @brief Data profile back to its defaults.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT VornStatus_t VornConnMgrModemResetProfile(void);

/**
 * @brief Modem keep-alive off or on (through the failover tool; the modem
 *        tool must be present).
 * @param Enable 0 off, 1 on; other values: EAPI_STATUS_INVALID_PARAMETER.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemSetKeepAlive(uint32_t Enable);

/**
 * @brief Modem keep-alive state.
 * @param pValue out: 1 on, 0 off (not NULL); untouched when the report has
 *        no keep-alive line.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED (tool absent, or an
 *         unknown keep-alive word); EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetKeepAliveStatus(uint32_t *pValue);

/**
 * @brief Connection failover off or on.
 * @param Enable 0 off, 1 on; other values: EAPI_STATUS_INVALID_PARAMETER.
 * @return EAPI_STATUS_SUCCESS when the failover tool exits with 0;
 *         EAPI_STATUS_UNSUPPORTED (failover tool absent); EAPI_STATUS_ERROR
 *         (tool failed, ended by a signal or could not be started).
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrSetFailover(uint32_t Enable);

/**
 * @brief Select the SIM slot of a modem.
 * @param Index modem index.
 * @param SimSlotId 0 or 1; other values: EAPI_STATUS_INVALID_PARAMETER.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemSwitchSIM(uint32_t Index, uint32_t SimSlotId);

/**
 * @brief Registration state, radio interface and flight mode.
 * @param Index modem index.
 * @param pStatus out (not NULL); fields the report does not carry are kept.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetAttachedStatus(uint32_t Index,
                                                              ConnMgrModemAttachedStatus_t *pStatus);

/**
 * @brief Connection and IP status: twelve text out-fields.
 * @param Index modem index.
 * @param pStatus record with both address records; every buffer and length
 *        pointer set and every capacity above 0.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA (a value too long: its
 *         length field holds the capacity needed); EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetStatus(uint32_t Index, ConnMgrModemStatus_t *pStatus);

/**
 * @brief Unlock the active SIM with its PIN.
 * @param Index modem index.
 * @param pPinCode the PIN (not NULL). The PIN reaches the modem tool as a
 *        command-line argument, because that is the tool's interface (it is
 *        visible to the system's process list while the tool runs); it is
 *        never written to the library log.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR
 *         (for example a wrong PIN).
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemUnlockSIMByPIN(uint32_t Index, const char *pPinCode);

/**
 * @brief Flight mode off or on.
 * @param Index modem index.
 * @param FlightMode VORN_CMM_FLIGHT_MODE_OFF or VORN_CMM_FLIGHT_MODE_ON;
 *        other values: EAPI_STATUS_INVALID_PARAMETER.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemSetFlightMode(uint32_t Index,
                                                          VORN_CMM_FLIGHT_MODE_STATE FlightMode);

/**
 * @brief Profile APN.
 * @param pApn the text (not NULL), passed to the tool unchanged as one argument.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemSetAPN(const char *pApn);
/**
 * @brief Profile user name.
 * @param pUser the text (not NULL), passed to the tool unchanged as one argument.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemSetUser(const char *pUser);

/**
 * @brief Profile password.
 * @param pPassword the password (not NULL). It reaches the modem tool as a
 *        command-line argument, because that is the tool's interface (it is
 *        visible to the system's process list while the tool runs); it is
 *        never written to the library log.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemSetPassword(const char *pPassword);

/**
 * @brief Profile IP type.
 * @param IpType 0 IPv4, 1 IPv6, 2 IPv4 and IPv6; other values:
 *        EAPI_STATUS_INVALID_PARAMETER.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemSetIPType(uint32_t IpType);

/**
 * @brief Current carrier: MCC, MNC and operator name (text out-fields).
 * @param Index modem index.
 * @param pCarrierInfo record with its three records, buffers and lengths set.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemCheckCarrier(uint32_t Index,
                                                         ConnMgrModemCarrierInfo_t *pCarrierInfo);

/**
 * @brief Select a carrier by MCC and MNC.
 * @param Index modem index.
 * @param pMcc input record: NUL-terminated text in pMcc and a non-zero
 *        length (the text's length; only the text is used).
 * @param pMnc input record: the same for the MNC.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemSwitchCarrier(uint32_t Index,
                                                          ConnMgrModemCarrierMcc_t *pMcc,
                                                          ConnMgrModemCarrierMnc_t *pMnc);

/**
 * @brief SIM card identifier (ICCID) of the active SIM.
 * @param Index modem index.
 * @param pBuffer caller buffer (not NULL).
 * @param pBufLen in: capacity of pBuffer (not 0); out: length needed,
 *        NUL included (text out-field rules).
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA (buffer untouched);
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetICCID(uint32_t Index, char *pBuffer, uint32_t *pBufLen);
/**
 * @brief Subscriber identity (IMSI) of the active SIM.
 * @param Index modem index.
 * @param pBuffer caller buffer (not NULL).
 * @param pBufLen in: capacity of pBuffer (not 0); out: length needed.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA (buffer untouched);
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetIMSI(uint32_t Index, char *pBuffer, uint32_t *pBufLen);

/**
 * @brief Signal strength in percent.
 * @param Index modem index.
 * @param pValue out (not NULL): the digits of the tool's value read as one
 *        number; untouched when the report has no signal line.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetSignalStrength(uint32_t Index, uint32_t *pValue);

/**
 * @brief Signal measurements of the four radio families.
 * @param Index modem index.
 * @param pAdvSignalInfo out (not NULL). The four validFlag fields are
 *        cleared once the argument checks pass; each measurement the tool
 *        reports sets its float and its bit.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetAdvancedSignalInfo(uint32_t Index,
                                                                  ConnMgrModemAdvSignalInfo_t *pAdvSignalInfo);

/**
 * @brief Data profile: APN, user, password and the two IP methods (text
 *        out-fields). The password is returned to the caller but never
 *        written to the library log.
 * @param pProfile record with every buffer and length set.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetProfile(ConnMgrModemProfile_t *pProfile);

/**
 * @brief Serving cell: operator code and name, location and tracking area
 *        codes, cell id (text out-fields).
 * @param Index modem index (traced only; the tool reports the serving cell).
 * @param pCellLocInfo record with every buffer and length set.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrModemGetCellLocationInfo(uint32_t Index,
                                                                ConnMgrModemCellLocationInfo_t *pCellLocInfo);

/**
 * @brief Failover state.
 * @param pValue out (not NULL): 1 on, 0 off; 1 as well when the answer is
 *        neither.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_UNSUPPORTED (failover tool
 *         absent, *pValue untouched); EAPI_STATUS_ERROR (an answer that is
 *         neither on nor off, or no answer).
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrGetFailoverStatus(uint32_t *pValue);

/**
 * @brief Set the failover group, in order; an empty group with a NULL
 *        array and a count of 0.
 * @param pInterface array of InterfaceCnt NUL-terminated interface names
 *        (no entry NULL), or NULL with InterfaceCnt 0 (a non-NULL array with
 *        a count of 0 is EAPI_STATUS_INVALID_PARAMETER).
 * @param InterfaceCnt number of names.
 * @return EAPI_STATUS_SUCCESS (the tool answered nothing or an empty line);
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR (any other answer, for
 *         example a rejected name).
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrSetFailoverGroup(char **pInterface, uint32_t InterfaceCnt);

/**
 * @brief Read the failover group into a caller table.
 * @param pInterface array of *ByteCntOfRow row pointers, each a buffer of
 *        ByteCndOfColumn bytes.
 * @param ByteCntOfRow in: rows of the table (not 0); out: number of
 *        interfaces (kept when the table has too few rows).
 * @param ByteCndOfColumn size of each row (not 0).
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_MORE_DATA (too few rows: table and
 *         count untouched; a name too long for a row: the rows before it
 *         are filled and *ByteCntOfRow holds the number of names);
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT EApiStatus_t VornConnMgrGetFailoverGroup(char **pInterface, uint32_t *ByteCntOfRow,
                                                        uint32_t ByteCndOfColumn);

/* ------------------------------------------------------------------ */
/* Vehicle computer: COM ports, RTC, wakeup, power management          */
/* ------------------------------------------------------------------ */

typedef enum VORNAPI_ENUM_TYPE {
    VCP_COM_PORT_MODE_RS232 = 232,
    VCP_COM_PORT_MODE_RS422 = 422,
    VCP_COM_PORT_MODE_RS485 = 485
} VCP_COM_PORT_MODE;

typedef enum VORNAPI_ENUM_TYPE {
    VCP_COM_PORT_BAUD_RATE_2400 = 2400,
    VCP_COM_PORT_BAUD_RATE_4800 = 4800,
    VCP_COM_PORT_BAUD_RATE_9600 = 9600,
    VCP_COM_PORT_BAUD_RATE_19200 = 19200,
    VCP_COM_PORT_BAUD_RATE_38400 = 38400,
    VCP_COM_PORT_BAUD_RATE_57600 = 57600,
    VCP_COM_PORT_BAUD_RATE_115200 = 115200
} VCP_COM_PORT_BAUD_RATE;

typedef enum VORNAPI_ENUM_TYPE {
    VCP_COM_PORT_PARITY_NONE = 0,
    VCP_COM_PORT_PARITY_EVEN = 1,
    VCP_COM_PORT_PARITY_ODD = 2
} VCP_COM_PORT_PARITY;

typedef enum VORNAPI_ENUM_TYPE {
    VCP_COM_PORT_DATA_7_BIT = 0,
    VCP_COM_PORT_DATA_8_BIT = 1,
    VCP_COM_PORT_DATA_9_BIT = 2
} VCP_COM_PORT_DATA_WIDTH;

typedef enum VORNAPI_ENUM_TYPE {
    VCP_COM_PORT_STOP_0_5_BIT = 0,
    VCP_COM_PORT_STOP_1_BIT = 1,
    VCP_COM_PORT_STOP_1_5_BIT = 2,
    VCP_COM_PORT_STOP_2_BIT = 3
} VCP_COM_PORT_STOP_BIT;

typedef enum VORNAPI_ENUM_TYPE {
    VCP_COM_PORT_FLOW_CONTROL_DISABLED = 0,
    VCP_COM_PORT_FLOW_CONTROL_ENABLED = 1
} VCP_COM_PORT_FLOW_CONTROL;

typedef enum VORNAPI_ENUM_TYPE {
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

typedef enum VORNAPI_ENUM_TYPE {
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
 * @param pYear       out: year
 * @param pMonth      out: month
 * @param pDayofMonth out: day of month
 * @param pHour       out: hour
 * @param pMinute     out: minute
 * @param pSecond     out: second
 * @param pDayofWeek  out: day of week (none of the seven may be NULL)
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

/*
 * The RV820B's accelerometer, reached through the vehicle computer's MCU.
 * Every function below returns EAPI_STATUS_UNSUPPORTED on any other board,
 * EAPI_STATUS_NOT_INITIALIZED before EApiLibInitialize, and
 * EAPI_STATUS_ERROR when the sensor, the MCU or the calibration file fails
 * (the sensor code's own messages then go to /var/log/gsensor.log while
 * /var/log/enablegsensorlog exists, and to standard output).
 */

/** An acceleration sample or a per-axis offset, in milli-g. */
typedef struct VcpGSensorValue_s {
    int32_t x_mg; /**< X axis */
    int32_t y_mg; /**< Y axis */
    int32_t z_mg; /**< Z axis */
} VcpGSensorValue_s;
typedef VcpGSensorValue_s VcpGSensorValue_t;

/** Measuring range. */
typedef enum VORNAPI_ENUM_TYPE {
    VCP_GSENSOR_RES_2G = 0,  /**< +-2 g */
    VCP_GSENSOR_RES_4G = 1,  /**< +-4 g */
    VCP_GSENSOR_RES_8G = 2,  /**< +-8 g */
    VCP_GSENSOR_RES_16G = 3  /**< +-16 g */
} VCP_GSENSOR_RES;

/** Axes whose alarm is enabled: bit 0 X, bit 1 Y, bit 2 Z. */
typedef enum VORNAPI_ENUM_TYPE {
    VCP_GSENSOR_ALARM_DISABLE = 0,
    VCP_GSENSOR_ALARM_ENABLE_X = 1,
    VCP_GSENSOR_ALARM_ENABLE_Y = 2,
    VCP_GSENSOR_ALARM_ENABLE_X_Y = 3,
    VCP_GSENSOR_ALARM_ENABLE_Z = 4,
    VCP_GSENSOR_ALARM_ENABLE_X_Z = 5,
    VCP_GSENSOR_ALARM_ENABLE_Y_Z = 6,
    VCP_GSENSOR_ALARM_ENABLE_X_Y_Z = 7
} VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING;

/**
 * @brief Switches the sensor on (measuring).
 * @return EAPI_STATUS_SUCCESS, EAPI_STATUS_NOT_INITIALIZED,
 *         EAPI_STATUS_UNSUPPORTED or EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT VornStatus_t VornVcpGSensorEnable(void);

/**
 * @brief Switches the sensor off; samples read afterwards are refused.
 * @return EAPI_STATUS_SUCCESS, EAPI_STATUS_NOT_INITIALIZED,
 *         EAPI_STATUS_UNSUPPORTED or EAPI_STATUS_ERROR.
 */
VORNAPI_EXPORT VornStatus_t VornVcpGSensorDisable(void);

/**
 * @brief Reads one acceleration sample: the raw reading scaled by the range
 *        in use, plus the offset and the calibration.
 * @param pGsensorValue out: the sample in milli-g.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a NULL
 *         pointer; EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the sensor cannot be read, is switched off
 *         or the calibration file can be neither read nor created. On any
 *         failure *pGsensorValue is left as it was.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorRead(VcpGSensorValue_s *pGsensorValue);

/**
 * @brief Reads the measuring range.
 * @param pGsensorRes out: the range.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a NULL
 *         pointer; EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the register cannot be read or holds an
 *         unknown range code (*pGsensorRes is then left as it was).
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorGetResolution(VCP_GSENSOR_RES *pGsensorRes);

/**
 * @brief Sets the measuring range.
 * @param GsensorRes the range, 0-3.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a range
 *         above 3; EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the register cannot be written.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorSetResolution(VCP_GSENSOR_RES GsensorRes);

/**
 * @brief Reads the range in use and the alarm threshold in milli-g for it.
 * @param pGsensorRes out: the range (an unknown range code reads as 2 g).
 * @param pValue out: the threshold in milli-g (0 when the registers cannot
 *        be read).
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER when either
 *         pointer is NULL (pGsensorRes is checked first);
 *         EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the registers cannot be read
 *         (*pGsensorRes is then left as it was).
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorGetAlarmThreshold(VCP_GSENSOR_RES *pGsensorRes,
                                                            int *pValue);

/**
 * @brief Sets the alarm threshold. The value is converted with the step of
 *        GsensorRes, not of the range in use: pass the range in use.
 * @param GsensorRes the range whose step converts Value, 0-3.
 * @param Value the threshold in milli-g (not checked; the register keeps
 *        the low 8 bits of the converted value).
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a range
 *         above 3; EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the register cannot be written.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorSetAlarmThreshold(VCP_GSENSOR_RES GsensorRes, int Value);

/**
 * @brief Reads which axes have their alarm enabled.
 * @param pEnable out: the axis mask.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a NULL
 *         pointer; EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the register cannot be read (*pEnable is
 *         then left as it was).
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorGetAlarm(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING *pEnable);

/**
 * @brief Enables the alarm of the given axes and disables the others.
 * @param Enable the axis mask, 0-7 (0 disables the alarm).
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a mask
 *         above 7; EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the register cannot be written.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorSetAlarm(VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING Enable);

/**
 * @brief Tells whether the supported accelerometer is present.
 * @param supported out: 1 present, 0 not (0 as well on EAPI_STATUS_ERROR).
 * @return EAPI_STATUS_SUCCESS (also when the sensor is not the supported
 *         one); EAPI_STATUS_INVALID_PARAMETER for a NULL pointer;
 *         EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the registers cannot be read.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorAvailable(char *supported);

/**
 * @brief Tells whether the sensor is measuring.
 * @param status out: 1 measuring, 0 switched off (0 as well on
 *        EAPI_STATUS_ERROR).
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a NULL
 *         pointer; EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the register cannot be read or shows an
 *         unknown power mode.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorGetStatus(char *status);

/**
 * @brief Reads the per-axis offset kept in the calibration file. The file
 *        is not created here: a sample read or an offset write creates it.
 * @param pGsensorValue out: the offset in milli-g.
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_INVALID_PARAMETER for a NULL
 *         pointer; EAPI_STATUS_NOT_INITIALIZED; EAPI_STATUS_UNSUPPORTED;
 *         EAPI_STATUS_ERROR when the file is missing or malformed
 *         (*pGsensorValue is then left as it was).
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorGetOffset(VcpGSensorValue_s *pGsensorValue);

/**
 * @brief Stores the per-axis offset that every later sample includes. The
 *        calibration file is created or repaired first.
 * @param GsensorValue the offset in milli-g (not checked).
 * @return EAPI_STATUS_SUCCESS; EAPI_STATUS_NOT_INITIALIZED;
 *         EAPI_STATUS_UNSUPPORTED; EAPI_STATUS_ERROR when the calibration
 *         file cannot be read, created or written.
 */
VORNAPI_EXPORT EApiStatus_t VornVcpGSensorSetOffset(VcpGSensorValue_s GsensorValue);



#ifdef __cplusplus
}
#endif

#endif /* VORNAPI_VORNAPI_H */
