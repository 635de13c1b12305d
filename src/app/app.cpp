#include "app/app.h"

#include <malloc.h>

#include "app/types.h"
#include "runtime/core/screen.h"
#include "runtime/scene/content.h"
#include "runtime/scene/scenes.h"

namespace Morwick {

App::App(const Options& options) {
#ifdef M_MMAP_THRESHOLD
    // Pictures and pages of many megabytes come and go with every game. By default the C library raises its threshold
    // for mapping a block of its own each time such a block is freed, after which they come from the heap, whose holes
    // it keeps: a run grew by 2 MB with each coloring game. A fixed threshold hands them back to the system.
    constexpr int LargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
#endif
    RegisterAllTypes();
    Screen::SetSize(options.screenSize);
    AppConfig::Current() = options.config;
    Content::Open(options.contentFolder);
}

void App::Start(const std::string& scene) { Scenes::Load(scene); }

}  // namespace Morwick
