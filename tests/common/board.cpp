/*
 * Wraps the programs, files and environment that a test on a simulated board works with. Program
 * calls go through run() with their words as a vector, and board state is set and read by the
 * simulator's own program under the root taken from the environment. The log helpers form a chain:
 * the log file is read whole, split into lines, normalised and cut down to what finished sessions
 * wrote.
 */
#include "board.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vorntest {

RunResult app(const std::vector<std::string>& words)
{
    std::vector<std::string> argv{VORNAPIAPP_EXE};
    argv.insert(argv.end(), words.begin(), words.end());
    return run(argv);
}

std::string boardRoot()
{
    const char* root = std::getenv("VORNSIM_ROOT");
    return root ? root : "";
}

// VORNSIM_ROOT set to an empty text counts as no board, just like an unset one.
bool onBoard() { return !boardRoot().empty(); }

bool simSet(const std::string& key, const std::string& value)
{
    return run({VORNSIM_EXE, "set", "--root", boardRoot(), key, value}).status == 0;
}

std::string simGet(const std::string& key)
{
    std::string out = run({VORNSIM_EXE, "get", "--root", boardRoot(), key}).out;
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    return out;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    // A file that cannot be opened adds nothing here, so it reads as empty text, the same as an
    // empty file.
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void removeFile(const std::string& path) { unlink(path.c_str()); }

std::vector<std::string> lines(const std::string& text)
{
    // Empty lines inside the text are kept: "a\n\nb" gives "a", "" and "b", while "a\n" gives just
    // "a".
    std::vector<std::string> out;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty())
        out.push_back(cur);
    return out;
}

void setModel(const std::string& model)
{
    mkdir("/proc/device-tree", 0755);
    writeFile("/proc/device-tree/model", model);
}

void removeModel() { removeFile("/proc/device-tree/model"); }

void enableLibraryLog()
{
    writeFile(kSettingFile, "");
    writeFile(kLibLog, "");
}

std::set<std::string> folderEntries(const std::string& folder)
{
    std::set<std::string> out;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            out.insert(e->d_name);
        closedir(d);
    }
    return out;
}

std::vector<std::string> libLogLines() { return lines(readFile(kLibLog)); }

std::vector<std::string> callLines(const std::vector<std::string>& log)
{
    // Lines wait in `session` until the closing trace arrives and only then reach `out`, so a
    // session still open at the end of the log adds nothing.
    std::vector<std::string> out, session;
    bool inSession = false;
    for (const std::string& line : normaliseLines(log)) {
        if (!inSession) {
            inSession = line.find("EApiLibInitialize") != std::string::npos &&
                        line.find("SUCCESS") != std::string::npos;
        } else if (line == "eApiLibUnInitialize() ") {
            out.insert(out.end(), session.begin(), session.end());
            session.clear();
            inSession = false;
        } else {
            session.push_back(line);
        }
    }
    return out;
}

std::vector<std::string> callLines() { return callLines(libLogLines()); }

}  // namespace vorntest
