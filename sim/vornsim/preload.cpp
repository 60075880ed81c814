// The LD_PRELOAD path of the device shim for a board.
//
// The shim has a folder per machine type (x86_64, aarch64), and the path
// keeps the dynamic loader's $PLATFORM token, so each process loads the shim
// of its own machine type: an emulated aarch64 program and the host's shell
// or i2ctransfer that it starts alike. The loader does not always call a
// machine type by its folder's name, though: Debian 12's (glibc 2.36) calls
// an Intel x86-64 CPU with AVX2 "haswell" and one with AVX-512ER "xeon_phi",
// and valgrind's virtual CPU is such a "haswell". So the path goes through
// DIR/.shim, where each name the loader may use is a link to the folder of
// its machine type.
#include "launch.h"

#include <cstdlib>
#include <dirent.h>
#include <string_view>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vornsim {

namespace {

constexpr const char* kShim = "libvornsim_shim.so";

// The names besides its own under which the loader may look for a machine
// type's folder.
struct LoaderName {
    std::string_view folder, name;
};
constexpr LoaderName kLoaderNames[] = {{"x86_64", "haswell"}, {"x86_64", "xeon_phi"}};

// Fills DIR/.shim with a link per loader name to the shim folders of
// `libexec`. False when the folder cannot be made.
bool linkShimFolders(const std::string& shimDir, const std::string& libexec)
{
    ::mkdir(shimDir.c_str(), 0755);
    DIR* old = ::opendir(shimDir.c_str());
    if (!old)
        return false;
    while (dirent* e = ::readdir(old))  // links of an earlier run, maybe of another build
        if (e->d_name[0] != '.')
            ::unlinkat(dirfd(old), e->d_name, 0);
    ::closedir(old);
    DIR* d = ::opendir(libexec.c_str());
    if (!d)
        return false;
    while (dirent* e = ::readdir(d)) {
        const std::string folder = e->d_name;
        if (folder[0] == '.' || ::access((libexec + "/" + folder + "/" + kShim).c_str(), R_OK) != 0)
            continue;
        ::symlink((libexec + "/" + folder).c_str(), (shimDir + "/" + folder).c_str());
        for (const auto& n : kLoaderNames)
            if (n.folder == folder)
                ::symlink((libexec + "/" + folder).c_str(), (shimDir + "/" + std::string(n.name)).c_str());
    }
    ::closedir(d);
    return true;
}

}  // namespace

std::string shimPreload(const std::string& root, const std::string& libexec)
{
    if (const char* env = std::getenv("VORNSIM_SHIM"); env && *env)
        return env;
    const char* platform = reinterpret_cast<const char*>(getauxval(AT_PLATFORM));
    if (!platform || ::access((libexec + "/" + platform + "/" + kShim).c_str(), R_OK) != 0)
        return {};
    // A blank separates LD_PRELOAD entries: a root with one in its path
    // takes the machine folders as they are.
    if (root.find_first_of(" \t") == std::string::npos && linkShimFolders(root + "/.shim", libexec))
        return root + "/.shim/$PLATFORM/" + kShim;
    return libexec + "/$PLATFORM/" + kShim;
}

}  // namespace vornsim
