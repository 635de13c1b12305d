/*
 * Opens the built content and checks that what it lists can be found and loaded. The tests share
 * no state: each opens the content itself, then starts from a different side, namely the entries,
 * the scene enum or the list of games. Broken entries are mostly reported without stopping the
 * loop, so one run names many of them.
 */
#include "runtime/scene/content.h"

#include <map>

#include "assets/asset_reference.h"
#include "drive/games.h"
#include "games/framework/game_data.h"
#include "platform/files.h"
#include "runtime/graphics/sprite.h"
#include "shell/scenes/scene_info.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using BuiltContent = SceneTest;

/// Reading a tree resolves every class, field, key, reference and bound method in it.
TEST_F(BuiltContent, EverySceneTemplateAndAssetLoads) {
    OpenContent();
    // An empty list would let the loop below pass without loading a thing.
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
    // Asked after the loop, so that the references read by all those loads are covered.
    EXPECT_THAT(AssetReference::FindUnknownKeys(), testing::IsEmpty());
}

TEST_F(BuiltContent, EverySceneTypeHasItsRowAndItsScene) {
    OpenContent();
    for (const auto& [name, value] : EnumTableOf<SceneType>().entries) {
        if (const auto scene = static_cast<SceneType>(value); scene != SceneType::None) {
            // The inner check compares the names; the outer one turns a throw from the lookup into
            // a failure for this scene, so the loop goes on.
            EXPECT_NO_THROW(EXPECT_EQ(SceneInfoFactory::GetInstance().GetSceneName(scene), name)) << name;
            EXPECT_TRUE(Content::FindEntry(fmt::format("scenes/{}", name))) << name;
        }
    }
}

TEST_F(BuiltContent, EveryGameHasAPlayerAndAnIconOfItsOwn) {
    OpenContent();
    std::map<std::string, std::string> gameByPicture;
    for (const Drive::GameEntry& game : Drive::ListGames()) {
        EXPECT_NO_THROW(Drive::Player::For(game)) << game.id;
        const Asset<Sprite> icon = Content::Load<BaseGameData>(game.id)->GameIcon();
        // Fatal, because the next line dereferences the icon.
        ASSERT_TRUE(icon) << game.id;
        const std::string picture = Platform::ReadFile(Content::FindEntry(icon->Name())->path).value();
        // emplace keeps the row that is there already. If two games have icon files with equal
        // bytes, the second gets the first one's id back and the comparison fails.
        EXPECT_EQ(gameByPicture.emplace(picture, game.id).first->second, game.id);
    }
}

}  // namespace
}  // namespace Morwick
