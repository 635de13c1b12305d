/*
 * Fills the target groups of a puzzle from the launched game, then hands out their items one by
 * one until the groups run dry. Loading starts when the component is created and play waits for
 * it, so the groups are full before the first item is asked for. After that the drag signal sets
 * the pace: an arrival leads to the group at the front of a shared queue. The concrete engines
 * differ in how they turn a loaded model into groups, not in the walk.
 */
#include "games/picture_fill/engines.h"

#include <cmath>

#include "foundation/constants.h"
#include "foundation/ui/capabilities.h"
#include "games/framework/game_loader.h"
#include "games/framework/sound_queue.h"
#include "games/picture_fill/signals.h"

namespace Morwick::PictureFill {

using enum PuzzleItemDisplayerType;

void BasePuzzleEngine::Describe(Type<BasePuzzleEngine>& type) {
    type.Field("puzzleItemGroups", &BasePuzzleEngine::puzzleItemGroups)
        .Field("displayerType", &BasePuzzleEngine::displayerType);
}

// The count is checked before any loading, because some engines index the groups by fixed
// positions. On a mismatch `_preparation` stays empty, which is how `Play` knows to do nothing.
void BasePuzzleEngine::OnCreated() {
    if (std::ssize(puzzleItemGroups) != CountOfGroupsToPlayGame()) {
        Log::Warning("For Puzzle game we need {} items group", CountOfGroupsToPlayGame());
        return SetEnabled(false);
    }
    _preparation = PrepareContent();
}

void BasePuzzleEngine::OnEnabled() {
    ListenWhileEnabled<TargetIsAchivedByDragSignal>(&BasePuzzleEngine::ProcessNextItem);
}

Task<> BasePuzzleEngine::Play() {
    if (!_preparation) co_return;
    // Empty groups would all count as exhausted, and win the game.
    co_await *_preparation;
    // Queued only now, so an arrival signalled during loading finds no group and is ignored by
    // `ProcessNextItem`.
    for (const auto& group : puzzleItemGroups) _groupsToPlay.push(group);
    ProcessNextItem();
    OnPlayStarted();
}

// Runs once from `Play` and once per arrival. With one text and then three pictures, `Play` shows
// the text, three arrivals show the pictures, and the fourth finds the last group empty and ends
// the walk.
void BasePuzzleEngine::ProcessNextItem() {
    // Keeps an arrival after the end from sending the two closing signals again.
    if (_groupsToPlay.empty()) return;
    // An exhausted group closes itself inside `ShowNextItem` and answers false. The loop drops it
    // and asks the next one in the same call, so a group without items is passed over.
    for (; !_groupsToPlay.empty(); _groupsToPlay.pop()) {
        if (_groupsToPlay.front()->ShowNextItem()) return;
    }
    Dispatch<OnPopupStartedToHideSignal>();
    Dispatch<LastElementForPlasterSignal>();
}

void BasePuzzleEngine::FillPuzzleGroup(std::size_t groupIndex, std::size_t objectIndex, Clips sounds) {
    const DraggableObjectModel& object = DraggableObject(objectIndex);
    puzzleItemGroups.at(groupIndex)->SetItems(object.Picture(), std::move(sounds), object.Name(), 1, displayerType);
}

const DraggableObjectModel& BasePuzzleEngine::DraggableObject(std::size_t index) const {
    if (index < draggableObjectModels.size() && draggableObjectModels[index]) return *draggableObjectModels[index];
    throw ArgumentError(fmt::format("The puzzle \"{}\" lacks its draggable object {}",
                                    GameLoader::GetLastSavedGame<BaseGameData>()->Name(), index));
}

NumberPuzzleItemGroup& BasePuzzleEngine::NumberGroup(std::size_t index) const {
    PuzzleItemGroup& group = *puzzleItemGroups.at(index);
    // The pointer form gives null on a mismatch, so the error can name the object's path. A
    // `MathPuzzleItemGroup` fails here too: it is a sibling, not a subclass.
    if (auto* counting = dynamic_cast<NumberPuzzleItemGroup*>(&group)) return *counting;
    throw CastError(group.Object().Path() + " is not a NumberPuzzleItemGroup");
}

std::string TitledPuzzleEngine::Title(Color color, const std::string& word, const std::string& kind) {
    // Clamped first, because converting a float beyond a byte's range is undefined. A channel of
    // 0.5 gives 127.5 and, in the default rounding mode, 128, or 80 in hex.
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::nearbyint(Clamp01(channel) * 255)); };
    const std::string hex = ColorExtension::ColorToHex({toByte(color.r), toByte(color.g), toByte(color.b), 255});
    return fmt::format("<#{}>{}{} {}", hex, word, Constants::colorCloseTag, kind);
}

void TitledPuzzleEngine::PlayTitleSound() {
    GameSoundsCollectionToPlay::Say(*this, _titleSound, [] { Dispatch<TaskPlayEndSignal>(); });
}

