// Removing a folder tree that a test made.
#pragma once

#include <string>

namespace vorntest {

// Removes `path` and everything below it, a board root among them: the
// overlay work folders the kernel leaves in a root (mode 000, owned by the
// user outside a user namespace) are opened up first. Errors are ignored.
void removeTree(const std::string& path);

}  // namespace vorntest
