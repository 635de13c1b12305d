#pragma once

#include <string>

/// Where this run keeps its files. Paths have no trailing slash, and a folder may not exist before its first file.
/// Asking before they are set throws `InvalidOperationError`.
namespace Morwick::Folders {

/// Saves, preferences and everything else that must last.
const std::string& PersistentData();
const std::string& Cache();
/// The user's pictures, which stand in for a photo gallery.
const std::string& Pictures();

void Set(std::string persistentData, std::string cache, std::string pictures);
/// Puts all three below one folder, as "data", "cache" and "pictures". For tests and tools.
void SetBelow(const std::string& root);

}  // namespace Morwick::Folders
