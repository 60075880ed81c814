// MCU interface layer of the RV820B: builds MCU requests and exchanges them
// over the MCU command link (protocol.h). Every function has C linkage under
// its own name. Results are plain ints: the MCU's completion code (0 =
// success) or a negative link or argument error (MCU_LINK_* of protocol.h).
// Messages go to standard output, each beginning with the function's name.
//
// This is the whole MCU interface, not only what the exported functions
// need: the COM ports, wakeup sources and power management are reached
// through the board-support layer, but the clock, the sensor records and
// readings, the digital I/O and mode switches, the identity and the chassis
// control are called by no export. They are here for the programs that link
// the library's static archive (libvornapi.a: the objects keep these names,
// while libvornapi.so.1 exports only its documented functions) and for the
// companion tool `vorn`, which reaches them by name; the tests link them
// from C++ and from plain C. Nothing else in the library calls them, so a
// change to one is a change to that interface. The small conversions
// declared here (bcd2int, two_complement_convert, ...) belong to it as
// well; a helper that only one source needs beyond it stays in that source.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* ---- COM ports (mcui_comport) ---- */

typedef enum { RS232 = 232, RS422 = 422, RS485 = 485 } COMPORT_MODE;
typedef enum { PARITY_NONE = 0, PARITY_EVEN = 1, PARITY_ODD = 2 } PARITY;
typedef enum { DATA_WIDTH_7 = 0, DATA_WIDTH_8 = 1, DATA_WIDTH_9 = 2 } DATA_WIDTH;
typedef enum { STOP_BIT_0_5 = 0, STOP_BIT_1 = 1, STOP_BIT_1_5 = 2, STOP_BIT_2 = 3 } STOP_BIT;
typedef enum { FLOW_CONTROL_DISABLED = 0, FLOW_CONTROL_ENABLED = 1 } FLOW_CONTROL;
typedef enum { RS485_MODE_DISABLED = 0, RS485_MODE_ENABLED = 1 } RS485_MODE;
typedef enum { COMPORT_1 = 1, COMPORT_2 = 2, COMPORT_3 = 3, COMPORT_4 = 4 } PERIPHERAL_COMPORT;

// com_id 3 or 4 (MCU port index com_id - 3).
int mcui_comport_init(int com_id, int com_mode, int baud_rate, int parity, int data_width,
                      int stop_bit, int flow_control);
int mcui_comport_enable(int com_id);
int mcui_comport_disable(int com_id);
// data: 8 bytes out, stored only when the MCU transferred 8.
int mcui_comport_read(int com_id, unsigned char *data);
// len must be 8.
int mcui_comport_write(int com_id, const unsigned char *data, int len);
int mcui_comport_get_status(int com_id, unsigned char *status);

/* ---- RTC (mcui_rtc) ---- */

typedef struct {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
    int week_day;
} mcui_real_time_t;

int mcui_get_rtc_time(mcui_real_time_t *time);
int mcui_set_rtc_time(mcui_real_time_t *time);

/* ---- Wakeup sources (mcui_wakeup) ---- */

typedef enum {
    WAKEUP_SOURCE_DI0 = 0x001,
    WAKEUP_SOURCE_DI1 = 0x002,
    WAKEUP_SOURCE_DI2 = 0x004,
    WAKEUP_SOURCE_DI3 = 0x008,
    WAKEUP_SOURCE_IGNITION_OFF = 0x010,
    WAKEUP_SOURCE_IGNITION_ON = 0x020,
    WAKEUP_SOURCE_GSENSOR = 0x040,
    WAKEUP_SOURCE_LTE = 0x080,
    WAKEUP_SOURCE_PMIC = 0x100
} WAKEUP_SOURCE;

int mcui_wakeup_enable(int wakeup_source);
int mcui_wakeup_disable(int wakeup_source);
int mcui_get_enabled_wakeup_sources(int *enabled_sources);
int mcui_get_last_wakeup_source(int *last_source);

/* ---- Power management (mcui_pm) ---- */

