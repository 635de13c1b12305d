#pragma once

#include <string>

#include "runtime/core/task.h"

namespace Morwick {

/// UTF-8 files that are written in the background. The writes to one path happen in the order they were asked for,
/// each replaces the file in one step, and all are finished before the app quits. Call these from the main thread.
namespace TextFiles {

enum class MissingFolder { Make, Fail };

/// Completes when the text is in the file, or fails with `Platform::FileError`. Only the user can read the file.
Task<> WriteAsync(const std::string& path, std::string text, MissingFolder missingFolder = MissingFolder::Make);

// These first finish the path's pending writes, and throw `Platform::FileError`.

/// Without its byte-order mark; empty when there is no file.
std::string Read(const std::string& path);
Task<std::string> ReadAsync(std::string path);
bool Exists(const std::string& path);
void Remove(const std::string& path);

}  // namespace TextFiles

namespace FilePathExtension {

inline constexpr const char* DEFAULT_EXTENSION = "txt";

/// "<data folder>/<folderName>/<fileName>.<extension>"; `folderName` may be empty.
std::string GetPath(const std::string& fileName, const std::string& extension, const std::string& folderName);

}  // namespace FilePathExtension

}  // namespace Morwick
