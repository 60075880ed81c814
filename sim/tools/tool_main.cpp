#include "celltools.h"

#include <csignal>
#include <cstdio>

namespace vornsim {

int cellToolMain(const char* name, ToolRun (*run)(const std::vector<std::string>&, StateStore&),
                 int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string root = currentBoardRoot();
    if (root.empty()) {
        std::fprintf(stderr, "%s: not on a simulated board (VORNSIM_ROOT is not set)\n", name);
        return 1;
    }
    ToolRun r;
    if (!withBoardState(root, [&](StateStore& st) { r = run(args, st); })) {
        std::fprintf(stderr, "%s: cannot use the board state of %s\n", name, root.c_str());
        return 1;
    }
    std::fwrite(r.out.data(), 1, r.out.size(), stdout);
    std::fwrite(r.err.data(), 1, r.err.size(), stderr);
    std::fflush(stdout);
    std::fflush(stderr);
    if (r.signal != 0) {
        std::signal(r.signal, SIG_DFL);
        std::raise(r.signal);
    }
    return r.status;
}

}  // namespace vornsim
