#pragma once

#include "games/framework/catalog.h"
#include "runtime/scene/template.h"

// The game list of the current category, and its dressing.

namespace Morwick {

class ScrollView;
class SpriteRenderer;

/// Makes one tile for each game of the current category.
class GamesLoader final : public Component {
public:
    static void Describe(Type<GamesLoader>& type);

private:
    void OnStart() override;

    Handle<SceneObject> _parent;  ///< Its layout arranges the tiles.
    Handle<ScrollView> _scroll;
    Asset<Template> _gameViewTemplate;  ///< Its root has a `GameViewItem`.
    Asset<GameCategoryConfig> _config;
};

/// The dressing of one category.
class BackgroundData {
public:
    static void Describe(Type<BackgroundData>& type);

    CategoryType GetCategoryType() const { return _categoryType; }
    const Asset<Sprite>& Background() const { return _background; }
    const Asset<Template>& SideBar() const { return _sidebar; }

private:
    CategoryType _categoryType = CategoryType::LetterMatch;
    Asset<Sprite> _background;
    Asset<Template> _sidebar;
};

/// The dressing of all categories. A look-up throws `InvalidOperationError` unless exactly one entry matches.
class BackgroundConfig final : public Resource {
public:
    static void Describe(Type<BackgroundConfig>& type) { type.Field("_backgrounds", &BackgroundConfig::_backgrounds); }

    const Asset<Sprite>& GetBackground(CategoryType category) const { return EntryOf(category).Background(); }
    const Asset<Template>& GetSidebar(CategoryType category) const { return EntryOf(category).SideBar(); }

private:
    const BackgroundData& EntryOf(CategoryType category) const;

    std::vector<BackgroundData> _backgrounds;
};

/// Shows the current category's background.
class BackgroundLoader final : public Component {
public:
    static void Describe(Type<BackgroundLoader>& type);

private:
    void OnCreated() override;

    Asset<BackgroundConfig> _data;
    Handle<SpriteRenderer> _backgroundImage;
};

/// Makes the current category's side bar.
class SideBarLoader final : public Component {
public:
    static void Describe(Type<SideBarLoader>& type);

private:
    void OnCreated() override;

    Asset<BackgroundConfig> _data;
    Handle<SceneObject> _parent;
};

}  // namespace Morwick
