#pragma once

#include "foundation/lifetime.h"
#include "games/framework/catalog.h"
#include "runtime/scene/component.h"

// The components that act on a chosen game.

namespace Morwick {

class Image;
struct IText;

/// Lets a button launch one game.
class GameComponent final : public Component {
public:
    static void Describe(Type<GameComponent>& type);

    void OpenGame() const;

private:
    Asset<IGame> _game;
};

/// Loads the definition of each selected game. It listens from its creation until it is first disabled.
class GameSelector final : public Component {
public:
    Event<const Asset<BaseGameData>&> OnGameSelected;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Select(const Asset<IGame>& game);

    GameHandles _cachedGames;
};

/// A place for something about the selected game.
class GameView : public Component {
public:
    virtual void Show(const Asset<BaseGameData>& game, const Lifetime& lifetime) = 0;
};

/// The place of the game's icon. It shows nothing.
class GameIconView final : public GameView {
public:
    void Show(const Asset<BaseGameData>& /*game*/, const Lifetime& /*lifetime*/) override {}

private:
    void OnCreated() override;

    Handle<Image> _image;
};

/// The place of a text about the game. It shows nothing.
class GameDataTextView final : public GameView {
public:
    enum class TextType { None, Category, Age, NameOfGame, Skill };

    static void Describe(Type<GameDataTextView>& type);

    void Show(const Asset<BaseGameData>& /*game*/, const Lifetime& /*lifetime*/) override {}

private:
    TextType _textType = TextType::None;
    Handle<IText> _text;
};

/// Hands each selected game to the views, from its creation until it is first disabled.
class GameInfoViewScheduler final : public Component {
public:
    static void Describe(Type<GameInfoViewScheduler>& type);

private:
    void OnCreated() override;
    void OnDisabled() override;

    void Show(const Asset<BaseGameData>& game) const;

    std::vector<Handle<GameView>> _gameViews;
    Handle<GameSelector> _gameSelector;
    std::shared_ptr<LifetimeDefinition> _lifetimeDefinition;
};

}  // namespace Morwick
