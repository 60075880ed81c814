// vorn's pure parts, without a board: the renderers of the data model (text,
// JSON and the Prometheus metrics), the reading of values from the command
// line, and the capture that keeps the library's output (and its children's)
// off vorn's standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "capture.h"
#include "cli.h"
#include "exposition.h"
#include "parse.h"
#include "render.h"

using namespace vorncli;
using json = nlohmann::json;

namespace {

// A failure with its status, subject, detail and output filled in, so the renderers have something
// to show for each. The text form is expected to give only the status and the detail; the JSON
// also carries the subject, in front of the message, and the output lines.
Failure busy()
{
    Failure f;
    f.status = EAPI_STATUS_ERROR;
    f.subject = "rtc";
    f.detail = "no response from the MCU";
    f.output = {"is_bmc_done: BMC is busy"};
    return f;
}

// A document with every kind of value, a failed reading, a collection and an
// absent part.
Document sample()
{
    Part power;
    power.name = "power";
    power.title = "Power";
    power.readings.push_back(reading("dc_in", "DC input", 12.0, Unit::Volt, 2));
    power.readings.push_back(reading("power_on_delay", "Power-on delay", int64_t{30}, Unit::Second));
    power.readings.push_back(reading("serial", "Serial", Value()));  // none on this board
    Reading t = failed("time", "Time (UTC)", Unit::None, busy());
    // The part is told of the failure apart from the reading that holds it. The JSON is expected
    // to carry the error twice, once under the part, whose status becomes failed, and once under
    // time, while the part's other readings keep their values.
    power.noteFailure(*t.failure);
    power.readings.push_back(t);
    // In order: the JSON key of the array, the JSON key of an item's number, the heading of the
    // number's column in the text table, and the title above that table.
    Collection c{"ports", "port", "Port", "COM ports", {}};
    c.items.push_back(Item{int64_t{3}, {reading("mode", "Mode", std::string("rs485")), flag("enabled", "Enabled", true, "yes", "no")}});
    // A missing value inside a table has to keep its cell, so it prints as a dash. The serial
    // reading above, outside any table, loses its whole line instead.
    c.items.push_back(Item{int64_t{4}, {reading("mode", "Mode", Value()), flag("enabled", "Enabled", false, "yes", "no")}});
    power.collections.push_back(c);
    Part gpio;
    gpio.name = "gpio";
    gpio.title = "GPIO";
    Failure why;
    why.status = EAPI_STATUS_UNSUPPORTED;
    why.subject = "gpio";
    // Absent is not failed: the text is a single line for the part, and the JSON gives the status
    // absent with the reason and no readings.
    gpio.markAbsent(why);
    // The time is a fixed string rather than the clock, so the JSON can be compared whole.
    return Document{"status", "2024-02-29T13:45:07Z", {power, gpio}};
}

}  // namespace

