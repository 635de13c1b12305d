/*
 * Builds the rounds of matching games and replaces each when it is over. While a block is enabled,
 * LevelEndSignal reaches OnLevelEnd, which either dispatches GameEndingSignal or has the next
 * round made by Instantiate. Instantiate creates slots and items that are paired by an equal id,
 * and raises Instantiated at the end. What Register has stored in `_registered` is what a round
 * change removes, so an object left out of it has to go some other way, such as with its slot.
 */
#include "games/matching/round_assets.h"

#include <algorithm>
#include <iterator>

#include "foundation/notifiers.h"
#include "foundation/utility.h"
#include "games/framework/signals.h"

namespace Morwick::Matching {

void MatchingAssetsData::Describe(Type<MatchingAssetsData>& type) {
    type.Field("_itemSlots", &MatchingAssetsData::itemSlots)
        .Field("_matchingItems", &MatchingAssetsData::matchingItems)
        .Field("_slotsCount", &MatchingAssetsData::slotsCount)
        .Field("_itemsCount", &MatchingAssetsData::itemsCount);
}

void RoundAsset::OnEnabled() { ListenWhileEnabled<LevelEndSignal>(&RoundAsset::OnLevelEnd); }

// Only objects that pass through here are told to appear and are destroyed at the round's end.
void RoundAsset::Register(const Component& made) {
    if (auto* appearing = made.Find<IAppearing>()) appearing->Appear();
    _registered.emplace_back(made.Object());
}

// The list is emptied before the first object is destroyed, so a second call finds nothing to do
// and whatever is registered meanwhile belongs to the next round.
void RoundAsset::DestroyRegistered() {
    // An item that lies in a slot may have gone with it already.
    for (const auto& object : std::exchange(_registered, {})) {
        if (object) object->Destroy();
    }
}

void MatchingAssets::Describe(Type<MatchingAssets>& type) {
    type.Base<RoundAsset>()
        .Field("_assetData", &MatchingAssets::_assetData)
        .Field("_levelsCount", &MatchingAssets::_levelsCount)
        .Field("_difference", &MatchingAssets::_difference)
        .Field("_valueProvider", &MatchingAssets::_valueProvider);
}

// Slot and item of the same index get the same id, while the numbers they show differ by
// `_difference`. With a value of 4 and a difference of 1, slot "0" shows 4 and item "0" shows 5.
// Items past the last slot have ids that no slot has, so they are the wrong answers.
void MatchingAssets::Instantiate() {
    const int slots = _assetData.TotalSlots();
    const int items = _assetData.TotalItems();
    // One value is drawn per item and the slots read from the same list, so more slots than items
    // would index past its end.
    if (slots > items) throw InvalidOperationError(fmt::format("{} items can't fill {} slots", items, slots));
    const Numbers values = TakeValues(*_valueProvider, items);

    for (int index = 0; index < slots; ++index) {
        // The division gives each template its run of copies: with a `slotsCount` of 3, indices 0
        // to 2 use the first template and 3 to 5 the second. A count of zero makes the total zero,
        // so the loop never gets to divide by it.
        ItemSlot& slot = _assetData.itemSlots[index / _assetData.slotsCount].Create();
        slot.Setup(std::to_string(index), std::to_string(values[index]));
        Register(slot);
    }
    for (int index = 0; index < items; ++index) {
        MatchingItem& item = _assetData.matchingItems[index / _assetData.itemsCount].Create();
        item.Setup(std::to_string(index), std::to_string(values[index] + _difference), *this);
        // An item that is skipped here gets no call to appear and isn't destroyed by
        // DestroyRegistered.
        if (!LeavesWithSlot(index)) Register(item);
    }
    Instantiated.Raise();
}

// The counter holds the finished rounds. With 4 levels, the first three ends replace the round and
// the fourth ends the game, leaving the last round's objects in place.
void MatchingAssets::OnLevelEnd() {
    if (++_currentLevel >= _levelsCount) return Dispatch<GameEndingSignal>();
    ReplaceRound();
}

void MatchingAssets::ReplaceRound() {
    DestroyRegistered();
    Instantiate();
}

void MatchingAppearingAsset::Describe(Type<MatchingAppearingAsset>& type) {
    type.Base<MatchingAssets>()
        .Field("_notDroppableSlotsCount", &MatchingAppearingAsset::_notDroppableSlotsCount)
        .Field("_newLevelDelay", &MatchingAppearingAsset::_newLevelDelay);
}

// Unlike the base, this returns before the next round exists: objects leave first, then the delay
// runs, then Instantiate is called. Taking the list out of `_registered` at the start leaves it
// empty for the new round.
void MatchingAppearingAsset::ReplaceRound() {
    // An item that lies in a slot may have gone with it already.
    std::vector<Handle<SceneObject>> leaving;
    std::ranges::copy_if(std::exchange(_registered, {}), std::back_inserter(leaving),
                         [](const Handle<SceneObject>& object) { return static_cast<bool>(object); });
    // The callback may run long after this call, so it holds a handle and checks that the asset
    // still exists.
    const auto buildNext = [self = Handle(this)] {
        if (self) Utility::Timeout(*self, self->_newLevelDelay, [self] { self->Instantiate(); });
    };
    // With nothing left to remove there is no last object to start the next round, so it is
    // started here.
    if (leaving.empty()) return buildNext();
    for (const auto& object : leaving) {
        // Only the last object in the list starts the next round. If each did, three leaving
        // objects would build three rounds.
        const bool isLast = object == leaving.back();
        const auto leave = [object, isLast, buildNext] {
            if (object) object->Destroy();
            if (isLast) buildNext();
        };
        // One that can't shrink away goes at once.
        if (auto* appearing = object->Find<IAppearing>()) {
            appearing->Disappear(leave);
        } else {
            leave();
        }
    }
}

void WordRoundData::Describe(Type<WordRoundData>& type) {
    type.Field("_objectAsset", &WordRoundData::objectAsset)
        .Field("_objectClip", &WordRoundData::objectClip)
        .Field("_word", &WordRoundData::word);
}

void MatchingLetterAssetData::Describe(Type<MatchingLetterAssetData>& type) {
    type.Base<WordRoundData>().Field("_correctLetter", &MatchingLetterAssetData::correctLetter);
}

void MatchingEndLetterAssetData::Describe(Type<MatchingEndLetterAssetData>& type) {
    type.Base<WordRoundData>()
        .Field("_letters", &MatchingEndLetterAssetData::letters)
        .Field("_correctletters", &MatchingEndLetterAssetData::correctLetters);
}

// The field named `Count` fills `_count`, which is what Count() answers.
void WordRoundAsset::Describe(Type<WordRoundAsset>& type) {
    type.Base<RoundAsset>().Field("_slotAsset", &WordRoundAsset::_slotAsset).Field("Count", &WordRoundAsset::_count);
}

// The old round must be cleared before the slot is registered, or the new slot would be destroyed
// with it. The picture isn't registered, since it is a child of the slot.
void WordRoundAsset::BeginRound(const WordRoundData& round, std::string slotId) {
    DestroyRegistered();
    LetterItemSlot& slot = _slotAsset.Create();
    slot.Setup(std::move(slotId), round.word);
    slot.SetClip(round.objectClip);
    Register(slot);
    // The namespace is needed because the member Instantiate hides the free function of that name.
    Morwick::Instantiate(round.objectAsset.GetTemplate(), slot.ObjectTransform());
}

void MatchingLetterAsset::Describe(Type<MatchingLetterAsset>& type) {
    type.Base<WordRoundAsset>()
        .Field("_itemAssets", &MatchingLetterAsset::_itemAssets)
        .Field("_matchingItem", &MatchingLetterAsset::_matchingItem)
        .Field("_itemsCount", &MatchingLetterAsset::_itemsCount)
        .Field("_alphabet", &MatchingLetterAsset::_alphabet);
}

void MatchingLetterAsset::Instantiate() {
    // An empty list ends the game at the first call. The check comes before BeginRound, so the
    // last round isn't cleared.
    if (_roundsBuilt == _itemAssets.size()) return Dispatch<GameEndingSignal>();
    if (!_alphabet) throw MissingObjectError("There is no alphabet to draw letters from");
    const MatchingLetterAssetData& round = _itemAssets[_roundsBuilt++];
    const std::string correct = TextOf(round.correctLetter);
    BeginRound(round, correct);

    // A letter that equals its own small form is small: 'b' gives "b" and makes the whole round
    // small, while 'B' gives "b" against "B" and keeps the capitals.
    const bool isSmall = correct == SmallLetter(round.correctLetter);
    for (const char32_t capital : _alphabet->GetBetweenLetters(round.correctLetter, _itemsCount)) {
        const std::string letter = isSmall ? SmallLetter(capital) : TextOf(capital);
        MatchingItem& item = _matchingItem.Create();
        item.Setup(letter, letter, *this);
        // The right capital goes with the slot that it ends the round in.
        if (capital != round.correctLetter) Register(item);
    }
    Instantiated.Raise();
}

void MatchingEndLetterAsset::Describe(Type<MatchingEndLetterAsset>& type) {
    type.Base<WordRoundAsset>()
        .Field("_matchingAssets", &MatchingEndLetterAsset::_matchingAssets)
        .Field("_matchingAsset", &MatchingEndLetterAsset::_matchingAsset);
}

void MatchingEndLetterAsset::Instantiate() {
    if (_roundsBuilt == _matchingAssets.size()) return Dispatch<GameEndingSignal>();
    const MatchingEndLetterAssetData& round = _matchingAssets[_roundsBuilt++];
    // The slot's id is the correct text itself, so an item fits when its letter, which is also its
    // id, is the same text.
    BeginRound(round, round.correctLetters);

    for (const std::string& letter : round.letters) {
        MatchingItem& item = _matchingAsset.Create();
        item.Setup(letter, letter, *this);
        Register(item);
    }
    Instantiated.Raise();
}

}  // namespace Morwick::Matching
