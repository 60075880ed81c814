// The fixture of the vorn tests: runs vorn on the simulated board, keeps
// every JSON document it prints (on standard output, and the error
// documents on standard error) and, at the end of each test case, checks
// them all against the JSON Schemas vorn ships, in one run of the
// validator.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board.h"

namespace vorntest {

using json = nlohmann::json;

class VornTest : public ::testing::Test {
protected:
    // vorn with these words (and this standard input).
    RunResult vorn(const std::vector<std::string>& words, const std::string& input = {});
    // vorn --json: the document on standard output, once the exit status is
    // `status` (a failing status also leaves its error document, kept too).
    json doc(const std::vector<std::string>& words, int status = 0, const std::string& input = {});
    // vorn --json for a command that fails: the error document on standard
    // error, once the exit status is `status` and standard output is empty.
    json error(const std::vector<std::string>& words, int status, const std::string& input = {});
    // Keeps a JSON text for the schema check.
    void keep(const std::string& text);
    void TearDown() override;

private:
    std::vector<std::string> docs_;
};

// The words as one line, for messages.
std::string joined(const std::vector<std::string>& words);

// The value at a JSON pointer ("/power/dc_in/value"); null when missing.
json at(const json& j, const std::string& pointer);

}  // namespace vorntest