TEST(VornRender, TextValuesCarryTheirUnits)
{
    struct Case {
        Reading r;
        std::string text;
    };
    // The hex form is a field set afterwards, not an argument of reading(). With it the integer
    // 0x50 prints as 0x50 and not as 80.
    Reading hex = reading("address", "Address", int64_t{0x50});
    hex.hex = true;
    // The number after the unit is the count of decimals: 12.6 with 2 gives 12.60, while 0.1
    // without a count prints as it is. A percent sign follows its number directly, the other units
    // after a space. A flag without words falls back to yes, and an empty text is quoted so that
    // it differs from the dash of a missing value.
    const Case cases[] = {
        {reading("v", "", 12.6, Unit::Volt, 2), "12.60 V"},
        {reading("t", "", 25.0, Unit::Celsius, 1), "25.0 °C"},
        {reading("s", "", int64_t{60}, Unit::Percent), "60%"},
        {reading("d", "", int64_t{30}, Unit::Second), "30 s"},
        {reading("g", "", -0.004, Unit::StandardGravity, 3), "-0.004 g"},
        {reading("x", "", 0.1), "0.1"},
        {flag("b", "", true, "on", "off"), "on"},
        {flag("b", "", false, "on", "off"), "off"},
        {flag("b", "", true, nullptr, nullptr), "yes"},
        {reading("n", "", Value()), "-"},
        {reading("e", "", std::string()), "\"\""},
        {reading("c", "", std::string("a\033[2Jb")), "a?[2Jb"},  // no escape reaches the terminal
        {reading("l", "", Names{"di0", "gsensor"}), "di0, gsensor"},
        {reading("l", "", Names{}), "none"},
        {reading("y", "", Bytes{0x01, 0xfe}), "0x01 0xfe"},
        {hex, "0x50"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textValue(c.r), c.text) << c.text;
}

TEST(VornRender, TextAndJsonOfOneDocument)
{
    Document d = sample();
    char* buf = nullptr;
    size_t len = 0;
    FILE* out = open_memstream(&buf, &len);
    printDocument(out, d, false);
    // The stream must be closed before the buffer is read: open_memstream sets buf and len only on
    // a flush or a close.
    fclose(out);
    // Values line up two columns after the longest label, here Power-on delay. The table pads its
    // columns by their own contents, and a blank line parts the two parts.
    EXPECT_EQ(std::string(buf, len),
              "Power\n"
              "  DC input        12.00 V\n"
              "  Power-on delay  30 s\n"
              "  Time (UTC)      failed: EAPI_STATUS_ERROR (no response from the MCU)\n"
              "  COM ports\n"
              "  Port  Mode   Enabled\n"
              "  3     rs485  yes\n"
              "  4     -      no\n"
              "\n"
              "GPIO not on this board\n");
    // The memory that open_memstream allocates belongs to the caller, also after the stream is
    // closed.
    free(buf);

    json j = json::parse(jsonDocument(d, false));
    // The raw string needs its own delimiter, because the messages end in a parenthesis followed
    // by a quote, which would close a plain raw string early.
    const json want = json::parse(R"json({
      "schema": 1, "kind": "status", "time": "2024-02-29T13:45:07Z",
      "power": {
        "status": "failed",
        "error": {"status": "EAPI_STATUS_ERROR", "message": "rtc: EAPI_STATUS_ERROR (no response from the MCU)",
                  "output": ["is_bmc_done: BMC is busy"]},
        "dc_in": {"value": 12.0, "unit": "V"},
        "power_on_delay": {"value": 30, "unit": "s"},
        "serial": {"value": null, "unit": null},
        "time": {"value": null, "unit": null,
                 "error": {"status": "EAPI_STATUS_ERROR", "message": "rtc: EAPI_STATUS_ERROR (no response from the MCU)",
                           "output": ["is_bmc_done: BMC is busy"]}},
        "ports": [{"port": 3, "mode": {"value": "rs485", "unit": null}, "enabled": {"value": true, "unit": null}},
                  {"port": 4, "mode": {"value": null, "unit": null}, "enabled": {"value": false, "unit": null}}]
      },
      "gpio": {"status": "absent", "error": {"status": "EAPI_STATUS_UNSUPPORTED", "message": "gpio: EAPI_STATUS_UNSUPPORTED", "output": []}}
    })json");
    // Comparing parsed values ignores spacing and the order of keys, and takes 12 and 12.0 as
    // equal. That is why the search in the unparsed text follows.
    EXPECT_EQ(j, want);
    // 12.0 stays a real number in the text of the document.
    EXPECT_NE(jsonDocument(d, false).find("{\"value\":12.0,\"unit\":\"V\"}"), std::string::npos);
}

TEST(VornRender, StatusNames)
{
    EXPECT_EQ(statusName(EAPI_STATUS_NOT_FOUND), "EAPI_STATUS_NOT_FOUND");
    EXPECT_EQ(statusName(VORN_API_STATUS_INVALID_PERMISSION_ACCESS), "VORN_API_STATUS_INVALID_PERMISSION_ACCESS");
    // A code without a name is still shown, as hex padded to eight digits: 0x12 becomes
    // 0x00000012.
    EXPECT_EQ(statusName(0x12), "0x00000012");
}

namespace {

// The values of one argument as the command line gives them.
struct Parsed {
    Context ctx{Options{}};
    Row row{{"test"}, "a test", {}, nullptr};
    // Built from ctx and row, so it has to stay below them: members are initialised in the order
    // of their declaration.
    Invocation inv{ctx, row, {}};
};

// Runs f and turns its outcome into text: the message of a UsageError, or a fixed word if f
// returns. The result of f is dropped. An exception of another type is not caught here and fails
// the test that called it.
template <typename F>
std::string refusal(F f)
{
    try {
        f();
    } catch (const UsageError& e) {
        return e.what();
    }
    // Differs from the messages the tests expect, so a value wrongly accepted shows up as a plain
    // mismatch.
    return "(accepted)";
}

}  // namespace

