/*
 * Writes new content to a temporary file beside the target and renames it over the target on
 * commit. The constructor opens the stream, the caller writes through get(), and commit() must
 * follow, because the destructor discards an uncommitted temporary file. An empty temp_ marks the
 * in-place route, where the stream is on the target itself and nothing is renamed or unlinked.
 */
#include "AtomicFile.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "LogLine.h"

namespace vorn {
namespace {

unsigned nextNumber()
{
    static unsigned counter = 0;
    return __atomic_add_fetch(&counter, 1u, __ATOMIC_RELAXED);
}

}  // namespace

// Only the pointer is kept, so `path` must stay valid until commit() has renamed.
AtomicFile::AtomicFile(const char *path, mode_t mode, bool exactMode) : path_(path)
{
    const char *slash = strrchr(path, '/');
    const int dirLen = slash ? static_cast<int>(slash - path) : 0;
    const char *name = slash ? slash + 1 : path;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        int n = snprintf(temp_, sizeof temp_, "%.*s%s.%s.%d.%lu.%u", dirLen, path, slash ? "/" : "", name,
                         static_cast<int>(getpid()), threadId(), nextNumber());
        if (n < 0 || static_cast<size_t>(n) >= sizeof temp_)
            break;
        // O_EXCL refuses an existing name; each retry draws a new number.
        fd = open(temp_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int why = errno;
        temp_[0] = '\0';
        if (why != EACCES && why != EPERM && why != EROFS)
            return;
        // The folder takes no new file: rewrite the file itself.
        fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
        if (fd < 0)
            return;
    }
    if (exactMode)
        (void)fchmod(fd, mode);
    fp_ = fdopen(fd, "w");
    if (fp_ == nullptr) {
        close(fd);
        if (temp_[0] != '\0')
            unlink(temp_);
        temp_[0] = '\0';
    }
}

AtomicFile::~AtomicFile()
{
    if (fp_ != nullptr) {
        fclose(fp_);
        if (temp_[0] != '\0')
            unlink(temp_);
    }
}

bool AtomicFile::commit()
{
    if (fp_ == nullptr)
        return false;
    bool ok = fflush(fp_) == 0 && ferror(fp_) == 0;
    // fclose stands first so that it runs even after a failed flush.
    ok = fclose(fp_) == 0 && ok;
    fp_ = nullptr;
    if (temp_[0] == '\0')
        return ok;
    if (ok && rename(temp_, path_) == 0)
        return true;
    unlink(temp_);
    return false;
}

}  // namespace vorn
