// Lines of the library and tool logs, made comparable: the one log
// normaliser of the tests.
//
// A log line is "[pid][tid][sec:usec] " followed by its text. A report line's
// text is "<E|L><line> <file> <function> | <tid> | <pid> | <status> | <text>";
// normalised, its line number reads "####" and its ids "T" and "P":
//   E#### EApiEmulGPIO    EApiGPIOGetLevelEmul           | T | P | UNSUPPORTED               | ...
// Build the expected lines with reportLine().
#pragma once

#include <string>
#include <vector>

namespace vorntest {

// The line prefix "[pid][tid][sec:usec] " as a regular expression.
inline const char kPrefixRe[] = R"(\[\d+\]\[\d+\]\[\d+:\d+\] )";

// Lines with the prefix removed (a line without one is kept as it is).
std::vector<std::string> stripPrefixes(const std::vector<std::string>& lines);

// One line without its prefix (and without the blank that a trace ending in
// "\n " leaves before the next line's prefix); on a report line the line
// number becomes "####" and the thread and process ids "T" and "P".
std::string normaliseLine(const std::string& line);
std::vector<std::string> normaliseLines(const std::vector<std::string>& lines);

// A report line as normaliseLine() shows it. `file` may be a path: its last
// part is used ("lib/lib/EApiEmulGPIO" gives "EApiEmulGPIO").
std::string reportLine(char kind, const std::string& file, const std::string& func, const std::string& status,
                       const std::string& text);

}  // namespace vorntest
