#pragma once

#include "runtime/core/resource.h"
#include "runtime/scene/component.h"

namespace Morwick {

class BaseGameData;
class GameSelector;
struct IValidation;

/// The play button of a pop-up about the selected game. Its bodies are with the other calls into the games framework.
class OpenGame : public Component {
public:
    static void Describe(Type<OpenGame>& type);

    void OnSelected(const Asset<BaseGameData>& game) { _game = game; }
    /// Opens the game once the validation, if there is one, has passed.
    void TryOpen();
    /// Does nothing until a game was selected.
    virtual void Open();

private:
    void OnEnabled() override;

    Handle<GameSelector> _gameSelector;
    Handle<IValidation> _validation;
    Asset<BaseGameData> _game;
};

}  // namespace Morwick
