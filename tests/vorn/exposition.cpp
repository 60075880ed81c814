/*
 * Turns a Prometheus text exposition into samples, a family order and a list of rule breaks, and
 * goes on after a break so that one pass can report several. parseExposition walks the text line
 * by line, keeps sets of the families seen so far, and hands the label part of a sample to
 * checkLabels, which stops at its first problem. A sample is stored even when its line breaks a
 * rule. The lookups take a series exactly as printed, so the caller's key must have the same label
 * order and quoting.
 */
#include "exposition.h"

#include <cstdlib>
#include <set>

namespace vorntest {

namespace {

// A digit counts only after the first character: "x2" passes, "2x" does not.
bool nameChar(char c, bool first)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (!first && c >= '0' && c <= '9');
}

bool validName(const std::string& n)
{
    if (n.empty())
        return false;
    for (size_t i = 0; i < n.size(); ++i)
        if (!nameChar(n[i], i == 0))
            return false;
    return true;
}

// Valid UTF-8 without control characters.
bool cleanText(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f)
            return false;
        // The lead byte gives the sequence length: 0xC3 starts two bytes, 0xE2 three. A stray
        // continuation byte such as 0x80 fits no pattern, gets 0 and is refused.
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // A sequence cut off by the end of the string is refused here, before the loop below would
        // index past it.
        if (len == 0 || i + len > s.size())
            return false;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

// Checks the labels of a series ("{a=\"x\",b=\"y\"}"); the problem or "".
std::string checkLabels(const std::string& labels)
{
    if (labels.empty())
        return "";
    if (labels.front() != '{' || labels.back() != '}')
        return "labels not in braces";
    // end is the index of the closing brace, not one past it. "{}" starts with i equal to end, so
    // an empty label set passes.
    size_t i = 1, end = labels.size() - 1;
    std::set<std::string> names;
    while (i < end) {
        size_t eq = labels.find('=', i);
        if (eq == std::string::npos || eq >= end)
            return "label without a value";
        std::string name = labels.substr(i, eq - i);
        if (!validName(name) || name.rfind("__", 0) == 0)
            return "bad label name '" + name + "'";
        if (!names.insert(name).second)
            return "label '" + name + "' twice";
        if (eq + 1 >= end || labels[eq + 1] != '"')
            return "label value not quoted";
        std::string value;
        size_t j = eq + 2;
        for (; j < end && labels[j] != '"'; ++j) {
            if (labels[j] == '\\') {
                // The bound keeps a backslash just before the closing brace from taking the brace
                // as its partner; it yields 0, which is no legal escape. Skipping the escaped
                // character below means that \" does not end the value.
                char n = j + 1 < end ? labels[j + 1] : 0;
                if (n != '\\' && n != '"' && n != 'n')
                    return "bad escape in the value of '" + name + "'";
                value += n == 'n' ? '\n' : n;
                ++j;
            } else {
                value += labels[j];
            }
        }
        if (j >= end)
            return "label value not closed";
        std::string raw = value;
        for (char& c : raw)
            if (c == '\n')
                c = ' ';  // an escaped newline is legal
        if (!cleanText(raw))
            return "the value of '" + name + "' is no clean UTF-8";
        // Moves past the closing quote. A comma after the last label is accepted, because i then
        // reaches end and the loop stops.
        i = j + 1;
        if (i < end) {
            if (labels[i] != ',')
                return "labels not separated by commas";
            ++i;
        }
    }
    return "";
}

}  // namespace

std::optional<double> Exposition::value(const std::string& series) const
{
    // An absent series gives nullopt, which a test can tell from a sample whose value is 0.
    auto it = samples.find(series);
    if (it == samples.end())
        return std::nullopt;
    return strtod(it->second.c_str(), nullptr);
}

