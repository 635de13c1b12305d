#pragma once

#include "foundation/letters.h"
#include "games/matching/values.h"

// The blocks that run a whole game's rounds by themselves. A template has exactly one of these, or one
// `MatchingAssetContainer`.

namespace Morwick::Matching {

/// The templates of a numbered round. There must be at least as many items as slots.
struct MatchingAssetsData {
    static void Describe(Type<MatchingAssetsData>& type);

    int TotalSlots() const { return slotsCount * static_cast<int>(itemSlots.size()); }
    int TotalItems() const { return itemsCount * static_cast<int>(matchingItems.size()); }

    std::vector<MechanicAsset<ItemSlot>> itemSlots;
    std::vector<MechanicAsset<MatchingItem>> matchingItems;
    int slotsCount = 1;  ///< The copies of each template, as is `itemsCount`.
    int itemsCount = 1;
};

/// What all of them share: the objects that go when the round is over.
class RoundAsset : public Component, public IMechanicAsset, public ICountProvider, public ItemPlaces {
public:
    static void Describe(Type<RoundAsset>& type) { AddFields(type); }

protected:
    /// Builds the next round, or ends the game.
    virtual void OnLevelEnd() = 0;

    /// Also lets the object appear, if it can.
    void Register(const Component& made);
    void DestroyRegistered();

    std::vector<Handle<SceneObject>> _registered;

private:
    void OnEnabled() override;
};

/// `_levelsCount` rounds of numbers: each slot takes the item whose number is its own plus `_difference`.
class MatchingAssets : public RoundAsset {
public:
    static void Describe(Type<MatchingAssets>& type);

    int Count() const override { return _assetData.TotalSlots(); }
    void Instantiate() override;

protected:
    /// Whether the item is left to go with the slot that it ends the round in.
    virtual bool LeavesWithSlot(int /*itemIndex*/) const { return false; }
    virtual void ReplaceRound();

private:
    void OnLevelEnd() override;

    MatchingAssetsData _assetData;
    int _levelsCount = 4;
    int _difference = 0;
    Handle<IValueProvider<Numbers>> _valueProvider;
    int _currentLevel = 0;
};

/// The same for what comes next: a round shrinks away before the next one appears, and its last slots may be for show.
class MatchingAppearingAsset final : public MatchingAssets {
public:
    static void Describe(Type<MatchingAppearingAsset>& type);

    int Count() const override { return MatchingAssets::Count() - _notDroppableSlotsCount; }

private:
    bool LeavesWithSlot(int itemIndex) const override { return itemIndex < Count(); }
    void ReplaceRound() override;

    int _notDroppableSlotsCount = 0;
    float _newLevelDelay = 0;
};

/// A pictured word.
struct WordRoundData {
    static void Describe(Type<WordRoundData>& type);

    MechanicAsset<SceneObject> objectAsset;  ///< The picture. It goes under the slot, whatever its parent.
    Asset<AudioClip> objectClip;
    std::string word;  ///< What the slot shows.
};

struct MatchingLetterAssetData : WordRoundData {
    static void Describe(Type<MatchingLetterAssetData>& type);

    char32_t correctLetter = 'A';  ///< Its case is that of all the round's letters.
};

struct MatchingEndLetterAssetData : WordRoundData {
    static void Describe(Type<MatchingEndLetterAssetData>& type);

    Texts letters;  ///< Those on offer.
    std::string correctLetters;
};

/// One round for each of a list of words, whose slot lacks a letter. Further fields: `_slotAsset`, `Count`.
class WordRoundAsset : public RoundAsset {
public:
    static void Describe(Type<WordRoundAsset>& type);

    int Count() const override { return _count; }

protected:
    /// Clears the last round and makes the next one's slot.
    void BeginRound(const WordRoundData& round, std::string slotId);

    std::size_t _roundsBuilt = 0;

private:
    void OnLevelEnd() override { Instantiate(); }

    MechanicAsset<LetterItemSlot> _slotAsset;
    int _count = 1;
};

/// Offers the word's letter among random others.
class MatchingLetterAsset final : public WordRoundAsset {
public:
    static void Describe(Type<MatchingLetterAsset>& type);

    void Instantiate() override;

private:
    std::vector<MatchingLetterAssetData> _itemAssets;
    MechanicAsset<MatchingItem> _matchingItem;
    int _itemsCount = 5;
    Asset<AlphabetData> _alphabet;
};

/// Offers the letters that each round lists.
class MatchingEndLetterAsset final : public WordRoundAsset {
public:
    static void Describe(Type<MatchingEndLetterAsset>& type);

    void Instantiate() override;

private:
    std::vector<MatchingEndLetterAssetData> _matchingAssets;
    MechanicAsset<MatchingItem> _matchingAsset;
};

}  // namespace Morwick::Matching
