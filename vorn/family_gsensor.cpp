// The RV820B's accelerometer (G-sensor): presence, power state, range,
// acceleration, calibration and offset, and the alarm (axes, threshold,
// hysteresis, trigger delay, the axis that triggered it). Accelerations are
// in g (the library's milli-g over 1000).
#include <math.h>

#include "collect.h"
#include "parse.h"

namespace vorncli {

namespace {

// Dividing as double keeps the fraction: 20 mg gives 0.02 g, where an integer division would give
// 0.
double g(int32_t mg) { return static_cast<double>(mg) / 1000.0; }

// Bit 0 stands for x, bit 1 for y and bit 2 for z, so a mask of 5 gives x and z. Higher bits are
// ignored and 0 gives an empty list. The alarm setting and the triggered axes are both read
// through this, and gsAlarm builds its mask with the same bits.
Names axisNames(uint32_t mask)
{
    Names n;
    if (mask & 1)
        n.push_back("x");
    if (mask & 2)
        n.push_back("y");
    if (mask & 4)
        n.push_back("z");
    return n;
}

// Indexed by the range code, 0 to 3. The two step tables below and the words in gsResolution
// follow the same order, so a change to one must be made in all. A code that comes from the
// library has to be checked against 3 before it is used as an index.
const int kRangeG[] = {2, 4, 8, 16};

// The library's steps of the alarm threshold and hysteresis, by range (mg).
const double kThresholdStep[] = {7.81, 15.63, 31.25, 62.5};
// One sixteenth of the range per step. gsAlarm accepts at most 3 steps, which is 375 mg in the ±2
// g range and 3000 mg in ±16 g.
const int kHysteresisStep[] = {125, 250, 500, 1000};

// Adds up to three readings from one library call. The caller passes that call's outcome in f, so
// a failure is reported once for each axis asked for. The array must be in the order x, y, z.
void putAxes(Part &p, const Want &want, const char *prefix, const char *labelPrefix,
             const std::optional<Failure> &f, const int32_t (&mg)[3])
{
    const char *axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        // The prefix makes the key the user asks for: "offset_" with "y" gives offset_y, and an
        // empty prefix gives plain y.
        std::string name = std::string(prefix) + axes[i];
        std::string label = std::string(labelPrefix) + axes[i];
        if (!want(name.c_str()))
            continue;
        put(p, readOr(f, name.c_str(), label.c_str(), Unit::StandardGravity,
                      [&] { return reading(name.c_str(), label.c_str(), g(mg[i]), Unit::StandardGravity, 3); }));
    }
}

// Lets a caller make one library call for a group of readings and skip it when none of the group
// is wanted.
bool wantsAny(const Want &want, std::initializer_list<const char *> names)
{
    for (const char *n : names)
        if (want(n))
            return true;
    return false;
}

}  // namespace

