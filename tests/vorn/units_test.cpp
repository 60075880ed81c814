// vorn's pure parts, without a board: the renderers of the data model, the
// reading of values from the command line, and the capture that keeps the
// library's output (and its children's) off vorn's standard output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "capture.h"
#include "cli.h"
#include "parse.h"
#include "render.h"

using namespace vorncli;
using json = nlohmann::json;

namespace {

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
    power.noteFailure(*t.failure);
    power.readings.push_back(t);
    Collection c{"ports", "port", "Port", "COM ports", {}};
    c.items.push_back(Item{int64_t{3}, {reading("mode", "Mode", std::string("rs485")), flag("enabled", "Enabled", true, "yes", "no")}});
    c.items.push_back(Item{int64_t{4}, {reading("mode", "Mode", Value()), flag("enabled", "Enabled", false, "yes", "no")}});
    power.collections.push_back(c);
    Part gpio;
    gpio.name = "gpio";
    gpio.title = "GPIO";
    Failure why;
    why.status = EAPI_STATUS_UNSUPPORTED;
    why.subject = "gpio";
    gpio.markAbsent(why);
    return Document{"status", "2024-02-29T13:45:07Z", {power, gpio}};
}

}  // namespace

TEST(VornRender, TextValuesCarryTheirUnits)
{
    struct Case {
        Reading r;
        std::string text;
    };
    Reading hex = reading("address", "Address", int64_t{0x50});
    hex.hex = true;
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
    fclose(out);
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
    free(buf);

    json j = json::parse(jsonDocument(d, false));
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
    EXPECT_EQ(j, want);
    // 12.0 stays a real number in the text of the document.
    EXPECT_NE(jsonDocument(d, false).find("{\"value\":12.0,\"unit\":\"V\"}"), std::string::npos);
}

TEST(VornRender, StatusNames)
{
    EXPECT_EQ(statusName(EAPI_STATUS_NOT_FOUND), "EAPI_STATUS_NOT_FOUND");
    EXPECT_EQ(statusName(VORN_API_STATUS_INVALID_PERMISSION_ACCESS), "VORN_API_STATUS_INVALID_PERMISSION_ACCESS");
    EXPECT_EQ(statusName(0x12), "0x00000012");
}

namespace {

// The values of one argument as the command line gives them.
struct Parsed {
    Context ctx{Options{}};
    Row row{{"test"}, "a test", {}, nullptr};
    Invocation inv{ctx, row, {}};
};

template <typename F>
std::string refusal(F f)
{
    try {
        f();
    } catch (const UsageError& e) {
        return e.what();
    }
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
        const char* message;
    };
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
    EXPECT_EQ(parseNumber(p.inv, "N", "0x50", 0, 127), 0x50u);
    EXPECT_EQ(parseNumber(p.inv, "N", "80", 0, 127), 80u);
    EXPECT_EQ(refusal([&] { parseNumber(p.inv, "N", "128", 0, 127); }), "N: 128 is out of range (0 to 127)");
    EXPECT_EQ(refusal([&] { parseNumber(p.inv, "N", "-1", 0, 127); }), "N: '-1' is not a whole number");
    EXPECT_EQ(refusal([&] { parseNumber(p.inv, "N", "99999999999999999999", 0, 127); }),
              "N: '99999999999999999999' is not a whole number");
    EXPECT_EQ(parseWord(p.inv, "S", "Ignition-Off", {{"ignition_off", 16}}), 16);
    EXPECT_EQ(refusal([&] { parseWord(p.inv, "S", "x", {{"a", 1}, {"b", 2}, {"c", 3}}); }), "S: 'x' is not a, b or c");
    EXPECT_EQ(parseWords(p.inv, "S", {"a,b", "c"}, {{"a", 1}, {"b", 2}, {"c", 3}}), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(parseOnOff(p.inv, "E", "On"));
    EXPECT_FALSE(parseOnOff(p.inv, "E", "disable"));

    struct Case {
        const char* text;
        const char* utc;  // what it names, or nullptr: refused
    };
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
            EXPECT_NE(refusal([&] { parseTime(p.inv, "TIME", c.text); }), "(accepted)") << c.text;
            continue;
        }
        struct tm tm = parseTime(p.inv, "TIME", c.text);
        char text[32];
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
    fflush(stdout);
    int out = dup(1), err = dup(2);
    dup2(p[1], 1);
    dup2(p[1], 2);
    std::vector<std::string> lines;
    {
        Capture c;
        printf("mcui_comport_init: control bits = 0x55\n");
        fprintf(stderr, "Error: Sending messages failed\n");
        ASSERT_EQ(system("echo from a child; echo to stderr >&2"), 0);
        printf("no line end");
        lines = c.finish();
    }
    printf("vorn's own\n");
    fflush(stdout);
    dup2(out, 1);
    dup2(err, 2);
    close(out);
    close(err);
    close(p[1]);
    char buf[256];
    ssize_t n = read(p[0], buf, sizeof buf);
    close(p[0]);
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "vorn's own\n");
    EXPECT_EQ(lines, (std::vector<std::string>{"mcui_comport_init: control bits = 0x55", "Error: Sending messages failed",
                                               "from a child", "to stderr", "no line end"}));
}