TEST(VornParse, AmountsWithTheirUnits)
{
    Parsed p;
    struct Case {
        const char* text;
        Unit unit;
        double value;
    };
    // A bare number is taken in the unit the caller asks for, and a suffix scales to it: 2min is 2
    // * 60 = 120 seconds, 11900mV is 11.9 volts. After g for gravity, mg is a thousandth of it, so
    // 20mg is 0.02. A space before the suffix is allowed.
    const Case good[] = {
        {"30", Unit::Second, 30},     {"30s", Unit::Second, 30},   {"2min", Unit::Second, 120},
        {"1h", Unit::Second, 3600},   {"250ms", Unit::Second, 0.25}, {"11.5", Unit::Volt, 11.5},
        {"11.5V", Unit::Volt, 11.5},  {"11900mV", Unit::Volt, 11.9}, {"-0.02", Unit::StandardGravity, -0.02},
        {"20mg", Unit::StandardGravity, 0.02}, {"0.5 g", Unit::StandardGravity, 0.5},
    };
    for (const Case& c : good)
        EXPECT_DOUBLE_EQ(parseAmount(p.inv, "--x", c.text, c.unit, -100, 10000), c.value) << c.text;
    struct Bad {
        const char* text;
        Unit unit;
        // A piece of the message, found anywhere in it, so some cases give the whole text and
        // others only its core.
        const char* message;
    };
    // A suffix of another quantity, such as 12A for volts, is refused like text that is no number.
    // An exponent is refused too, so 1e3 is not read as 1000. Only 20000 parses and then fails the
    // range check, and its message names the limits with their unit.
    const Bad bad[] = {
        {"abc", Unit::Second, "--x: 'abc' is not a number of seconds"},
        {"12A", Unit::Volt, "--x: '12A' is not a number of volts"},
        {"1.2.3", Unit::Volt, "is not a number"},
        {"1e3", Unit::Volt, "is not a number"},
        {"20000", Unit::Second, "--x: 20000 is out of range (-100 to 10000 s)"},
        {"", Unit::Second, "is not a number"},
    };
    for (const Bad& b : bad)
        EXPECT_NE(refusal([&] { parseAmount(p.inv, "--x", b.text, b.unit, -100, 10000); }).find(b.message), std::string::npos)
            << b.text << ": " << refusal([&] { parseAmount(p.inv, "--x", b.text, b.unit, -100, 10000); });
}