// Each block asks want before it calls the library, so a reading nobody asked for costs no call. A
// failure goes to readOr with its own reading and the blocks after it still run. The measuring
// block has to stay ahead of the acceleration block, which uses its result.
Part collectGsensor(Library &lib, const Want &want)
{
    Part p = mcuPart(lib, "gsensor", "G-sensor");
    if (p.state == PartState::Absent)
        return p;
    if (want("available")) {
        char available = 0;
        // The VornVcp functions go through lib.eapi and the mcui_ and gsensor_ functions through
        // lib.accel. A new call must use the wrapper that belongs to its function family.
        auto f = lib.eapi("G-sensor", [&] { return VornVcpGSensorAvailable(&available); });
        put(p, readOr(f, "available", "Present", Unit::None,
                      [&] { return flag("available", "Present", available == 1, "yes", "no"); }));
    }
    // Has three states: on, off, or empty when the state was not asked for or could not be read.
    // The acceleration block treats empty differently from off.
    std::optional<bool> measuring;
    if (want("measuring")) {
        char status = 0;
        auto f = lib.eapi("G-sensor state", [&] { return VornVcpGSensorGetStatus(&status); });
        if (!f)
            measuring = status == 1;
        put(p, readOr(f, "measuring", "Measuring", Unit::None,
                      [&] { return flag("measuring", "Measuring", status == 1, "yes", "no"); }));
    }
    if (want("range")) {
        VCP_GSENSOR_RES res = VCP_GSENSOR_RES_2G;
        auto f = lib.eapi("G-sensor range", [&] { return VornVcpGSensorGetResolution(&res); });
        put(p, readOr(f, "range", "Range (±)", Unit::StandardGravity, [&] {
                // A code above 3 gives a reading without a value instead of an index past the end
                // of kRangeG. Code 2 gives 8 g.
                return reading("range", "Range (±)", res <= 3 ? Value(int64_t{kRangeG[res]}) : Value(),
                               Unit::StandardGravity);
            }));
    }
    if (wantsAny(want, {"x", "y", "z"})) {
        // Zeroed because the fields are copied below even when the read was skipped or failed.
        VcpGSensorValue_s v = {};
        std::optional<Failure> f;
        // Switched off, the sensor has no acceleration to give: absent, not failed.
        bool off = measuring && !*measuring;
        // The read is left out only when the sensor is known to be off. With the state unknown it
        // is tried, and a failure is explained afterwards.
        if (!off)
            f = lib.eapi("acceleration", [&] { return VornVcpGSensorRead(&v); });
        // Reached by gsRead, which does not ask for the measuring state. The status starts at 1,
        // so only an answer of 0 from a successful call changes the detail; if this second call
        // fails too, the first failure keeps its own text.
        if (f && !measuring) {
            // Say why when the sensor is only switched off.
            char status = 1;
            if (!lib.eapi("G-sensor state", [&] { return VornVcpGSensorGetStatus(&status); }) && status == 0)
                f->detail = "the sensor is switched off: vorn gsensor enable";
        }
        const int32_t mg[3] = {v.x_mg, v.y_mg, v.z_mg};
        if (off) {
            for (const char *axis : {"x", "y", "z"})
                if (want(axis))
                    put(p, reading(axis, (std::string("Acceleration ") + axis).c_str(), Value(),
                                   Unit::StandardGravity, 3));
        } else {
            putAxes(p, want, "", "Acceleration ", f, mg);
        }
    }
    if (wantsAny(want, {"calibration_x", "calibration_y", "calibration_z", "offset_x", "offset_y", "offset_z"})) {
        // Through the calibration store, which makes the calibration file
        // from the sensor's EEPROM record when it is missing.
        mcui_gsensor_value_t cal = {}, off = {};
        // One call fills both the calibration and the offset, so its failure shows on each of the
        // six readings that was asked for.
        auto f = lib.accel("G-sensor calibration",
                           [&] { return gsensor_get_calibration_data_from_file(&cal, &off); });
        const int32_t c[3] = {cal.x_mg, cal.y_mg, cal.z_mg};
        const int32_t o[3] = {off.x_mg, off.y_mg, off.z_mg};
        putAxes(p, want, "calibration_", "Calibration ", f, c);
        putAxes(p, want, "offset_", "Offset ", f, o);
    }
    if (want("alarm_axes")) {
        VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING axes = VCP_GSENSOR_ALARM_DISABLE;
        auto f = lib.eapi("G-sensor alarm", [&] { return VornVcpGSensorGetAlarm(&axes); });
        // The setting is used directly as an axis mask. With none of the low three bits set the
        // list is empty, which means no axis raises the alarm.
        put(p, readOr(f, "alarm_axes", "Alarm on axes", Unit::None,
                      [&] { return reading("alarm_axes", "Alarm on axes", axisNames(axes)); }));
    }
    if (want("alarm_threshold")) {
        // The call also hands back a range, which is not shown. The threshold arrives in mg, so no
        // step table is needed here.
        VCP_GSENSOR_RES res = VCP_GSENSOR_RES_2G;
        int mg = 0;
        auto f = lib.eapi("G-sensor alarm threshold", [&] { return VornVcpGSensorGetAlarmThreshold(&res, &mg); });
        put(p, readOr(f, "alarm_threshold", "Alarm threshold", Unit::StandardGravity,
                      [&] { return reading("alarm_threshold", "Alarm threshold", g(mg), Unit::StandardGravity, 3); }));
    }
    if (want("alarm_hysteresis")) {
        // The step count and the range are only there to receive the call's output. The value
        // shown is the one in mg: 250 becomes 0.250 g.
        mcui_gsensor_alarm_hysteresis steps = MCUI_GSENSOR_ALARM_HYSTERESIS_0;
        mcui_gsensor_res res = MCUI_GSENSOR_RES_2G;
        int mg = 0;
        auto f = lib.accel("G-sensor alarm hysteresis",
                           [&] { return mcui_gsensor_get_alarm_hysteresis(&steps, &res, &mg); });
        put(p, readOr(f, "alarm_hysteresis", "Alarm hysteresis", Unit::StandardGravity, [&] {
                return reading("alarm_hysteresis", "Alarm hysteresis", g(mg), Unit::StandardGravity, 3);
            }));
    }
    if (want("alarm_delay")) {
        uint16_t ms = 0;
        auto f = lib.accel("G-sensor alarm delay", [&] { return mcui_gsensor_get_alarm_trigger_delay(&ms); });
        put(p, readOr(f, "alarm_delay", "Alarm delay", Unit::Second, [&] {
                // Milliseconds to seconds: 100 becomes 0.100 s.
                return reading("alarm_delay", "Alarm delay", static_cast<double>(ms) / 1000.0, Unit::Second, 3);
            }));
    }
    if (want("alarm_triggered")) {
        mcui_gsensor_alarm_triggered_axes axes = MCUI_GSENSOR_ALARM_UNTRIGGERED;
        auto f = lib.accel("G-sensor alarm state", [&] { return mcui_gsensor_get_alarm_triggered_axes(&axes); });
        put(p, readOr(f, "alarm_triggered", "Alarm triggered by", Unit::None, [&] {
                return reading("alarm_triggered", "Alarm triggered by", axisNames(static_cast<uint32_t>(axes)));
            }));
    }
    return p;
}

