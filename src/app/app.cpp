#include "app/app.h"

#include "app/types.h"
#include "platform/memory.h"
#include "runtime/core/screen.h"
#include "runtime/scene/content.h"
#include "runtime/scene/scenes.h"

namespace Morwick {

App::App(const Options& options) {
    Platform::KeepLargeBlocksApart();
    RegisterAllTypes();
    Screen::SetSize(options.screenSize);
    AppConfig::Current() = options.config;
    Content::Open(options.contentFolder);
}

void App::Start(const std::string& scene) { Scenes::Load(scene); }

}  // namespace Morwick