TEST(VornParse, NumbersNamesAndTimes)
{
    Parsed p;
    // The prefix chooses the base: 0x50 is read as hex and 80 as decimal, and both name the same
    // number.
    EXPECT_EQ(parseNumber(p.inv, "N", "0x50", 0, 127), 0x50u);
    EXPECT_EQ(parseNumber(p.inv, "N", "80", 0, 127), 80u);
    // The upper limit itself is allowed, so 128 is the first value refused for a range of 0 to
    // 127.
    EXPECT_EQ(refusal([&] { parseNumber(p.inv, "N", "128", 0, 127); }), "N: 128 is out of range (0 to 127)");
    // The result is unsigned, so a minus sign has to be refused as text; converted, -1 would wrap
    // to a huge number.
    EXPECT_EQ(refusal([&] { parseNumber(p.inv, "N", "-1", 0, 127); }), "N: '-1' is not a whole number");
    // Twenty nines exceed what 64 bits hold (about 1.8e19). Such a number is refused as unreadable
    // instead of being cut to the largest value and reported as out of range.
    EXPECT_EQ(refusal([&] { parseNumber(p.inv, "N", "99999999999999999999", 0, 127); }),
              "N: '99999999999999999999' is not a whole number");
    // Case does not matter, and a hyphen stands for an underscore.
    EXPECT_EQ(parseWord(p.inv, "S", "Ignition-Off", {{"ignition_off", 16}}), 16);
    EXPECT_EQ(refusal([&] { parseWord(p.inv, "S", "x", {{"a", 1}, {"b", 2}, {"c", 3}}); }), "S: 'x' is not a, b or c");
    // Words may come as separate arguments, joined by commas, or both; the result keeps their
    // order.
    EXPECT_EQ(parseWords(p.inv, "S", {"a,b", "c"}, {{"a", 1}, {"b", 2}, {"c", 3}}), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(parseOnOff(p.inv, "E", "On"));
    EXPECT_FALSE(parseOnOff(p.inv, "E", "disable"));

    struct Case {
        const char* text;
        const char* utc;  // what it names, or nullptr: refused
    };
    // A time without a zone is taken as UTC, and an offset is subtracted: 01:00 at +02:00 is 23:00
    // UTC of the day before, here the leap day. At -01:00, 23:30 moves into the next year. Refused
    // are a 29 February outside a leap year, hour 24, an offset of 25 hours, a date alone and
    // anything after the zone.
    const Case times[] = {
        {"2024-02-29T13:45:07Z", "2024-02-29 13:45:07"},
        {"2024-02-29T13:45:07", "2024-02-29 13:45:07"},
        {"2024-02-29 13:45:07", "2024-02-29 13:45:07"},
        {"2024-03-01T01:00:00+02:00", "2024-02-29 23:00:00"},
        {"2023-12-31T23:30:00-01:00", "2024-01-01 00:30:00"},
        {"2023-02-29T00:00:00Z", nullptr},
        {"2024-02-29T24:00:00Z", nullptr},
        {"2024-02-29T13:45:07+25:00", nullptr},
        {"2024-02-29", nullptr},
        {"2024-02-29T13:45:07Zjunk", nullptr},
    };
    for (const Case& c : times) {
        if (!c.utc) {
            // Checks only that the text is refused, not the wording.
            EXPECT_NE(refusal([&] { parseTime(p.inv, "TIME", c.text); }), "(accepted)") << c.text;
            continue;
        }
        struct tm tm = parseTime(p.inv, "TIME", c.text);
        char text[32];
        // These conversions print the fields of tm as they are, so the time zone of the machine
        // running the test has no effect.
        strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
        EXPECT_STREQ(text, c.utc) << c.text;
    }
}

TEST(VornCapture, KeepsTheLibrarysOutputOffStandardOutput)
{
    // Standard output and error of this process go to a pipe while the
    // capture runs code that prints, and starts a child that prints.
    int p[2];
    ASSERT_EQ(pipe(p), 0);
    // Text already buffered by the test framework must go out first, or it would land in the pipe
    // and be taken for output of the test.
    fflush(stdout);
    // Copies of the real descriptors, kept so that both streams can be put back before the results
    // are checked.
    int out = dup(1), err = dup(2);
    dup2(p[1], 1);
    dup2(p[1], 2);
    // Declared outside the block because the lines are checked after the capture is gone.
    std::vector<std::string> lines;
    {
        Capture c;
        // The lines are expected in the order they were written, although they come by different
        // ways: stdout is buffered by the C library, stderr is not, and the child writes to the
        // inherited descriptors itself.
        printf("mcui_comport_init: control bits = 0x55\n");
        fprintf(stderr, "Error: Sending messages failed\n");
        ASSERT_EQ(system("echo from a child; echo to stderr >&2"), 0);
        // Without a newline this text may still sit in the stdio buffer when finish() is called,
        // and it must be returned as a line of its own all the same.
        printf("no line end");
        lines = c.finish();
    }
    // Printed after the capture's block has ended, so it must reach the pipe again. This shows
    // that the capture puts back the descriptors it found.
    printf("vorn's own\n");
    // Flush while descriptor 1 is still the pipe; later, the text would go to the real standard
    // output and the pipe would stay empty.
    fflush(stdout);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    // With descriptors 1 and 2 restored this is the test's last write end. Were it left open, the
    // read below would wait forever if nothing had been written.
    close(p[1]);
    char buf[256];
    ssize_t n = read(p[0], buf, sizeof buf);
    close(p[0]);
    // A failed read gives -1, which must not be converted to a length; it counts as empty text.
    // Any captured line that leaked would stand beside vorn's own and break the equality.
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "vorn's own\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"mcui_comport_init: control bits = 0x55", "Error: Sending messages failed",
                                               "from a child", "to stderr", "no line end"}));
}