namespace {

// The nullptr marks the end of the list, since gsensorRows passes no count with it. gsResolution
// has to accept each word listed here.
const char *const kRanges[] = {"2g", "4g", "8g", "16g", nullptr};

// Common path of the commands that only display: collect just the wanted readings, then print them
// as the gsensor part.
int show(Invocation &inv, const Want &want) { return inv.ctx.showPart("gsensor", collectGsensor(inv.ctx.lib, want)); }

int gsRead(Invocation &inv) { return show(inv, Want{"x", "y", "z"}); }
// Asking for the range and the state does not touch the acceleration, so this also works with the
// sensor switched off.
int gsStatus(Invocation &inv) { return show(inv, Want{"available", "measuring", "range"}); }

// Both power commands come through here. The MCU is checked first, so a device without one gets
// that message and no switching call is made.
int gsPower(Invocation &inv, bool on)
{
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("gsensor"))
        return inv.ctx.fail(*absent);
    auto f = lib.eapi("G-sensor", [&] { return on ? VornVcpGSensorEnable() : VornVcpGSensorDisable(); });
    // The result is put together before the outcome is looked at; act receives it together with
    // the failure, if there is one. The reading repeats the state that was requested and is not
    // read back from the sensor.
    return act(inv.ctx, f, Result{inv.command(), std::string("G-sensor switched ") + (on ? "on" : "off"),
                                  {flag("measuring", "Measuring", on, "yes", "no")}});
}
int gsEnable(Invocation &inv) { return gsPower(inv, true); }
int gsDisable(Invocation &inv) { return gsPower(inv, false); }

