// The Prometheus form: the parts of vorn status as the text exposition
// format (version 0.0.4) that node_exporter's textfile collector reads.
//
// The 19 parts map onto five collectors (board, mcu, gsensor, modem,
// failover); each collector has its `vornapi_up` and its collection time. A
// part that failed leaves out its own series only (its collector's up is 0
// and `vornapi_part_failed` names it); a part the board does not have counts
// as read (nothing failed) and has no series. Every family is one of
// kFamilies, whose names docs/metrics.md freezes; a reading that has no
// family here is not exported, so a new reading in a collector never
// changes the metrics by itself.
#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <set>

#include "collect.h"
#include "render.h"

namespace vorncli {

namespace {

enum class Type { Gauge, Counter };

// One row of the table that drives the output: Exposition::text() walks the rows and prints the
// samples whose family has the same name. A sample added under a name without a row is stored but
// not printed, so a new family needs its row here as well as the code that fills it.
struct Family {
    const char *name;
    Type type;
    const char *help;
};

// Every family, in the order of the exposition.
const Family kFamilies[] = {
    {"vornapi_up", Type::Gauge, "1 when every part of the collector was read, 0 when a part failed."},
    {"vornapi_collector_duration_seconds", Type::Gauge, "Time the collector took to read its parts."},
    {"vornapi_part_failed", Type::Gauge, "A part that failed to be read (its series are left out), with the library status."},
    {"vornapi_board_info", Type::Gauge, "Identity of the board."},
    {"vornapi_library_info", Type::Gauge, "Version of the board-support library."},
    {"vornapi_board_boots_total", Type::Counter, "Boots of the board."},
    {"vornapi_board_running_seconds_total", Type::Counter, "Running time of the board."},
    {"vornapi_board_temperature_celsius", Type::Gauge, "Hardware-monitor temperature."},
    {"vornapi_board_voltage_volts", Type::Gauge, "Hardware-monitor voltage of a rail."},
    {"vornapi_board_current_amperes", Type::Gauge, "Hardware-monitor current."},
    {"vornapi_board_fan_rpm", Type::Gauge, "Hardware-monitor fan speed in revolutions per minute."},
    {"vornapi_gpio_level", Type::Gauge, "Level of a GPIO pin (1 high)."},
    {"vornapi_gpio_output", Type::Gauge, "1 when the GPIO pin is an output, 0 when it is an input."},
    {"vornapi_watchdog_max_timeout_seconds", Type::Gauge, "Longest watchdog timeout the board accepts."},
    {"vornapi_watchdog_service_running", Type::Gauge, "1 while the vorn watchdog service runs."},
    {"vornapi_leds", Type::Gauge, "Number of LEDs."},
    {"vornapi_mcu_info", Type::Gauge, "Firmware of the vehicle computer's MCU."},
    {"vornapi_mcu_clock_offset_seconds", Type::Gauge, "How far the MCU's clock is ahead of the system clock."},
    {"vornapi_power_dc_input_volts", Type::Gauge, "DC input voltage."},
    {"vornapi_power_low_battery_threshold_volts", Type::Gauge, "DC input below which the MCU cuts the power."},
    {"vornapi_power_on_delay_seconds", Type::Gauge, "Delay before the MCU switches the system on."},
    {"vornapi_power_off_delay_seconds", Type::Gauge, "Delay before the MCU switches the system off."},
    {"vornapi_sensor_temperature_celsius", Type::Gauge, "Temperature of an MCU sensor record."},
    {"vornapi_sensor_voltage_volts", Type::Gauge, "Voltage of an MCU sensor record."},
    {"vornapi_sensor_current_amperes", Type::Gauge, "Current of an MCU sensor record."},
    {"vornapi_sensor_power_watts", Type::Gauge, "Power of an MCU sensor record."},
    {"vornapi_sensor_fan_rpm", Type::Gauge, "Fan speed of an MCU sensor record in revolutions per minute."},
    {"vornapi_sensor_frequency_hertz", Type::Gauge, "Frequency of an MCU sensor record."},
    {"vornapi_sensor_value", Type::Gauge, "Reading of an MCU sensor record without a unit."},
    {"vornapi_wakeup_source_enabled", Type::Gauge, "1 when the source may wake the system."},
    {"vornapi_wakeup_last_source", Type::Gauge, "The source of the last wakeup (1)."},
    {"vornapi_dio_input_level", Type::Gauge, "Level of a digital input of the MCU (1 high)."},
    {"vornapi_dio_output_level", Type::Gauge, "Level of a digital output of the MCU (1 high)."},
    {"vornapi_com_port_mode", Type::Gauge, "Electrical mode of a COM port (1)."},
    {"vornapi_com_port_enabled", Type::Gauge, "1 when the COM port of the MCU is enabled."},
    {"vornapi_pcie_mode", Type::Gauge, "Mode of the mPCIe slot (1)."},
    {"vornapi_sim_selected", Type::Gauge, "SIM card the MCU selects (1)."},
    {"vornapi_gsensor_present", Type::Gauge, "1 when the G-sensor answers."},
    {"vornapi_gsensor_measuring", Type::Gauge, "1 when the G-sensor measures, 0 when it is switched off."},
    {"vornapi_gsensor_range_meters_per_second_squared", Type::Gauge, "Measuring range of the G-sensor (plus or minus)."},
    {"vornapi_gsensor_acceleration_meters_per_second_squared", Type::Gauge, "Acceleration on an axis."},
    {"vornapi_gsensor_alarm_enabled", Type::Gauge, "1 when the axis can raise the G-sensor alarm."},
    {"vornapi_gsensor_alarm_triggered", Type::Gauge, "1 when the axis has raised the G-sensor alarm."},
    {"vornapi_gsensor_alarm_threshold_meters_per_second_squared", Type::Gauge, "Acceleration above which an enabled axis raises the alarm."},
    {"vornapi_modems", Type::Gauge, "Number of modems."},
    {"vornapi_modem_info", Type::Gauge, "Make, model and firmware of a modem."},
    {"vornapi_modem_registration_state", Type::Gauge, "State of the modem's registration (1)."},
    {"vornapi_modem_registered", Type::Gauge, "1 when the modem is registered with a network."},
    {"vornapi_modem_connected", Type::Gauge, "1 when the modem's data connection is up."},
    {"vornapi_modem_roaming", Type::Gauge, "1 when the modem is roaming."},
    {"vornapi_modem_flight_mode", Type::Gauge, "1 when the modem is in flight mode."},
    {"vornapi_modem_radio", Type::Gauge, "Radio access technology of the modem (1)."},
    {"vornapi_modem_signal_ratio", Type::Gauge, "Signal strength of the modem, 0 to 1."},
    {"vornapi_modem_rssi_dbm", Type::Gauge, "Received signal strength."},
    {"vornapi_modem_rsrp_dbm", Type::Gauge, "Reference signal received power."},
    {"vornapi_modem_rscp_dbm", Type::Gauge, "Received signal code power."},
    {"vornapi_modem_io_dbm", Type::Gauge, "Received total power (Io)."},
    {"vornapi_modem_rsrq_db", Type::Gauge, "Reference signal received quality."},
    {"vornapi_modem_ecio_db", Type::Gauge, "Energy per chip over interference (Ec/Io)."},
    {"vornapi_modem_sinr_db", Type::Gauge, "Signal to interference plus noise ratio."},
    {"vornapi_modem_snr_db", Type::Gauge, "Signal to noise ratio."},
    {"vornapi_modem_keepalive_enabled", Type::Gauge, "1 when the modem keep-alive is on."},
    {"vornapi_failover_enabled", Type::Gauge, "1 when connection failover is on."},
    {"vornapi_failover_interface_priority", Type::Gauge, "Place of the interface in the failover group (1 first)."},
};

constexpr double kStandardGravity = 9.80665;  // m/s² per g

using Labels = std::vector<std::pair<const char *, std::string>>;

// A label value: valid UTF-8 (a byte that does not fit becomes U+FFFD)
// without control characters (each becomes '?'), as Prometheus reads it.
std::string cleanValue(const std::string &text)
{
    std::string out;
    const auto *s = reinterpret_cast<const unsigned char *>(text.data());
    size_t n = text.size();
    for (size_t i = 0; i < n;) {
        unsigned char c = s[i];
        if (c < 0x80) {
            out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
            ++i;
            continue;
        }
        // The high bits of the first byte give the length: 0xC3 masked with 0xE0 is 0xC0, hence 2
        // bytes. Length 0 marks a byte that cannot start a sequence, such as a stray continuation
        // byte.
        size_t len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // Checked before the following bytes are read, so a sequence cut off at the end of the
        // text does not lead past it.
        bool ok = len > 0 && i + len <= n;
        for (size_t k = 1; ok && k < len; ++k)
            ok = (s[i + k] & 0xC0) == 0x80;
        if (ok) {
            // Overlong forms, surrogates and values beyond U+10FFFF are no UTF-8 either.
            uint32_t cp = c & (0x7F >> len);
            // Each following byte adds six bits. For 0xC3 0xA9 the first byte leaves 3, and 3 * 64
            // + 0x29 gives 233, which is U+00E9.
            for (size_t k = 1; k < len; ++k)
                cp = (cp << 6) | (s[i + k] & 0x3F);
            // Indexed by the length: the smallest code point that needs so many bytes. 0xC0 0x80
            // decodes to 0, below the 0x80 that two bytes require, and is refused as overlong.
            const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            ok = cp >= least[len] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        }
        if (!ok) {
            out += "\xEF\xBF\xBD";
            // Only one byte is skipped, so that a valid character right after a broken one is not
            // lost. The first two bytes of a cut three-byte character therefore give two
            // replacement characters.
            ++i;
            continue;
        }
        out.append(text, i, len);
        i += len;
    }
    return out;
}

std::string escaped(const std::string &value)
{
    std::string out;
    // Cleaning comes first and has already turned a line break into '?', so only the backslash and
    // the quote are left to escape.
    for (char c : cleanValue(value)) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

std::string number(double v)
{
    if (isnan(v))
        return "NaN";
    if (isinf(v))
        return v > 0 ? "+Inf" : "-Inf";
    char text[32];
    // Fifteen significant digits print 0.1 as "0.1" and not with the rounding noise that 17 digits
    // would show. The longest result, with sign, point and exponent, fits well within the 32
    // bytes.
    snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// The samples of one exposition, grouped by family in kFamilies' order; a
// series (family and labels) that was added already is not added again.
class Exposition {
public:
    // Builds the label part of the series, such as {port="3",mode="x"}, and stores it with the
    // formatted value. Label names are written as given and only their values are escaped. The
    // order of the labels is part of the text, so callers must give the same labels in the same
    // order for a repeated series to be recognised.
    void add(const char *family, const Labels &labels, double value)
    {
        std::string series;
        if (!labels.empty()) {
            series = "{";
            for (size_t i = 0; i < labels.size(); ++i)
                series += std::string(i ? "," : "") + labels[i].first + "=\"" + escaped(labels[i].second) + "\"";
            series += "}";
        }
        // The first value of a series wins and later ones are dropped without notice. wakeup
        // relies on this for the sources it adds twice.
        if (!seen_.insert(std::string(family) + series).second)
            return;
        samples_.push_back({family, series, number(value)});
    }

    std::string text() const
    {
        std::string out;
        // Families are the outer loop because the format wants the samples of one family together
        // under one HELP and TYPE, while samples_ holds them in the order the parts added them.
        // Within a family that order stays. The head is written at the first sample found, so a
        // family without samples leaves no trace.
        for (const Family &f : kFamilies) {
            bool head = false;
            for (const Sample &s : samples_) {
                if (s.family != f.name)
                    continue;
                if (!head) {
                    out += std::string("# HELP ") + f.name + " " + f.help + "\n";
                    out += std::string("# TYPE ") + f.name + (f.type == Type::Counter ? " counter\n" : " gauge\n");
                    head = true;
                }
                out += s.family + s.series + " " + s.value + "\n";
            }
        }
        return out;
    }

private:
    struct Sample {
        std::string family, series, value;
    };
    std::vector<Sample> samples_;
    std::set<std::string> seen_;
};

// ---- readings

const Reading *find(const std::vector<Reading> &readings, const char *name)
{
    // A reading that failed is treated like one that is missing, so the renderers below need no
    // test of their own. The first reading of the name decides, even when it failed and another of
    // that name follows. The pointer leads into the part's own vector and is good only while that
    // stays unchanged.
    for (const Reading &r : readings)
        if (r.name == name)
            return r.failure ? nullptr : &r;
    return nullptr;
}

std::optional<double> numberOf(const Reading *r)
{
    // Accepting null lets callers pass the result of find straight in; textOf and namesOf do the
    // same.
    if (!r)
        return std::nullopt;
    // Truth values become 1 and 0. The null value, texts, lists of names and raw bytes are no
    // numbers and give nothing, so a value that is not known is left out and not shown as 0.
    if (auto b = std::get_if<bool>(&r->value))
        return *b ? 1.0 : 0.0;
    if (auto i = std::get_if<int64_t>(&r->value))
        return static_cast<double>(*i);
    if (auto d = std::get_if<double>(&r->value))
        return *d;
    return std::nullopt;
}

std::optional<std::string> textOf(const Reading *r)
{
    if (!r)
        return std::nullopt;
    if (auto s = std::get_if<std::string>(&r->value))
        return *s;
    return std::nullopt;
}

const Names *namesOf(const Reading *r) { return r ? std::get_if<Names>(&r->value) : nullptr; }

std::string keyText(const Item &it)
{
    if (auto i = std::get_if<int64_t>(&it.key))
        return std::to_string(*i);
    // The key has two alternatives and the whole number is ruled out above, so this get cannot
    // throw.
    return std::get<std::string>(it.key);
}

const Collection *collection(const Part &p, const char *name)
{
    for (const Collection &c : p.collections)
        if (c.name == name)
            return &c;
    return nullptr;
}

bool contains(const Names *names, const std::string &name)
{
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

// A number as the family's sample; nothing when the board has no value.
void put(Exposition &e, const char *family, const Labels &labels, const Reading *r, double scale = 1.0)
{
    // Tests whether there is a number, not whether it is nonzero: a level of 0 or a flag that is
    // off is exported.
    if (auto v = numberOf(r))
        e.add(family, labels, *v * scale);
}

// A word as a label of a sample whose value is 1 (a state, a mode).
void putWord(Exposition &e, const char *family, Labels labels, const char *label, const Reading *r)
{
    // The word is part of the series, so when a mode changes, the series with the old word ends
    // and one with the new word begins. The labels come by value because the word is appended to
    // them, and callers such as com and modem go on using their own list.
    if (auto w = textOf(r)) {
        if (w->empty())
            return;
        labels.emplace_back(label, *w);
        e.add(family, labels, 1);
    }
}

// ---- the parts

void board(Exposition &e, const Part &p)
{
    const char *identity[] = {"model",         "manufacturer",      "name",  "revision", "serial", "bios_revision",
                              "platform_type", "platform_revision", "pnp_id"};
    Labels info;
    // Each name serves both as the reading to look up and as the label. Unknown and empty fields
    // are left out, so the set of labels depends on what the board reports.
    for (const char *n : identity)
        if (auto t = textOf(find(p.readings, n)); t && !t->empty())
            info.emplace_back(n, *t);
    // Added even when no field was found; the series then has no labels at all.
    e.add("vornapi_board_info", info, 1);
    // The library's version decides whether the series exists; the two other versions are only
    // added to it.
    if (auto v = textOf(find(p.readings, "library_version"))) {
        Labels lib{{"version", *v}};
        for (const char *n : {"eapi_version", "driver_version"})
            if (auto t = textOf(find(p.readings, n)))
                lib.emplace_back(n, *t);
        e.add("vornapi_library_info", lib, 1);
    }
    put(e, "vornapi_board_boots_total", {}, find(p.readings, "boot_counter"));
    put(e, "vornapi_board_running_seconds_total", {}, find(p.readings, "running_time"));
    // The label is the short word and the reading has the suffix: "cpu" looks up
    // "cpu_temperature". The joined string is a temporary that lives until the whole put call is
    // done, so its c_str() may be used inside it. The rails and fans below work alike, with a
    // prefix.
    for (const char *s : {"cpu", "chipset", "system"})
        put(e, "vornapi_board_temperature_celsius", {{"sensor", s}},
            find(p.readings, (std::string(s) + "_temperature").c_str()));
    for (const char *rail : {"vcore", "2v5", "3v3", "vbat", "5v", "5vsb", "12v", "vtt", "dcin"})
        put(e, "vornapi_board_voltage_volts", {{"rail", rail}}, find(p.readings, (std::string("voltage_") + rail).c_str()));
    put(e, "vornapi_board_current_amperes", {{"sensor", "system"}}, find(p.readings, "current_system"));
    for (const char *fan : {"cpu", "system"})
        put(e, "vornapi_board_fan_rpm", {{"fan", fan}}, find(p.readings, (std::string("fan_") + fan).c_str()));
}

void gpio(Exposition &e, const Part &p)
{
    if (const Collection *c = collection(p, "pins"))
        for (const Item &it : c->items) {
            Labels pin{{"pin", keyText(it)}};
            put(e, "vornapi_gpio_level", pin, find(it.readings, "level"));
            // A pin without a known direction gets no output series, while a direction other than
            // "out" counts as an input and gives 0.
            if (auto d = textOf(find(it.readings, "direction")))
                e.add("vornapi_gpio_output", pin, *d == "out" ? 1 : 0);
        }
}

void watchdog(Exposition &e, const Part &p)
{
    put(e, "vornapi_watchdog_max_timeout_seconds", {}, find(p.readings, "max_timeout"));
    put(e, "vornapi_watchdog_service_running", {}, find(p.readings, "service"));
}

void led(Exposition &e, const Part &p) { put(e, "vornapi_leds", {}, find(p.readings, "count")); }

void mcu(Exposition &e, const Part &p)
{
    if (auto fw = textOf(find(p.readings, "firmware_version")))
        e.add("vornapi_mcu_info", {{"firmware", *fw}}, 1);
}

void rtc(Exposition &e, const Part &p) { put(e, "vornapi_mcu_clock_offset_seconds", {}, find(p.readings, "offset")); }

void power(Exposition &e, const Part &p)
{
    put(e, "vornapi_power_dc_input_volts", {}, find(p.readings, "dc_in"));
    put(e, "vornapi_power_low_battery_threshold_volts", {}, find(p.readings, "low_battery_threshold"));
    put(e, "vornapi_power_on_delay_seconds", {}, find(p.readings, "power_on_delay"));
    put(e, "vornapi_power_off_delay_seconds", {}, find(p.readings, "power_off_delay"));
}

void sensors(Exposition &e, const Part &p)
{
    const Collection *c = collection(p, "sensors");
    if (!c)
        return;
    for (const Item &it : c->items) {
        const Reading *r = find(it.readings, "reading");
        auto v = numberOf(r);
        // This test also covers r: numberOf gives a value only for a reading that was found, so
        // r->unit below is never read through a null pointer.
        if (!v)
            continue;
        Labels sensor{{"sensor", keyText(it)}};
        // The unit of the record chooses the family, and temperatures are brought to Celsius: 212
        // °F gives (212 - 32) * 5 / 9 = 100, and 300 K gives 26.85. Units without a case of their
        // own, such as percent, and readings without a unit go to the general family, where the
        // unit is not shown.
        switch (r->unit) {
        case Unit::Celsius: e.add("vornapi_sensor_temperature_celsius", sensor, *v); break;
        case Unit::Fahrenheit: e.add("vornapi_sensor_temperature_celsius", sensor, (*v - 32.0) * 5.0 / 9.0); break;
        case Unit::Kelvin: e.add("vornapi_sensor_temperature_celsius", sensor, *v - 273.15); break;
        case Unit::Volt: e.add("vornapi_sensor_voltage_volts", sensor, *v); break;
        case Unit::Ampere: e.add("vornapi_sensor_current_amperes", sensor, *v); break;
        case Unit::Watt: e.add("vornapi_sensor_power_watts", sensor, *v); break;
        case Unit::Rpm: e.add("vornapi_sensor_fan_rpm", sensor, *v); break;
        case Unit::Hertz: e.add("vornapi_sensor_frequency_hertz", sensor, *v); break;
        default: e.add("vornapi_sensor_value", sensor, *v); break;
        }
    }
}

void wakeup(Exposition &e, const Part &p)
{
    // Every source the MCU knows, enabled or not, so that a source's series
    // stays put when it is switched; a bit no source has shows as it is.
    if (const Names *enabled = namesOf(find(p.readings, "enabled"))) {
        // This loop must come before the next one. With the known sources A and B, of which B is
        // enabled, and an unknown C enabled too, it adds A with 0 and B with 1; the second loop
        // then adds C, and its repeated B is dropped by add. In the reverse order the values would
        // be the same, but the series would change places when a source is switched.
        for (const std::string &s : wakeupSources())
            e.add("vornapi_wakeup_source_enabled", {{"source", s}}, contains(enabled, s) ? 1 : 0);
        for (const std::string &s : *enabled)
            e.add("vornapi_wakeup_source_enabled", {{"source", s}}, 1);
    }
    // Only the sources named get a series, with no 0 for the others, unlike the enabled sources
    // above. An empty list gives none.
    if (const Names *last = namesOf(find(p.readings, "last")))
        for (const std::string &s : *last)
            e.add("vornapi_wakeup_last_source", {{"source", s}}, 1);
}

void dio(Exposition &e, const Part &p)
{
    if (const Collection *c = collection(p, "inputs"))
        for (const Item &it : c->items)
            put(e, "vornapi_dio_input_level", {{"input", keyText(it)}}, find(it.readings, "level"));
    if (const Collection *c = collection(p, "outputs"))
        for (const Item &it : c->items)
            put(e, "vornapi_dio_output_level", {{"output", keyText(it)}}, find(it.readings, "level"));
}

void com(Exposition &e, const Part &p)
{
    // The two series of a port are independent: one whose mode is not known can still show whether
    // it is enabled, and the other way round.
    if (const Collection *c = collection(p, "ports"))
        for (const Item &it : c->items) {
            Labels port{{"port", keyText(it)}};
            putWord(e, "vornapi_com_port_mode", port, "mode", find(it.readings, "mode"));
            put(e, "vornapi_com_port_enabled", port, find(it.readings, "enabled"));
        }
}

void pcie(Exposition &e, const Part &p) { putWord(e, "vornapi_pcie_mode", {}, "mode", find(p.readings, "mode")); }

void sim(Exposition &e, const Part &p) { putWord(e, "vornapi_sim_selected", {}, "sim", find(p.readings, "selected")); }

void gsensor(Exposition &e, const Part &p)
{
    put(e, "vornapi_gsensor_present", {}, find(p.readings, "available"));
    put(e, "vornapi_gsensor_measuring", {}, find(p.readings, "measuring"));
    // The readings are in g and the families in m/s²: a range of 2 is exported as 19.6133. The
    // axes and the alarm threshold are scaled alike, so all of them can be compared directly.
    put(e, "vornapi_gsensor_range_meters_per_second_squared", {}, find(p.readings, "range"), kStandardGravity);
    for (const char *axis : {"x", "y", "z"})
        put(e, "vornapi_gsensor_acceleration_meters_per_second_squared", {{"axis", axis}}, find(p.readings, axis),
            kStandardGravity);
    const Names *enabled = namesOf(find(p.readings, "alarm_axes"));
    const Names *triggered = namesOf(find(p.readings, "alarm_triggered"));
    // A missing list and an empty one differ. Without the list the axis has no series, as nothing
    // is known; with an empty list the three axes get 0. The two lists are tested apart, so one of
    // them may be missing.
    for (const char *axis : {"x", "y", "z"}) {
        if (enabled)
            e.add("vornapi_gsensor_alarm_enabled", {{"axis", axis}}, contains(enabled, axis) ? 1 : 0);
        if (triggered)
            e.add("vornapi_gsensor_alarm_triggered", {{"axis", axis}}, contains(triggered, axis) ? 1 : 0);
    }
    put(e, "vornapi_gsensor_alarm_threshold_meters_per_second_squared", {}, find(p.readings, "alarm_threshold"),
        kStandardGravity);
}

void modem(Exposition &e, const Part &p)
{
    // Stands before the test for the collection, so the number of modems is exported even when no
    // modems are listed.
    put(e, "vornapi_modems", {}, find(p.readings, "count"));
    const Collection *c = collection(p, "modems");
    if (!c)
        return;
    // The states in which the modem is registered with a network.
    static const char *const kRegistered[] = {"registered", "disconnecting", "connecting", "connected"};
    // Ties a reading to its family and to the technology label. Several technologies share a
    // family: gsm_rssi and lte_rssi both go to vornapi_modem_rssi_dbm. Without the label they
    // would be the same series for one modem, and add would keep only the first.
    struct Measure {
        const char *reading;
        const char *family;
        const char *technology;
    };
    static const Measure kMeasures[] = {
        {"evdo_rssi", "vornapi_modem_rssi_dbm", "evdo"}, {"evdo_ecio", "vornapi_modem_ecio_db", "evdo"},
        {"evdo_sinr", "vornapi_modem_sinr_db", "evdo"},  {"evdo_io", "vornapi_modem_io_dbm", "evdo"},
        {"gsm_rssi", "vornapi_modem_rssi_dbm", "gsm"},   {"umts_rssi", "vornapi_modem_rssi_dbm", "umts"},
        {"umts_rscp", "vornapi_modem_rscp_dbm", "umts"}, {"umts_ecio", "vornapi_modem_ecio_db", "umts"},
        {"lte_rssi", "vornapi_modem_rssi_dbm", "lte"},   {"lte_rsrq", "vornapi_modem_rsrq_db", "lte"},
        {"lte_rsrp", "vornapi_modem_rsrp_dbm", "lte"},   {"lte_snr", "vornapi_modem_snr_db", "lte"},
    };
    for (const Item &it : c->items) {
        Labels m{{"modem", keyText(it)}};
        // Identity: what the modem is, never who uses it (no IMSI, ICCID,
        // addresses or cell location).
        Labels info = m;
        // The label comes first and the reading second; they differ for the model, which is taken
        // from the reading "name".
        const std::pair<const char *, const char *> identity[] = {
            {"manufacturer", "manufacturer"}, {"model", "name"}, {"firmware", "firmware"}};
        for (const auto &[label, reading] : identity)
            if (auto t = textOf(find(it.readings, reading)); t && !t->empty())
                info.emplace_back(label, *t);
        // Added even when no field is known, with the modem's key as its only label.
        e.add("vornapi_modem_info", info, 1);
        if (auto state = textOf(find(it.readings, "registration"))) {
            putWord(e, "vornapi_modem_registration_state", m, "state", find(it.readings, "registration"));
            // The comparison is exact, and a state outside the list gives 0. An empty state also
            // gives 0 here, although putWord leaves out its state series. Without a readable state
            // neither of the two series is written.
            bool registered = std::find_if(std::begin(kRegistered), std::end(kRegistered),
                                           [&](const char *s) { return *state == s; }) != std::end(kRegistered);
            e.add("vornapi_modem_registered", m, registered ? 1 : 0);
        }
        put(e, "vornapi_modem_connected", m, find(it.readings, "connected"));
        put(e, "vornapi_modem_roaming", m, find(it.readings, "roaming"));
        put(e, "vornapi_modem_flight_mode", m, find(it.readings, "flight_mode"));
        putWord(e, "vornapi_modem_radio", m, "radio", find(it.readings, "radio"));
        // The reading is in percent and the family a ratio, so 75 becomes 0.75.
        put(e, "vornapi_modem_signal_ratio", m, find(it.readings, "signal"), 0.01);
        // Each measure is tried, and put leaves out those the modem has no reading for, so its
        // current technology need not be known here.
        for (const Measure &ms : kMeasures) {
            Labels l = m;
            l.emplace_back("technology", ms.technology);
            put(e, ms.family, l, find(it.readings, ms.reading));
        }
    }
}

void failover(Exposition &e, const Part &p)
{
    put(e, "vornapi_failover_enabled", {}, find(p.readings, "enabled"));
    // The place in the list is the priority, counted from 1: in a group of two the first interface
    // gets 1 and the second 2. A name listed twice keeps its first, better place, because add
    // drops the repeat.
    if (const Names *group = namesOf(find(p.readings, "group")))
        for (size_t i = 0; i < group->size(); ++i)
            e.add("vornapi_failover_interface_priority", {{"interface", (*group)[i]}}, static_cast<double>(i + 1));
    // Named after the modem but read from the failover part: it disappears when that part fails,
    // and stays when only the modem part does.
    put(e, "vornapi_modem_keepalive_enabled", {}, find(p.readings, "keepalive"));
}

// Ties a part to its collector and to the function that writes its series. A part without a
// function still counts for its collector's up and duration, and is named in vornapi_part_failed
// when it fails.
struct PartRule {
    const char *part;
    const char *collector;
    void (*render)(Exposition &, const Part &);  // nullptr: the part has no series
};

// The parts of vorn status and the collector each belongs to.
const PartRule kRules[] = {
    {"board", "board", board},     {"gpio", "board", gpio},       {"watchdog", "board", watchdog},
    {"led", "board", led},         {"boot", "board", nullptr},    {"storage", "board", nullptr},
    {"backlight", "board", nullptr}, {"mcu", "mcu", mcu},         {"rtc", "mcu", rtc},
    {"power", "mcu", power},       {"sensors", "mcu", sensors},   {"wakeup", "mcu", wakeup},
    {"dio", "mcu", dio},           {"com", "mcu", com},           {"pcie", "mcu", pcie},
    {"sim", "mcu", sim},           {"gsensor", "gsensor", gsensor}, {"modem", "modem", modem},
    {"failover", "failover", failover},
};

// Must hold each collector named in kRules: metricsText writes up and duration for this list only,
// so one left out would have neither. The order here is the order of these series within their
// families.
const char *const kCollectors[] = {"board", "mcu", "gsensor", "modem", "failover"};

const PartRule *ruleOf(const std::string &part)
{
    // A part without a rule gives nullptr, and metricsText then passes over it completely, even
    // when it failed.
    for (const PartRule &r : kRules)
        if (part == r.part)
            return &r;
    return nullptr;
}

}  // namespace

const char *metricsCollector(const std::string &part)
{
    const PartRule *r = ruleOf(part);
    // The pointer leads to a string literal of the table and stays valid for the whole run.
    return r ? r->collector : nullptr;
}

std::vector<std::string> metricsFamilies()
{
    // Taken from the table and not from samples, so families that a given board does not fill are
    // listed as well.
    std::vector<std::string> names;
    for (const Family &f : kFamilies)
        names.push_back(f.name);
    return names;
}

std::string metricsText(const Document &doc, const std::vector<double> &seconds)
{
    Exposition e;
    for (const char *collector : kCollectors) {
        // A collector with no part in the document keeps these start values and is exported with
        // up 1 and duration 0.
        bool up = true;
        double time = 0;
        for (size_t i = 0; i < doc.parts.size(); ++i) {
            const PartRule *r = ruleOf(doc.parts[i].name);
            // One side is made a std::string so that the texts are compared and not the two
            // pointers.
            if (!r || std::string(r->collector) != collector)
                continue;
            // One failed part is enough to turn the collector to 0, yet its time still counts:
            // with 0.2 s for board and 0.3 s for a failed gpio, the duration is 0.5 and up is 0.
            up = up && doc.parts[i].state != PartState::Failed;
            // A part beyond the end of the list of times adds nothing, so a short list lowers the
            // sum and is never read past its end.
            if (i < seconds.size())
                time += seconds[i];
        }
        e.add("vornapi_up", {{"collector", collector}}, up ? 1 : 0);
        e.add("vornapi_collector_duration_seconds", {{"collector", collector}}, time);
    }
    for (const Part &p : doc.parts) {
        const PartRule *r = ruleOf(p.name);
        if (!r)
            continue;
        // The readings such a part did gather before it failed are left out too, so its series are
        // complete or missing, not half there. The other parts of the same collector are still
        // written.
        if (p.state == PartState::Failed) {
            e.add("vornapi_part_failed",
                  {{"collector", r->collector},
                   {"part", p.name},
                   {"status", p.failure ? statusName(p.failure->status) : std::string("EAPI_STATUS_ERROR")}},
                  1);
            continue;
        }
        // An absent part reaches neither branch, and a part without a render function has nothing
        // to write even when it was read.
        if (p.state == PartState::Ok && r->render)
            r->render(e, p);
    }
    return e.text();
}

}  // namespace vorncli
