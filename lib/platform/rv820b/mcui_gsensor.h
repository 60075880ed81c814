// The RV820B accelerometer (G-sensor) behind the MCU: register access, the
// G-sensor log, the calibration store and the operations.
//
// Every function here has C linkage under its documented name. The
// register-access and EEPROM functions return an int: the MCU's completion
// code (0 = success), -1 for a reply of the wrong form, -22 for a register
// address or value text that is not "0x" and one or two hexadecimal digits,
// or the MCU link's negative result (-2, -86). The operations return
// mcui_err.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// G-sensor log and calibration file.
#define PATH_LOG_GSENSOR_ENABLE "/var/log/enablegsensorlog"
#define PATH_LOG_GSENSOR_CAL "/var/log/gsensor.log"
#define PATH_GSENSOR_CAL "/usr/share/GSENCAL"
#define VERSION_BIN "v1.1"

// In C++ the enumerations have int as their fixed type, their size in C,
// so that any number a caller passes is a value of the type (and refused).
#ifdef __cplusplus
#define MCUI_ENUM_TYPE : int
#else
#define MCUI_ENUM_TYPE
#endif

typedef enum MCUI_ENUM_TYPE {
    ERR_MCUI_NO_ERROR = 0,
    ERR_MCUI_UNKNOWN_ERROR = 1,
    ERR_MCUI_GSENSOR_DATA_INVALID = 2,
    ERR_MCUI_GSENSOR_DATA_NOT_READY = 3,
    ERR_MCUI_GSENSOR_ACCESS_REGISTERS_FAIL = 4
} mcui_err;

// A value in milli-g: calibration, offset or sample.
typedef struct {
    int32_t x_mg;
    int32_t y_mg;
    int32_t z_mg;
} mcui_gsensor_value_t;

// Calibration counts (1/1024 g, 10 bits used) for the EEPROM record.
typedef struct {
    int16_t x_offset;
    int16_t y_offset;
    int16_t z_offset;
} gsensor_offset_t;

typedef enum MCUI_ENUM_TYPE {
    MCUI_GSENSOR_RES_2G = 0,
    MCUI_GSENSOR_RES_4G = 1,
    MCUI_GSENSOR_RES_8G = 2,
    MCUI_GSENSOR_RES_16G = 3
} mcui_gsensor_res;

typedef enum MCUI_ENUM_TYPE {
    MCUI_GSENSOR_ALARM_DISABLE = 0,
    MCUI_GSENSOR_ALARM_ENABLE_X = 1,
    MCUI_GSENSOR_ALARM_ENABLE_Y = 2,
    MCUI_GSENSOR_ALARM_ENABLE_X_Y = 3,
    MCUI_GSENSOR_ALARM_ENABLE_Z = 4,
    MCUI_GSENSOR_ALARM_ENABLE_X_Z = 5,
    MCUI_GSENSOR_ALARM_ENABLE_Y_Z = 6,
    MCUI_GSENSOR_ALARM_ENABLE_X_Y_Z = 7
} mcui_gsensor_alarm_enable;

typedef enum MCUI_ENUM_TYPE {
    MCUI_GSENSOR_ALARM_HYSTERESIS_0 = 0,
    MCUI_GSENSOR_ALARM_HYSTERESIS_1 = 1,
    MCUI_GSENSOR_ALARM_HYSTERESIS_2 = 2,
    MCUI_GSENSOR_ALARM_HYSTERESIS_3 = 3
} mcui_gsensor_alarm_hysteresis;

typedef enum MCUI_ENUM_TYPE {
    MCUI_GSENSOR_ALARM_UNTRIGGERED = 0,
    MCUI_GSENSOR_ALARM_TRIGGERED_BY_X = 1,
    MCUI_GSENSOR_ALARM_TRIGGERED_BY_Y = 2,
    MCUI_GSENSOR_ALARM_TRIGGERED_BY_Z = 4
} mcui_gsensor_alarm_triggered_axes;