// event_type 1 power-on, 2 power-off; seconds.
int mcui_pm_set_event_delay(int event_type, unsigned int second);
int mcui_pm_get_event_delay(int event_type, unsigned int *second);
// volts
int mcui_pm_set_lbp_threshold(float voltage);
int mcui_pm_get_lbp_threshold(float *voltage);

/* ---- Sensor data records and readings (mcui_sensor) ---- */

#define MCUI_SDR_SLOTS 5
#define MCUI_SDR_RECORD_DIR "/etc/mcu/"
#define MCUI_SDR_RECORD_FILE "/etc/mcu/sdr_record_data"

typedef struct {
    int next_record_id;
    int record_id;
    int sdr_version;
    int record_type;
    int record_length;
    int sensor_number;
    int entity_id;
    int sensor_type_code;
    int event_reading_type_code;
    int sensor_unit_1;
    int sensor_unit_2;
    int sensor_unit_3;
    int linearization;
    int M;
    int B;
    int exp;
    int sensor_max_reading;
    int sensor_min_reading;
    char sensor_name[16];
} mcui_sdr;

// The sensor table: slots 0 to 4, filled from the MCU or the record file.
extern mcui_sdr sensor[MCUI_SDR_SLOTS];

int mcui_get_sdr_by_record(int record, int slot);
int mcui_sdr_record_get(void);
int record_file_exist(void);
int read_record_file(void);
int store_record_file(void);
int mcui_sdr_init(void);
double mcui_calcuate_sensor_reading(int sensor_id, int x);
int mcui_get_sensor_reading(int sensor_id, double *sensor_reading);
int mcui_sensor_read_dc_in(long *val);
int mcui_sensor_read_temperature(int sensor_id, long *val);
int two_complement_convert(int complement, int bits);

/* ---- Digital I/O and mode switches (mcui_dio) ---- */

typedef enum { PCIE_MODE = 0, SATA_MODE = 1 } MPCIE_MODE;
typedef enum { SIM1 = 0, SIM2 = 1 } SIM_SELECT;

// id: one channel bit, 1, 2, 4 or 8.
int mcui_dio_read_input(int id, int *status);
int mcui_dio_read_input_multiple(int *status);
int mcui_dio_write_output(int id, int status);
int common_dio_write_output(int mask, int status);
int mcui_dio_read_output(int id, int *status);
int mcui_dio_read_output_multiple(int *status);
// trigger: 1 falling edge, 2 rising edge, 3 both.
int mcui_di_write_interrupt(int id, int enable, int trigger);
int mcui_di_read_interrupt(int id, int *enable, int *trigger);
// com_id 1 to 4; com_mode 232, 422, 485 or 486.
int mcui_set_com_mode(int com_id, int com_mode);
int mcui_get_com_mode(int com_id, int *com_mode);
int mcui_set_mpcie_mode(int mpcie_mode);
int mcui_get_mpcie_mode(int *mpcie_mode);
int mcui_set_sim_select(int sim_id);
int mcui_get_sim_select(int *sim_id);

/* ---- Identity and chassis control (mcui_system) ---- */

typedef struct {
    int device_id;
    int sdr_provided;
    int device_revision;
    int firmware_revision_1;
    int firmware_revision_2;
    int manufacture_id;
    int product_id;
} mcui_device_id;

int get_device_id(mcui_device_id *id);
int bcd2int(int bcd);
int chassis_control(int ctrl);
// version: at least 8 bytes, receives "major.minor".
int mcui_firmware_get_version(char *version);
int mcui_notify_shutdown(void);
int mcui_notify_reboot(void);

#ifdef __cplusplus
}

#include <stdio.h>

namespace vorn {

// Reads the record file's five lines from fp into `out`; true when every
// line holds the 18 numbers and at most one name word of at most 16
// characters (an empty name is written as no word at all). On false, `out`
// may hold part of the lines.
bool parseRecordFile(FILE *fp, mcui_sdr (&out)[MCUI_SDR_SLOTS]);

}  // namespace vorn
#endif
