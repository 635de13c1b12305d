#include "platform/memory.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

namespace Morwick::Platform {

namespace {

std::string LargePageMode() {
    std::ifstream file("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(file, modes);
    return modes;
}

/// Whether large pages are given to memory that asks for them, but not to all of it already.
bool AreLargePagesOnRequest() { return LargePageMode().find("[madvise]") != std::string::npos; }

/// Whether memory that asks for large pages gets them.
bool AreLargePagesGranted() {
    static const bool granted = AreLargePagesOnRequest() || LargePageMode().find("[always]") != std::string::npos;
    return granted;
}

}  // namespace

// The sanitizer's allocator reads no such setting.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
namespace {

constexpr const char* Tunables = "GLIBC_TUNABLES";
constexpr const char* LargePages = "glibc.malloc.hugetlb=1";

}  // namespace

void StartWithLargePages(char** argv) {
    const char* set = std::getenv(Tunables);
    const std::string tunables = set ? set : "";
    if (tunables.find("glibc.malloc.hugetlb") != std::string::npos || !AreLargePagesOnRequest()) return;
    const std::string wanted = tunables.empty() ? LargePages : tunables + ":" + LargePages;
    // By its own name rather than its link in /proc, which would name the process "exe".
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0 || setenv(Tunables, wanted.c_str(), 1) != 0) return;
    execv(path.data(), argv);
    // Carry on as we are; the setting stays so that a program started from here doesn't try again.
}
#else
void StartWithLargePages(char** /*argv*/) {}
#endif

void KeepLargeBlocksApart() {
#ifdef M_MMAP_THRESHOLD
    // By default the C library raises its threshold for mapping a block of its own each time such a block is freed,
    // after which they come from the heap, whose holes it keeps: a run grew by 2 MB with each coloring game. A fixed
    // threshold hands them back to the system.
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
#ifdef M_TRIM_THRESHOLD
    // Nor does it hand back what is freed at the top of its heap the moment that passes 128 KB, as it did with a fixed
    // threshold: the next block there costs the pages anew, and a large page that the machine backs afresh took 6 to
    // 8 ms in the frame that made a list's tile into a picture. What stays free is handed back between scenes.
    constexpr int KeptFree = 16 << 20;
    mallopt(M_TRIM_THRESHOLD, KeptFree);
#endif
}

void ReturnFreeMemory() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#endif
}

WarmPages::WarmPages(std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    if (bytes == 0 || !AreLargePagesGranted()) return;
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) return;
    madvise(block, bytes, MADV_HUGEPAGE);
    _block = static_cast<unsigned char*>(block);
    _size = bytes;
#endif
}

WarmPages::~WarmPages() {
    if (_block) munmap(_block, _size);
}

void WarmPages::Touch(std::size_t bytes, std::chrono::microseconds budget) {
    // A byte in each small page makes the system provide the large one around it.
    constexpr std::size_t LargePage = 2 << 20;
    const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t end = std::min(_size, _touched + bytes);
    const auto start = std::chrono::steady_clock::now();
    if (_touched >= end) return;
    do {
        const std::size_t pageEnd = std::min(end, (_touched / LargePage + 1) * LargePage);
        for (; _touched < pageEnd; _touched += pageSize) *static_cast<volatile unsigned char*>(_block + _touched) = 1;
        _touched = std::max(_touched, pageEnd);
    } while (_touched < end && std::chrono::steady_clock::now() - start < budget);
}

}  // namespace Morwick::Platform