int gsResolution(Invocation &inv)
{
    // Without an argument the command shows the range, with one it sets it.
    if (!inv.has("RANGE"))
        return show(inv, Want{"range"});
    // The words map to range codes, not to g: both "8g" and "8" give 2, and kRangeG[2] turns that
    // back into 8 for the message. Parsing comes before the MCU check and the write.
    int res = parseWord(inv, "RANGE", inv.text("RANGE"),
                        {{"2g", 0}, {"4g", 1}, {"8g", 2}, {"16g", 3}, {"2", 0}, {"4", 1}, {"8", 2}, {"16", 3}});
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("gsensor"))
        return inv.ctx.fail(*absent);
    auto f = lib.eapi("G-sensor range",
                      [&] { return VornVcpGSensorSetResolution(static_cast<VCP_GSENSOR_RES>(res)); });
    return act(inv.ctx, f, Result{inv.command(), "G-sensor range set to ±" + std::to_string(kRangeG[res]) + " g",
                                  {reading("range", "Range", int64_t{kRangeG[res]}, Unit::StandardGravity)}});
}

int gsOffset(Invocation &inv)
{
    std::vector<std::string> words = inv.list("G");
    if (words.empty())
        return show(inv, Want{"calibration_x", "calibration_y", "calibration_z", "offset_x", "offset_y", "offset_z"});
    // The loop below indexes three words, so this relies on bad not returning.
    if (words.size() != 3)
        inv.bad("give the offset of all three axes: X Y Z (in g, or with mg)");
    VcpGSensorValue_s v;
    const char *what[] = {"X", "Y", "Z"};
    int32_t mg[3];
    // Each amount is limited to ±16 g and rounded to whole mg. Rounding matters because a product
    // such as 1.001 * 1000 can land just under the whole number, and a plain cast would then lose
    // 1 mg.
    for (int i = 0; i < 3; ++i)
        mg[i] = static_cast<int32_t>(lround(parseAmount(inv, what[i], words[i], Unit::StandardGravity, -16, 16) * 1000));
    v.x_mg = mg[0];
    v.y_mg = mg[1];
    v.z_mg = mg[2];
    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("gsensor"))
        return inv.ctx.fail(*absent);
    auto f = lib.eapi("G-sensor offset", [&] { return VornVcpGSensorSetOffset(v); });
    char text[96];
    snprintf(text, sizeof text, "G-sensor offset set to %.3f, %.3f, %.3f g", g(mg[0]), g(mg[1]), g(mg[2]));
    // The readings come from the rounded mg, so they show what was sent and not what was typed:
    // 0.0204 g is sent and reported as 0.020 g.
    return act(inv.ctx, f, Result{inv.command(), text,
                                  {reading("offset_x", "Offset x", g(mg[0]), Unit::StandardGravity, 3),
                                   reading("offset_y", "Offset y", g(mg[1]), Unit::StandardGravity, 3),
                                   reading("offset_z", "Offset z", g(mg[2]), Unit::StandardGravity, 3)}});
}

