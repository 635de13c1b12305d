/*
 * Keeps the items of a target area in a queue, shows them one at a time, and closes the area with
 * sounds and its name when a request finds the queue empty. A group is filled first and asked for
 * items afterwards. Layout, name labels and the end of the game follow from the slots a group
 * creates and the events it raises, so the engine doesn't call them.
 */
#include "games/picture_fill/groups.h"

#include "foundation/utility.h"
#include "games/framework/sound_queue.h"
#include "games/picture_fill/signals.h"

namespace Morwick::PictureFill {

namespace {

/// Empty for a count that has no layout.
std::vector<Vec2> SlotPositions(int count) {
    // clang-format off
    switch (count) {
        // Children take these in order, so each list has exactly as many entries as its count and
        // runs from left to right. From five up, the slots alternate between an upper and a lower
        // row.
        case 1: return {Vec2(0, 0)};
        case 2: return {{-150, 0}, {150, 0}};
        case 3: return {{-248, 0}, {0, 0}, {248, 0}};
        case 4: return {{-293, 0}, {-104, 0}, {104, 0}, {293, 0}};
        case 5: return {{-214, 96}, {-108, -103}, {0, 96}, {108, -103}, {214, 96}};
        case 6: return {{-214, 96}, {-113, -103}, {-22, 96}, {71, -103}, {159, 96}, {256, -103}};
        case 7: return {{-269, -103}, {-182, 96}, {-81, -103}, {10, 96}, {103, -103}, {191, 96}, {288, -103}};
        case 8: return {{-318, 96}, {-318, -116}, {-114, 96}, {-114, -116}, {86, 96}, {86, -116}, {288, 96},
                        {288, -116}};
        case 9: return {{-325, -108}, {-252, 102}, {-149, -108}, {-65, 102}, {29, -108}, {115, 102}, {203, -108},
                        {292, 102}, {381, -108}};
        case 10: return {{-299, 89}, {-299, -118}, {-141, 89}, {-141, -118}, {20, 89}, {20, -118}, {176, 89},
                         {176, -118}, {320, 89}, {320, -118}};
        default: return {};
    }
    // clang-format on
}

}  // namespace

void PuzzleItemGroup::Describe(Type<PuzzleItemGroup>& type) {
    type.Field("_spriteItemRenderer", &PuzzleItemGroup::_spriteItemRenderer)
        .Field("_textItemRenderer", &PuzzleItemGroup::_textItemRenderer);
}

void PuzzleItemGroup::SetItems(const Asset<Sprite>& sprite, Clips sounds, std::string nameOfGroup, int capacity,
                               PuzzleItemDisplayerType displayType) {
    _sounds = std::move(sounds);
    _nameOfGroup = std::move(nameOfGroup);
    _capacity = capacity;
    // Slots are created in queue order, which `CustomGridLayout` turns into left to right. A
    // capacity of 0 leaves the queue empty, and the first request then closes the group.
    for (int i = 0; i < capacity; ++i) {
        auto& item = Instantiate<PuzzleItemSpriteRenderer>(_spriteItemRenderer, Object());
        item.SetValue(sprite, displayType);
        _itemsQueue.emplace(&item);
    }
}

void PuzzleItemGroup::SetItems(const std::string& value, Clips sounds, std::string nameOfGroup,
                               PuzzleItemDisplayerType displayType) {
    _sounds = std::move(sounds);
    _nameOfGroup = std::move(nameOfGroup);
    // `_capacity` isn't touched, so a group of one text signals (0, 0), which
    // `PlasterFlipperViaItemGroupChild` ignores.
    auto& item = Instantiate<PuzzleItemTextRenderer>(_textItemRenderer, Object());
    item.SetValue(value, displayType);
    _itemsQueue.emplace(&item);
}

float PuzzleItemGroup::GetSoundsPlayingProlonging() const {
    float seconds = 0;
    for (const auto& clip : _sounds) seconds += LengthOf(clip);
    return seconds;
}

bool PuzzleItemGroup::ShowNextItem() {
    if (_itemsQueue.empty()) {
        NotifyAboutEmptyGroup();
        return false;
    }
    // Copied out, because `pop` destroys the front entry. The signal counts after the pop: a group
    // of five sends (5, 4) first and (5, 0) last.
    const Handle<IRenderable> item = _itemsQueue.front();
    _itemsQueue.pop();
    item->Render();
    Dispatch<TargetItemIsAchivedByDragSignal>(_capacity, static_cast<int>(_itemsQueue.size()));
    return true;
}

// Runs at every request to an empty group. The engine drops a group after the first, so listeners
// hear it once.
void PuzzleItemGroup::NotifyAboutEmptyGroup() {
    if (const Clips sounds = ClosingSounds(); !sounds.empty()) GameSoundsCollectionToPlay::PlaySoundList(sounds);
    onItemGroupRenderCompleted.Raise(_nameOfGroup);
    Dispatch<OnItemGroupExhausted>(_nameOfGroup);
}

void CountingItemGroup::SetItems(const Asset<Sprite>& sprite, SoundQueue digits, Clips sounds, std::string nameOfGroup,
                                 int capacity, PuzzleItemDisplayerType displayType) {
    _digitSounds = std::move(digits);
    SetItems(sprite, std::move(sounds), std::move(nameOfGroup), capacity, displayType);
}

bool CountingItemGroup::ShowNextItem() {
    if (!PuzzleItemGroup::ShowNextItem()) return false;
    // The first item comes up without a number. With clips for one, two and three, the second
    // picture plays "one" and the third "two"; the closing request returns above and plays no
    // digit.
    if (!std::exchange(_isFirstCall, false) && !_digitSounds.empty()) {
        GameSoundsCollectionToPlay::PlaySoundList({_digitSounds.front()});
        _digitSounds.pop();
    }
    return true;
}

float NumberPuzzleItemGroup::GetSoundsPlayingProlonging() const {
    // Counts the target sound because `ClosingSounds` puts it in front, and
    // `RewardInvokerAfterPuzzle` waits this long before it ends the game.
    return PuzzleItemGroup::GetSoundsPlayingProlonging() + LengthOf(TargetSound);
}

Clips NumberPuzzleItemGroup::ClosingSounds() const {
    Clips sounds = _sounds;
    if (TargetSound) sounds.insert(sounds.begin(), TargetSound);
    return sounds;
}

Clips MathPuzzleItemGroup::ClosingSounds() const {
    if (TargetSound) return {TargetSound};
    Log::Warning("{} has no target sound to close with", Object().Path());
    return _sounds;
}

// Waits because slots can appear long after the start, once the content has loaded. `SetItems`
// creates all of them without a pause, so the first count above zero is already complete.
Step CustomGridLayout::Arrange() {
    while (Object().ChildCount() == 0) co_await NextFrame();
    int child = 0;
    for (const Vec2 position : SlotPositions(Object().ChildCount())) {
        Object().Child(child++).SetLocalPosition(Vec3(position, 0));
    }
}

void RewardInvokerAfterPuzzle::Describe(Type<RewardInvokerAfterPuzzle>& type) {
    type.Field("_itemGroup", &RewardInvokerAfterPuzzle::_itemGroup);
}

void RewardInvokerAfterPuzzle::OnEnabled() {
    ListenWhileEnabled(_itemGroup->onItemGroupRenderCompleted, [this](const std::string& /*name*/) {
        // The length is read when the group closes, since its sounds may not be set yet when this
        // component is enabled.
        Utility::Timeout(*this, _itemGroup->GetSoundsPlayingProlonging(), [] { Dispatch<GameEndingSignal>(); });
    });
}

void BaseItemNameDisplayer::Describe(Type<BaseItemNameDisplayer>& type) {
    type.Field("_prefixToName", &BaseItemNameDisplayer::_prefixToName);
}

void BaseItemNameDisplayer::DisplayItemName(const std::string& name) {
    // Number groups of a sum have an empty name; without the check they would leave the bare
    // prefix in the label.
    if (!name.empty()) Get<Label>().SetText(_prefixToName + name);
}

void ItemNameDisplayer::Describe(Type<ItemNameDisplayer>& type) {
    type.Base<BaseItemNameDisplayer>().Field("_itemGroup", &ItemNameDisplayer::_itemGroup);
}

void ItemNameDisplayer::OnEnabled() {
    ListenWhileEnabled(_itemGroup->onItemGroupRenderCompleted, &ItemNameDisplayer::DisplayItemName);
}

void SingleItemNameDisplayer::OnEnabled() {
    ListenWhileEnabled<OnItemGroupExhausted>(&SingleItemNameDisplayer::DisplayItemName);
}

}  // namespace Morwick::PictureFill