// ---------------------------------------------------------------- metrics

namespace {

// Builds a part the way sample() does by hand: a failure found in a reading is also noted on the
// part, so a test cannot forget that step. The name serves as the title too.
Part part(const char* name, std::vector<Reading> readings, std::vector<Collection> collections = {})
{
    Part p;
    p.name = name;
    p.title = name;
    for (Reading& r : readings) {
        if (r.failure)
            p.noteFailure(*r.failure);
        // Moved only after its failure has been looked at, since a moved reading may no longer
        // hold it.
        p.readings.push_back(std::move(r));
    }
    p.collections = std::move(collections);
    return p;
}

// A part marked absent with the unsupported status. The same status inside a failed reading counts
// as a failure, and the collectors test below has both.
Part absentPart(const char* name)
{
    Part p;
    p.name = name;
    Failure why;
    why.status = EAPI_STATUS_UNSUPPORTED;
    why.subject = name;
    p.markAbsent(why);
    return p;
}

Failure failure(uint32_t status, const char* subject)
{
    Failure f;
    f.status = status;
    f.subject = subject;
    return f;
}

// Renders the parts and reads the text back, so each test that calls this also checks the format.
// EXPECT is used since ASSERT returns without a value and cannot stand in a function that returns
// one. Seconds, when given, hold one entry per part, in the order of the parts.
vorntest::Exposition render(const std::vector<Part>& parts, const std::vector<double>& seconds = {})
{
    std::string text = metricsText(Document{"status", "", parts}, seconds);
    vorntest::Exposition e = vorntest::parseExposition(text);
    EXPECT_TRUE(e.problems.empty()) << vorntest::problemText(e) << text;
    return e;
}

}  // namespace

// Each collector's up and time follow its parts: a failed part sets its
// collector's up to 0 and leaves out its own series only; an absent part
// counts as read and has no series.
TEST(VornMetrics, CollectorsFollowTheirParts)
{
    Reading lost = failed("time", "Time", Unit::None, failure(EAPI_STATUS_ERROR, "rtc"));
    std::vector<Part> parts = {
        part("board", {reading("model", "", std::string("VORN RV820B")), reading("serial", "", Value()),
                       reading("library_version", "", std::string("1.0.0")),
                       reading("cpu_temperature", "", 48.5, Unit::Celsius)}),
        part("mcu", {reading("firmware_version", "", std::string("1.23"))}),
        // A part with one failed reading: its other reading is left out too.
        part("rtc", {lost, reading("offset", "", int64_t{-4}, Unit::Second)}),
        part("power", {reading("dc_in", "", 12.6, Unit::Volt), reading("power_on_delay", "", int64_t{30}, Unit::Second),
                       reading("low_battery_threshold", "", Value(), Unit::Volt)}),
        absentPart("gsensor"),
        absentPart("gpio"),
        part("modem", {failed("count", "", Unit::None, failure(EAPI_STATUS_UNSUPPORTED, "modem"))}),
        part("failover", {flag("enabled", "", true, "on", "off"), reading("group", "", Names{"wwan0", "eth0"})}),
    };
    // Sums of powers of two are exact in binary, so the durations can be compared as text: mcu,
    // rtc and power give 0.25 + 0.125 + 1.0 = 1.375.
    const std::vector<double> seconds = {0.5, 0.25, 0.125, 1.0, 0.0625, 0.03125, 2.0, 0.25};
    vorntest::Exposition e = render(parts, seconds);
    // The mcu collector is down because of rtc alone, yet the firmware and power series remain.
    // The modem reading fails with the unsupported status and sets its collector to 0, while
    // gsensor, absent with that same status, stays at 1.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"vornapi_up{collector=\"board\"}", "1"},
        {"vornapi_up{collector=\"mcu\"}", "0"},
        {"vornapi_up{collector=\"gsensor\"}", "1"},
        {"vornapi_up{collector=\"modem\"}", "0"},
        {"vornapi_up{collector=\"failover\"}", "1"},
        {"vornapi_collector_duration_seconds{collector=\"board\"}", "0.53125"},  // board and gpio
        {"vornapi_collector_duration_seconds{collector=\"mcu\"}", "1.375"},      // mcu, rtc, power
        {"vornapi_collector_duration_seconds{collector=\"gsensor\"}", "0.0625"},
        {"vornapi_collector_duration_seconds{collector=\"modem\"}", "2"},
        {"vornapi_collector_duration_seconds{collector=\"failover\"}", "0.25"},
        {"vornapi_part_failed{collector=\"mcu\",part=\"rtc\",status=\"EAPI_STATUS_ERROR\"}", "1"},
        {"vornapi_part_failed{collector=\"modem\",part=\"modem\",status=\"EAPI_STATUS_UNSUPPORTED\"}", "1"},
        {"vornapi_board_info{model=\"VORN RV820B\"}", "1"},
        {"vornapi_library_info{version=\"1.0.0\"}", "1"},
        {"vornapi_board_temperature_celsius{sensor=\"cpu\"}", "48.5"},
        {"vornapi_mcu_info{firmware=\"1.23\"}", "1"},
        {"vornapi_power_dc_input_volts", "12.6"},
        {"vornapi_power_on_delay_seconds", "30"},
        {"vornapi_failover_enabled", "1"},
        {"vornapi_failover_interface_priority{interface=\"wwan0\"}", "1"},
        {"vornapi_failover_interface_priority{interface=\"eth0\"}", "2"},
    };
    for (const auto& [series, value] : want) {
        // Must be an ASSERT: at() on the next line would throw for a series that is not there.
        ASSERT_TRUE(e.has(series)) << series;
        EXPECT_EQ(e.samples.at(series), value) << series;
    }
    // Exactly these: nothing of the failed parts, the absent ones or the
    // readings without a value.
    EXPECT_EQ(e.samples.size(), want.size());
    // One family for each way to have no series: a good reading beside a failed one, a failed
    // count, an absent part (gpio and gsensor) and a reading without a value.
    for (const char* family : {"vornapi_mcu_clock_offset_seconds", "vornapi_modems", "vornapi_gpio_level",
                               "vornapi_power_low_battery_threshold_volts", "vornapi_gsensor_present"})
        EXPECT_EQ(e.count(family), 0u) << family;
    EXPECT_EQ(e.families.front(), "vornapi_up");
}

