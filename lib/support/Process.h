// Running outside programs.
#pragma once

#include <stddef.h>
#include <stdio.h>

namespace vorn {

// Owner of a popen() stream (read by default); pclose on destruction.
class Pipe {
public:
    explicit Pipe(const char *command, const char *mode = "r") : fp_(popen(command, mode)) {}
    ~Pipe() { close(); }
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;
    FILE *get() const { return fp_; }
    explicit operator bool() const { return fp_ != nullptr; }
    int close()
    {
        int rc = -1;
        if (fp_) {
            rc = pclose(fp_);
            fp_ = nullptr;
        }
        return rc;
    }

private:
    FILE *fp_;
};

// Owner of a FILE*; fclose on destruction (or earlier, with close()).
class File {
public:
    File(const char *path, const char *mode) : fp_(fopen(path, mode)) {}
    ~File() { close(); }
    File(const File &) = delete;
    File &operator=(const File &) = delete;
    FILE *get() const { return fp_; }
    explicit operator bool() const { return fp_ != nullptr; }
    void close()
    {
        if (fp_)
            fclose(fp_);
        fp_ = nullptr;
    }

private:
    FILE *fp_;
};

// Owner of a file descriptor; close on destruction.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1);

private:
    int fd_;
};

// True when `path` can be opened for reading (the file is then closed).
bool fileReadable(const char *path);

// Runs a fixed command line through the shell and reads the first line of
// its output (at most size - 1 characters, the newline kept) into buf,
// which is cleared first. False when the pipe cannot be started.
bool readFirstLine(const char *command, char *buf, size_t size);

// The first line of an open stream, read the same way.
void readFirstLineOf(FILE *stream, char *buf, size_t size);

}  // namespace vorn
