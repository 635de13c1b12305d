#pragma once

#include "foundation/ui/item_factories.h"
#include "shell/menu/category.h"

namespace Morwick {

class BaseGameData;
class Image;
class ScrollView;
struct IGame;

/// A tile of the game list, which starts its game.
class BaseGameViewItem : public Component {
public:
    static void Describe(Type<BaseGameViewItem>& type) { type.Method("Select", &BaseGameViewItem::Select); }

    /// Makes the game's category the current one and launches the game. Does nothing during a scene switch.
    void Select() const;
    const Asset<BaseGameData>& Game() const { return _game; }

protected:
    Asset<BaseGameData> _game;
};

/// A game's tile that shows its icon.
class GameViewItem final : public BaseGameViewItem {
public:
    static void Describe(Type<GameViewItem>& type);

    void Init(Asset<BaseGameData> gameData);

private:
    Handle<Image> _iconImage;  ///< May be absent.
};

class GameComponentFactory final : public ItemFactory<GameViewItem> {};

/// Makes tiles under one parent.
class GameViewItemFactoryFacade final : public Component {
public:
    static void Describe(Type<GameViewItemFactoryFacade>& type);

    /// The tile is not yet bound to the game.
    BaseGameViewItem& Create(const Asset<IGame>& /*game*/) const { return _gameComponentFactory->Create(*_parent); }

private:
    Handle<ItemFactory<GameViewItem>> _gameComponentFactory;
    Handle<SceneObject> _parent;
};

/// Starts the game list at its top.
class GameCategorySetter final : public Component {
public:
    static void Describe(Type<GameCategorySetter>& type);

private:
    void OnStart() override;

    Handle<ScrollView> _scroll;
};

/// Gives the list the width of another rectangle, after the first layout.
class ScrollSizeChanger final : public Component {
public:
    static void Describe(Type<ScrollSizeChanger>& type);

private:
    void OnStart() override { Resize(); }

    Step Resize();

    Handle<RectTransform> _widthMeter;
    Handle<RectTransform> _scroll;
};

/// Marks a rectangle as belonging to a category.
class CategoryContainerType final : public Component {
public:
    static void Describe(Type<CategoryContainerType>& type);

    CategoryType GetCategoryType() const { return _categoryType; }
    Color BackgroundColor() const { return _backgroundColor; }
    float Width() const { return _rect->Size().x; }

private:
    CategoryType _categoryType = CategoryType::LetterMatch;
    Color _backgroundColor = Color::White;
    Handle<RectTransform> _rect;
};

}  // namespace Morwick
