/* The accelerometer operations that nothing in the library calls, from a
 * plain C program linked with the library objects, on a simulated RV820B. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

/* The documented names and their C types. */
typedef struct {
    int32_t x_mg, y_mg, z_mg;
} value_t;
int mcui_gsensor_set_alarm_hysteresis(int hyster);
int mcui_gsensor_get_alarm_hysteresis(int *hyster, int *res, int *mg);
int mcui_gsensor_set_alarm_trigger_delay(uint16_t ms);
int mcui_gsensor_get_alarm_trigger_delay(uint16_t *ms);
int mcui_gsensor_get_alarm_triggered_axes(int *axes);
int mcui_gsensor_set_register(const char *startAddress, const char *value);
int mcui_gsensor_get_register(const char *startAddress, char *value);
int mcui_gsensor_get_alarm_data(value_t *value);
int mcui_gsensor_log_enable(void);
int mcui_gsensor_log_disable(void);
int write_cmd_with_retry(const char *cmd, int retry, int mSeconds);
int read_cmd_with_retry(const char *cmd, char *read_buf, int len, int retry, int mSeconds);

int main(void)
{
    int hyster = -1, res = -1, mg = -1, axes = -1;
    uint16_t ms = 0;
    char value = 0;
    char buf[16];
    /* The monitor loop runs until the sensor fails; it is only linked here. */
    int (*volatile monitor)(value_t *) = mcui_gsensor_get_alarm_data;

    if (mcui_gsensor_log_enable() != 0 || mcui_gsensor_log_disable() != 0)
        return 1;
    if (mcui_gsensor_set_alarm_hysteresis(2) != 0 || mcui_gsensor_get_alarm_hysteresis(&hyster, &res, &mg) != 0)
        return 2;
    if (mcui_gsensor_set_alarm_trigger_delay(100) != 0 || mcui_gsensor_get_alarm_trigger_delay(&ms) != 0)
        return 3;
    if (mcui_gsensor_get_alarm_triggered_axes(&axes) != 0)
        return 4;
    if (mcui_gsensor_set_register("0x26", "0x20") != 0 || mcui_gsensor_get_register("0x26", &value) != 0)
        return 5;
    if (write_cmd_with_retry("true", 1, 5) != 0 || read_cmd_with_retry("echo ok", buf, sizeof buf, 1, 5) != 0)
        return 6;
    printf("hysteresis %d %d %d delay %u axes %d register 0x%02x %s", hyster, res, mg, (unsigned)ms, axes,
           (unsigned char)value, monitor ? buf : "");
    return 0;
}
