/*
 * Fills the game list screen for the category held in CategoryData: a background, a side bar and
 * one tile for each game. The background and side bar are set on creation, the tiles on start.
 * Each component reads the category once, so it has to be set before the scene comes up, and a
 * later change redraws nothing.
 */
#include "games/framework/category_screen.h"

#include <algorithm>

#include "runtime/graphics/sprite_renderer.h"
#include "runtime/widgets/scroll_view.h"
#include "shell/menu/game_list.h"

namespace Morwick {

namespace {

CategoryType CurrentCategory() { return CategoryData::Instance().categoryType; }

// Turns an absent config into an error that names the expected class, where a plain dereference
// would be undefined.
template <class Config>
const Config& Required(const Asset<Config>& config) {
    if (!config) throw MissingObjectError("The scene names no " + NameOfType(typeid(Config)));
    return *config;
}

}  // namespace

void GamesLoader::Describe(Type<GamesLoader>& type) {
    type.Field("_parent", &GamesLoader::_parent)
        .Field("_scroll", &GamesLoader::_scroll)
        .Field("_gameViewTemplate", &GamesLoader::_gameViewTemplate)
        .Field("_config", &GamesLoader::_config);
}

void GamesLoader::OnStart() {
    // An absent config or a category without a collection throws here, before the first tile is
    // made.
    for (const auto& game : Required(_config).GetCurrentGameCollection(CurrentCategory())->Games()) {
        auto& tile = Instantiate<GameViewItem>(_gameViewTemplate, _parent);
        tile.Object().SetLocalPosition(Vec3(0));
        tile.Init(game);
    }
    // Set after the loop, once all the tiles have been added.
    _scroll->SetVerticalNormalizedPosition(1);
}

void BackgroundData::Describe(Type<BackgroundData>& type) {
    type.Field("_categoryType", &BackgroundData::_categoryType)
        .Field("_background", &BackgroundData::_background)
        .Field("_sidebar", &BackgroundData::_sidebar);
}

const BackgroundData& BackgroundConfig::EntryOf(CategoryType category) const {
    // Counts first, so that a duplicate is an error as much as a gap: 0 and 2 both throw. With
    // exactly one match, the result of find below can be dereferenced unchecked.
    const auto count = std::ranges::count(_backgrounds, category, &BackgroundData::GetCategoryType);
    if (count != 1) {
        throw InvalidOperationError(fmt::format("\"{}\" has {} entries for {}", Name(), count, EnumName(category)));
    }
    return *std::ranges::find(_backgrounds, category, &BackgroundData::GetCategoryType);
}

void BackgroundLoader::Describe(Type<BackgroundLoader>& type) {
    type.Field("_data", &BackgroundLoader::_data).Field("_backgroundImage", &BackgroundLoader::_backgroundImage);
}

void BackgroundLoader::OnCreated() { _backgroundImage->SetSprite(Required(_data).GetBackground(CurrentCategory())); }

void SideBarLoader::Describe(Type<SideBarLoader>& type) {
    type.Field("_data", &SideBarLoader::_data).Field("_parent", &SideBarLoader::_parent);
}

void SideBarLoader::OnCreated() {
    Instantiate(Required(_data).GetSidebar(CurrentCategory()), _parent).SetLocalPosition(Vec3(0));
}

}  // namespace Morwick
