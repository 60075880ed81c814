#include "temp_tree.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorntest {

namespace {

int openUp(const char* path, const struct stat*, int type, struct FTW*)
{
    if (type == FTW_D)
        chmod(path, 0700);
    else if (type == FTW_DNR && chmod(path, 0700) == 0)  // now it can be read: go in
        nftw(path, openUp, 32, FTW_PHYS);
    return 0;
}

int removeEntry(const char* path, const struct stat*, int type, struct FTW*)
{
    if (type == FTW_DP)
        rmdir(path);
    else
        unlink(path);
    return 0;
}

}  // namespace

void removeTree(const std::string& path)
{
    // Every folder gets read and search rights (one the walk could not read
    // is walked again once it can), then everything goes, depth first.
    nftw(path.c_str(), openUp, 32, FTW_PHYS);
    nftw(path.c_str(), removeEntry, 32, FTW_PHYS | FTW_DEPTH);
}

}  // namespace vorntest
