/*
 * Adds the components and resources of the included headers to the type registry; entry types such
 * as `DraggableItem` are not added on their own.
 */
#include "assets/content_update.h"
#include "assets/draggable_objects.h"
#include "assets/sound_descriptions.h"
#include "runtime/core/library_types.h"

namespace Morwick {

void RegisterAssetsTypes(TypeRegistry& types) {
    types.Add<AssetSystemInitializer, CatalogUpdater, UpdatesDownloader, UpdateWrapper, AssetLabelData>();
    types.Add<DescriptionSoundCollectionInitialization, PictureSoundCollectionInitialization>();
    types.Add<DraggableObjectCollectionInitialization>();
}

}  // namespace Morwick
