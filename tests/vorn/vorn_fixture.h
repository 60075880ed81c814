// The fixture of the vorn tests: runs vorn on the simulated board, keeps
// every JSON document it prints (on standard output, and the error
// documents on standard error) and, at the end of each test case, checks
// them all against the JSON Schemas vorn ships, in one run of the
// validator.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board.h"
#include "exposition.h"

namespace vorntest {

using json = nlohmann::json;

// A fault knob for the metrics: how to set and clear it, the parts it fails
// (each with `status`), and what else to check in the metrics under it.
struct MetricsKnob {
    std::string name;
    std::function<void()> set, clear;
    std::vector<std::string> failed;
    std::string status;
    std::function<void(const Exposition&)> check = nullptr;
};
// A simulator knob set to `value` and back to `off`.
MetricsKnob simKnob(const std::string& key, const std::string& value, const std::string& off,
                    std::vector<std::string> failed, const std::string& status = "EAPI_STATUS_ERROR");
// A tool of the board (/sbin/vorn_cellctl, /sbin/linkswap) taken away, or
// left there but not executable, and put back.
MetricsKnob toolKnob(const std::string& path, bool noexec, std::vector<std::string> failed,
                     const std::string& status = "EAPI_STATUS_ERROR");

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
    // vorn metrics (with these words more): exit status 0, nothing on
    // standard error, an exposition that breaks no rule and that promtool
    // accepts.
    Exposition metrics(const std::vector<std::string>& words = {});
    // The metrics under each knob in turn (`parts`: those the board has),
    // checked with expectFailedParts.
    void expectKnobs(const std::vector<std::string>& parts, const std::vector<MetricsKnob>& knobs);
    void TearDown() override;

private:
    std::vector<std::string> docs_;
};

// The words as one line, for messages.
std::string joined(const std::vector<std::string>& words);

// The value at a JSON pointer ("/power/dc_in/value"); null when missing.
json at(const json& j, const std::string& pointer);

// The metrics of a board whose parts `failed` failed, each with `status`
// (EAPI_STATUS_ERROR, ...): every collector's up and the parts named by
// vornapi_part_failed follow from them, and each part of `parts` (those the
// board has) has its series when it did not fail and none when it did.
void expectFailedParts(const Exposition& e, const std::vector<std::string>& parts,
                       const std::vector<std::string>& failed, const std::string& status, const std::string& what);

}  // namespace vorntest
