// Running programs from the simulator's tests.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace simtest {

// Runs a program to its end and returns its exit status and what it printed. run() gives the child
// unlinked temporary files instead of pipes, so neither side can block on a full pipe and the
// output can wait until the child has exited. slurp() then empties each output file into the
// Result. readFile() and exists() look at files by path, such as those a program leaves behind.
struct Result {
    int status = -1;  // exit status, or 128 + signal
    std::string out, err;
};

inline std::string slurp(int fd)
{
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fd, buf, sizeof buf)) > 0)
        s.append(buf, static_cast<size_t>(n));
    return s;
}

// Runs argv with `input` on stdin; extra "NAME=VALUE" words in `env` are
// added to the environment ("NAME=" removes NAME).
inline Result run(const std::vector<std::string>& argv, const std::string& input = {},
                  const std::vector<std::string>& env = {})
{
    char outName[] = "/tmp/simtest-out.XXXXXX", errName[] = "/tmp/simtest-err.XXXXXX",
         inName[] = "/tmp/simtest-in.XXXXXX";
    int out = ::mkstemp(outName), err = ::mkstemp(errName), in = ::mkstemp(inName);
    (void)!::write(in, input.data(), input.size());
    ::lseek(in, 0, SEEK_SET);
    ::unlink(outName);
    ::unlink(errName);
    ::unlink(inName);
    // The names are already gone, but the child inherits the open descriptors, which keep the
    // files alive until the last one closes.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        for (const auto& e : env) {
            auto eq = e.find('=');
            // "A=" has its sign at 1 and a size of 2, so A is removed; a variable therefore can't
            // be set to an empty value.
            if (eq + 1 == e.size())
                ::unsetenv(e.substr(0, eq).c_str());
            else
                ::setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        // Reached only when exec fails; the message lands in the captured stderr. _exit keeps the
        // child from running the test process's exit handlers or flushing its copied stdio
        // buffers.
        std::perror("exec");
        ::_exit(127);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    Result r;
    // A child killed by signal 9 gives 137.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    ::lseek(out, 0, SEEK_SET);
    ::lseek(err, 0, SEEK_SET);
    // Parent and child share one file offset, which the child's writes left at the end; without
    // the rewind nothing would be read.
    r.out = slurp(out);
    r.err = slurp(err);
    ::close(in);
    ::close(out);
    ::close(err);
    return r;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

inline bool exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

}  // namespace simtest
