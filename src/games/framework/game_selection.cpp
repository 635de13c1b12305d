/*
 * Turns a game-selected signal into a loaded definition and passes it to the views. GameSelector
 * hears the signal, loads the asset and raises OnGameSelected; GameInfoViewScheduler, subscribed
 * to that event, hands the definition to its views along with one lifetime that ends when it is
 * disabled. GameComponent stands apart and launches its own game directly.
 */
#include "games/framework/game_selection.h"

#include "foundation/ui/capabilities.h"
#include "games/framework/game_loader.h"
#include "runtime/ui/image.h"
#include "shell/signals.h"

namespace Morwick {

void GameComponent::Describe(Type<GameComponent>& type) {
    type.Field("_game", &GameComponent::_game).Method("OpenGame", &GameComponent::OpenGame);
}

// An unset game still reaches the loader, as null.
void GameComponent::OpenGame() const { GameLoader::TryLoadGame(_game ? _game->Load() : nullptr); }

void GameSelector::OnCreated() { Listen<OnGameSelectedSignal>(&GameSelector::Select); }

void GameSelector::OnDisabled() { StopListening<OnGameSelectedSignal>(); }

void GameSelector::OnDestroyed() {
    for (const auto& game : _cachedGames) game->Unload();
}

void GameSelector::Select(const Asset<IGame>& game) {
    try {
        // The handle is recorded before the load, so that OnDestroyed also unloads a game whose
        // Load threw.
        AddDistinct(_cachedGames, game);
        OnGameSelected.Raise(game->Load());
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void GameIconView::OnCreated() { _image = Find<Image>(); }

void GameDataTextView::Describe(Type<GameDataTextView>& type) {
    type.Field("_textType", &GameDataTextView::_textType).Field("_text", &GameDataTextView::_text);
}

void GameInfoViewScheduler::Describe(Type<GameInfoViewScheduler>& type) {
    type.Field("_gameViews", &GameInfoViewScheduler::_gameViews)
        .Field("_gameSelector", &GameInfoViewScheduler::_gameSelector);
}

void GameInfoViewScheduler::OnCreated() {
    _lifetimeDefinition = LifetimeDefinition::FromEternal();
    _gameSelector->OnGameSelected.Add(*this, &GameInfoViewScheduler::Show);
}

void GameInfoViewScheduler::OnDisabled() {
    // The handle is tested first, so that a selector already gone is skipped and the lifetime
    // still ends.
    if (_gameSelector) _gameSelector->OnGameSelected.Remove(*this);
    _lifetimeDefinition->Terminate();
}

void GameInfoViewScheduler::Show(const Asset<BaseGameData>& game) const {
    for (const auto& view : _gameViews) view->Show(game, _lifetimeDefinition);
}

}  // namespace Morwick
