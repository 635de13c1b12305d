/*
 * Plays picture puzzles in the running app: things slide in on a panel, are dragged or tapped, fly
 * to their slots and are named aloud until the game ends. The fixture counts arrivals from a
 * signal, and tests wait for that count to grow before they go on. Others poke at random, send the
 * signal themselves or swap the catalog to reach rarer states.
 */
#include <random>
#include <set>

#include "drive/games.h"
#include "games/picture_fill/engines.h"
#include "games/picture_fill/signals.h"
#include "runtime/scene/content.h"
#include "support/app_test.h"

namespace Morwick::PictureFill {
namespace {

using Drive::Spot;
using ::testing::ElementsAre;

class PictureFillTest : public AppTest {
protected:
    void Open(const std::string& id) {
        Start();
        Drive::OpenGame(*this, Drive::FindGame(id));
        SignalOf<TargetIsAchivedByDragSignal>().Add([this] { ++arrivals; });
    }

    /// Once the panel has slid in with it.
    SceneObject& NextItem() { return WaitUntilTappable("Plaster/Content/Item"); }

    // Drops the item in the middle of the world, not on its slot, since it finds its own way from
    // there. Waiting for the count to pass its old value keeps the next placement from starting
    // early.
    void PlaceNextItem() {
        const int before = arrivals;
        Drag(NextItem(), Spot::InWorld({0, 0}));
        WaitUntil("the arrival", [&] { return arrivals > before; });
    }

    /// The last parts of the names of the game's voice clips since the last call.
    std::vector<std::string> TakeSpeech() {
        std::vector<std::string> speech;
        for (const std::string& clip : TakeClips()) {
            // Clips of the menu and sound effects are left out. What remains is cut after the last
            // slash: "voice/picture-fill/red-apple" becomes "red-apple".
            const bool isOfGame = clip.starts_with("voice/picture-fill/") || clip.starts_with("voice/numbers/");
            if (isOfGame) speech.push_back(clip.substr(clip.rfind('/') + 1));
        }
        return speech;
    }

    static const std::string& TextOf(const std::string& path) { return At(path).Get<Label>().Text(); }

