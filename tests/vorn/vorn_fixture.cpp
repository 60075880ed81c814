/*
 * Runs the vorn command for the tests and checks its exit status, the stream it answers on and the
 * form of the answer. doc() and error() parse the JSON and pass the raw text to keep(), which
 * gathers lines in docs_ until TearDown() sends them to the schema validator. Metrics take another
 * path: metrics() parses the exposition and has promtool check it, and expectKnobs() repeats that
 * under one fault after another, comparing each result with the table kParts.
 */
#include "vorn_fixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace vorntest {

std::string joined(const std::vector<std::string>& words)
{
    std::string s;
    for (const auto& w : words)
        s += (s.empty() ? "" : " ") + w;
    return s;
}

json at(const json& j, const std::string& pointer)
{
    // at() on a const json throws when the path is missing, so contains() is asked first. A stored
    // null and a missing value look the same to the caller.
    json::json_pointer p(pointer);
    return j.contains(p) ? j.at(p) : json();
}

RunResult VornTest::vorn(const std::vector<std::string>& words, const std::string& input)
{
    std::vector<std::string> argv{VORN_EXE};
    argv.insert(argv.end(), words.begin(), words.end());
    return run(argv, input);
}

void VornTest::keep(const std::string& text)
{
    // Each line is taken for a whole document, so this counts on vorn printing its JSON without
    // line breaks inside.
    for (const std::string& line : lines(text))
        if (!line.empty())
            docs_.push_back(line);
}

