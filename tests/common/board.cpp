#include "board.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace vorntest {

RunResult run(const std::vector<std::string>& argv, const std::string& input)
{
    int outPipe[2], errPipe[2], inPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) || pipe2(errPipe, O_CLOEXEC) || pipe2(inPipe, O_CLOEXEC))
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, inPipe[0], 0);
    posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&fa, errPipe[1], 2);
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &fa, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    RunResult result;
    if (rc != 0) {
        close(inPipe[1]);
        close(outPipe[0]);
        close(errPipe[0]);
        result.err = "spawn failed";
        return result;
    }
    if (!input.empty())
        (void)!write(inPipe[1], input.data(), input.size());
    close(inPipe[1]);
    struct pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buf[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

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

std::vector<std::string> libLogLines() { return lines(readFile(kLibLog)); }

std::vector<std::string> stripPrefixes(const std::vector<std::string>& in)
{
    static const std::regex re(std::string("^") + kPrefixRe);
    std::vector<std::string> out;
    for (const auto& l : in)
        out.push_back(std::regex_replace(l, re, "", std::regex_constants::format_first_only));
    return out;
}

}  // namespace vorntest
