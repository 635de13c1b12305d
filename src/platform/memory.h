#pragma once

namespace Morwick::Platform {

/// Pictures of many megabytes come and go with every game, and each page of a new block costs a fault when it is first
/// written: 4096 of them for a 16 MB page of paint, which held up the opening of a coloring page by tens of
/// milliseconds. The system's large pages take 8. The C library asks for them only when its environment says so, and it
/// reads that as the program starts; so, where the system grants large pages on request, this starts the program
/// anew with that setting, and returns only when it is already in place or can't be had.
void StartWithLargePages(char** argv);

/// Makes the C library map each large block on its own and hand it back to the system when it is freed.
void KeepLargeBlocksApart();

}  // namespace Morwick::Platform
