#include "runtime/scene/content.h"

#include "assets/asset_reference.h"
#include "platform/files.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using BuiltContent = SceneTest;

/// Reading a tree resolves every class, field, key, reference and bound method in it.
TEST_F(BuiltContent, EverySceneTemplateAndAssetLoads) {
    OpenContent();
    ASSERT_FALSE(Content::Entries().empty());
    for (const ContentEntry* entry : Content::Entries()) {
        EXPECT_TRUE(entry->path.empty() || Platform::FileExists(entry->path)) << entry->path;
        try {
            if (entry->kind == "scene") {
                // As the children of an inert template, so that nothing runs.
                const Data objects = Content::ReadDocument(entry->key).At("objects");
                Content::Define("under test", "template", Data::Map{{"name", entry->key}, {"children", objects}});
                Content::LoadResource("under test");
            } else if (entry->kind != "video") {
                Content::LoadResource(entry->key);
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << entry->key << ": " << error.what();
        }
    }
    EXPECT_THAT(AssetReference::FindUnknownKeys(), testing::IsEmpty());
}

}  // namespace
}  // namespace Morwick
