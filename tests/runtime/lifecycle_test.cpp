/*
 * Follows objects from creation to their release through what their components write into one
 * Journal, kept by PerRun and emptied by TakeJournal. Scenes are given as text, which can name the
 * component types below because the fixture registers them first. The tests compare the order of
 * callbacks and updates, destroy objects in the midst of their own callbacks, and check copies of
 * templates, messages about bad data and scene changes. The last ones work out poses and anchored
 * rectangles.
 */
#include <unistd.h>

#include <fstream>

#include "runtime/scene/content.h"
#include "runtime/scene/rect_transform.h"
#include "runtime/scene/template.h"
#include "runtime/tween/tween.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct Journal : std::vector<std::string> {};
struct PokeSignal : Signal<> {};

// Not a Component itself: handles and searches have to find a Diarist by this interface as well.
struct IHasMood {
    virtual ~IHasMood() = default;
};

// A negative value and a gap, so the name in the scene's data has to be matched to its value and
// not to its place in the list.
enum class Mood { Grumpy = -1, Calm = 0, Merry = 82 };

struct Diarist final : Component, IHasMood {
    // Only what is named here can be set or called from data; another name is an error. "Rang"
    // shows that the name needn't be the member's.
    static void Describe(Type<Diarist>& type) {
        type.Field("offAtCreation", &Diarist::offAtCreation)
            .Field("throws", &Diarist::throws)
            .Field("mood", &Diarist::mood)
            .Field("friends", &Diarist::friends)
            .Field("Rang", &Diarist::rang)
            .Method("Note", &Diarist::Note);
    }

    void Note(const std::string& what) { PerRun<Journal>().push_back(Object().Name() + " " + what); }

    // The note comes first, so the journal shows the call even if the object is then switched off
    // or the exception leaves. What is thrown here is logged and doesn't keep the component from
    // being enabled and started.
    void OnCreated() override {
        Note("created");
        if (offAtCreation) Object().SetActive(false);
        if (throws) throw InvalidOperationError("boom");
    }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("started"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    bool offAtCreation = false;
    bool throws = false;
    Mood mood = Mood::Calm;
    std::vector<Handle<IHasMood>> friends;
    Event<> rang;
};

/// Notes the phases that it is updated in: only those that `phases` names, by their initials.
struct Ticker final : Component {
    static void Describe(Type<Ticker>& type) { type.Field("phases", &Ticker::phases); }

    void OnFixedUpdate() override { Note('F', "fixed"); }
    void OnUpdate() override { Note('U', "update"); }
    void OnLateUpdate() override { Note('L', "late"); }
    // Ticker overrides all three phases and is called in each; `phases` only filters what is
    // written down.
    void Note(char phase, const std::string& what) const {
        if (phases.find(phase) != std::string::npos) PerRun<Journal>().push_back(Object().Name() + " " + what);
    }

    std::string phases;
};

/// Updates only as a component whose type leaves all but the late update as they are.
struct LateOnly final : Component {
    void OnLateUpdate() override { PerRun<Journal>().push_back(Object().Name() + " late"); }
};

Step LeaveInTheNextFrame(Diarist& diarist) {
    co_await NextFrame();
    diarist.Object().Destroy();
    // The object is destroyed by now, and the step has to end with it: a wake-up from this wait
    // fails the test.
    co_await NextFrame();
    ADD_FAILURE() << "The step outlived its object";
}

/// Many blocks that die with the scene, among small ones that outlive it and one above them all, as pictures kept on
/// the device sit among blocks that a frame's drawing frees again.
struct Hoard final : Component {
    // 512 blocks of 64 KiB are 32 MiB. Each stays below glibc's default threshold of 128 KiB for a
    // mapping of its own, so they come from the heap, where freeing alone needn't give memory
    // back.
    static constexpr std::size_t BlockBytes = 64 << 10, Blocks = 512;

    using Block = std::vector<char>;
    // Kept by PerRun and not by the scene, so it remains when Hoard is destroyed.
    struct Survivors : std::vector<Block> {};

    static std::uintptr_t Address(const Block& block) { return reinterpret_cast<std::uintptr_t>(block.data()); }

    void OnCreated() override {
        auto& survivors = PerRun<Survivors>();
        // Big and small blocks take turns, so that survivors may lie between the freed ones and
        // keep them from merging. Growing the vectors moves the Block objects but not their data,
        // so the addresses noted in `highest` stay valid.
        for (std::size_t block = 0; block < Blocks; ++block) {
            // Filled, so that their pages are the process's.
            blocks.emplace_back(BlockBytes, 1);
            highest = std::max(highest, Address(blocks.back()));
            survivors.emplace_back(3000);
        }
        // Once the heap's free holes of that size are used up, one comes from its top: it can't shrink from there.
        while (Address(survivors.back()) < highest && survivors.size() < 100 * Blocks) survivors.emplace_back(3000);
    }