size_t Exposition::count(const std::string& family) const
{
    size_t n = 0;
    // Compares the whole name before the brace, so vornapi_modems is not counted for
    // vornapi_modem.
    for (const auto& [series, v] : samples) {
        std::string name = series.substr(0, series.find('{'));
        n += name == family ? 1 : 0;
    }
    return n;
}

Exposition parseExposition(const std::string& text)
{
    Exposition e;
    auto problem = [&](size_t line, const std::string& what) {
        e.problems.push_back("line " + std::to_string(line) + ": " + what);
    };
    if (!text.empty() && text.back() != '\n')
        problem(0, "the text does not end with a line feed");
    // closed holds the families that another one has followed; helped and typed hold those whose
    // HELP or TYPE line has been read.
    std::set<std::string> closed, helped, typed;
    std::string current;
    size_t lineNo = 0;
    for (size_t pos = 0; pos < text.size();) {
        size_t nl = text.find('\n', pos);
        std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
        ++lineNo;
        std::string family;
        bool comment = line.rfind("# ", 0) == 0;
        if (comment) {
            // For "# TYPE x gauge", sp is the blank after TYPE and sp2 the one after x, which
            // leaves "gauge" as the rest.
            size_t sp = line.find(' ', 2);
            std::string kind = line.substr(2, sp == std::string::npos ? std::string::npos : sp - 2);
            if (kind != "HELP" && kind != "TYPE") {
                problem(lineNo, "a comment that is no HELP or TYPE");
                continue;
            }
            size_t sp2 = sp == std::string::npos ? std::string::npos : line.find(' ', sp + 1);
            family = sp == std::string::npos ? "" : line.substr(sp + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp - 1);
            std::string rest = sp2 == std::string::npos ? "" : line.substr(sp2 + 1);
            if (kind == "HELP" && (rest.empty() || !helped.insert(family).second))
                problem(lineNo, "HELP of " + family + " empty or twice");
            if (kind == "TYPE") {
                if (rest != "gauge" && rest != "counter")
                    problem(lineNo, "TYPE of " + family + " is '" + rest + "'");
                if (!typed.insert(family).second)
                    problem(lineNo, "TYPE of " + family + " twice");
            }
        } else {
            size_t brace = line.find('{');
            // The value follows the last blank, since a label value may hold blanks itself, as in
            // model="VORN RG640C".
            size_t space = line.rfind(' ');
            if (space == std::string::npos) {
                problem(lineNo, "no value: " + line);
                continue;
            }
            // Without labels brace is npos, the largest size_t, so the minimum picks the blank.
            family = line.substr(0, std::min(brace, space));
            std::string series = line.substr(0, space);
            std::string labels = brace < space ? line.substr(brace, space - brace) : "";
            std::string value = line.substr(space + 1);
            if (!validName(family))
                problem(lineNo, "bad metric name '" + family + "'");
            if (std::string why = checkLabels(labels); !why.empty())
                problem(lineNo, series + ": " + why);
            char* end = nullptr;
            strtod(value.c_str(), &end);
            // The empty case needs its own test: strtod converts nothing there, yet end already
            // points at the terminating zero.
            if (value.empty() || *end != '\0')
                problem(lineNo, series + ": value '" + value + "'");
            if (!helped.count(family) || !typed.count(family))
                problem(lineNo, series + ": no HELP and TYPE before it");
            if (!e.samples.emplace(series, value).second)
                problem(lineNo, series + " twice");
        }
        // Runs for HELP, TYPE and sample lines alike, so all lines of a family must stand
        // together. A family that returns is reported and listed in families a second time.
        if (family != current) {
            if (closed.count(family))
                problem(lineNo, "the family " + family + " comes again after another one");
            if (!current.empty())
                closed.insert(current);
            current = family;
            e.families.push_back(family);
        }
    }
    return e;
}

std::string problemText(const Exposition& e)
{
    std::string s;
    for (const auto& p : e.problems)
        s += p + "\n";
    return s;
}

}  // namespace vorntest
