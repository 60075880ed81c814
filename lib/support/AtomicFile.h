// A settings file replaced as a whole: the new content goes into a new file
// in the same folder, which is then renamed over the old one. A reader that
// opens the file at any moment finds the old content or the new, never an
// empty or half-written file, and one that has it open keeps the old.
#pragma once

#include <stdio.h>
#include <sys/types.h>

namespace vorn {

class AtomicFile {
public:
    // Starts the new content of `path`: a new file ".<name>.<pid>.<tid>.<n>"
    // beside it, made with `mode` less the umask, or with exactly `mode`
    // when `exactMode` (a file open to all, whatever the umask). Where no new
    // file can be made in the folder (it is not writable for this user, but
    // the file is) the file is rewritten in place, as an ordinary write.
    AtomicFile(const char *path, mode_t mode, bool exactMode);
    // Removes the new file unless it was committed.
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    FILE *get() const { return fp_; }
    explicit operator bool() const { return fp_ != nullptr; }

    // Writes the content out and puts the file in place of `path`. False
    // when that fails; the old file is then untouched (the new one removed).
    bool commit();

private:
    const char *path_;
    char temp_[4096] = {};  // empty when writing in place
    FILE *fp_ = nullptr;
};

}  // namespace vorn