// Parses the options, checks for the MCU, reads the range if needed and then writes one setting
// after the other, stopping at the first failure. The axes come last, so that when everything is
// set in one command the alarm is switched on with its threshold, hysteresis and delay already in
// place.
int gsAlarm(Invocation &inv)
{
    // What counts is whether an option is present, not its value: "--threshold 0" is a setting,
    // while no option at all shows the current state.
    bool setAxes = inv.has("--axes"), setThreshold = inv.has("--threshold"), setHyst = inv.has("--hysteresis"),
         setDelay = inv.has("--delay");
    if (!setAxes && !setThreshold && !setHyst && !setDelay)
        return show(inv, Want{"alarm_axes", "alarm_threshold", "alarm_hysteresis", "alarm_delay", "alarm_triggered"});
    // The bits are combined with OR, so x and z give 1 | 4 = 5. With "none" the mask stays 0 and
    // is still written below, which switches the axes off.
    uint32_t axes = 0;
    if (setAxes && canonical(inv.text("--axes")) != "none")
        for (int bit : parseWords(inv, "--axes", {inv.text("--axes")}, {{"x", 1}, {"y", 2}, {"z", 4}}))
            axes |= static_cast<uint32_t>(bit);
    // These limits are those of the widest range, since the range in use is not known yet. The
    // narrower checks follow once it has been read. The 0 for an option that was not given is
    // never used.
    double threshold = setThreshold ? parseAmount(inv, "--threshold", inv.text("--threshold"), Unit::StandardGravity, 0, 16) : 0;
    double hyst = setHyst ? parseAmount(inv, "--hysteresis", inv.text("--hysteresis"), Unit::StandardGravity, 0, 3) : 0;
    double delay = setDelay ? parseAmount(inv, "--delay", inv.text("--delay"), Unit::Second, 0, 0.512) : 0;

    Library &lib = inv.ctx.lib;
    if (auto absent = lib.needMcu("gsensor"))
        return inv.ctx.fail(*absent);
    std::vector<Reading> set;
    std::string summary;
    // Puts the heading before the first piece and a comma before later ones: "G-sensor alarm:
    // threshold 0.500 g, delay 100 ms".
    auto add = [&](const std::string &s) { summary += (summary.empty() ? "G-sensor alarm: " : ", ") + s; };
    // Threshold and hysteresis count in steps of the range in use.
    VCP_GSENSOR_RES res = VCP_GSENSOR_RES_2G;
    // The delay and the axes do not depend on the range, so setting only those makes no range
    // call.
    if (setThreshold || setHyst) {
        if (auto f = lib.eapi("G-sensor range", [&] { return VornVcpGSensorGetResolution(&res); }))
            return inv.ctx.fail(*f);
        // res indexes three tables with four entries each, so a code beyond them is replaced by
        // the ±2 g one.
        if (res > 3)
            res = VCP_GSENSOR_RES_2G;
    }
    if (setThreshold) {
        // The threshold goes up to 255 steps: 255 * 7.81 mg is about 1.992 g in the ±2 g range, so
        // "--threshold 2" is refused there, and 255 * 62.5 mg is 15.9375 g in ±16 g.
        double most = 255 * kThresholdStep[res] / 1000.0;
        if (threshold > most) {
            char m[96];
            snprintf(m, sizeof m, "--threshold: at most %.3f g in the range ±%d g", most, kRangeG[res]);
            inv.bad(m);
        }
        // The library takes mg together with the range, so the value is not turned into steps
        // here.
        int mg = static_cast<int>(lround(threshold * 1000));
        if (auto f = lib.eapi("G-sensor alarm threshold", [&] { return VornVcpGSensorSetAlarmThreshold(res, mg); }))
            return inv.ctx.fail(*f);
        set.push_back(reading("alarm_threshold", "Alarm threshold", g(mg), Unit::StandardGravity, 3));
        char t[64];
        snprintf(t, sizeof t, "threshold %.3f g", g(mg));
        add(t);
    }
    if (setHyst) {
        // Rounds to the nearest step: 0.3 g in the ±2 g range is 300 / 125 = 2.4, so 2 steps. The
        // limit is tested after rounding, so 0.4 g (3.2 steps) still passes as 3.
        long steps = lround(hyst * 1000 / kHysteresisStep[res]);
        if (steps > 3) {
            char m[96];
            snprintf(m, sizeof m, "--hysteresis: at most %.3f g in the range ±%d g", 3 * kHysteresisStep[res] / 1000.0,
                     kRangeG[res]);
            inv.bad(m);
        }
        // The setter takes only a step count. What a step is worth depends on the range the sensor
        // is in, which is why the range was read first.
        if (auto f = lib.accel("G-sensor alarm hysteresis", [&] {
                return mcui_gsensor_set_alarm_hysteresis(static_cast<mcui_gsensor_alarm_hysteresis>(steps));
            }))
            return inv.ctx.fail(*f);
        // Reports the hysteresis the steps amount to, not the amount typed: 0.3 g asked for in the
        // ±2 g range is shown as 0.250 g.
        double actual = static_cast<double>(steps * kHysteresisStep[res]) / 1000.0;
        set.push_back(reading("alarm_hysteresis", "Alarm hysteresis", actual, Unit::StandardGravity, 3));
        char t[64];
        snprintf(t, sizeof t, "hysteresis %.3f g", actual);
        add(t);
    }
    if (setDelay) {
        long ms = lround(delay * 1000);
        if (auto f = lib.accel("G-sensor alarm delay",
                               [&] { return mcui_gsensor_set_alarm_trigger_delay(static_cast<uint16_t>(ms)); }))
            return inv.ctx.fail(*f);
        // The sensor counts in 2 ms from 2 ms: what it now holds.
        long held = ((std::min(512L, std::max(2L, ms)) - 2) / 2 + 1) * 2;
        // Shows the delay after the limits and the 2 ms grid: 101 ms gives (99 / 2 + 1) * 2 = 100
        // ms, and 0 gives 2 ms.
        set.push_back(reading("alarm_delay", "Alarm delay", static_cast<double>(held) / 1000.0, Unit::Second, 3));
        add("delay " + std::to_string(held) + " ms");
    }
    if (setAxes) {
        auto f = lib.eapi("G-sensor alarm", [&] {
            return VornVcpGSensorSetAlarm(static_cast<VCP_VCP_GSENSOR_ALARM_ENABLE_SETTING>(axes));
        });
        if (f)
            return inv.ctx.fail(*f);
        Names n = axisNames(axes);
        set.push_back(reading("alarm_axes", "Alarm on axes", n));
        std::string list;
        // Joins the names with commas, in the form --axes takes: "x,z".
        for (const auto &a : n)
            list += (list.empty() ? "" : ",") + a;
        add("axes " + (list.empty() ? std::string("none") : list));
    }
    return inv.ctx.done(Result{inv.command(), summary, set});
}

}  // namespace

