/*
 * Builds puzzle groups from small JSON scenes and checks how an engine refuses a wrong number of
 * groups and what a group says and shows when it closes. The closing clips arrive as a queue in a
 * signal, and silent clips of different lengths make them recognizable by their seconds.
 */
#include "games/picture_fill/groups.h"

#include "support/scene_test.h"

namespace Morwick::PictureFill {
namespace {

using ::testing::ElementsAre;

using PuzzleGroupTest = SceneTest;

TEST_F(PuzzleGroupTest, AnEngineWithTheWrongNumberOfGroupsSwitchesItselfOff) {
    LoadObjects(R"([{"name": "Puzzle", "components": ["PuzzleItemGroup",
                     {"ShapesPuzzleEngine": {"puzzleItemGroups": ["."]}}]}])");
    RunFrames(2);
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("For Puzzle game we need 4 items group"));
    // The engine stands last in the component list, so back() is the engine, not the group.
    EXPECT_FALSE(At("Puzzle").Components().back()->IsEnabled());
}

TEST_F(PuzzleGroupTest, AMathGroupClosesWithItsTargetAloneAndTheLastNameStays) {
    LoadObjects(R"([{"name": "Math", "components": ["MathPuzzleItemGroup"]},
                    {"name": "Untargeted", "components": ["MathPuzzleItemGroup"]},
                    {"name": "Nameless", "components": ["PuzzleItemGroup"]},
                    {"name": "Name", "components": ["Label", {"SingleItemNameDisplayer": {"_prefixToName": "Six "}}]}])");
    std::vector<float> said;
    const Tracked listener;
    SignalOf<StartSoundsPlayingByTurnSignal>().Add(listener, [&](const std::shared_ptr<SoundQueue>& queue) {
        for (; !queue->empty(); queue->pop()) said.push_back(LengthOf(queue->front()));
    });
    auto& group = At("Math").Get<MathPuzzleItemGroup>();
    group.TargetSound = AudioClip::Silent(2);
    group.SetItems(nullptr, {}, {AudioClip::Silent(3)}, "ducks", 0, PuzzleItemDisplayerType::DisplayItemsGradually);

    // With no items to show, the first call closes the group. The nameless group closes after it
    // and must not wipe the name, so the label still reads "Six ducks" below.
    EXPECT_FALSE(group.ShowNextItem());
    EXPECT_FALSE(At("Nameless").Get<PuzzleItemGroup>().ShowNextItem());
    EXPECT_THAT(said, ElementsAre(2));
    // The 3 seconds are those of the group's own clip, although the queue held just the target
    // sound of 2.
    EXPECT_EQ(group.GetSoundsPlayingProlonging(), 3);
    EXPECT_EQ(At("Name").Get<Label>().Text(), "Six ducks");

    // Not with a clip that isn't there.
    said.clear();
    auto& untargeted = At("Untargeted").Get<MathPuzzleItemGroup>();
    untargeted.SetItems(nullptr, {}, {AudioClip::Silent(4)}, "hens", 0, PuzzleItemDisplayerType::DisplayItemsGradually);
    EXPECT_FALSE(untargeted.ShowNextItem());
    EXPECT_THAT(said, ElementsAre(4));
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre("Untargeted has no target sound to close with"));
}

}  // namespace
}  // namespace Morwick::PictureFill