// Values become base units; states are a label of a sample whose value is 1,
// sets of names one sample per name; a series never appears twice.
TEST(VornMetrics, UnitsStatesAndSets)
{
    // The readings share one name, so the unit alone decides which family a sensor goes to.
    auto sensor = [](const char* name, double v, Unit u) { return Item{std::string(name), {reading("reading", "", v, u)}}; };
    // The modems differ only in their key and registration state. Each carries identifying numbers
    // that must not appear in the metrics, and a gsm_rssi without a value.
    auto modemItem = [](const char* key, Value registration) {
        return Item{std::string(key),
                    {reading("name", "", std::string("VW-LTE4")), reading("imsi", "", std::string("001010123456700")),
                     reading("iccid", "", std::string("89001012012341234400")),
                     reading("ipv4_address", "", std::string("192.0.2.10")), reading("registration", "", registration),
                     reading("signal", "", int64_t{60}, Unit::Percent),
                     reading("lte_rsrp", "", -95.5, Unit::DecibelMilliwatt), reading("gsm_rssi", "", Value())}};
    };
    // Holds repeats on purpose: DC_IN, di0 and wwan0 each come twice, and a repeated series would
    // make the exposition invalid.
    std::vector<Part> parts = {
        part("sensors", {},
             {Collection{"sensors", "sensor", "", "",
                         {sensor("BOIL", 212, Unit::Fahrenheit), sensor("ROOM", 300, Unit::Kelvin),
                          sensor("DC_IN", 12.6, Unit::Volt), sensor("FAN", 3000, Unit::Rpm),
                          sensor("ODD", std::nan(""), Unit::None), sensor("HOT", std::numeric_limits<double>::infinity(), Unit::Celsius),
                          sensor("DC_IN", 99, Unit::Volt)}}}),  // a second record of the same name
        part("wakeup", {reading("enabled", "", Names{"di0", "gsensor", "0x200", "di0"}),
                        reading("last", "", Names{"ignition_on"})}),
        part("gsensor", {reading("x", "", 0.5, Unit::StandardGravity), reading("range", "", int64_t{2}, Unit::StandardGravity),
                         reading("alarm_axes", "", Names{"x", "z"}), reading("alarm_triggered", "", Names{"z"}),
                         reading("y", "", Value(), Unit::StandardGravity)}),
        part("com", {}, {Collection{"ports", "port", "", "",
                                    {Item{int64_t{1}, {reading("mode", "", std::string("rs485")), flag("enabled", "", std::nullopt, "", "")}},
                                     Item{int64_t{3}, {reading("mode", "", Value()), flag("enabled", "", true, "", "")}}}}}),
        part("modem", {reading("count", "", int64_t{3})},
             {Collection{"modems", "modem", "", "",
                         {modemItem("0", std::string("searching")), modemItem("1", std::string("connecting")),
                          modemItem("2", Value())}}}),
        part("failover", {reading("group", "", Names{"wwan0", "eth0", "wwan0"})}),
    };
    vorntest::Exposition e = render(parts);
    // Worked values: 212 °F is (212 - 32) * 5 / 9 = 100 °C, 300 K is 300 - 273.15 = 26.85 °C, 0.5
    // g is 0.5 * 9.80665 = 4.903325 m/s², and 60% is 0.6. A known source or axis missing from its
    // set still gets a sample, with the value 0. The state connecting counts as registered,
    // searching does not.
    const std::vector<std::pair<std::string, std::string>> want = {
        {"vornapi_sensor_temperature_celsius{sensor=\"BOIL\"}", "100"},
        {"vornapi_sensor_temperature_celsius{sensor=\"ROOM\"}", "26.85"},
        {"vornapi_sensor_temperature_celsius{sensor=\"HOT\"}", "+Inf"},
        {"vornapi_sensor_voltage_volts{sensor=\"DC_IN\"}", "12.6"},  // the first of the two
        {"vornapi_sensor_fan_rpm{sensor=\"FAN\"}", "3000"},
        {"vornapi_sensor_value{sensor=\"ODD\"}", "NaN"},
        {"vornapi_wakeup_source_enabled{source=\"di0\"}", "1"},
        {"vornapi_wakeup_source_enabled{source=\"di1\"}", "0"},
        {"vornapi_wakeup_source_enabled{source=\"gsensor\"}", "1"},
        {"vornapi_wakeup_source_enabled{source=\"pmic\"}", "0"},
        {"vornapi_wakeup_source_enabled{source=\"0x200\"}", "1"},
        {"vornapi_wakeup_last_source{source=\"ignition_on\"}", "1"},
        {"vornapi_gsensor_acceleration_meters_per_second_squared{axis=\"x\"}", "4.903325"},
        {"vornapi_gsensor_range_meters_per_second_squared", "19.6133"},
        {"vornapi_gsensor_alarm_enabled{axis=\"x\"}", "1"},
        {"vornapi_gsensor_alarm_enabled{axis=\"y\"}", "0"},
        {"vornapi_gsensor_alarm_triggered{axis=\"z\"}", "1"},
        {"vornapi_gsensor_alarm_triggered{axis=\"x\"}", "0"},
        {"vornapi_com_port_mode{port=\"1\",mode=\"rs485\"}", "1"},
        {"vornapi_com_port_enabled{port=\"3\"}", "1"},
        {"vornapi_modems", "3"},
        {"vornapi_modem_info{modem=\"0\",model=\"VW-LTE4\"}", "1"},
        {"vornapi_modem_registration_state{modem=\"0\",state=\"searching\"}", "1"},
        {"vornapi_modem_registered{modem=\"0\"}", "0"},
        {"vornapi_modem_registration_state{modem=\"1\",state=\"connecting\"}", "1"},
        {"vornapi_modem_registered{modem=\"1\"}", "1"},
        {"vornapi_modem_signal_ratio{modem=\"1\"}", "0.6"},
        {"vornapi_modem_rsrp_dbm{modem=\"2\",technology=\"lte\"}", "-95.5"},
        {"vornapi_failover_interface_priority{interface=\"wwan0\"}", "1"},
        {"vornapi_failover_interface_priority{interface=\"eth0\"}", "2"},
    };
    for (const auto& [series, value] : want) {
        ASSERT_TRUE(e.has(series)) << series;
        EXPECT_EQ(e.samples.at(series), value) << series;
    }
    // The second DC_IN record is dropped, not added or written over the first.
    EXPECT_EQ(e.count("vornapi_sensor_voltage_volts"), 1u);
    EXPECT_EQ(e.count("vornapi_wakeup_source_enabled"), 10u);  // nine sources and the unknown bit
    EXPECT_EQ(e.count("vornapi_gsensor_acceleration_meters_per_second_squared"), 1u);  // y has no value
    // Port 3 has no mode and port 1 no enabled state, so each of the two families holds one port
    // only.
    EXPECT_EQ(e.count("vornapi_com_port_mode"), 1u);
    EXPECT_EQ(e.count("vornapi_com_port_enabled"), 1u);
    EXPECT_EQ(e.count("vornapi_modem_registered"), 2u);  // modem 2's state is no word vorn knows
    EXPECT_EQ(e.count("vornapi_modem_rssi_dbm"), 0u);
    // The second wwan0 neither takes a third place nor changes its first one.
    EXPECT_EQ(e.count("vornapi_failover_interface_priority"), 2u);
    // Who uses the modem stays out: no IMSI, ICCID or address.
    std::string text = metricsText(Document{"status", "", parts}, {});
    for (const char* secret : {"001010123456700", "89001012012341234400", "192.0.2.10"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

// Texts from the board become label values Prometheus reads: escaped, valid
// UTF-8, no control characters.
TEST(VornMetrics, LabelValuesAreEscapedAndValid)
{
    struct Case {
        std::string model;
        std::string label;  // as printed between the quotes
    };
    // Quotes and backslashes gain a backslash, and control characters, the newline and DEL among
    // them, become a question mark. Each byte that is not part of valid UTF-8 becomes its own
    // U+FFFD, so a three-byte surrogate gives three. The literal is split before the C because a
    // hex escape would take that letter as another digit.
    const Case cases[] = {
        {"VORN RV820B", "VORN RV820B"},
        {"a\"b", "a\\\"b"},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines", "two?lines"},
        {"tab\there\x7f", "tab?here?"},
        {"25 \xC2\xB0" "C", "25 \xC2\xB0" "C"},           // a valid two-byte character stays
        {"\xFF" "x", "\xEF\xBF\xBD" "x"},                  // no UTF-8 byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // an overlong form
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // cut short
    };
    for (const Case& c : cases) {
        vorntest::Exposition e = render({part("board", {reading("model", "", c.model)})});
        std::string series = "vornapi_board_info{model=\"" + c.label + "\"}";
        EXPECT_TRUE(e.has(series)) << series;
    }
}

// The guide freezes the names: every family the exposition may hold is in
// docs/metrics.md, and every name the guide's tables give is a family.
TEST(VornMetrics, EveryFamilyIsInTheGuide)
{
    FILE* f = fopen(VORN_METRICS_GUIDE, "r");
    ASSERT_NE(f, nullptr) << VORN_METRICS_GUIDE;
    std::string guide;
    char buf[4096];
    // Reads until fread returns 0, so the guide may be longer than the buffer.
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;)
        guide.append(buf, n);
    fclose(f);
    std::vector<std::string> families = metricsFamilies();
    for (const std::string& name : families)
        EXPECT_NE(guide.find("| `" + name + "`"), std::string::npos) << name << " is not in the guide's tables";
    // The second direction: walks the table cells that open with a metric name. From the start of
    // the match, 3 characters skip the bar, the space and the backquote, and the name runs to the
    // next backquote.
    for (size_t at = 0; (at = guide.find("| `vornapi_", at)) != std::string::npos;) {
        size_t end = guide.find('`', at + 3);
        std::string name = guide.substr(at + 3, end - at - 3);
        // The guide may write a name with its labels; what follows the brace is cut off. Without a
        // brace, find gives npos and the name stays whole.
        name = name.substr(0, name.find('{'));
        EXPECT_NE(std::find(families.begin(), families.end(), name), families.end()) << name << " is no family";
        // Go on behind this name; from the old position the search would find the same cell again
        // and never end.
        at = end;
    }
}
