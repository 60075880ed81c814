// The scripted start and wait of vorn::ChildProcess (see scripted_child.h);
// replaces the library's ChildProcess.cpp in the targets that use it.
#include "scripted_child.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ChildProcess.h"
#include "DbgChk.h"

namespace scripted {

std::vector<Run> runs;
std::vector<std::vector<std::string>> started;
std::string log;

namespace {

ssize_t appendToLog(void *, const char *buf, size_t size)
{
    log.append(buf, size);
    return static_cast<ssize_t>(size);
}

// The status of the current run, for finish().
int pendingStatus = 0;

}  // namespace

void captureLog(bool on)
{
    static FILE *stream = nullptr;
    if (stream == nullptr) {
        cookie_io_functions_t io{};
        io.write = appendToLog;
        stream = fopencookie(nullptr, "w", io);
        if (stream == nullptr)
            std::abort();
        // unbuffered: nothing is left to write at exit, when `log` is gone
        setvbuf(stream, nullptr, _IONBF, 0);
    }
    OutputStream = on ? stream : nullptr;
}

void clear()
{
    runs.clear();
    started.clear();
    log.clear();
}

}  // namespace scripted

namespace vorn {

ChildProcess::~ChildProcess() { finish(); }

bool ChildProcess::start(const char *const argv[])
{
    std::vector<std::string> words;
    for (size_t i = 0; argv[i] != nullptr; ++i)
        words.emplace_back(argv[i]);
    const size_t n = scripted::started.size();
    scripted::started.push_back(words);
    if (scripted::runs.empty())
        std::abort();  // the target did not say what runs
    const scripted::Run &run = scripted::runs[n < scripted::runs.size() ? n : scripted::runs.size() - 1];
    if (run.noStart) {
        errno = ENOENT;
        return false;
    }
    // One file in memory holds the output of every run (one runs at a time).
    static const int fd = memfd_create("output", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, 0) != 0)
        std::abort();
    size_t done = 0;
    while (done < run.output.size()) {
        ssize_t w = pwrite(fd, run.output.data() + done, run.output.size() - done, static_cast<off_t>(done));
        if (w <= 0)
            std::abort();
        done += static_cast<size_t>(w);
    }
    if (lseek(fd, 0, SEEK_SET) != 0)
        std::abort();
    fd_ = fd;
    pid_ = 1;  // a child to wait for
    scripted::pendingStatus = W_EXITCODE(run.exitStatus & 0xff, 0);
    eof_ = false;
    oom_ = false;
    pos_ = end_ = 0;
    return true;
}

int ChildProcess::finish()
{
    fd_ = -1;  // the file stays for the next run
    if (pid_ < 0)
        return -1;
    pid_ = -1;
    return scripted::pendingStatus;
}

bool ChildProcess::succeeded(int waitStatus)
{
    return waitStatus != -1 && WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0;
}

}  // namespace vorn