    std::vector<Block> blocks;
    std::uintptr_t highest = 0;
};

// The second number in statm is the resident size in pages: 25600 pages of 4096 bytes give 100.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class LifecycleTest : public SceneTest {
protected:
    LifecycleTest() {
        TypeRegistry::Instance().Add<Diarist>();
        TypeRegistry::Instance().Add<Hoard>();
        TypeRegistry::Instance().Add<Ticker>();
        TypeRegistry::Instance().Add<LateOnly>();
    }

    static std::vector<std::string> TakeJournal() { return std::exchange(PerRun<Journal>(), {}); }
};

TEST_F(LifecycleTest, CreatesAndEnablesEverythingBeforeAnyStart) {
    LoadObjects(R"([
        {"name": "A", "components": [{"Diarist": {"throws": true}}]},
        {"name": "Disabled", "components": [{"Diarist": {"enabled": false}}]},
        {"name": "Shy", "components": [{"Diarist": {"offAtCreation": true}}]},
        {"name": "Asleep", "active": false, "components": ["Diarist"]}])");
    RunFrames();
    // A starts only after the last object was created. Disabled is created but neither enabled nor
    // started, and so is Shy, which switches itself off while being created. Asleep isn't even
    // created before it becomes active.
    EXPECT_THAT(TakeJournal(), ElementsAre("A created", "A enabled", "Disabled created", "Shy created", "A started"));
    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre("Diarist on A: boom"));

    At("Asleep").SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("Asleep created", "Asleep enabled"));
}

TEST_F(LifecycleTest, EachPhaseUpdatesInOrderWhatOverridesItAlsoAfterADisableOrAReturnToTheSameObject) {
    LoadObjects(R"([
        {"name": "A", "components": [{"Ticker": {"phases": "FUL"}}]},
        {"name": "B", "components": ["LateOnly"]},
        {"name": "C", "components": [{"Ticker": {"phases": "U"}}]}])");
    RunFrames();
    // Phase by phase, and within a phase in the order of the scene. Each of these frames brings
    // exactly one fixed update.
    const std::vector<std::string> frame{"A fixed", "A update", "C update", "A late", "B late"};
    EXPECT_EQ(TakeJournal(), frame);
    RunFrames();
    EXPECT_EQ(TakeJournal(), frame);

    // Off and on again within a frame, and over a frame's end, where the lists drop what is off.
    for (const char* name : {"A", "B"}) {
        At(name).SetActive(false);
        At(name).SetActive(true);
    }
    RunFrames();
    EXPECT_EQ(TakeJournal(), frame);
    At("B").SetActive(false);
    // Switches off the component here but the whole object for B; both have to leave the lists.
    At("A").Get<Ticker>().SetEnabled(false);
    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("C update"));
    At("A").Get<Ticker>().SetEnabled(true);
    At("B").SetActive(true);
    RunFrames();
    // Enabled again after a frame's end, A comes after C in each list.
    const std::vector<std::string> again{"A fixed", "C update", "A update", "A late", "B late"};
    EXPECT_EQ(TakeJournal(), again);
    RunFrames();
    EXPECT_EQ(TakeJournal(), again);
}

TEST_F(LifecycleTest, DestroyingDisablesAtOnceAndFreesAtTheEndOfTheFrame) {
    LoadObjects(R"([{"name": "A", "children": [{"name": "B", "components": ["Diarist"]}]}])");
    RunFrames();
    TakeJournal();
    const Handle<IHasMood> mood = At("B").Find<IHasMood>();
    const Handle<SceneObject> child = At("B");

    child->Destroy();
    // The second call and the parent's Destroy must not disable B again. The handle can still be
    // followed until the frame ends, although the tests below find neither the mood nor the
    // Diarist any more.
    child->Destroy();
    At("A").Destroy();
    EXPECT_THAT(TakeJournal(), ElementsAre("B disabled"));
    EXPECT_FALSE(mood);
    EXPECT_EQ(Scenes::Find<Diarist>(Search::IncludeInactive), nullptr);

    RunFrames();
    EXPECT_THAT(TakeJournal(), ElementsAre("B destroyed"));
    EXPECT_THROW(child->Name(), MissingObjectError);
}