void gsensorRows(std::vector<Row> &rows)
{
    // A heading for the group: it has no handler, only the longer commands below do.
    rows.push_back({{"gsensor"}, "The accelerometer (G-sensor)", {}, nullptr});
    rows.push_back({{"gsensor", "read"}, "Show the acceleration on the three axes, in g", {}, gsRead});
    rows.push_back({{"gsensor", "status"}, "Show whether the G-sensor is present and measuring, and its range", {}, gsStatus});
    rows.push_back({{"gsensor", "enable"}, "Switch the G-sensor on (measuring)", {}, gsEnable});
    rows.push_back({{"gsensor", "disable"}, "Switch the G-sensor off", {}, gsDisable});
    // RANGE is optional, as gsResolution shows the range when it is missing.
    rows.push_back({{"gsensor", "resolution"},
                    "Show or set the measuring range",
                    {{"RANGE", nullptr, "The range to set, ±2 to ±16 g", 0, kRanges}},
                    gsResolution});
    // The number of words is not fixed here; gsOffset itself accepts none or exactly three.
    rows.push_back({{"gsensor", "offset"},
                    "Show the calibration and the offset, or set the offset of the three axes",
                    {{"G", nullptr, "X Y Z offsets in g (0.02, 20mg); a negative one after --", kMany}},
                    gsOffset});
    // gsAlarm looks these options up by name, so a name changed here must be changed there as
    // well.
    rows.push_back({{"gsensor", "alarm"},
                    "Show the alarm settings and state, or set them",
                    {{"--axes", "AXES", "Axes that raise the alarm: a comma-separated list of x, y, z, or none"},
                     {"--threshold", "G", "Alarm threshold (0.5, 500mg)"},
                     {"--hysteresis", "G", "Alarm hysteresis, taken to the range's step"},
                     {"--delay", "SECONDS", "Time over the threshold before the alarm (0.1, 100ms; at most 512 ms)"}},
                    gsAlarm});
}

}  // namespace vorncli
