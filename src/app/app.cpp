#include "app/app.h"

#include "app/types.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "runtime/core/screen.h"
#include "runtime/scene/content.h"
#include "runtime/scene/scenes.h"
#include "runtime/services/folders.h"

namespace Morwick {

App::App(const Options& options) {
    Platform::KeepLargeBlocksApart();
    RegisterAllTypes();
    Screen::SetSize(options.screenSize);
    AppConfig::Current() = options.config;
    Content::Open(options.contentFolder);
}

void App::Start(const std::string& scene) {
    // Each is a copy of a whole file, of a painting as well, so a few killed saves would fill a small disk.
    for (const std::string& folder : {Folders::PersistentData(), Folders::Cache()}) {
        if (const int removed = Platform::RemoveAbandonedDrafts(folder)) {
            Log::Message("Removed {} {} of writes that were cut short, in {}", removed,
                         removed == 1 ? "draft" : "drafts", folder);
        }
    }
    Scenes::Load(scene);
}

}  // namespace Morwick
