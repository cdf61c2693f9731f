#pragma once

#include <functional>
#include <string>

namespace platform {

// Hands an address to the desktop's URL opener (no shell involved); true when the opener
// could be started.
bool shellOpen(const std::string& address);

// Seam for tests: install an opener of their own; an empty function puts the real one back.
using ShellOpener = std::function<bool(const std::string& address)>;
void replaceShellOpener(ShellOpener opener);

}  // namespace platform