// ---- G-sensor log ----------------------------------------------------------

// One line to the G-sensor log while the switch file exists.
void LOG_DBG_GSENSOR(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// The message to standard output, then to the G-sensor log as above.
void LOG_ERR_GSENSOR(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
mcui_err mcui_gsensor_log_enable(void);
mcui_err mcui_gsensor_log_disable(void);
// The bytes as "0xNN " each, and their number, to the G-sensor log.
void printCharPointer(const unsigned char *tmpdata, int length);

// The link operations repeated on failure (attempts, wait in ms between).
int write_cmd_with_retry(const char *cmd, int retry, int mSeconds);
int read_cmd_with_retry(const char *cmd, char *read_buf, int len, int retry, int mSeconds);

// ---- Register access ----------------------------------------------------------

int mcui_gsensor_write_register(int length, const char *startAddress, const char *cmd);
// *retData receives a buffer of `length` bytes (1-29) that the caller frees.
int mcui_gsensor_read_registers(unsigned char **retData, int length, const char *startAddress,
                                int mSec);
// *retData receives a 64-byte buffer that the caller frees, *length 64.
int mcui_gsensor_read_all_registers(unsigned char **retData, int *length);

// ---- Calibration store --------------------------------------------------------

int gsensor_get_eeprom(unsigned char **retData, mcui_gsensor_value_t *mg_calibration);
int gsensor_set_eeprom(int length, const char *cmd);
int gsensor_set_eeprom_with_cal_data(gsensor_offset_t lsb_offset);
int gsensor_create_calibration_file(gsensor_offset_t lsb_offset, int bSetEeprom,
                                    mcui_gsensor_value_t *mg_calibration,
                                    mcui_gsensor_value_t *mg_offset);
mcui_err gsensor_get_calibration_data_from_file(mcui_gsensor_value_t *mg_calibration,
                                                mcui_gsensor_value_t *mg_offset);

// ---- Operations -------------------------------------------------------------

mcui_err mcui_gsensor_enable(void);
mcui_err mcui_gsensor_disable(void);
mcui_err mcui_gsensor_available(char *supported);
mcui_err mcui_gsensor_get_status(char *status);
mcui_err mcui_gsensor_get_resolution(mcui_gsensor_res *res);
mcui_err mcui_gsensor_set_resolution(mcui_gsensor_res res);
mcui_err mcui_gsensor_read(mcui_gsensor_value_t *value);
mcui_err mcui_gsensor_get_offset(mcui_gsensor_value_t *value);
mcui_err mcui_gsensor_set_offset(mcui_gsensor_value_t mg_offset);
mcui_err mcui_gsensor_get_alarm_threshold(mcui_gsensor_res *res, int *mg);
mcui_err mcui_gsensor_set_alarm_threshold(mcui_gsensor_res res, int mg);
mcui_err mcui_gsensor_get_alarm(mcui_gsensor_alarm_enable *enable);
mcui_err mcui_gsensor_set_alarm(mcui_gsensor_alarm_enable enable);
mcui_err mcui_gsensor_set_alarm_hysteresis(mcui_gsensor_alarm_hysteresis hyster);
mcui_err mcui_gsensor_get_alarm_hysteresis(mcui_gsensor_alarm_hysteresis *hyster,
                                           mcui_gsensor_res *res, int *mg);
mcui_err mcui_gsensor_set_alarm_trigger_delay(uint16_t ms);
mcui_err mcui_gsensor_get_alarm_trigger_delay(uint16_t *ms);
mcui_err mcui_gsensor_get_alarm_triggered_axes(mcui_gsensor_alarm_triggered_axes *axes);
mcui_err mcui_gsensor_set_register(const char *startAddress, const char *value);
mcui_err mcui_gsensor_get_register(const char *startAddress, char *value);
// Diagnostic loop: runs until the sensor can no longer be read.
mcui_err mcui_gsensor_get_alarm_data(mcui_gsensor_value_t *value);

#ifdef __cplusplus
}
#endif
