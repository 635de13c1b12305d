/*
 * Feeds raw pointer events to Input and compares the calls that reach receivers in a small scene,
 * word for word and in order. The receivers derive from Witness, whose Note appends to one list
 * shared through PerRun; TakeCalls reads and empties it, so an expectation covers only what came
 * since the last take. Pushed events wait in a queue and are handled as frames run. Later tests
 * check the order of ray hits under a point, and then colliders by themselves: which points they
 * contain and when triggers report a contact.
 */
#include <array>

#include "runtime/input/rays.h"
#include "runtime/physics/collider.h"
#include "runtime/scene/rect_transform.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using Platform::InputEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// A type of its own, so that the list PerRun keeps for it is shared with no other vector of
// strings.
struct Calls : std::vector<std::string> {};

std::vector<std::string> TakeCalls() { return std::exchange(PerRun<Calls>(), {}); }

/// Writes down every call as "<object> <what>".
class Witness : public Component {
public:
    // Runs after the call is written down, so a test can disable or destroy the receiver in the
    // midst of an event and still find the entry.
    std::function<void(const std::string& what)> then;

protected:
    void Note(const std::string& what) {
        PerRun<Calls>().push_back(Object().Name() + " " + what);
        if (then) then(what);
    }
};

struct Presses : Witness, IPressReceiver, IClickReceiver {
    void OnPointerDown(PointerEvent& /*event*/) override { Note("down"); }
    void OnPointerUp(PointerEvent& event) override {
        Note("up");
        event.used = true;
    }
    // The flag that OnPointerUp set must still be set here, so a release and its click have to
    // share the event's state.
    void OnPointerClick(PointerEvent& event) override { Note(event.used ? "click" : "click, no longer used"); }
};

struct Drags : Witness, IDragReceiver {
    void OnBeginDrag(PointerEvent& /*event*/) override { Note("begin"); }
    void OnDrag(PointerEvent& event) override { Note(fmt::format("drag {}", event.delta.x)); }
    void OnEndDrag(PointerEvent& /*event*/) override { Note("end"); }
};

struct Drops : Witness, IDropReceiver {
    // What is dragged is the object that receives the drag, not the one pressed: dragging Card
    // gives "drop List".
    void OnDrop(PointerEvent& event) override { Note("drop " + event.dragged->Name()); }
};

struct Hovers : Witness, IHoverReceiver {
    void OnPointerEnter(PointerEvent& /*event*/) override { Note("enter"); }
    void OnPointerExit(PointerEvent& /*event*/) override { Note("exit"); }
};

struct Triggers : Witness, ITriggerReceiver {
    void OnTriggerEnter(Collider& other) override { Note("enter " + other.Object().Name()); }
    void OnTriggerStay(Collider& other) override { Note("stay " + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { Note("exit " + other.Object().Name()); }
};

struct Everywhere : Raycaster {
    std::optional<RayHit> Cast(Vec2 /*point*/) override { return RayHit{Object()}; }
};

/// A card in the middle of a list, and a slot 600 pixels to the right.
class InputTest : public PointerTest {
protected:
    // The canvas has its centre at pixel (960, 540), so Card is pressed there and Slot at x = 960
    // + 600 = 1560. Card itself receives no drags; its parent List does, so a drag begun on Card
    // has to bubble up.
    InputTest() {
        LoadObjects(R"([
            {"name": "Camera", "components": ["Camera", "SceneInput"]},
            {"name": "Canvas", "rect": {}, "components": ["Canvas"], "children": [
                {"name": "List", "rect": {}, "children": [{"name": "Card", "rect": {}, "components": ["Image"]}]},
                {"name": "Slot", "rect": {"position": [600, 0]}, "components": ["Image"]}]}])");
        At("Card").Add<Presses>();
        At("List").Add<Drags>();
        At("Slot").Add<Drops>();
    }

    // y stays at 540, the row on which both Card and Slot lie.
    static void Push(InputEvent::Kind kind, float x, int finger = InputEvent::Mouse) {
        Input::Push({.kind = kind, .x = x, .y = 540, .finger = finger});
    }
};

TEST_F(InputTest, APressBesideTheScreenMeetsNothing) {
    // Centres Card on the screen's left edge, so that -5 and 5 are equally near its middle and
    // only the edge tells them apart.
    At("Card").GetRect().SetAnchoredPosition({-960, 0});
    Tap({-5, 540});
    EXPECT_THAT(TakeCalls(), IsEmpty());
    Tap({5, 540});
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "Card up", "Card click"));
}

TEST_F(InputTest, AWobblyTapClicksAndADragBubblesUpAndDropsInstead) {
    // 9 pixels still count as a tap, while the 20 further down already make a drag.
    Drag({960, 540}, {969, 540});
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "Card up", "Card click"));

    // Two steps of 300 pixels cover the 600 to Slot. Card still hears its release, but no click;
    // the drop comes before the end of the drag.
    Drag({960, 540}, {1560, 540}, 2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "List begin", "List drag 300", "List drag 300", "Card up",
                                         "Slot drop List", "List end"));

    // Ends above Card again, where nothing receives drops, and still gives no click.
    Drag({960, 540}, {980, 540}, 1);
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "List begin", "List drag 20", "Card up", "List end"));
}

