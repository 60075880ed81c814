// Running an outside program without a shell: exec-style spawn with an
// argument array, its standard output on a pipe, bounded reads of that
// output, and a wait that always reaps the child.
#pragma once

#include <stddef.h>
#include <sys/types.h>

namespace vorn {

// A line of any length, in storage that grows as needed (C allocator) and
// is released with the owner.
class LineStore {
public:
    LineStore() = default;
    ~LineStore();
    LineStore(const LineStore &) = delete;
    LineStore &operator=(const LineStore &) = delete;

    // The text, NUL-terminated ("" before the first line); callers may
    // change it in place.
    char *data() { return data_ ? data_ : empty_; }
    // Bytes read for the line, the line feed included (NUL bytes counted).
    size_t size() const { return len_; }

    void clear()
    {
        len_ = 0;
        if (data_)
            data_[0] = '\0';
    }
    bool append(const char *bytes, size_t n);  // false: out of memory

private:
    char *data_ = nullptr;
    size_t len_ = 0;
    size_t cap_ = 0;
    char empty_[1] = {'\0'};
};

// One run of a program. The destructor closes the pipe and reaps the child
// if that has not been done yet, so no path leaves a zombie or a descriptor.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Starts argv[0] (looked up through PATH) with the NULL-terminated
    // argument array; its standard output goes to a pipe, standard input
    // and error are inherited, no other descriptor is. False when no pipe
    // or process can be made or the program cannot be executed (missing,
    // not executable); errno tells.
    bool start(const char *const argv[]);

    // Reads at most size - 1 bytes, stopping after a line feed, into buf
    // and terminates it with a NUL (as fgets does). Returns the number of
    // bytes read; 0 at the end of the output (buf is then "").
    size_t readPiece(char *buf, size_t size);

    // Reads one whole line, line feed included, into line. False at the
    // end of the output, or when the line storage cannot grow (outOfMemory()
    // then tells).
    bool readLine(LineStore &line);
    bool outOfMemory() const { return oom_; }

    // Reads and drops the rest of the output.
    void drain();

    // Closes the pipe (the rest of the output is dropped) and waits for the
    // child. Returns the wait status, or -1 when there is no child.
    int finish();

    // True when a wait status says the program exited with status 0.
    static bool succeeded(int waitStatus);

private:
    bool fill();  // more bytes into the read buffer; false at the end

    int fd_ = -1;
    pid_t pid_ = -1;
    bool eof_ = false;
    bool oom_ = false;
    size_t pos_ = 0;
    size_t end_ = 0;
    char buf_[4096];
};

}  // namespace vorn