TEST_F(LifecycleTest, AnObjectCanBeDestroyedFromItsOwnCallbacks) {
    const auto makeDiarist = []() -> Diarist& { return SceneObject::Create("Doomed").Add<Diarist>(); };
    // Note reads the object's name after Destroy, which works only because the memory is freed no
    // sooner than the frame's end.
    const auto leave = [](Diarist& diarist) {
        diarist.Object().Destroy();
        diarist.Note("still readable");
    };
    Diarist& bySignal = makeDiarist();
    SignalOf<PokeSignal>().Add(bySignal, [&] { leave(bySignal); });
    Diarist& byTween = makeDiarist();
    // The tween would run for a second, and calls back in each frame. Passing byTween as the owner
    // ends the calls with it.
    Tweens::Scale(byTween.Object(), 2, 1).OnUpdate(byTween, [&] { leave(byTween); });
    LeaveInTheNextFrame(makeDiarist());

    Dispatch<PokeSignal>();
    RunFrames(3);
    // Nobody may hear this one: bySignal is gone, and a second call would raise the count below
    // above 2, one for the signal and one for the tween.
    Dispatch<PokeSignal>();
    EXPECT_EQ(Scenes::Top().ChildCount(), 0);
    EXPECT_EQ(std::ranges::count(TakeJournal(), "Doomed still readable"), 2);
}

TEST_F(LifecycleTest, ACopyRefersToItsOwnPartsAndTheTemplateStaysInert) {
    // "Kid:Diarist#2" means the second Diarist on Kid and "." the object itself. The event calls
    // Note on Kid with "heard".
    Define("pair", "template", R"({"name": "Pair", "components": [
            {"Diarist": {"mood": "Merry", "friends": ["Kid:Diarist#2", "."],
                         "Rang": [{"target": "Kid", "method": "Diarist.Note", "argument": "heard"}]}}],
        "children": [{"name": "Kid", "components": ["Diarist", "Diarist"]}]})");
    const auto pair = Content::Load<Template>("pair");
    // Loading a template creates its parts without a single callback; only the copy gets them.
    EXPECT_THAT(TakeJournal(), IsEmpty());

    auto& copy = Instantiate<Diarist>(pair);
    // The new name tells the copy's child from the template's Kid, so "Copy heard" proves that the
    // event was turned to the copy.
    copy.Object().Child(0).SetName("Copy");
    TakeJournal();
    copy.rang.Raise();
    EXPECT_THAT(TakeJournal(), ElementsAre("Copy heard"));
    EXPECT_EQ(copy.mood, Mood::Merry);
    // #2 counts from 1, so it is index 1 here.
    EXPECT_EQ(copy.friends.at(0).Get(), At("Copy").FindAll<IHasMood>().at(1).Get());
    EXPECT_EQ(copy.friends.at(1).Get(), &copy);
}

TEST_F(LifecycleTest, BadDataNamesTheSceneTheObjectAndTheField) {
    // Each faulty component sits on B, below A, beside two objects named Twin, which make that
    // name ambiguous. The last case names no target, so the method is sought on B itself.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"("Nobody")", "there is no class \"Nobody\""},
        {R"({"Diarist": {"typo": 1}})", "Diarist has no field \"typo\""},
        {R"({"Diarist": {"mood": "Sad"}})", "Diarist.mood: \"Sad\" is none of Grumpy, Calm, Merry"},
        {R"({"Diarist": {"friends": ["Gone"]}})", "Diarist.friends: there is no object \"Gone\""},
        {R"({"Diarist": {"friends": ["Twin"]}})", "Diarist.friends: \"Twin\" may mean"},
        {R"({"Diarist": {"Rang": [{"method": "Sing"}]}})", "Diarist.Rang: A/B has no method Sing"},
    };
    for (const auto& [component, message] : cases) {
        // C++17 doesn't let a lambda capture a structured binding by name; the init capture makes
        // a reference of its own.
        const auto load = [&component = component] {
            LoadObjects(
                R"([{"name": "A", "children": [{"name": "Twin"}, {"name": "Twin"}, {"name": "B", "components": [)" +
                component + "]}]}]");
        };
        EXPECT_THAT(load, ::testing::ThrowsMessage<ContentError>(HasSubstr("scenes/Test: A/B: " + message)));
    }
}

