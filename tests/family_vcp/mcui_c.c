/* The MCU interface functions from a plain C program linked with the library
 * objects: every documented name links with C linkage, and a few calls run
 * against the simulated MCU of the board this program runs on. The
 * prototypes are written here, as a C caller would write them. */
#include <stdio.h>
#include <string.h>

/* The library fills and reads this struct through a pointer, and nothing compares it with the
   library's own definition, so the seven ints and their order must stay the same on both sides.
   The positional initialiser in main leans on the order too, with week_day last. */
typedef struct {
    int year, month, day, hour, minute, second, week_day;
} mcui_real_time_t;

/* Needed only for the prototype of get_device_id. The program takes that function's address but
   never calls it, so this layout is not exercised here. */
typedef struct {
    int device_id, sdr_provided, device_revision, firmware_revision_1, firmware_revision_2, manufacture_id,
        product_id;
} mcui_device_id;

/* link */
int read_cmd(const char *cmd, char *read_buf, int len);
/* A C symbol carries no parameter types, so a prototype that differs from the definition would
   still link. Only the functions that main also calls have their arguments and results tried. */
int write_cmd(const char *cmd);
void split(char **arr, char *str, const char *del);
int is_bmc_done(void);
/* COM ports */
int mcui_comport_init(int, int, int, int, int, int, int);
int mcui_comport_enable(int);
int mcui_comport_disable(int);
int mcui_comport_read(int, unsigned char *);
int mcui_comport_write(int, const unsigned char *, int);
int mcui_comport_get_status(int, unsigned char *);
int internal_comport_enable(int, int);
/* RTC */
int mcui_get_rtc_time(mcui_real_time_t *);
int mcui_set_rtc_time(mcui_real_time_t *);
/* wakeup */
int mcui_wakeup_enable(int);
int mcui_wakeup_disable(int);
int mcui_get_enabled_wakeup_sources(int *);
int mcui_get_last_wakeup_source(int *);
int set_wakeup_event(int, int);
int get_wakeup_event(int, int *);
/* power management */
int mcui_pm_set_event_delay(int, unsigned int);
int mcui_pm_get_event_delay(int, unsigned int *);
int mcui_pm_set_lbp_threshold(float);
int mcui_pm_get_lbp_threshold(float *);
/* sensor records */
int mcui_get_sdr_by_record(int, int);
int mcui_sdr_record_get(void);
int record_file_exist(void);
int read_record_file(void);
int store_record_file(void);
int mcui_sdr_init(void);
double mcui_calcuate_sensor_reading(int, int);
int mcui_get_sensor_reading(int, double *);
int mcui_sensor_read_dc_in(long *);
int mcui_sensor_read_temperature(int, long *);
int two_complement_convert(int, int);
/* digital I/O, modes */
int mcui_dio_read_input(int, int *);
int mcui_dio_read_input_multiple(int *);
int mcui_dio_write_output(int, int);
int common_dio_write_output(int, int);
int mcui_dio_read_output(int, int *);
int mcui_dio_read_output_multiple(int *);
int mcui_di_write_interrupt(int, int, int);
int common_di_write_interrupt(int, int, int);
int mcui_di_read_interrupt(int, int *, int *);
int set_external_gpo(int, int, int);
int get_external_gpo(int, int *);
int mcui_set_com_mode(int, int);
int mcui_get_com_mode(int, int *);
int mcui_set_mpcie_mode(int);
int mcui_get_mpcie_mode(int *);
int mcui_set_sim_select(int);
int mcui_get_sim_select(int *);
/* identity, chassis control */
int get_device_id(mcui_device_id *);
int bcd2int(int);
int chassis_control(int);
int mcui_firmware_get_version(char *);
int mcui_notify_shutdown(void);
int mcui_notify_reboot(void);

/* Counts the failed checks of the whole run, so that one failure does not hide later ones; main
   turns it into the exit status. */
static int failures = 0;

/* The do/while wrapper makes the macro a single statement, so it can stand with its semicolon as
   the body of an unbraced for. cond is evaluated once, which lets calls with side effects be
   written inside it. */
#define CHECK(cond)                                                   \
    do {                                                              \
        if (!(cond)) {                                                \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond); \
            ++failures;                                               \
        }                                                             \
    } while (0)

/* The calls run in order against one simulated MCU, and several checks read back what the call
   before them set, so each setter must stay ahead of its getter. */
