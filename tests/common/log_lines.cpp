/*
 * Rewrites log lines with regular expressions so that values which change from run to run compare
 * equal, and builds expected report lines in that same form. The column layout in reportLine() and
 * the patterns in normaliseLine() must stay in step.
 */
#include "log_lines.h"

#include <cstdio>
#include <regex>

namespace vorntest {

std::vector<std::string> stripPrefixes(const std::vector<std::string>& in)
{
    static const std::regex re(std::string("^") + kPrefixRe);
    std::vector<std::string> out;
    for (const auto& l : in)
        out.push_back(std::regex_replace(l, re, "", std::regex_constants::format_first_only));
    return out;
}

std::string normaliseLine(const std::string& line)
{
    static const std::regex prefix(std::string("^ ?") + kPrefixRe);
    static const std::regex head(R"(^([EL])\d{4,} )");
    // Only the first such pair is replaced, so numbers between bars in the message text survive.
    static const std::regex ids(R"( \| \d+ \| \d+ \| )");
    std::string s = std::regex_replace(line, prefix, "", std::regex_constants::format_first_only);
    // A trace line ends here and keeps its numbers; "E0412 " goes on and becomes "E#### ".
    if (!std::regex_search(s, head))
        return s;
    s = std::regex_replace(s, head, "$1#### ", std::regex_constants::format_first_only);
    return std::regex_replace(s, ids, " | T | P | ", std::regex_constants::format_first_only);
}

std::vector<std::string> normaliseLines(const std::vector<std::string>& in)
{
    std::vector<std::string> out;
    for (const auto& l : in)
        out.push_back(normaliseLine(l));
    return out;
}

std::string reportLine(char kind, const std::string& file, const std::string& func, const std::string& status,
                       const std::string& text)
{
    std::string base = file.substr(file.rfind('/') + 1);
    char head[256];
    // The file name is padded or cut to 15 characters; function and status are only padded.
    std::snprintf(head, sizeof head, "%c#### %-15.15s %-30s | T | P | %-25s | ", kind, base.c_str(), func.c_str(),
                  status.c_str());
    return head + text;
}

}  // namespace vorntest