TEST_F(LifecycleTest, ALoadReplacesAllButTheKeptObjectsAndAFailedOneNothing) {
    LoadObjects(R"([{"name": "Old", "components": ["Diarist"]}, {"name": "Kept"}])");
    At("Kept").KeepAcrossScenes();
    Define("scenes/Next", "scene", R"({"objects": [{"name": "New", "components": ["Diarist"]}]})");
    const Task<> failed = Scenes::LoadAsync("scenes/Missing");
    RunFrames(2);
    EXPECT_THAT(MessageOf(failed.Error()), HasSubstr("scenes/Missing"));
    // Had the failed load removed Old, its "disabled" would be thrown away here and be missing
    // from the list below.
    TakeJournal();

    const Task<> loaded = Scenes::LoadAsync("scenes/Next");
    RunFrames();
    EXPECT_TRUE(loaded.IsSucceeded());
    // The old scene is gone entirely before anything of the new one is created. New hasn't started
    // by the end of this frame.
    EXPECT_THAT(TakeJournal(), ElementsAre("Old disabled", "Old destroyed", "New created", "New enabled"));
    EXPECT_NE(Scenes::FindObject("Kept"), nullptr);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST_F(LifecycleTest, WhatAReplacedSceneFreedGoesBackToTheSystem) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer's allocator keeps freed blocks for a while, on purpose";
#endif
    Define("scenes/Next", "scene", R"({"objects": [{"name": "Calm"}]})");
    LoadObjects(R"([{"name": "Greedy", "components": ["Hoard"]}])");
    // The test means something only if a survivor lies above all the big blocks, so that the heap
    // can't simply shrink from its top.
    ASSERT_GT(Hoard::Address(PerRun<Hoard::Survivors>().back()), At("Greedy").Get<Hoard>().highest);
    const double before = ResidentMegabytes();

    Scenes::Load("scenes/Next");
    // At least three quarters of the 32 MiB must be returned: 0.75 * 512 * 65536 / 2^20 = 24.
    EXPECT_LT(ResidentMegabytes(), before - 0.75 * Hoard::Blocks * Hoard::BlockBytes / (1 << 20));
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseUnlessTheParentHasNoArea) {
    LoadObjects(R"([{"name": "Turned", "position": [1, 2], "rotation": 90, "scale": [2, 2, 0]},
                    {"name": "Closed", "scale": 0}, {"name": "Item", "position": [5, 2], "rotation": 22.5}])");
    SceneObject& item = At("Item");
    item.SetParent(&At("Turned"));
    EXPECT_LT(glm::distance(item.Position(), Vec3(5, 2, 0)), 1e-5);
    // From Turned, Item lies 4 to the right. Turned back by 90 degrees that is (0, -4), and halved
    // by the scale (0, -2).
    EXPECT_LT(glm::distance(item.LocalPosition(), Vec3(0, -2, 0)), 1e-5);
    EXPECT_EQ(item.Euler().z, 22.5);
    // 1 divided by the parent's 2 gives 0.5. The parent's depth of 0 can't be divided by, so z
    // stays 1.
    EXPECT_EQ(item.LocalScale(), Vec3(0.5, 0.5, 1));

    const Vec3 local = item.LocalPosition();
    item.SetParent(&At("Closed"));
    // Below a parent scaled to 0 no local position leads to (9, 9, 9), so the call has to leave
    // the old one as it is, without infinities.
    item.SetPosition({9, 9, 9});
    EXPECT_EQ(item.LocalPosition(), local);
    EXPECT_TRUE(std::isfinite(glm::length(item.ToLocal({3, 3, 3}))));
}

TEST_F(LifecycleTest, RectanglesFollowTheirAnchors) {
    LoadObjects(R"([{"name": "Panel", "rect": {"size": [400, 200]}, "children": [
        {"name": "Bar", "rect": {"anchor": "stretch-top", "pivot": [0.5, 1]}, "children": [
            {"name": "Knob", "rect": {"anchor": "right", "position": [-10, 0]}}]}]}])");
    // Bar hangs from Panel's top edge at y = 100 and is 100 high, so its middle is at 50. Its
    // right edge is at 200, less 10 gives 190.
    EXPECT_EQ(At("Knob").Position(), Vec3(190, 50, 0));

    At("Panel").GetRect().SetSize({600, 400});
    EXPECT_EQ(At("Bar").GetRect().Size(), Vec2(600, 100));
    EXPECT_EQ(At("Knob").Position(), Vec3(290, 150, 0));

    At("Knob").SetPosition({0, 150, 0});
    // Measured from the anchor at Bar's right edge, now x = 300: 0 - 300 = -300.
    EXPECT_EQ(At("Knob").GetRect().AnchoredPosition(), Vec2(-300, 0));
    // The pivot's place stays put and the rectangle moves around it, so the lower left corner
    // comes to lie where the middle was.
    At("Knob").GetRect().SetPivot({0, 0});
    EXPECT_EQ(At("Knob").GetRect().WorldCorners()[0], Vec3(0, 150, 0));
}

}  // namespace
}  // namespace Morwick