int main(void)
{
    /* every name, so each must link */
    void (*const names[])(void) = {
        (void (*)(void))read_cmd, (void (*)(void))write_cmd, (void (*)(void))split, (void (*)(void))is_bmc_done,
        (void (*)(void))mcui_comport_init, (void (*)(void))mcui_comport_enable,
        (void (*)(void))mcui_comport_disable, (void (*)(void))mcui_comport_read,
        (void (*)(void))mcui_comport_write, (void (*)(void))mcui_comport_get_status,
        (void (*)(void))internal_comport_enable, (void (*)(void))mcui_get_rtc_time,
        (void (*)(void))mcui_set_rtc_time, (void (*)(void))mcui_wakeup_enable, (void (*)(void))mcui_wakeup_disable,
        (void (*)(void))mcui_get_enabled_wakeup_sources, (void (*)(void))mcui_get_last_wakeup_source,
        (void (*)(void))set_wakeup_event, (void (*)(void))get_wakeup_event, (void (*)(void))mcui_pm_set_event_delay,
        (void (*)(void))mcui_pm_get_event_delay, (void (*)(void))mcui_pm_set_lbp_threshold,
        (void (*)(void))mcui_pm_get_lbp_threshold, (void (*)(void))mcui_get_sdr_by_record,
        (void (*)(void))mcui_sdr_record_get, (void (*)(void))record_file_exist, (void (*)(void))read_record_file,
        (void (*)(void))store_record_file, (void (*)(void))mcui_sdr_init,
        (void (*)(void))mcui_calcuate_sensor_reading, (void (*)(void))mcui_get_sensor_reading,
        (void (*)(void))mcui_sensor_read_dc_in, (void (*)(void))mcui_sensor_read_temperature,
        (void (*)(void))two_complement_convert, (void (*)(void))mcui_dio_read_input,
        (void (*)(void))mcui_dio_read_input_multiple, (void (*)(void))mcui_dio_write_output,
        (void (*)(void))common_dio_write_output, (void (*)(void))mcui_dio_read_output,
        (void (*)(void))mcui_dio_read_output_multiple, (void (*)(void))mcui_di_write_interrupt,
        (void (*)(void))common_di_write_interrupt, (void (*)(void))mcui_di_read_interrupt,
        (void (*)(void))set_external_gpo, (void (*)(void))get_external_gpo, (void (*)(void))mcui_set_com_mode,
        (void (*)(void))mcui_get_com_mode, (void (*)(void))mcui_set_mpcie_mode,
        (void (*)(void))mcui_get_mpcie_mode, (void (*)(void))mcui_set_sim_select,
        (void (*)(void))mcui_get_sim_select, (void (*)(void))get_device_id, (void (*)(void))bcd2int,
        (void (*)(void))chassis_control, (void (*)(void))mcui_firmware_get_version,
        (void (*)(void))mcui_notify_shutdown, (void (*)(void))mcui_notify_reboot,
    };
    /* The link step is the real test, since an unresolved name leaves no program to run. The
       pointers are only compared with NULL; calling through the void type would be undefined
       behaviour. */
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i)
        CHECK(names[i] != NULL);

    int enabled = 0, mode = 0, in = 0;
    unsigned int delay = 0;
    float volts = 0;
    long dc = 0;
    char version[8] = "";
    /* back is left unset because the && in its check reads it only after the getter has returned
       0. */
    mcui_real_time_t t = {2024, 2, 29, 13, 45, 7, 4}, back;

    CHECK(mcui_wakeup_enable(0x40) == 0);
    /* This is equality with 0x40 and not a bit test, so the model must start with no other source
       enabled. */
    CHECK(mcui_get_enabled_wakeup_sources(&enabled) == 0 && enabled == 0x40);
    CHECK(mcui_set_rtc_time(&t) == 0);
    /* The time of day is not compared, as the clock may move on between set and get. From 13:45:07
       a few seconds cannot change the date. */
    CHECK(mcui_get_rtc_time(&back) == 0 && back.year == 2024 && back.month == 2 && back.day == 29);
    CHECK(mcui_pm_set_event_delay(1, 30) == 0);
    CHECK(mcui_pm_get_event_delay(1, &delay) == 0 && delay == 30);
    CHECK(mcui_pm_set_lbp_threshold(11.5f) == 0);
    /* Comparing floats with == holds here because 11.5 is a binary fraction: it is sent as 11500
       mV and comes back exact. */
    CHECK(mcui_pm_get_lbp_threshold(&volts) == 0 && volts == 11.5f);
    CHECK(mcui_comport_init(3, 485, 9600, 0, 1, 1, 0) == 0);
    CHECK(mcui_set_com_mode(4, 422) == 0);
    CHECK(mcui_get_com_mode(4, &mode) == 0 && mode == 422);
    CHECK(mcui_dio_read_input_multiple(&in) == 0 && in == 0);
    CHECK(mcui_firmware_get_version(version) == 0 && strcmp(version, "1.5") == 0);
    /* A raw count of 80 at 150 mV each gives 12000. The conversion depends on the sensor records,
       which the library reads from its record file or fetches from the MCU. */
    CHECK(mcui_sensor_read_dc_in(&dc) == 0 && dc == 12000);
    /* Bit 7 is the sign bit at width 8, so the result is 128 - 256 = -128. */
    CHECK(two_complement_convert(0x80, 8) == -128);
    CHECK(mcui_notify_reboot() == 0);

    if (failures)
        return 1;
    printf("mcui from C: all good\n");
    return 0;
}
