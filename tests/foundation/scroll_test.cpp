/*
 * Drags a scroller with a simulated pointer and checks where its items come to rest and which
 * pages it reports. The scroller is put together from JSON: a shared configuration, the
 * behaviours, and the handler's lists that decide which of them hear the start, the moves and the
 * end of a drag. After a release, a sequence such as glide, then snap, may run on. In the straight
 * strips items stand 5 units apart and move 2 units for each unit pulled.
 */
#include "foundation/allocations.h"
#include "foundation/near.h"
#include "foundation/ui/drag.h"
#include "foundation/ui/linear_scroll.h"
#include "foundation/ui/round_scroll.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScrollTest : public PointerTest {
protected:
    /// A screen-filling scroller over the items "0", "1"..., with `lists` as further fields of its handler. A
    /// behaviour is given as its class and, after a blank, its fields; all of them are initializers.
    void Load(int itemCount, const std::string& configuration, const std::vector<std::string>& behaviours,
              const std::string& lists, const std::string& sequence = "") {
        Define("Scroll", "asset", configuration);
        std::string items, names, components, initializers;
        for (int index = 0; index < itemCount; ++index) {
            items += fmt::format(R"({}{{"name": "{}"}})", index ? "," : "", index);
            names += fmt::format(R"({}"{}")", index ? "," : "", index);
        }
        for (const std::string& behaviour : behaviours) {
            // find gives npos when there are no fields, and substr(npos) would throw. Clamped to
            // size(), "ScrollMoveBehaviour" gives blank 19, the whole name and empty fields.
            const std::size_t blank = std::min(behaviour.find(' '), behaviour.size());
            const std::string name = behaviour.substr(0, blank);
            components += fmt::format(R"({{"{}": {{"_scrollConfiguration": "Scroll"{}{}}}}},)", name,
                                      blank < behaviour.size() ? "," : "", behaviour.substr(blank));
            initializers += fmt::format(R"({}":{}")", initializers.empty() ? "" : ",", name);
        }
        // A comma stands before lists, so it must hold at least one field and end without a comma;
        // sequence may be empty.
        LoadObjects(R"([{"name": "Camera", "components": ["Camera"]}, {"name": "Hills"},
            {"name": "Scroller", "components": [{"BoxCollider": {"size": 100}}, "DragEvents",
              {"ScrollHandler": {"_dragEvents": ".", "_scrollContents": {"_rootTransform": "Root", "_contents": [)" +
                    names + R"(]}, "_scrollInitializers": [)" + initializers + "]," + lists + "}}," + components +
                    R"({"ScrollEndSequence": {"_sequenceBehaviours": [)" + sequence + R"(]}}],
             "children": [{"name": "Root", "children": [)" +
                    items + "]}]}]");
        if (auto* snap = At("Scroller").Find<ScrollSnapBehaviour>()) {
            snap->Snapped.Add([this](int index) { _snapped.push_back(index); });
        }
        RunFrames();
    }

    // Three pages at 0, 5 and 10. The end sequence is in the begin list too, so a new drag reaches
    // it as well as a release.
    void LoadPages() {
        Load(3, Horizontal,
             {"ScrollContentsPlacer", "ScrollMoveBehaviour",
              R"(ScrollDirectionSnapBehaviour "_scrollMoveBehaviour": ".")"},
             R"("_scrollBeginBehaviours": [":ScrollMoveBehaviour", ":ScrollEndSequence"],
                "_scrollingBehaviours": ["."], "_scrollEndBehaviours": ["."])",
             R"(".")");
    }

    /// Begins a drag that hasn't yet moved the contents.
    void Grab() {
        Press(Middle - Vec2(20, 0));
        MoveTo(Middle);
    }
    // The distance counts from Middle, not from the last pull: a second call with the same value
    // moves nothing.
    void Pull(float worldX, int frames = 1) { MoveTo(Middle + Vec2(worldX * PixelsPerUnit, 0), frames); }
    static float X(const char* name) { return At(name).Position().x; }

    static constexpr const char* Horizontal = R"({"type": "ScrollConfiguration", "_scrollDirection": "Horizontal"})";
    static constexpr const char* Wheel = R"({"type": "RoundScrollConfiguration", "_scrollDirection": "Horizontal"})";
    static inline const Vec2 Middle{960, 540};
    std::vector<int> _snapped;
};

TEST_F(ScrollTest, ReleasedTwoUnitsOffCentreItSettlesInFourTenthsOfASecond) {
    LoadPages();
    Grab();
    // Page 1 goes from 5 to 5 - 2 * 1.5 = 2. The snap then needs 0.4 seconds: no report at 0.36,
    // one at 0.41.
    Pull(-1.5F);
    EXPECT_NEAR(X("1"), 2, 0.001F);
    Release();
    RunFor(0.36F);
    EXPECT_THAT(_snapped, IsEmpty());
    RunFor(0.05F);
    EXPECT_THAT(_snapped, ElementsAre(1));
    EXPECT_NEAR(X("1"), 0, 0.001F);
}

TEST_F(ScrollTest, GrabbedDuringASnapItStopsWithoutAReport) {
    LoadPages();
    Grab();
    Pull(-1.5F);
    Release();
    // The second grab catches the snap part of the way, so page 1 must then hold exactly still for
    // a whole second.
    Grab();
    const float held = X("1");
    RunFor(1);
    EXPECT_EQ(X("1"), held);
    EXPECT_GT(held, 0.5F);
    EXPECT_THAT(_snapped, IsEmpty());
}

TEST_F(ScrollTest, MovingThePagesAllocatesNothing) {
    LoadPages();
    Grab();
    auto& events = At("Scroller").Get<DragEvents>();
    PointerEvent event;
    event.position = Middle;
    // Raised directly, so the pointer code isn't measured. This first move comes before the count,
    // which keeps one-time setup out of it.
    events.OnDragging.Raise(event);
    const float held = X("1");
    const long before = AllocationsSoFar();
    for (int move = 0; move < 50; ++move) {
        event.position.x -= 4;
        events.OnDragging.Raise(event);
    }
    EXPECT_EQ(AllocationsSoFar() - before, 0);
    EXPECT_LT(X("1"), held - 1);
}

TEST_F(ScrollTest, AShortFlickTurnsOnePageFromTheLastSnapWithinTheEnds) {
    LoadPages();
    // With no snap before it, the first flick lands on page 0. The next two reach 1 and 2, the
    // fourth stays at the end and the last goes back to 1; the two calls below give 2 and 2 again.
    // The wait after each release lets the snap report before the next grab could cut it off.
    for (const float flick : {-0.3F, -0.3F, -0.3F, -0.3F, 0.3F}) {
        Grab();
        Pull(flick);
        Release();
        RunFor(0.6F);
    }
    for (int turn = 0; turn < 2; ++turn) {
        At("Scroller").Get<ScrollSnapBehaviour>().SnapToNextContent();
        RunFor(0.55F);
    }
    EXPECT_THAT(_snapped, ElementsAre(0, 1, 2, 2, 1, 2, 2));
}

TEST_F(ScrollTest, TheSnapWaitsForTheGlide) {
    Load(20, Horizontal,
         {"ScrollContentsPlacer", "ScrollMoveBehaviour", R"(ScrollInertiaBehaviour "_scrollMoveBehaviour": ".",
           "_maxVelocity": 2)",
          "ScrollSnapBehaviour"},
         R"("_scrollBeginBehaviours": [":ScrollMoveBehaviour", ":ScrollEndSequence"],
            "_scrollingBehaviours": ["."], "_scrollEndBehaviours": ["."])",
         R"(":ScrollInertiaBehaviour", ":ScrollSnapBehaviour")");
    // A snap that started at the release, 8 units in, would choose item 2 at 10. After the glide,
    // 15.7 units are nearest to item 3 at 15.
    Grab();
    Pull(-4);
    Release();
    RunFor(1);
    // 8 units of drag, then 12 frames that slow down from 2 units each: about 7.7 more.
    EXPECT_THAT(_snapped, ElementsAre(3));
    EXPECT_NEAR(X("3"), 0, 0.001F);
}

TEST_F(ScrollTest, AnEndlessStripWrapsHidesShrinksAndLeadsItsFollower) {
    Load(4, Horizontal,
         {"InfiniteScrollInitializer", "ScrollMoveBehaviour", R"(ScrollInfiniteBehaviour "_border": 8)",
          "ScrollResizeBehaviour", R"(ScrollContentFollower "_rootTransform": "Hills")"},
         R"("_scrollBeginBehaviours": ["."], "_scrollingBehaviours": [":ScrollMoveBehaviour",
            ":ScrollInfiniteBehaviour", ":ScrollResizeBehaviour", ":ScrollContentFollower"])");
    EXPECT_EQ(X("0"), -7.5F);
    Grab();
    // Everything shifts by 3. Item 3 goes from 7.5 to 10.5, passes the border of 8 and returns 4 *
    // 5 = 20 lower at -9.5, hidden because that is beyond the border too. Item 1 at 0.5 hardly
    // shrinks, item 2 at 5.5 is at half size, and Hills moves half as far as the strip.
    Pull(1.5F);
    EXPECT_NEAR(X("3"), -9.5F, 0.001F);
    EXPECT_FALSE(At("3").IsActiveSelf());
    EXPECT_TRUE(At("2").IsActiveSelf());
    EXPECT_THAT(At("1").LocalScale(), IsAt(0.9, 0.9));
    EXPECT_THAT(At("2").LocalScale(), IsAt(0.5, 0.5));
    EXPECT_THAT(At("Hills").Position(), IsAt(1.5, 0));
}

TEST_F(ScrollTest, WithoutADirectionItScrollsUpAndDown) {
    Load(2, R"({"type": "ScrollConfiguration"})", {"ScrollContentsPlacer"}, R"("_scrollEndBehaviours": [])");
    EXPECT_THAT(At("1").Position(), IsAt(0, 5));
}

TEST_F(ScrollTest, AWheelSwapsTheItemThatLeavesIfItHasOneToSpare) {
    for (const int itemCount : {2, 8}) {
        Load(itemCount, Wheel,
             {"RoundScrollInitializer", R"(RoundScrollMoveBehaviour "_moveSpeed": 25)", "RoundScrollInfiniteBehaviour"},
             R"("_scrollBeginBehaviours": ["."],
                "_scrollingBehaviours": [":RoundScrollMoveBehaviour", ":RoundScrollInfiniteBehaviour"])");
        Grab();
        Pull(-1);
        Release();
        EXPECT_NEAR(At("0").Euler().z, 70, 0.01F);
        // With 2 items there is no spare to take its place, so the item that leaves stays visible.
        EXPECT_EQ(At("0").IsActiveSelf(), itemCount == 2);
    }
    // The scene with 8 items is the one left here. Item 3 stands three steps of 45 degrees behind
    // item 0: 70 - 135 = -65, read as 295.
    EXPECT_NEAR(At("3").Euler().z, 360 - 65, 0.01F);
}

TEST_F(ScrollTest, AWheelReleasedWhileCrossingZeroGlidesOnGentlyAndSnaps) {
    Load(3, Wheel,
         {"RoundScrollMoveBehaviour", "RoundScrollInertiaBehaviour", R"(RoundScrollSnapBehaviour "_snapSpeed": 50)"},
         R"("_scrollBeginBehaviours": [":ScrollEndSequence", ":RoundScrollMoveBehaviour",
                                       ":RoundScrollInertiaBehaviour"], "_scrollingBehaviours": ["."],
            "_scrollEndBehaviours": [":RoundScrollInertiaBehaviour", ":ScrollEndSequence"])",
         R"(":RoundScrollInertiaBehaviour", ":RoundScrollSnapBehaviour")");
    Grab();
    Pull(2);
    Release();
    // The angle passes below 0 and reads as just under 360; the speed must still come out near -4
    // and not as a jump of a whole turn.
    EXPECT_NEAR(At("Scroller").Get<RoundScrollInertiaBehaviour>().Velocity(), -4, 0.5F);
    RunFor(1);
    EXPECT_NEAR(At("Root").Euler().z, 315, 0.01F);
    // 22.5 is halfway between two stops 45 degrees apart, and the tie goes back to the lower one.
    EXPECT_EQ(At("Scroller").Get<RoundScrollSnapBehaviour>().GetRotationOffset(22.5F), -22.5F);
}

}  // namespace
}  // namespace Morwick
