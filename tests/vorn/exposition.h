// A reader of the Prometheus text exposition for the vorn metrics tests:
// the samples by series, and every way the text breaks the format's rules
// that the tests care about and promtool does not check (a series twice, a
// family split in two, a sample without its HELP and TYPE, a label value
// that is no valid UTF-8 or holds a control character).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vorntest {

struct Exposition {
    // "name{label=\"value\",...}" as printed -> the value as printed.
    std::map<std::string, std::string> samples;
    // Families in the order they appear.
    std::vector<std::string> families;
    // Rule breaks, one line each (empty: none).
    std::vector<std::string> problems;

    bool has(const std::string& series) const { return samples.count(series) != 0; }
    std::optional<double> value(const std::string& series) const;
    // Samples of one family.
    size_t count(const std::string& family) const;
};

Exposition parseExposition(const std::string& text);

// The problems as one text, for a test's message.
std::string problemText(const Exposition& e);

}  // namespace vorntest