TEST_F(InputTest, AReleaseElsewhereIsNoClick) {
    // With its only receiver disabled no drag can begin, so the missing click is due to the
    // release over Slot alone.
    At("List").Get<Drags>().SetEnabled(false);
    Drag("Card", "Slot");
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "Card up"));
}

TEST_F(InputTest, MergesMotionButGivesThePressAndTheReleaseAFrameEach) {
    Push(InputEvent::Kind::PointerDown, 960);
    // The first frame stops at the press, with the mouse still at 960. The second merges the three
    // moves into one drag of 1000 - 960 = 40 and takes the release too; the ended touch is gone in
    // the third.
    for (const float x : {970.0F, 990.0F, 1000.0F}) Push(InputEvent::Kind::PointerMove, x);
    Push(InputEvent::Kind::PointerUp, 1000);

    RunFrames();
    EXPECT_TRUE(Input::WasMousePressed());
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::MousePosition().x, 960);
    RunFrames();
    EXPECT_TRUE(Input::WasMouseReleased());
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Ended);
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "List begin", "List drag 40", "Card up", "List end"));
    RunFrames();
    EXPECT_FALSE(Input::WasMouseReleased());
    EXPECT_THAT(Input::Touches(), IsEmpty());
}

TEST_F(InputTest, AFingerHoversOnlyWhileDownAndASecondOneRaisesNothing) {
    At("List").Add<Hovers>();
    UseFinger(3);
    Press("Card");
    // Finger 4 goes down on Card as well, yet adds no call: the receivers follow finger 3, which
    // went down first.
    Push(InputEvent::Kind::PointerDown, 960, 4);
    Push(InputEvent::Kind::PointerMove, 1500, 4);
    RunFrames();
    EXPECT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
    Push(InputEvent::Kind::PointerUp, 1500, 4);
    RunFrames();
    // Finger 3 is still down and stands in for the mouse, whatever finger 4 did.
    EXPECT_TRUE(Input::IsMouseHeld());
    Release();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("List enter", "Card down", "Card up", "Card click", "List exit"));

    // Without multi-touch the second finger isn't even listed. Without the simulated mouse no
    // button is held, but receivers still get their calls.
    Input::SetMultiTouchEnabled(false);
    Input::SetMouseSimulated(false);
    Push(InputEvent::Kind::PointerDown, 960, 3);
    Push(InputEvent::Kind::PointerDown, 100, 4);
    RunFrames(2);
    EXPECT_EQ(Input::Touches().size(), 1U);
    EXPECT_FALSE(Input::IsMouseHeld());
    EXPECT_THAT(TakeCalls(), ElementsAre("List enter", "Card down"));
}

TEST_F(InputTest, AStillMouseFindsWhatMovesBeneathItWithinATenthOfASecondAndPressesWhatIsThereNow) {
    At("Card").Add<Hovers>();
    Push(InputEvent::Kind::PointerMove, 960);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Card enter"));
    At("Card").GetRect().SetAnchoredPosition({-960, 0});
    // Six frames are the tenth of a second in the test's name; the mouse itself doesn't move.
    RunFrames(6);
    EXPECT_THAT(TakeCalls(), ElementsAre("Card exit"));
    At("Card").GetRect().SetAnchoredPosition({0, 0});
    // A press can't wait for the next look beneath a still mouse: Card must be found, entered and
    // pressed in this one frame.
    Push(InputEvent::Kind::PointerDown, 960);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("Card enter", "Card down"));
}

TEST_F(InputTest, LosingTheFocusOrTheInputReleasesWithoutClickOrDrop) {
    Press("Card");
    MoveTo("Slot");
    // Drops the press and the drag so far, so that only what the lost focus causes is compared.
    TakeCalls();
    Input::Push({.kind = InputEvent::Kind::FocusLost});
    RunFrames();
    // The button's real release comes after the focus was lost and must not raise a second "up".
    Release();
    EXPECT_THAT(TakeCalls(), ElementsAre("Card up", "List end"));

    Press("Card");
    At("Camera").Get<SceneInput>().SetEnabled(false);
    Release();
    Tap("Card");
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "Card up"));

    // The disabled SceneInput went with its scene and must not leave Input switched off for the
    // next one.
    LoadObjects("[]");
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(InputTest, ReceiversThatAreDisabledOrDestroyedMidwayHearNoMore) {
    auto& drags = At("List").Get<Drags>();
    // Disabled by its own "begin", List hears neither a drag nor the end, while Card still gets
    // its release.
    drags.then = [&](const std::string&) { drags.SetEnabled(false); };
    Drag("Card", {100, 100});
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "List begin", "Card up"));

    drags.SetEnabled(true);
    drags.then = [&](const std::string&) { drags.Object().Destroy(); };
    // A second receiver on the same object: once the first has destroyed List, this one must not
    // hear "begin", nor its child Card the release.
    At("List").Add<Drags>();
    Drag("Card", "Slot");
    EXPECT_THAT(TakeCalls(), ElementsAre("Card down", "List begin"));
}