    int arrivals = 0;
};

TEST(PictureFillTitle, ClampsAndRoundsItsColor) {
    EXPECT_EQ(TitledPuzzleEngine::Title({1, 0, 0, 1}, "Red", "color"), "<#FF0000>Red</color> color");
    // Halves go to the even neighbour: 0.5 * 255 = 127.5 becomes 128, hex 80, and 2.5 becomes 2,
    // hex 02. The 1.2 is clamped to FF, and the alpha of 0 doesn't show in the text.
    EXPECT_EQ(TitledPuzzleEngine::Title({0.5F, 1.2F, 2.5F / 255, 0}, "Star", "shape"), "<#80FF02>Star</color> shape");
}

TEST_F(PictureFillTest, SixColoredThingsFlyHomeAndAreNamed) {
    Open("fill-red");
    EXPECT_EQ(TextOf("Title"), "<#F8312F>Red</color> color");
    for (int i = 0; i < 6; ++i) {
        const std::string name = fmt::format("Name {}", i);
        EXPECT_EQ(TextOf(name), "");
        SceneObject& item = NextItem();
        i % 2 == 0 ? Drag(item, Spot(5, 5)) : Tap(item);
        WaitUntil("the arrival", [&] { return arrivals > i; });

        const SceneObject& slot = At(fmt::format("Group {}/Slot", i));
        EXPECT_THAT(slot.Children(), ElementsAre(&item));
        EXPECT_LT(glm::distance(item.Position(), slot.Position()), 1e-3);
        EXPECT_THAT(TextOf(name), ::testing::StartsWith("red "));
    }
    // The last arrival doesn't end the game at once; the ending has to be waited for.
    EXPECT_FALSE(Drive::HasGameEnded());
    WaitUntil("the ending", Drive::HasGameEnded);
    EXPECT_THAT(TakeSpeech(), ElementsAre("red", "red-apple", "red-strawberry", "red-crab", "red-heart", "red-cherries",
                                          "red-tomato"));
}

TEST_F(PictureFillTest, AnItemArrivesOnceHoweverItIsPoked) {
    Open("fill-circle");
    SceneObject& item = NextItem();
    Drag(item, Spot::InWorld({8, -4}));
    RunFrames(30);
    Drag(item, Spot::InWorld({0, 4}), 3);
    Tap(item);
    Wait(2);
    Tap(item);
    Drag(item, Spot::InWorld({0, 4}));
    Wait(5);
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(glm::distance(item.Position(), At("Group 0").Position()), 1e-3);
    // One child means that a single new item was dealt, however often the first was touched in
    // flight or at rest.
    EXPECT_EQ(At("Plaster/Content").ChildCount(), 1);
}

TEST_F(PictureFillTest, WildPokingAtThePanelWinsASumWithoutSkippingAnItem) {
    Open("fill-sum-3-4");
    // The fixed seed repeats the same random numbers in each run, so a failure can be reproduced.
    std::mt19937 random(1);
    const auto anywhere = [&random] { return Spot(Vec2(random() % 1920, random() % 800)); };
    for (int poke = 0; poke < 3000 && !Drive::HasGameEnded(); ++poke) {
        const Spot spot = random() % 2 == 0 ? Spot("Plaster Place") : anywhere();
        random() % 2 == 0 ? Tap(spot) : Fling(spot, anywhere(), 3);
    }
    EXPECT_TRUE(Drive::HasGameEnded());
    // The things counted out are 3, 4 and their sum 7, and three more items come on top, 17 in
    // all. The sum 2 + 3 below follows the same count: 3 + 2 + 3 + 5 = 13.
    EXPECT_EQ(arrivals, 3 + 3 + 4 + 7);
    EXPECT_EQ(At("Groups").FindAllInChildren<DraggableItem>().size(), arrivals);
}

TEST_F(PictureFillTest, ANumberIsCountedOutOnItsGrid) {
    Open("fill-number-5");
    for (int i = 0; i < 6; ++i) PlaceNextItem();
    EXPECT_EQ(TextOf("Number Word") + " " + TextOf("Object Word"), "five apples");
    const SceneObject& slot = At("Group 1").Child(1);
    EXPECT_EQ(slot.LocalPosition(), Vec3(-108, -103, 0));
    EXPECT_EQ(slot.Child(0).LocalScale(), Vec3(1));
    WaitUntil("the ending", Drive::HasGameEnded);
    EXPECT_THAT(TakeSpeech(), ElementsAre("count", "5", "1", "2", "3", "4", "5-apple"));
}

TEST_F(PictureFillTest, ASumTakesThirteenPlacementsAndEndsWithItsExpression) {
    Open("fill-sum-2-3");
    Wait(4);
    for (int i = 0; i < 13; ++i) PlaceNextItem();
    EXPECT_EQ(TextOf("Sign") + TextOf("Equals"), "+=");
    // Taken right after the thirteenth arrival, so the time to the ending must equal the last two
    // clips played one after the other, to within 0.05 seconds.
    const double placedAt = Time::Now();
    WaitUntil("the ending", Drive::HasGameEnded);
    EXPECT_THAT(TakeSpeech(), ElementsAre("sum", "2", "1", "2-apple", "plus", "3", "1", "2", "3-apple", "equals", "5",
                                          "1", "2", "3", "4", "5-apple", "sum-2-3"));
    const auto lengthOf = [](const std::string& clip) {
        return LengthOf(Content::Find<AudioClip>("voice/picture-fill/" + clip));
    };
    EXPECT_NEAR(Time::Now() - placedAt, lengthOf("5-apple") + lengthOf("sum-2-3"), 0.05);
}

TEST_F(PictureFillTest, ThePanelChangesSidesOnceAndStillHidesOffScreen) {
    struct Case {
        int capacity, remaining;
        bool isLeft;
    };
    Open("fill-sum-1-1");
    // The order of the cases matters, because the side is kept from one signal to the next. The
    // panel stays right through (7, 0), changes at (7, 1) and is still left at (5, 0), although
    // (5, 1) had left it on the right before.
    for (const auto& [capacity, remaining, isLeft] :
         {Case{9, 0, false}, {9, 1, false}, {5, 1, false}, {7, 0, false}, {7, 1, true}, {5, 0, true}}) {
        Dispatch<TargetItemIsAchivedByDragSignal>(capacity, remaining);
        EXPECT_EQ(At("Plaster Place").Position().x < 0, isLeft) << capacity << ", " << remaining;
    }
    EXPECT_LT(Spot("Plaster").point.x, -170);
    PlaceNextItem();
}

TEST_F(PictureFillTest, APuzzleThatLacksAThingIsLoggedAndNeverWon) {
    AllowError("lacks its draggable object");
    // The empty collection must be in place before the game opens, so that the puzzle finds none
    // of its things.
    Content::Define("Draggable Objects", std::make_shared<DraggableObjectCollectionInitialization>());
    Open("fill-square");
    Wait(10);
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1);
    EXPECT_FALSE(Drive::HasGameEnded());
    TapWhenReady("Controls/Back");
    WaitForScene("Submenu");
}

TEST_F(PictureFillTest, EachThingOfTheCatalogHasANameOfItsOwn) {
    // Of two things with one name the first stands for both, and a puzzle shows another game's picture.
    const Data catalog = Content::ReadDocument("Draggable Objects");
    std::set<std::string> names;
    for (const Data& thing : catalog.Find("_draggableObjects")->AsList()) {
        const std::string& name = thing.Find("_draggableObjectId")->AsString();
        // The second part of insert's result is false for a name already in the set, so the
        // failure names the duplicate.
        EXPECT_TRUE(names.insert(name).second) << name;
    }
    // Keeps the loop from passing on an empty or much shortened catalog.
    EXPECT_GT(names.size(), 100U);
}

}  // namespace
}  // namespace Morwick::PictureFill
