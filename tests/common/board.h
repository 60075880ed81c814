// Helpers for tests that run on a simulated board.
//
// Integration test programs are started by CTest inside `vornsim run` (see
// vorn_add_board_test in tests/CMakeLists.txt), so the process already sees
// the board: /proc/device-tree/model, /var/log, /dev/i2c-N, ... belong to a
// fresh board root, and the real libvornapi.so.1 and vornapiapp run as they
// would on the board.
//
// The process runner (run, runWith) and the log normaliser (stripPrefixes,
// normaliseLines, reportLine) come with this header; tests/README.md lists
// every shared helper.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "Paths.h"
#include "log_lines.h"
#include "run_process.h"
#include "temp_tree.h"

namespace vorntest {

// Runs the vornapiapp under test with the given words.
RunResult app(const std::vector<std::string>& words);

// The board root of this board (VORNSIM_ROOT); empty outside a board.
std::string boardRoot();
bool onBoard();

// Sets a board-state key or fault knob (`vornsim set`); true on success.
bool simSet(const std::string& key, const std::string& value);
std::string simGet(const std::string& key);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
bool exists(const std::string& path);
void removeFile(const std::string& path);
std::vector<std::string> lines(const std::string& text);  // split at '\n', the last empty piece dropped

// The names in a folder ("." and ".." among them); empty when it cannot be read.
std::set<std::string> folderEntries(const std::string& folder);

// Device-tree model: the exact text, or absent.
void setModel(const std::string& model);
void removeModel();

// Log files of the board.
inline constexpr auto &kLibLog = vorn::kLibLogPath;
inline constexpr auto &kAppLog = vorn::kAppLogPath;
inline constexpr auto &kSettingFile = vorn::kDebugSettingPath;

// Turns the library log on for the next EApiLibInitialize (creates the
// setting file) and empties the log.
void enableLibraryLog();
// Lines of the library log.
std::vector<std::string> libLogLines();
// The lines the calls wrote into the library log: in every session of the
// log, those between the initialisation's success report and the
// uninitialisation trace (neither included), normalised (normaliseLines).
// A session without its uninitialisation trace gives none.
std::vector<std::string> callLines(const std::vector<std::string>& log);
std::vector<std::string> callLines();  // of libLogLines()

}  // namespace vorntest
