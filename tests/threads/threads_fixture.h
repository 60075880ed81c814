// Helpers of the tests that run the library from several threads or
// processes at once on one simulated board: the library log split by
// thread and process, the forms a whole log line may have, and a start line
// for processes.
#pragma once

#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <vornapi/vornapi.h>

#include "board.h"

namespace threadtest {

using namespace vorntest;

inline long threadId() { return static_cast<long>(syscall(SYS_gettid)); }

// The raw lines the library writes without a prefix: the banners and the
// model line of initialisation and uninitialisation.
inline bool isRawLine(const std::string &l)
{
    static const std::regex raw(R"(#|# Embedded API EApi|# Version 1\.0|# Lib Version 1\.0\.0|# Exit |ModelName: .*)");
    return std::regex_match(l, raw);
}

// A whole prefixed line: "[pid][tid][sec:usec] " once, at its start (a
// trace ending in "\n " leaves one blank before the next prefix), and no
// second prefix inside it.
inline bool isWholePrefixedLine(const std::string &l)
{
    static const std::regex whole(R"( ?\[\d+\]\[\d+\]\[\d+:\d+\] .*)");
    static const std::regex inner(R"(\[\d+\]\[\d+\]\[\d+:\d+\] )");
    if (!std::regex_match(l, whole))
        return false;
    std::smatch m;
    std::string rest = l.substr(l.find("] ") + 2);
    return !std::regex_search(rest, m, inner);
}

// The library log's lines that are neither whole prefixed lines nor raw lines.
inline std::vector<std::string> brokenLines(const std::vector<std::string> &all)
{
    std::vector<std::string> out;
    for (const std::string &l : all)
        if (!isWholePrefixedLine(l) && !isRawLine(l))
            out.push_back(l);
    return out;
}

// The library log cut into the texts of its writes: each begins with a
// line prefix and runs up to the next prefix at the start of a line (a
// trace may hold several lines: a text read from a file with its newline,
// a tool's output); the newline that ends it, and the blank a trace ending
// in "\n " leaves, are taken off. Raw lines written before the first prefix
// are left out.
inline std::vector<std::string> logRecords(const std::string &text)
{
    static const std::regex prefix(R"(\[\d+\]\[\d+\]\[\d+:\d+\] )");
    std::vector<size_t> starts;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), prefix); it != std::sregex_iterator(); ++it) {
        size_t at = static_cast<size_t>(it->position());
        if (at == 0 || text[at - 1] == '\n' || (text[at - 1] == ' ' && (at == 1 || text[at - 2] == '\n')))
            starts.push_back(at);
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < starts.size(); ++i) {
        size_t end = i + 1 < starts.size() ? starts[i + 1] : text.size();
        std::string r = text.substr(starts[i], end - starts[i]);
        if (r.ends_with("\n "))
            r.resize(r.size() - 2);
        else if (r.ends_with("\n"))
            r.resize(r.size() - 1);
        out.push_back(r);
    }
    return out;
}

// One record made comparable: its first line normalised (normaliseLine),
// the lines after it as they are, but for raw lines (banners and the model
// line, written by another write that may have come right after it).
inline std::string normaliseRecord(const std::string &r)
{
    size_t nl = r.find('\n');
    std::string out = normaliseLine(r.substr(0, nl));
    while (nl != std::string::npos) {
        size_t next = r.find('\n', nl + 1);
        std::string line = r.substr(nl + 1, next == std::string::npos ? std::string::npos : next - nl - 1);
        if (!isRawLine(line))
            out += "\n" + line;
        nl = next;
    }
    return out;
}

// The records of the library log by the thread id (or the process id) of
// their prefix, each normalised, in the order written.
inline std::map<long, std::vector<std::string>> recordsBy(const std::vector<std::string> &records, bool byProcess)
{
    static const std::regex prefix(R"(\[(\d+)\]\[(\d+)\]\[\d+:\d+\] )");
    std::map<long, std::vector<std::string>> out;
    std::smatch m;
    for (const std::string &r : records)
        if (std::regex_search(r, m, prefix, std::regex_constants::match_continuous))
            out[std::stol(m[byProcess ? 1 : 2].str())].push_back(normaliseRecord(r));
    return out;
}

// The records one call writes: the call alone in a session of its own (log
// on), the records between the initialisation's success report and the
// uninitialisation's trace.
inline std::vector<std::string> recordsOfOneCall(const std::function<void()> &call)
{
    enableLibraryLog();
    EXPECT_EQ(EApiLibInitialize(), EAPI_STATUS_SUCCESS);
    call();
    EXPECT_EQ(EApiLibUnInitialize(), EAPI_STATUS_SUCCESS);
    std::vector<std::string> out;
    bool in = false;
    for (const std::string &raw : logRecords(readFile(kLibLog))) {
        const std::string r = normaliseRecord(raw);
        if (r.starts_with("eApiLibUnInitialize() "))
            break;
        if (in)
            out.push_back(r);
        if (r.find("EApiLibInitialize") != std::string::npos && r.find("SUCCESS") != std::string::npos)
            in = true;
    }
    return out;
}

// Processes that start their work together: each child blocks in wait()
// until the parent calls go().
class StartLine {
public:
    StartLine() { EXPECT_EQ(pipe(fds_), 0); }
    ~StartLine()
    {
        for (int fd : fds_)
            if (fd >= 0)
                close(fd);
    }
    StartLine(const StartLine &) = delete;
    StartLine &operator=(const StartLine &) = delete;
    // In a child.
    void wait()
    {
        close(fds_[1]);
        fds_[1] = -1;
        char c;
        (void)!read(fds_[0], &c, 1);  // returns when the parent closes its end
    }
    // In the parent, after every fork.
    void go()
    {
        close(fds_[1]);
        fds_[1] = -1;
    }

private:
    int fds_[2] = {-1, -1};
};

// Starts `n` children that each run `body(index)` after the start line and
// end with its result as their exit status; returns their exit statuses
// (-1 for one that did not exit normally).
inline std::vector<int> runProcesses(int n, const std::function<int(int)> &body)
{
    StartLine start;
    std::vector<pid_t> kids;
    for (int i = 0; i < n; ++i) {
        pid_t pid = fork();
        if (pid == 0) {
            start.wait();
            int r = body(i);
            fflush(stdout);
            _exit(r);
        }
        kids.push_back(pid);
    }
    start.go();
    std::vector<int> out;
    for (pid_t pid : kids) {
        int st = 0;
        waitpid(pid, &st, 0);
        out.push_back(WIFEXITED(st) ? WEXITSTATUS(st) : -1);
    }
    return out;
}

}  // namespace threadtest