json VornTest::doc(const std::vector<std::string>& words, int status, const std::string& input)
{
    // In front of the words, because vorn looks for its global options only before a "--", which
    // the words may contain.
    std::vector<std::string> w{"--json"};
    w.insert(w.end(), words.begin(), words.end());
    RunResult r = vorn(w, input);
    EXPECT_EQ(r.status, status) << "vorn --json " << joined(words) << "\n" << r.err;
    // Both streams are kept: when a part fails, Context::show() prints the document and then an
    // error document on standard error.
    keep(r.out);
    keep(r.err);
    // One document on standard output and nothing else.
    EXPECT_EQ(lines(r.out).size(), 1u) << "vorn --json " << joined(words) << "\n" << r.out;
    // With exceptions turned off, text that is not JSON gives a discarded value, which the next
    // line reports together with the output.
    json j = json::parse(r.out, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "vorn --json " << joined(words) << ": not JSON:\n" << r.out;
    return j;
}

json VornTest::error(const std::vector<std::string>& words, int status, const std::string& input)
{
    std::vector<std::string> w{"--json"};
    w.insert(w.end(), words.begin(), words.end());
    RunResult r = vorn(w, input);
    EXPECT_EQ(r.status, status) << "vorn --json " << joined(words) << "\n" << r.out << r.err;
    EXPECT_EQ(r.out, "") << "vorn --json " << joined(words);
    keep(r.err);
    EXPECT_EQ(lines(r.err).size(), 1u) << "vorn --json " << joined(words) << "\n" << r.err;
    json j = json::parse(r.err, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "vorn --json " << joined(words) << ": not JSON:\n" << r.err;
    // value() throws on a discarded result, hence the guard. The default of -1 makes a document
    // without "exit" show up as a mismatch.
    if (!j.is_discarded()) {
        EXPECT_EQ(j.value("exit", -1), status) << joined(words);
    }
    return j;
}

Exposition VornTest::metrics(const std::vector<std::string>& words)
{
    std::vector<std::string> w{"metrics"};
    w.insert(w.end(), words.begin(), words.end());
    RunResult r = vorn(w);
    EXPECT_EQ(r.status, 0) << joined(w) << "\n" << r.err;
    EXPECT_EQ(r.err, "") << joined(w);
    Exposition e = parseExposition(r.out);
    EXPECT_TRUE(e.problems.empty()) << problemText(e) << r.out;
    RunResult check = run({VORN_PROMTOOL, "check", "metrics"}, r.out);
    EXPECT_EQ(check.status, 0) << "promtool check metrics:\n" << check.out << check.err;
    EXPECT_EQ(check.out + check.err, "") << "promtool check metrics";
    return e;
}

namespace {

// The collector of each part, and a family each part has whenever it was
// read (on a board in its default state).
struct PartOf {
    const char* collector;
    const char* family;
};
// The keys are the names used in MetricsKnob::failed and in the part label. Lookups use at(),
// which throws for a name without a row here.
const std::map<std::string, PartOf> kParts = {
    {"board", {"board", "vornapi_board_info"}},
    {"gpio", {"board", "vornapi_gpio_level"}},
    {"watchdog", {"board", "vornapi_watchdog_service_running"}},
    {"led", {"board", "vornapi_leds"}},
    {"mcu", {"mcu", "vornapi_mcu_info"}},
    {"rtc", {"mcu", "vornapi_mcu_clock_offset_seconds"}},
    {"power", {"mcu", "vornapi_power_dc_input_volts"}},
    {"sensors", {"mcu", "vornapi_sensor_temperature_celsius"}},
    {"wakeup", {"mcu", "vornapi_wakeup_source_enabled"}},
    {"dio", {"mcu", "vornapi_dio_input_level"}},
    {"com", {"mcu", "vornapi_com_port_mode"}},
    {"pcie", {"mcu", "vornapi_pcie_mode"}},
    {"sim", {"mcu", "vornapi_sim_selected"}},
    {"gsensor", {"gsensor", "vornapi_gsensor_present"}},
    {"modem", {"modem", "vornapi_modems"}},
    {"failover", {"failover", "vornapi_failover_enabled"}},
};

}  // namespace

void expectFailedParts(const Exposition& e, const std::vector<std::string>& parts,
                       const std::vector<std::string>& failed, const std::string& status, const std::string& what)
{
    // These are the distinct collectors of kParts. With failed = {"rtc"}, "mcu" must be 0 although
    // its other parts still answer, and the other four must be 1.
    for (const char* collector : {"board", "mcu", "gsensor", "modem", "failover"}) {
        bool down = std::any_of(failed.begin(), failed.end(),
                                [&](const std::string& p) { return kParts.at(p).collector == std::string(collector); });
        EXPECT_EQ(e.value(std::string("vornapi_up{collector=\"") + collector + "\"}"), down ? 0.0 : 1.0)
            << what << ": collector " << collector;
    }
    // The loop below shows that the expected series exist, this count that there are no others;
    // `failed` must therefore hold no duplicates.
    EXPECT_EQ(e.count("vornapi_part_failed"), failed.size()) << what;
    for (const std::string& p : failed) {
        std::string series = std::string("vornapi_part_failed{collector=\"") + kParts.at(p).collector + "\",part=\"" + p +
                             "\",status=\"" + status + "\"}";
        EXPECT_EQ(e.value(series), 1.0) << what << ": " << series;
    }
    for (const std::string& p : parts) {
        bool down = std::find(failed.begin(), failed.end(), p) != failed.end();
        EXPECT_EQ(e.count(kParts.at(p).family) > 0, !down) << what << ": part " << p << ", " << kParts.at(p).family;
    }
}

MetricsKnob simKnob(const std::string& key, const std::string& value, const std::string& off,
                    std::vector<std::string> failed, const std::string& status)
{
    // Captured by value, since the lambdas run later, from expectKnobs(). A failing ASSERT leaves
    // only the lambda, not the test.
    return {key + "=" + value, [=] { ASSERT_TRUE(simSet(key, value)) << key; },
            [=] { ASSERT_TRUE(simSet(key, off)) << key; }, std::move(failed), status};
}

MetricsKnob toolKnob(const std::string& path, bool noexec, std::vector<std::string> failed, const std::string& status)
{
    if (noexec)
        return {path + " not executable", [=] { ASSERT_EQ(chmod(path.c_str(), 0644), 0) << path; },
                [=] { ASSERT_EQ(chmod(path.c_str(), 0755), 0) << path; }, std::move(failed), status};
    std::string off = path + ".off";
    return {path + " absent", [=] { ASSERT_EQ(rename(path.c_str(), off.c_str()), 0) << path; },
            [=] { ASSERT_EQ(rename(off.c_str(), path.c_str()), 0) << path; }, std::move(failed), status};
}

void VornTest::expectKnobs(const std::vector<std::string>& parts, const std::vector<MetricsKnob>& knobs)
{
    // Clearing comes last in each round, so that the next knob meets a board with only its own
    // fault.
    for (const MetricsKnob& k : knobs) {
        k.set();
        Exposition e = metrics();
        expectFailedParts(e, parts, k.failed, k.status, k.name);
        // Calling an empty std::function would throw, and knobs without further checks leave this
        // one null.
        if (k.check)
            k.check(e);
        k.clear();
    }
}

void VornTest::TearDown()
{
    if (docs_.empty())
        return;
    std::string input;
    for (const auto& d : docs_)
        input += d + "\n";
    RunResult r = run({VORN_PYTHON, VORN_VALIDATOR, VORN_SCHEMAS}, input);
    EXPECT_EQ(r.status, 0) << "documents that do not match the shipped schemas:\n" << r.out << r.err;
}

}  // namespace vorntest
