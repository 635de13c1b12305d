/*
 * Starts games from the list's tiles, and sets the list's scroll position and width. Init binds a
 * tile to its game, and Select later hands that game to the launcher. GameCategorySetter and
 * ScrollSizeChanger each act once, from OnStart, while CategoryContainerType just answers the
 * values it holds.
 */
#include "shell/menu/game_list.h"

#include "runtime/ui/image.h"
#include "runtime/widgets/scroll_view.h"
#include "shell/game_links.h"
#include "shell/scenes/scene_loader.h"

namespace Morwick {

void BaseGameViewItem::Select() const {
    // During a switch, the launcher would replace the stored game under the scene that is loading.
    if (!_game || SceneLoaderFactory::GetInstance().IsLoading()) return;
    // Stored before the launch, because a HorizontalScrollLerp reads the current category when it
    // is created, to choose its first item.
    CategoryData::Instance().categoryType = GameLinks::CategoryOf(*_game);
    GameLinks::Launch(_game);
}

void GameViewItem::Describe(Type<GameViewItem>& type) {
    type.Base<BaseGameViewItem>().Field("_iconImage", &GameViewItem::_iconImage);
}

void GameViewItem::Init(Asset<BaseGameData> gameData) {
    _game = std::move(gameData);
    // A null game leaves the picture as it was, and Select then does nothing.
    if (_iconImage && _game) _iconImage->SetSprite(GameLinks::IconOf(*_game));
}

void GameViewItemFactoryFacade::Describe(Type<GameViewItemFactoryFacade>& type) {
    type.Field("_gameComponentFactory", &GameViewItemFactoryFacade::_gameComponentFactory)
        .Field("_parent", &GameViewItemFactoryFacade::_parent);
}

void GameCategorySetter::Describe(Type<GameCategorySetter>& type) {
    type.Field("_scroll", &GameCategorySetter::_scroll);
}

void GameCategorySetter::OnStart() { _scroll->SetVerticalNormalizedPosition(1); }

void ScrollSizeChanger::Describe(Type<ScrollSizeChanger>& type) {
    type.Field("_widthMeter", &ScrollSizeChanger::_widthMeter).Field("_scroll", &ScrollSizeChanger::_scroll);
}

Step ScrollSizeChanger::Resize() {
    // Until this frame's layout has run, the meter may still answer an old width.
    co_await EndOfFrame();
    _scroll->SetSize({_widthMeter->Size().x, _scroll->Size().y});
}

void CategoryContainerType::Describe(Type<CategoryContainerType>& type) {
    type.Field("_categoryType", &CategoryContainerType::_categoryType)
        .Field("_backgroundcolor", &CategoryContainerType::_backgroundColor)
        .Field("_rect", &CategoryContainerType::_rect);
}

}  // namespace Morwick
