#include "install_tools.h"

#include "../core/device.h"
#include "cell_keys.h"
#include "tool_output.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace vornsim {

bool installCellTool(const std::string& root, const std::string& exeDir, const std::string& name,
                     const std::string& mode)
{
    std::error_code ec;
    const fs::path dir = fs::path(root) / "usr" / "sbin";
    const fs::path target = dir / name;
    if (mode == "absent") {
        fs::remove(target, ec);
        return !ec;
    }
    const fs::path source = fs::path(exeDir) / name;
    if (!fs::is_regular_file(source, ec))
        return false;
    fs::create_directories(dir, ec);
    if (ec)
        return false;
    // Copy beside the target and rename, so a tool that is running keeps
    // its old file and no one ever sees half a program.
    const fs::path tmp = dir / ("." + name + ".new");
    fs::remove(tmp, ec);
    if (!fs::copy_file(source, tmp, fs::copy_options::overwrite_existing, ec) || ec)
        return false;
    const auto perms = mode == "noexec"
                           ? fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read
                           : fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(tmp, perms, fs::perm_options::replace, ec);
    if (!ec)
        fs::rename(tmp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    return true;
}

bool installCellTools(const std::string& root, const std::string& exeDir)
{
    std::string cellMode = registeredDefault("cell.fault.install");
    std::string swapMode = registeredDefault("linkswap.fault.install");
    // A board root without readable state yet gets the defaults.
    withBoardState(root, [&](StateStore& st) {
        cellMode = st.get("cell.fault.install");
        swapMode = st.get("linkswap.fault.install");
    });
    bool ok = installCellTool(root, exeDir, "vorn_cellctl", cellMode);
    ok = installCellTool(root, exeDir, "linkswap", swapMode) && ok;
    return ok;
}

}  // namespace vornsim
