#pragma once

#include <chrono>
#include <cstddef>

namespace Morwick::Platform {

/// Pictures of many megabytes come and go with every game, and each page of a new block costs a fault when it is first
/// written: 4096 of them for a 16 MB page of paint, which held up the opening of a coloring page by tens of
/// milliseconds. The system's large pages take 8. The C library asks for them only when its environment says so, and it
/// reads that as the program starts; so, where the system grants large pages on request, this starts the program
/// anew with that setting, and returns only when it is already in place or can't be had.
void StartWithLargePages(char** argv);

/// Makes the C library map each large block on its own and hand it back to the system when it is freed, and keep some
/// of what is freed among the small ones for those that follow.
void KeepLargeBlocksApart();

/// Hands back to the system the pages that the C library holds free between blocks still in use. Its heap shrinks
/// only from the top, and blocks that outlive a scene (pictures kept on the device, most of all by a software
/// renderer) lie among those that the scene and each frame's drawing freed: without this, a long play kept what every
/// scene had freed, and grew by a sixth over 200 games while the memory in use stayed level. Takes a millisecond or a
/// few.
void ReturnFreeMemory();

/// Where the machine backs its memory lazily, as a virtual one may, the first touch of a large page that the system
/// hasn't handed out for a while costs ten times more than that of one that this thread freed a moment ago: 16-20 ms
/// rather than 1-2 for 16 MB. This spreads that cost: it maps as many bytes in large pages, is touched a few at a time
/// and frees them when it goes, so that a large block made by the same thread right after finds pages that are
/// ready. Where the system grants no large pages on request it holds nothing, as small pages cost the same either way.
class WarmPages {
public:
    explicit WarmPages(std::size_t bytes);
    WarmPages(const WarmPages&) = delete;
    WarmPages& operator=(const WarmPages&) = delete;
    ~WarmPages();

    /// Touches up to this many more bytes, a large page at a time, and no more pages once `budget` has passed: a
    /// large page that the machine backs for the first time can take 9 ms.
    void Touch(std::size_t bytes, std::chrono::microseconds budget);
    /// Whether all are touched.
    bool IsReady() const { return _touched >= _size; }

private:
    unsigned char* _block = nullptr;
    std::size_t _size = 0;
    std::size_t _touched = 0;
};

}  // namespace Morwick::Platform
