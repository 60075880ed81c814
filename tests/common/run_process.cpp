/*
 * Starts a program without a shell, feeds it prepared input and collects its output, error text
 * and exit status or signal. The input is complete before the start, so the parent only has to
 * read afterwards. It drains both output pipes to their end first and reaps the child last, which
 * keeps a program with much output from blocking on a full pipe.
 */
#include "run_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace vorntest {

namespace {

// Standard input comes from a memory file, so a program that never reads it
// (or ends early) can neither block the runner nor end it with SIGPIPE.
int inputFile(const std::string& input)
{
    int fd = memfd_create("vorntest-input", MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    size_t done = 0;
    // write() may take fewer bytes than asked, so the loop goes on from where it stopped.
    while (done < input.size()) {
        ssize_t n = write(fd, input.data() + done, input.size() - done);
        if (n <= 0) {
            close(fd);
            return -1;
        }
        done += static_cast<size_t>(n);
    }
    // The child shares this file offset; without the rewind it would start at the end and read
    // nothing.
    lseek(fd, 0, SEEK_SET);
    return fd;
}

// The pointers lead into `words`, which must outlive the result and stay unchanged; the closing
// null ends the list for the spawn call.
std::vector<char*> pointers(std::vector<std::string>& words)
{
    std::vector<char*> out;
    for (auto& w : words)
        out.push_back(w.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

RunResult runWith(const std::vector<std::string>& argv, const RunOptions& options)
{
    RunResult result;
    if (argv.empty()) {
        result.err = "no program given";
        return result;
    }
    int in = inputFile(options.input);
    int outPipe[2] = {-1, -1}, errPipe[2] = {-1, -1};
    if (in < 0 || pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) {
        // The message is built before the closes below, which could change errno. Descriptors that
        // were never opened are still -1 and are skipped.
        result.err = std::string("cannot set up the program's input and output: ") + std::strerror(errno);
        for (int fd : {in, outPipe[0], outPipe[1], errPipe[0], errPipe[1]})
            if (fd >= 0)
                close(fd);
        return result;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in, 0);
    posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&fa, errPipe[1], 2);
    if (!options.cwd.empty())
        posix_spawn_file_actions_addchdir_np(&fa, options.cwd.c_str());
    std::vector<std::string> args = argv;
    std::vector<char*> argp = pointers(args);
    std::vector<std::string> env = options.env.value_or(std::vector<std::string>{});
    std::vector<char*> envp = pointers(env);
    pid_t pid = -1;
    // An unset `env` inherits this process's environment, while a set but empty one starts the
    // program with no variables. The call returns its error number, hence strerror(rc) below.
    int rc = posix_spawnp(&pid, argp[0], &fa, nullptr, argp.data(), options.env ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&fa);
    close(in);
    // While the parent held a write end open, the reads below would never see the end of the
    // output.
    close(outPipe[1]);
    close(errPipe[1]);
    if (rc != 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        result.err = "cannot start " + argv[0] + ": " + std::strerror(rc);
        return result;
    }
    struct pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buf[4096];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            // A closed pipe may report POLLHUP without POLLIN; it still has to be read, since the
            // read of 0 bytes is what closes it. poll() skips entries whose descriptor is -1.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // An interrupted read leaves the pipe open for the next round.
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& f : fds)
        if (f.fd >= 0)
            close(f.fd);
    int status = 0;
    pid_t waited;
    do
        waited = waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (waited != pid)
        result.err += std::string("waitpid failed: ") + std::strerror(errno);
    else if (WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.signal = WTERMSIG(status);
    return result;
}

RunResult run(const std::vector<std::string>& argv, const std::string& input)
{
    return runWith(argv, RunOptions{input, {}, {}});
}

}  // namespace vorntest
