// Secrets (a SIM PIN, the data profile's password) come from standard input
// or from a file named by an option, never from the command line, which
// every local user can read in the process list. They are kept in one
// buffer that is wiped when it goes, and never printed or logged.
#pragma once

#include <stddef.h>

#include <string>

namespace vorncli {

class Invocation;

class Secret {
public:
    Secret() = default;
    ~Secret();
    Secret(const Secret &) = delete;
    Secret &operator=(const Secret &) = delete;

    const char *text() const { return buf_; }
    size_t size() const { return len_; }

    // Reads the first line of `file` ("" or "-": standard input; on a
    // terminal with the echo off after `prompt`). A missing or unreadable
    // source, an empty secret or one that does not fit is a usage error
    // that names `what`, never the secret.
    void read(const Invocation &inv, const char *what, const std::string &file, const char *prompt);

private:
    char buf_[1024] = {};
    size_t len_ = 0;
};

}  // namespace vorncli
