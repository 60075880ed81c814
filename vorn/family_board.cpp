// The board's EAPI strings and values (vorn info), and vorn status, which
// collects every part.
#include <string.h>
#include <time.h>

#include <algorithm>
#include <functional>

#include "collect.h"
#include "parse.h"

namespace vorncli {

namespace {

// Only trailing newlines, carriage returns and spaces go; leading blanks and tabs stay. A text of
// nothing but these characters comes back empty.
std::string trimmed(std::string s)
{
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

// One EAPI string: its text, nothing when the board does not have it.
Reading boardString(Library &lib, uint32_t id, const char *name, const char *label)
{
    // The zero fill keeps the text terminated even if the call writes nothing, because trimmed()
    // reads the buffer up to its first zero byte. `len` goes in as the buffer's size.
    char buf[1024] = {};
    uint32_t len = sizeof buf;
    auto f = lib.eapi(std::string("board ") + name, [&] { return EApiBoardGetStringA(id, buf, &len); });
    if (f && f->absent())
        return reading(name, label, Value());
    // An absent string has already returned as a reading without a value, so only a success or a
    // real failure gets here, and put() then notes that failure on the part.
    return readOr(f, name, label, Unit::None, [&] { return reading(name, label, trimmed(buf)); });
}

// Splits the word into 8 bits, 8 bits and 16 bits, printed in decimal: 0x01020003 becomes "1.2.3".
std::string versionText(uint32_t v)
{
    return std::to_string(v >> 24) + "." + std::to_string((v >> 16) & 0xFF) + "." + std::to_string(v & 0xFFFF);
}

// Swaps the two low bytes, then reads three 5-bit letters from the top down, where 1 is 'A'. For
// 0x4304 the swapped word is 0x0443, whose fields 1, 2 and 3 give "ABC". The upper 16 bits of the
// value are ignored.
std::string pnpText(uint32_t v)
{
    uint32_t w = ((v & 0xFF) << 8) | ((v >> 8) & 0xFF);
    char text[4] = {static_cast<char>(((w >> 10) & 0x1F) + 0x40), static_cast<char>(((w >> 5) & 0x1F) + 0x40),
                    static_cast<char>((w & 0x1F) + 0x40), 0};
    return text;
}

// Ties one EAPI value id to the reading made of it. collectBoard needs nothing else to read,
// convert and label a value, so a new value takes a row here and its name in kBoardNames.
struct ValueRow {
    uint32_t id;
    const char *name;
    const char *label;
    Unit unit;
    // Handed on to reading(): -1 in the rows that yield text or whole numbers, 1 for temperatures,
    // 3 for volts and amperes.
    int decimals;
    // Turns the raw 32-bit word into the value shown. It runs only after a successful read, so it
    // never sees the zero that stands in `value` before the call.
    std::function<Value(uint32_t)> convert;
};

Value asText(std::string (*f)(uint32_t), uint32_t v) { return f(v); }

// The table is built on the first call and kept for the rest of the run. Its order is the order of
// the readings in the board part, after the strings.
const std::vector<ValueRow> &valueRows()
{
    auto version = [](uint32_t v) { return asText(versionText, v); };
    // The raw value counts tenths of a kelvin, and 2731 of them are taken as 0 degrees Celsius:
    // 3031 gives (3031 - 2731) / 10 = 30.0.
    auto tenthsKelvin = [](uint32_t v) { return Value((static_cast<double>(v) - 2731.0) / 10.0); };
    // Thousandths to whole units: a raw 12000 on the 12 V rail gives 12.0.
    auto milli = [](uint32_t v) { return Value(static_cast<double>(v) / 1000.0); };
    // Widened to 64 bits before it is stored, so a counter with its top bit set stays positive.
    auto plain = [](uint32_t v) { return Value(static_cast<int64_t>(v)); };
    static const std::vector<ValueRow> rows = {
        {EAPI_ID_GET_EAPI_SPEC_VERSION, "eapi_version", "EAPI version", Unit::None, -1, version},
        {EAPI_ID_BOARD_LIB_VERSION_VAL, "library_version", "Library version", Unit::None, -1, version},
        {EAPI_ID_BOARD_DRIVER_VERSION_VAL, "driver_version", "Driver version", Unit::None, -1, version},
        {EAPI_ID_BOARD_PLATFORM_REV_VAL, "platform_revision", "Platform revision", Unit::None, -1, version},
        {EAPI_ID_BOARD_PNPID_VAL, "pnp_id", "PnP vendor id", Unit::None, -1,
         [](uint32_t v) { return asText(pnpText, v); }},
        {EAPI_ID_BOARD_BOOT_COUNTER_VAL, "boot_counter", "Boot counter", Unit::None, -1, plain},
        // The EAPI counts the running time in minutes.
        {EAPI_ID_BOARD_RUNNING_TIME_METER_VAL, "running_time", "Running time", Unit::Second, -1,
         [](uint32_t v) { return Value(static_cast<int64_t>(v) * 60); }},
        {EAPI_ID_HWMON_CPU_TEMP, "cpu_temperature", "CPU temperature", Unit::Celsius, 1, tenthsKelvin},
        {EAPI_ID_HWMON_CHIPSET_TEMP, "chipset_temperature", "Chipset temperature", Unit::Celsius, 1, tenthsKelvin},
        {EAPI_ID_HWMON_SYSTEM_TEMP, "system_temperature", "System temperature", Unit::Celsius, 1, tenthsKelvin},
        {EAPI_ID_HWMON_VOLTAGE_VCORE, "voltage_vcore", "Core voltage", Unit::Volt, 3, milli},
        {EAPI_ID_HWMON_VOLTAGE_2V5, "voltage_2v5", "2.5 V rail", Unit::Volt, 3, milli},
        {EAPI_ID_HWMON_VOLTAGE_3V3, "voltage_3v3", "3.3 V rail", Unit::Volt, 3, milli},
        {EAPI_ID_HWMON_VOLTAGE_VBAT, "voltage_vbat", "Battery voltage", Unit::Volt, 3, milli},
        {EAPI_ID_HWMON_VOLTAGE_5V, "voltage_5v", "5 V rail", Unit::Volt, 3, milli},
        {EAPI_ID_HWMON_VOLTAGE_5VSB, "voltage_5vsb", "5 V standby rail", Unit::Volt, 3, milli},
        {EAPI_ID_HWMON_VOLTAGE_12V, "voltage_12v", "12 V rail", Unit::Volt, 3, milli},
        {VORN_ID_HWMON_VOLTAGE_VTT, "voltage_vtt", "Termination voltage", Unit::Volt, 3, milli},
        {VORN_ID_HWMON_VOLTAGE_DCIN, "voltage_dcin", "DC input voltage", Unit::Volt, 3, milli},
        {VORN_ID_HWMON_CURRENT_SYSTEM, "current_system", "System current", Unit::Ampere, 3, milli},
        {EAPI_ID_HWMON_FAN_CPU, "fan_cpu", "CPU fan", Unit::Rpm, -1, plain},
        {EAPI_ID_HWMON_FAN_SYSTEM, "fan_system", "System fan", Unit::Rpm, -1, plain},
    };
    return rows;
}

}  // namespace

// Reads the model, then the strings, then the numeric values. A name that `want` refuses costs no
// library call. Something this board does not have still gets its line, without a value and
// without failing the part; any other error is noted as the part's failure, and reading goes on
// with the next name.
Part collectBoard(Library &lib, const Want &want)
{
    Part p;
    p.name = "board";
    p.title = "Board";
    if (want("model")) {
        // A model that is blank after trimming is stored as no value rather than as an empty text.
        std::string model = trimmed(lib.model());
        put(p, reading("model", "Model", model.empty() ? Value() : Value(model)));
    }
    struct StringRow {
        uint32_t id;
        const char *name;
        const char *label;
    };
    // The names here and in valueRows() are what `want` is asked about, so each must be spelled as
    // in kBoardNames, or `vorn info NAME` cannot select it.
    static const StringRow strings[] = {
        {EAPI_ID_BOARD_MANUFACTURER_STR, "manufacturer", "Manufacturer"},
        {EAPI_ID_BOARD_NAME_STR, "name", "Name"},
        {EAPI_ID_BOARD_REVISION_STR, "revision", "Revision"},
        {EAPI_ID_BOARD_SERIAL_STR, "serial", "Serial number"},
        {EAPI_ID_BOARD_BIOS_REVISION_STR, "bios_revision", "BIOS revision"},
        {EAPI_ID_BOARD_PLATFORM_TYPE_STR, "platform_type", "Platform type"},
    };
    for (const StringRow &s : strings)
        if (want(s.name))
            put(p, boardString(lib, s.id, s.name, s.label));
    for (const ValueRow &v : valueRows()) {
        if (!want(v.name))
            continue;
        uint32_t value = 0;
        // `value` is captured by reference: the library fills it here, and the conversion below
        // reads it only when there is no failure.
        auto f = lib.eapi(std::string("board ") + v.name, [&] { return EApiBoardGetValue(v.id, &value); });
        if (f && f->absent())
            put(p, reading(v.name, v.label, Value(), v.unit, v.decimals));
        else
            put(p, readOr(f, v.name, v.label, v.unit, [&] { return reading(v.name, v.label, v.convert(value), v.unit, v.decimals); }));
    }
    return p;
}

namespace {

using Collector = Part (*)(Library &, const Want &);

// Pairs the name used by --only with the collector that fills the part.
struct PartRow {
    const char *name;
    Collector collect;
};

// collectModem takes a third parameter, and a default argument does not change a function's type,
// so it cannot be stored as a Collector directly. This wrapper leaves the index at its default,
// which selects every modem.
Part modemAll(Library &lib, const Want &want) { return collectModem(lib, want); }

// The parts of vorn status, in their order.
const PartRow kParts[] = {
    {"board", collectBoard},     {"mcu", collectMcu},           {"rtc", collectRtc},
    {"power", collectPower},     {"sensors", collectSensors},   {"wakeup", collectWakeup},
    {"dio", collectDio},         {"com", collectCom},           {"pcie", collectPcie},
    {"sim", collectSim},         {"gsensor", collectGsensor},   {"gpio", collectGpio},
    {"watchdog", collectWatchdog}, {"led", collectLed},         {"boot", collectBoot},
    {"storage", collectStorage}, {"backlight", collectBacklight}, {"modem", modemAll},
    {"failover", collectFailover},
};

}  // namespace

// Walks kParts, so the document keeps the table's order whatever the order of `only`, and a name
// given twice is collected once. Names that match no part are passed over silently here; status()
// refuses them beforehand. A vector given in `seconds` is appended to, one entry per collected
// part, so it lines up with doc.parts if it starts empty.
Document collectParts(Library &lib, const std::vector<std::string> &only, std::vector<double> *seconds)
{
    Document doc;
    doc.kind = "status";
    for (const PartRow &r : kParts) {
        if (!only.empty() && std::find(only.begin(), only.end(), r.name) == only.end())
            continue;
        struct timespec start, end;
        // The monotonic clock does not jump when the system time is set, which a wall clock could
        // do in the middle of a part.
        clock_gettime(CLOCK_MONOTONIC, &start);
        doc.parts.push_back(r.collect(lib, Want()));
        clock_gettime(CLOCK_MONOTONIC, &end);
        // The nanosecond difference may be negative and the sum is still right: from 2.9 s to 4.1
        // s is 2 + (-0.8) = 1.2.
        if (seconds)
            seconds->push_back(static_cast<double>(end.tv_sec - start.tv_sec) +
                               static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e9);
    }
    return doc;
}

namespace {

// The same names as kParts, ended by nullptr as Arg::choices requires. A new part has to be added
// to both, and to the list in status()'s error message.
const char *const kPartNames[] = {"board", "mcu",   "rtc",  "power",     "sensors", "wakeup", "dio",
                                  "com",   "pcie",  "sim",  "gsensor",   "gpio",    "watchdog", "led",
                                  "boot",  "storage", "backlight", "modem", "failover", nullptr};

// Every name collectBoard can put out, in its order. info() accepts these and no others, so a
// value missing here shows in the full listing but cannot be asked for by name.
const char *const kBoardNames[] = {"model", "manufacturer", "name", "revision", "serial", "bios_revision",
                                   "platform_type", "eapi_version", "library_version", "driver_version",
                                   "platform_revision", "pnp_id", "boot_counter", "running_time", "cpu_temperature",
                                   "chipset_temperature", "system_temperature", "voltage_vcore", "voltage_2v5",
                                   "voltage_3v3", "voltage_vbat", "voltage_5v", "voltage_5vsb", "voltage_12v",
                                   "voltage_vtt", "voltage_dcin", "current_system", "fan_cpu", "fan_system", nullptr};


// Checks every NAME before the board is read: inv.bad() throws, so one unknown word ends the
// command with a usage error and no partial output.
int info(Invocation &inv)
{
    std::vector<std::string> names;
    for (const std::string &w : inv.list("NAME")) {
        std::string n = canonical(w);
        bool known = false;
        for (const char *const *k = kBoardNames; *k; ++k)
            known = known || n == *k;
        if (!known)
            inv.bad("no value '" + n + "' (see vorn info --help)");
        names.push_back(n);
    }
    return inv.ctx.showPart("board", collectBoard(inv.ctx.lib, Want(names)));
}

// Splits each --only word at its commas and checks the pieces against kParts before collecting.
// Empty pieces are skipped, so "power,,rtc" means power and rtc. If no name is left, `only` stays
// empty and collectParts reads every part.
int status(Invocation &inv)
{
    std::vector<std::string> only;
    for (const std::string &w : inv.list("--only"))
        for (size_t start = 0; start <= w.size();) {
            size_t end = w.find(',', start);
            if (end == std::string::npos)
                end = w.size();
            std::string name = canonical(w.substr(start, end - start));
            bool known = false;
            for (const PartRow &r : kParts)
                known = known || name == r.name;
            if (!known && !name.empty())
                inv.bad("no part '" + name + "' (parts: board, mcu, rtc, power, sensors, wakeup, dio, com, pcie, "
                        "sim, gsensor, gpio, watchdog, led, boot, storage, backlight, modem, failover)");
            if (!name.empty())
                only.push_back(name);
            // Steps over the comma. After the last piece `end` is w.size(), so `start` passes the
            // size and the loop ends: "board,mcu" gives starts 0, 6 and 10, and 10 is beyond 9.
            start = end + 1;
        }
    return inv.ctx.show(collectParts(inv.ctx.lib, only));
}

}  // namespace

void boardRows(std::vector<Row> &rows)
{
    // kMany without kRequired: the names may be left out, and `vorn info` alone is a valid
    // command.
    rows.push_back({{"info"},
                    "Show the board: model, name, revision, versions and hardware-monitor values",
                    {{"NAME", nullptr, "Only these values", kMany, kBoardNames}},
                    info});
    rows.push_back({{"status"},
                    "Show everything readable on the board in one document; a part that fails is shown in its "
                    "place and makes the exit status 1",
                    {{"--only", "PARTS", "Only these parts, a comma-separated list", 0, kPartNames}},
                    status});
}

}  // namespace vorncli