TEST_F(InputTest, RaysGoInReverseDrawOrderAndThenToCustomRaycasters) {
    // Front's order 6 puts it before the canvas with 5. Within the canvas the last drawn comes
    // first, and the collider Between takes its place among the images. Over is hit although it is
    // fully transparent; Ghost is no ray target and never appears.
    LoadObjects(R"([
        {"name": "Camera", "components": ["Camera"]},
        {"name": "Front", "components": [{"SpriteRenderer": {"sortingOrder": 6}}, "CircleCollider"]},
        {"name": "Ghost", "components": [{"BoxCollider": {"rayTarget": false}}]},
        {"name": "Canvas", "rect": {}, "components": [{"Canvas": {"sortingOrder": 5}}], "children": [
            {"name": "Under", "rect": {}, "components": ["Image"]},
            {"name": "Between", "rect": {}, "components": [{"BoxCollider": {"size": 100}}]},
            {"name": "Over", "rect": {}, "components": [{"Image": {"color": "#00000000"}}]}]},
        {"name": "Back", "components": ["BoxCollider"]}])");
    At("Camera").Add<Everywhere>();
    const auto names = [] {
        std::vector<std::string> found;
        for (const RayHit& hit : Rays::CastAll({960, 540})) found.push_back(hit.object->Name());
        return found;
    };
    EXPECT_THAT(names(), ElementsAre("Front", "Over", "Between", "Under", "Back", "Camera"));

    // Hides the images Over and Under from rays, but not the collider Between. It lasts as long as
    // Ghost, whose destruction brings all six hits back.
    Rays::IgnoreInterface(At("Ghost"));
    EXPECT_THAT(names(), ElementsAre("Front", "Between", "Back", "Camera"));
    At("Ghost").Destroy();
    EXPECT_EQ(names().size(), 6U);
}

using ColliderTest = SceneTest;

TEST_F(ColliderTest, ShapesFollowTheirObjects) {
    LoadObjects(R"([
        {"name": "Bar", "rotation": 45, "scale": [4, 1], "components": ["BoxCollider"]},
        {"name": "Ball", "position": [10, 0], "scale": 2, "components": [{"CircleCollider": {"offset": [1, 0]}}]},
        {"name": "Cup", "components": [{"PolygonCollider": {"points": [[0, 0], [4, 0], [4, 4], [2, 1], [0, 4]]}}]},
        {"name": "Road", "components": [{"EdgeCollider": {"points": [[0, 0], [4, 0], [4, 4]], "radius": 0.5}}]},
        {"name": "Closed", "scale": 0, "components": ["BoxCollider"]}])");
    // Bar lies along the diagonal: (1.3, 1.3) is 1.84 along it, within half its length of 2, but
    // (1.3, 0) is 0.92 beside it, beyond half its width. Ball's offset is scaled too, so its
    // centre is 10 + 2 * 1 = 12. Cup has a notch down to (2, 1) that holds (2, 2). Road is only as
    // thick as its radius, and what is scaled to 0 contains nothing, not even its centre.
    const auto cases = std::to_array<std::tuple<const char*, Vec2, bool>>({
        {"Bar", {1.3, 1.3}, true},
        {"Bar", {1.3, 0}, false},
        {"Ball", {12.9, 0}, true},
        {"Ball", {10.9, 0}, false},
        {"Cup", {0.5, 2}, true},
        {"Cup", {2, 2}, false},
        {"Road", {4.4, 2}, true},
        {"Road", {2, 2}, false},
        {"Closed", {0, 0}, false},
    });
    for (const auto& [name, point, inside] : cases) {
        EXPECT_EQ(At(name).Get<Collider>().Contains(point), inside) << name << " " << point.x;
    }
    // Two bars that cross, with no corner inside the other.
    EXPECT_TRUE(At("Bar").Get<Collider>().WorldShape().Overlaps({{{-3, 3}, {3, -3}}}));
}

TEST_F(ColliderTest, TriggersFollowMovesAndSwitches) {
    // Nail's collider lies on Finger's and belongs to the same Body, so both touch Dot, yet each
    // contact is reported once.
    LoadObjects(R"([
        {"name": "Finger", "position": [5, 0], "components": ["CircleCollider", "Body"],
         "children": [{"name": "Nail", "components": ["CircleCollider"]}]},
        {"name": "Dot", "components": ["BoxCollider"]},
        {"name": "Spot", "position": [0, 9], "components": ["BoxCollider"]},
        {"name": "Speck", "position": [0, 9], "components": ["BoxCollider"]}])");
    auto& triggers = At("Finger").Add<Triggers>();
    RunFrames();
    At("Finger").SetPosition({0.9, 0, 0});
    RunFrames(2);
    At("Dot").SetActive(false);
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Finger enter Dot", "Finger stay Dot", "Finger exit Dot"));

    // Spot and Speck are touched together. Finger is destroyed by the first call, so it hears
    // neither the second "enter" nor any "exit".
    triggers.then = [](const std::string&) { At("Finger").Destroy(); };
    At("Finger").SetPosition({0, 9, 0});
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("Finger enter Spot"));
}

}  // namespace
}  // namespace Morwick
