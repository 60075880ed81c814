// Putting the simulated modem and failover tools into a board root.
#pragma once

#include <string>

namespace vornsim {

// Copies vorn_cellctl and linkswap from `exeDir` (where the build or the
// installation keeps them, normally beside vornsim) into ROOT/usr/sbin, which
// the board sees as /usr/sbin and /sbin. The knobs "cell.fault.install" and
// "linkswap.fault.install" of the board state decide per tool: "present"
// (default) installs it executable, "noexec" installs it without execute
// permission, "absent" removes it. Call it when a board root is made and
// again before each run so that changed knobs take effect. Returns false
// when a tool to install is missing from `exeDir` or cannot be written.
bool installCellTools(const std::string& root, const std::string& exeDir);

// The same for one tool with an explicit mode ("present", "noexec" or
// "absent"); an unknown mode counts as "present".
bool installCellTool(const std::string& root, const std::string& exeDir, const std::string& name,
                     const std::string& mode);

}  // namespace vornsim
