#pragma once

#include <optional>

#include "games/framework/puzzle_models.h"
#include "games/picture_fill/groups.h"

namespace Morwick::PictureFill {

/// Fills its groups from the launched game, and walks through their items. If that game can't be loaded or doesn't fit
/// the groups, the error is logged and nothing is played.
///
/// Fields: `puzzleItemGroups`, in the order of play, and `displayerType`.
class BasePuzzleEngine : public Component {
public:
    static void Describe(Type<BasePuzzleEngine>& type);

protected:
    virtual int CountOfGroupsToPlayGame() const = 0;
    virtual Task<> PrepareContent() = 0;
    /// The first item is up.
    virtual void OnPlayStarted() {}

    /// Gives a group the one picture of a draggable object, and its name.
    void FillPuzzleGroup(std::size_t groupIndex, std::size_t objectIndex, Clips sounds);
    /// Throws `ArgumentError` when the game lacks it.
    const DraggableObjectModel& DraggableObject(std::size_t index) const;
    /// Throws `CastError` for a group of another class.
    NumberPuzzleItemGroup& NumberGroup(std::size_t index) const;

    std::vector<Handle<PuzzleItemGroup>> puzzleItemGroups;
    PuzzleItemDisplayerType displayerType = PuzzleItemDisplayerType::DisplayWholeGroupLater;
    PuzzleGameLoadedModel::Pieces draggableObjectModels;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override { Play(); }

    Task<> Play();
    void ProcessNextItem();

    std::optional<Task<>> _preparation;
    std::queue<Handle<PuzzleItemGroup>> _groupsToPlay;  ///< The active one first.
};

/// A puzzle of one picture to a group, under a title that is said at the start.
class TitledPuzzleEngine : public BasePuzzleEngine {
public:
    static void Describe(Type<TitledPuzzleEngine>& type) { type.Base<BasePuzzleEngine>(); }

    /// "<#FF0000>Red</color> color", for red, "Red" and "color".
    static std::string Title(Color color, const std::string& word, const std::string& kind);

    void PlayTitleSound();

protected:
    void FillGroups(const PuzzleGameLoadedModel& model);

private:
    void OnPlayStarted() override { PlayTitleSound(); }

    Asset<AudioClip> _titleSound;
};

/// Six things of one colour.
class ColorsPuzzleEngine final : public TitledPuzzleEngine {
public:
    static void Describe(Type<ColorsPuzzleEngine>& type);

private:
    int CountOfGroupsToPlayGame() const override { return 6; }
    Task<> PrepareContent() override;

    Handle<Label> _colorsText;
};

/// Four things of one shape.
class ShapesPuzzleEngine final : public TitledPuzzleEngine {
public:
    static void Describe(Type<ShapesPuzzleEngine>& type);

private:
    int CountOfGroupsToPlayGame() const override { return 4; }
    Task<> PrepareContent() override;

    Handle<Label> _shapesText;
    Color _color;  ///< Of the shape's name in the title.
};

/// A number, and then that many pictures. The second group is a `NumberPuzzleItemGroup`.
class NumbersPuzzleEngine final : public BasePuzzleEngine {
public:
    static void Describe(Type<NumbersPuzzleEngine>& type);

private:
    int CountOfGroupsToPlayGame() const override { return 2; }
    Task<> PrepareContent() override;

    Handle<Label> _titleNumberText;
};

/// The three numbers of a sum, each followed by that many pictures in a `NumberPuzzleItemGroup`.
class MathPuzzleEngine final : public BasePuzzleEngine {
public:
    static void Describe(Type<MathPuzzleEngine>& type);

private:
    int CountOfGroupsToPlayGame() const override { return 6; }
    Task<> PrepareContent() override;

    Handle<Label> _signText;
};

}  // namespace Morwick::PictureFill