void TitledPuzzleEngine::FillGroups(const PuzzleGameLoadedModel& model) {
    // Set before the loop, since `DraggableObject` reads it. Group i takes object i: six groups
    // with five objects throw at i = 5, and surplus objects go unused.
    draggableObjectModels = model.DraggablePuzzleItems();
    _titleSound = model.GameTextSound();
    for (std::size_t i = 0; i < puzzleItemGroups.size(); ++i) FillPuzzleGroup(i, i, {DraggableObject(i).Sound()});
}

void ColorsPuzzleEngine::Describe(Type<ColorsPuzzleEngine>& type) {
    type.Base<TitledPuzzleEngine>().Field("_colorsText", &ColorsPuzzleEngine::_colorsText);
}

Task<> ColorsPuzzleEngine::PrepareContent() {
    const auto game = GameLoader::GetLastSavedGame<ColorsPuzzleGameData>();
    const auto model = co_await GameLoader::GetLastSavedGameLoadedModel<PuzzleGameLoadedModel>(game);
    _colorsText->SetText(Title(game->GetColor(), game->AssetsModel()->GameTextId(), "color"));
    FillGroups(*model);
}

void ShapesPuzzleEngine::Describe(Type<ShapesPuzzleEngine>& type) {
    type.Base<TitledPuzzleEngine>()
        .Field("_shapesText", &ShapesPuzzleEngine::_shapesText)
        .Field("_color", &ShapesPuzzleEngine::_color);
}

Task<> ShapesPuzzleEngine::PrepareContent() {
    const auto game = GameLoader::GetLastSavedGame<ShapesPuzzleGameData>();
    const auto model = co_await GameLoader::GetLastSavedGameLoadedModel<PuzzleGameLoadedModel>(game);
    _shapesText->SetText(Title(_color, game->AssetsModel()->GameTextId(), "shape"));
    FillGroups(*model);
}

void NumbersPuzzleEngine::Describe(Type<NumbersPuzzleEngine>& type) {
    type.Base<BasePuzzleEngine>().Field("_titleNumberText", &NumbersPuzzleEngine::_titleNumberText);
}

Task<> NumbersPuzzleEngine::PrepareContent() {
    const auto game = GameLoader::GetLastSavedGame<NumberPuzzleGameData>();
    const auto model = co_await GameLoader::GetLastSavedGameLoadedModel<NumberPuzzleGameLoadedModel>(game);
    draggableObjectModels = model->DraggablePuzzleItems();
    const ObjectAndDigitsSoundsLoadedModel& counted = model->ObjectAndDigitsSoundsModel();
    // The model loader has refused anything but a number.
    const std::string& number = game->AssetsModel()->GameTextId();
    const std::string& numberWord = counted[DraggableObjectType::Number];

    _titleNumberText->SetText(numberWord);
    puzzleItemGroups[0]->SetItems(number, {model->GameTextSound()}, numberWord, DisplayWholeGroupInTheBeginning);
    // For "3" this makes three copies of the first object's picture. The description goes in as an
    // ordinary sound and `TargetSound` is left unset, so the close says it once.
    NumberGroup(1).SetItems(DraggableObject(0).Picture(), counted.DigitSounds(),
                            {counted.NumberAndObjectDescriptionSound()}, counted[DraggableObjectType::ObjectName],
                            std::stoi(number), DisplayItemsGradually);
}

void MathPuzzleEngine::Describe(Type<MathPuzzleEngine>& type) {
    type.Base<BasePuzzleEngine>().Field("_signText", &MathPuzzleEngine::_signText);
}

Task<> MathPuzzleEngine::PrepareContent() {
    const auto game = GameLoader::GetLastSavedGame<MathPuzzleGameData>();
    const auto model = co_await GameLoader::GetLastSavedGameLoadedModel<MathPuzzleGameLoadedModel>(game);
    draggableObjectModels = model->DraggablePuzzleItems();
    // The model loader has refused anything but three digits with a sign between each two.
    const std::string& sum = game->AssetsModel()->MathExpression();
    const Clips signs = model->SignSounds();

    _signText->SetText(sum.substr(1, 1));
    // For "2+3=5" the pairs start at characters 0, 2 and 4. Pair 1 puts "3" in group 2 and three
    // pictures in group 3, named "=" after the character that follows.
    for (std::size_t pair = 0; pair < 3; ++pair) {
        const std::size_t i = 2 * pair;
        const ObjectAndDigitsSoundsLoadedModel& counted = model->ObjectAndDigitsSounds().at(pair);
        puzzleItemGroups[i]->SetItems(sum.substr(i, 1), {counted.MaxDigitSound()}, "", DisplayWholeGroupLater);

        NumberPuzzleItemGroup& pictures = NumberGroup(i + 1);
        pictures.TargetSound = counted.NumberAndObjectDescriptionSound();
        // At pair 2, `substr(5, 1)` starts exactly at the end of the five characters, which gives
        // an empty name and no exception. A digit of 0 makes no pictures, and that group closes as
        // soon as its turn comes.
        pictures.SetItems(DraggableObject(0).Picture(), counted.DigitSounds(),
                          {pair < signs.size() ? signs[pair] : model->MathExpressionSound()}, sum.substr(i + 1, 1),
                          sum[i] - '0', DisplayWholeGroupLater);
    }
}

}  // namespace Morwick::PictureFill
