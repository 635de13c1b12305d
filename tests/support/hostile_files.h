#pragma once

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>

/// What a hostile tester puts where a data file belongs, and ways to watch what the app then does.
namespace Morwick::HostileFiles {

/// What stands in a file's place that is no file of the size that it should be.
enum class Stand { Pipe, LinkToZeros, Folder, SparseFile };
inline constexpr std::array AllStands{Stand::Pipe, Stand::LinkToZeros, Stand::Folder, Stand::SparseFile};

const char* NameOf(Stand stand);
/// The words of the file layer's refusal.
const char* RefusalOf(Stand stand);
std::filesystem::file_type TypeOf(Stand stand);

/// Replaces whatever is at the path, making its folder. The sparse file takes 3 GB, but no room on the disk.
void PutInPlace(const std::string& path, Stand stand);

/// What the call threw, "nothing", or "hangs" when it is still busy after a few seconds; then its thread is left.
std::string Outcome(std::function<void()> call);

/// The number of a process that has ended.
pid_t EndedProcess();

}  // namespace Morwick::HostileFiles
