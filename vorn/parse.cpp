/*
 * Turns words of the command line into checked values and reports a word that does not fit through
 * inv.bad. The code counts on inv.bad not returning: parseWord ends with it, and the other parsers
 * go on to use what they have just checked. Names are brought to one spelling by canonical before
 * they are compared, numbers are checked for form first and for range second, and times are
 * converted to UTC last.
 */
#include "parse.h"

#include <ctype.h>
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace vorncli {

namespace {

// The word as it may be shown in a message: printable ASCII only, cut.
std::string shown(const std::string &text)
{
    std::string s;
    for (char c : text) {
        // A word of 41 characters shows its first 40 and then "...". A character of several bytes
        // becomes one '?' per byte.
        if (s.size() >= 40) {
            s += "...";
            break;
        }
        s += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    return "'" + s + "'";
}

// A whole number TEXT read as V must lie in [MIN, MAX].
template <typename T>
T inRange(const Invocation &inv, const char *what, const std::string &text, T v, T min, T max)
{
    if (v < min || v > max)
        inv.bad(std::string(what) + ": " + text + " is out of range (" + std::to_string(min) + " to " +
                std::to_string(max) + ")");
    return v;
}

}  // namespace

std::string canonical(const std::string &word)
{
    std::string s;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char c : word)
        s += c == '-' ? '_' : static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string wordList(std::initializer_list<Word> words)
{
    std::string s;
    size_t i = 0;
    for (const Word &w : words) {
        // With three words, i = 1 adds ", " and i = 2 adds " or ", as 2 + 1 equals the size.
        if (i > 0)
            s += i + 1 == words.size() ? " or " : ", ";
        s += w.word;
        ++i;
    }
    return s;
}

int parseWord(const Invocation &inv, const char *what, const std::string &text, std::initializer_list<Word> words)
{
    // Only the typed text is made canonical, so the words of the table must already be in lower
    // case with underscores, or they can never match.
    std::string c = canonical(text);
    for (const Word &w : words)
        if (c == w.word)
            return w.value;
    inv.bad(std::string(what) + ": " + shown(text) + " is not " + wordList(words));
}

std::vector<int> parseWords(const Invocation &inv, const char *what, const std::vector<std::string> &texts,
                            std::initializer_list<Word> words)
{
    std::vector<int> values;
    for (const std::string &t : texts) {
        size_t start = 0;
        // The comparison includes the end of the text, where substr still gives an empty piece;
        // setting start to end + 1 then ends the loop. An empty text therefore takes one round and
        // adds nothing.
        while (start <= t.size()) {
            size_t end = t.find(',', start);
            if (end == std::string::npos)
                end = t.size();
            std::string one = t.substr(start, end - start);
            // Empty pieces are skipped, so "a,,b" gives two values. Repeated names are kept, in
            // the order typed.
            if (!one.empty())
                values.push_back(parseWord(inv, what, one, words));
            start = end + 1;
        }
    }
    if (values.empty())
        inv.bad(std::string(what) + ": give at least one of " + wordList(words));
    return values;
}

uint64_t parseNumber(const Invocation &inv, const char *what, const std::string &text, uint64_t min, uint64_t max)
{
    const char *s = text.c_str();
    // Asking for a leading digit keeps out what strtoull would accept: leading spaces, and a minus
    // sign that wraps "-1" to a huge value. It also guards *end below, as end stays null when
    // there is no digit.
    bool digits = !text.empty() && isdigit(static_cast<unsigned char>(s[0]));
    char *end = nullptr;
    // Cleared first because strtoull leaves errno alone on success; an old ERANGE would otherwise
    // reject a good number.
    errno = 0;
    unsigned long long v = digits ? strtoull(s, &end, 0) : 0;
    if (!digits || *end != '\0' || errno == ERANGE)
        inv.bad(std::string(what) + ": " + shown(text) + " is not a whole number");
    return inRange<uint64_t>(inv, what, text, v, min, max);
}

int64_t parseSigned(const Invocation &inv, const char *what, const std::string &text, int64_t min, int64_t max)
{
    const char *s = text.c_str();
    // For an empty text s[0] is the terminating null, so sign is 0 and the size test below finds
    // no digit.
    size_t sign = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    bool digits = text.size() > sign && isdigit(static_cast<unsigned char>(s[sign]));
    char *end = nullptr;
    errno = 0;
    // The base is fixed at 10: "0x10" stops at the x and is refused, where parseNumber reads it as
    // 16.
    long long v = digits ? strtoll(s, &end, 10) : 0;
    if (!digits || *end != '\0' || errno == ERANGE)
        inv.bad(std::string(what) + ": " + shown(text) + " is not a whole number");
    return inRange<int64_t>(inv, what, text, v, min, max);
}

double parseAmount(const Invocation &inv, const char *what, const std::string &text, Unit unit, double min,
                   double max)
{
    struct Scale {
        Unit unit;
        const char *suffix;
        double factor;
    };
    // Suffixes are in lower case because the typed one is lowered before the comparison. A unit
    // without a row here finds no factor and is refused.
    static const Scale scales[] = {
        {Unit::Volt, "", 1},          {Unit::Volt, "v", 1},       {Unit::Volt, "mv", 1e-3},
        {Unit::Second, "", 1},        {Unit::Second, "s", 1},     {Unit::Second, "ms", 1e-3},
        {Unit::Second, "min", 60},    {Unit::Second, "h", 3600},  {Unit::StandardGravity, "", 1},
        {Unit::StandardGravity, "g", 1}, {Unit::StandardGravity, "mg", 1e-3},
    };
    // A plain decimal number: sign, digits, at most one point, no exponent.
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    // "1.2.3" is taken whole and refused for its two points, "." for having no digit. "1e3" stops
    // at the e, and the suffix "e3" matches no row.
    size_t digits = 0, points = 0;
    while (i < text.size() && (isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) {
        (text[i] == '.' ? points : digits)++;
        ++i;
    }
    std::string number = text.substr(0, i);
    std::string suffix = text.substr(i);
    while (!suffix.empty() && suffix.front() == ' ')
        suffix.erase(0, 1);
    for (char &c : suffix)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    const char *unitText = unitSymbol(unit);
    const char *unitWords = unit == Unit::Volt ? "volts" : unit == Unit::Second ? "seconds" : unit == Unit::StandardGravity ? "g" : "";
    if (digits == 0 || points > 1)
        inv.bad(std::string(what) + ": " + shown(text) + " is not a number of " + unitWords);
    double factor = 0;
    for (const Scale &s : scales)
        if (s.unit == unit && suffix == s.suffix)
            factor = s.factor;
    // Zero means that no row matched, so no scale may have a factor of 0.
    if (factor == 0)
        inv.bad(std::string(what) + ": " + shown(text) + " is not a number of " + unitWords);
    double v = strtod(number.c_str(), nullptr) * factor;
    // The limits are in the base unit and apply after scaling: "1.5 min" is compared as 90
    // seconds. The finite test catches a number too long for a double.
    if (!std::isfinite(v) || v < min || v > max) {
        char range[96];
        snprintf(range, sizeof range, " is out of range (%g to %g %s)", min, max, unitText ? unitText : "");
        inv.bad(std::string(what) + ": " + text + range);
    }
    return v;
}

bool parseOnOff(const Invocation &inv, const char *what, const std::string &text)
{
    return parseWord(inv, what, text,
                     {{"on", 1}, {"off", 0}, {"yes", 1}, {"no", 0}, {"true", 1}, {"false", 0}, {"1", 1}, {"0", 0},
                      {"enable", 1}, {"disable", 0}}) != 0;
}

struct tm parseTime(const Invocation &inv, const char *what, const std::string &text)
{
    struct tm tm = {};
    int y, mo, d, h, mi, s, used = 0;
    char sep;
    // %n is not counted among the seven fields. With fewer than seven, the || skips the test of
    // sep, which may then be unset.
    if (sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%n", &y, &mo, &d, &sep, &h, &mi, &s, &used) != 7 ||
        (sep != 'T' && sep != 't' && sep != ' '))
        inv.bad(std::string(what) + ": " + shown(text) + " is not an ISO 8601 time (2024-02-29T13:45:07Z)");
    std::string zone = text.substr(static_cast<size_t>(used));
    long offset = 0;
    if (zone.empty() || zone == "Z" || zone == "z") {
        offset = 0;
    } else {
        int zh, zm, n = 0;
        // n leaves out the sign, hence the + 1: for "+02:00" n is 5 and the size 6. Text left over
        // after the minutes makes the two differ.
        if ((zone[0] != '+' && zone[0] != '-') || sscanf(zone.c_str() + 1, "%2d:%2d%n", &zh, &zm, &n) != 2 ||
            static_cast<size_t>(n) + 1 != zone.size() || zh > 23 || zm > 59)
            inv.bad(std::string(what) + ": " + shown(text) + " has no valid zone (Z or +hh:mm)");
        offset = (zh * 3600L + zm * 60L) * (zone[0] == '-' ? -1 : 1);
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 0 || h < 0 || mi < 0 || s < 0)
        inv.bad(std::string(what) + ": " + text + " is not a valid time");
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    time_t named = timegm(&tm);
    struct tm check;
    gmtime_r(&named, &check);
    // timegm folds 31 April into 1 May: such a date does not exist.
    if (check.tm_mday != d || check.tm_mon != mo - 1)
        inv.bad(std::string(what) + ": " + text + " is not a date of the calendar");
    // The offset is taken off after the calendar check, since it may rightly change the day: 00:30
    // at +02:00 is 22:30 UTC of the day before.
    time_t t = named - offset;
    struct tm utc;
    gmtime_r(&t, &utc);
    return utc;
}

}  // namespace vorncli
