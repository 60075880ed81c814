// Expected library log lines for the LED, boot-schedule, storage and
// backlight tests. Report lines are compared without their varying parts:
// the line number becomes "####" and the thread and process ids "T" and "P".
#pragma once

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace ledtest {

// Report line with a status column, as normalised by normalise().
inline std::string report(char kind, const char *file, const char *func, const char *status,
                          const std::string &text)
{
    char head[256];
    std::snprintf(head, sizeof head, "%c#### %-15.15s %-30s | T | P | %-25s | ", kind, file, func,
                  status);
    return head + text;
}

// Report line with a second value (information report of the storage calls).
inline std::string info(const char *func, const std::string &text)
{
    char head[256];
    std::snprintf(head, sizeof head, "L#### %-15.15s %-30s | %-25s | ", "iotapi", func, "Info");
    return head + text;
}

// The API layer's "E" report.
inline std::string apiError(const char *func, const char *status, const std::string &text)
{
    return report('E', "iotapi", func, status, text);
}

inline std::string normalise(const std::string &line)
{
    static const std::regex lineNo(R"(^([EL])\d{4,} )");
    static const std::regex ids(R"( \| \d+ \| \d+ \| )");
    std::string out = std::regex_replace(line, lineNo, "$1#### ",
                                         std::regex_constants::format_first_only);
    return std::regex_replace(out, ids, " | T | P | ", std::regex_constants::format_first_only);
}

}  // namespace ledtest
