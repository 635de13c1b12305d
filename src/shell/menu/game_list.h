#pragma once

#include "runtime/scene/component.h"

namespace Morwick {

class BaseGameData;
class Image;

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

}  // namespace Morwick
