#pragma once

namespace Morwick {

/// Gives this run the user's own folders, and the desktop's services in place of the stand-ins.
void UseDesktopServices();

}  // namespace Morwick
