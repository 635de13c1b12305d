#pragma once

#include <queue>

#include "games/framework/signals.h"
#include "games/picture_fill/item_renderers.h"
#include "runtime/audio/audio_clip.h"

namespace Morwick::PictureFill {

using Clips = std::vector<Asset<AudioClip>>;

/// One target area. It hands out its items one at a time, and says its sounds when it has no more.
class PuzzleItemGroup : public Component {
public:
    static void Describe(Type<PuzzleItemGroup>& type);

    /// Fills it with `capacity` slots of one picture.
    void SetItems(const Asset<Sprite>& sprite, Clips sounds, std::string nameOfGroup, int capacity,
                  PuzzleItemDisplayerType displayType);
    /// Fills it with one slot of text.
    void SetItems(const std::string& value, Clips sounds, std::string nameOfGroup, PuzzleItemDisplayerType displayType);

    const std::string& NameOfGroup() const { return _nameOfGroup; }
    /// How long it speaks once it is exhausted, in seconds.
    virtual float GetSoundsPlayingProlonging() const;
    /// Answers false, and announces that it is exhausted, when there is no item left.
    virtual bool ShowNextItem();

    /// It is exhausted. Carries its name.
    Event<const std::string&> onItemGroupRenderCompleted;

protected:
    virtual Clips ClosingSounds() const { return _sounds; }

    Clips _sounds;

private:
    void NotifyAboutEmptyGroup();

    Asset<Template> _spriteItemRenderer;
    Asset<Template> _textItemRenderer;

    int _capacity = 0;  ///< Counts pictures only.
    std::queue<Handle<IRenderable>> _itemsQueue;
    std::string _nameOfGroup;
};

/// A group that counts aloud: each item but the first comes up with the number of those already placed.
class CountingItemGroup : public PuzzleItemGroup {
public:
    static void Describe(Type<CountingItemGroup>& type) { type.Base<PuzzleItemGroup>(); }

    using PuzzleItemGroup::SetItems;
    void SetItems(const Asset<Sprite>& sprite, SoundQueue digits, Clips sounds, std::string nameOfGroup, int capacity,
                  PuzzleItemDisplayerType displayType);
    bool ShowNextItem() override;

    Asset<AudioClip> TargetSound;  ///< What has been counted, such as "five apples"; may be none.

private:
    SoundQueue _digitSounds;
    bool _isFirstCall = true;
};

/// Closes with its target sound, and then its sounds.
class NumberPuzzleItemGroup final : public CountingItemGroup {
public:
    static void Describe(Type<NumberPuzzleItemGroup>& type) { type.Base<CountingItemGroup>(); }

    float GetSoundsPlayingProlonging() const override;

private:
    Clips ClosingSounds() const override;
};

/// Closes with its target sound alone. Without one it warns, and closes with its sounds as other groups do.
class MathPuzzleItemGroup final : public CountingItemGroup {
public:
    static void Describe(Type<MathPuzzleItemGroup>& type) { type.Base<CountingItemGroup>(); }

private:
    Clips ClosingSounds() const override;
};

/// Spreads a group's slots over one or two rows, once it has any. More than ten stay where they are.
class CustomGridLayout final : public Component {
    void OnStart() override { Arrange(); }

    Step Arrange();
};

/// Ends the game when its group is exhausted and has said its sounds.
class RewardInvokerAfterPuzzle final : public Component {
public:
    static void Describe(Type<RewardInvokerAfterPuzzle>& type);

private:
    void OnEnabled() override;

    Handle<PuzzleItemGroup> _itemGroup;
};

/// Writes a group's name into the label on its object. An empty name changes nothing.
class BaseItemNameDisplayer : public Component {
public:
    static void Describe(Type<BaseItemNameDisplayer>& type);

protected:
    void DisplayItemName(const std::string& name);

private:
    std::string _prefixToName;
};

/// Shows the name of its own group, once that is exhausted.
class ItemNameDisplayer final : public BaseItemNameDisplayer {
public:
    static void Describe(Type<ItemNameDisplayer>& type);

private:
    void OnEnabled() override;

    Handle<PuzzleItemGroup> _itemGroup;
};

/// Shows the name of whichever group was exhausted last.
class SingleItemNameDisplayer final : public BaseItemNameDisplayer {
public:
    static void Describe(Type<SingleItemNameDisplayer>& type) { type.Base<BaseItemNameDisplayer>(); }

private:
    void OnEnabled() override;
};

}  // namespace Morwick::PictureFill
