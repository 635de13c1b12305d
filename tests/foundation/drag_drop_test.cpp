/*
 * Plays whole drags with a simulated pointer and checks where the item lands, who its parent is
 * and what the slots were told. The fixture builds a tray with two items, two slots hit through
 * their images and one area reached by overlap. A gesture goes through the item's DragEvents and
 * DragHandler to its begin, drag and end handlers, and NotingSlot records what reaches a slot.
 * Movement takes time, so positions are checked after the clock has run.
 */
#include "foundation/near.h"
#include "foundation/ui/drop.h"
#include "foundation/utility.h"
#include "runtime/graphics/camera.h"
#include "runtime/ui/canvas.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Does what a game does for its items: follows the finger, and takes rays again after the release.
class FollowFinger final : public Component, public IDragging, public IEndDrag {
    void Dragging(PointerEvent& event) override {
        Object().SetPosition({Camera::Main()->ScreenToWorld(event.position), 0});
    }
    // DragRaycastBlockDisabler is listed among the begin handlers but not the end handlers, so
    // rays are switched on again here; without them a later press could not pick up the same item.
    void EndDrag(PointerEvent& /*event*/) override { Get<CanvasGroup>().SetBlocksRays(true); }
};

class NotingSlot final : public BaseDropHandler {
public:
    using BaseDropHandler::SetCanDropItem;

    // Answers for each item in CanDrop, apart from SetCanDropItem, which closes the slot as a
    // whole.
    bool accepts = true;
    std::vector<std::string> notes;

private:
    bool CanDrop(IDroppable& /*item*/) override { return accepts; }
    void OnObjectDrop(IDroppable& item) override { notes.push_back("+" + item.GetObject().Name()); }
    void OnObjectRemove(IDroppable& item) override { notes.push_back("-" + item.GetObject().Name()); }
};

class DragDropTest : public PointerTest {
protected:
    DragDropTest() {
        // The scene text names these two types as components, so they must be registered before it
        // is loaded.
        TypeRegistry::Instance().Add<FollowFinger, NotingSlot>();
        // In this layout 108 canvas units make one world unit: Left at (-540, 216) is checked as
        // (-5, 2). Area has no image and its collider takes no rays, so items reach it by overlap
        // and not by the pointer.
        LoadObjects(R"([{"name": "Camera", "components": ["Camera"]},
          {"name": "Canvas", "rect": {}, "components": ["Canvas"], "children": [
            {"name": "Left", "rect": {"position": [-540, 216]}, "components": ["Image", "NotingSlot"]},
            {"name": "Right", "rect": {"position": [540, 216]}, "components": ["Image", "NotingSlot"]},
            {"name": "Area", "tag": "DropArea", "rect": {"position": [0, 324]},
             "components": [{"BoxCollider": {"size": 100, "rayTarget": false}}, "NotingSlot"]},
            {"name": "Tray", "rect": {}, "children": [)" +
                    Item("Cat", -108) + "," + Item("Dog", 108) + R"(]},
            {"name": "Drag Layer", "rect": {}}]}])");
        RunFrames();
    }

    // The two items differ in name and x alone. References that begin with a dot or a colon point
    // back into the item itself, so each copy is wired to its own components.
    static std::string Item(const std::string& name, int x) {
        return R"({"name": ")" + name + R"(", "rect": {"position": [)" + std::to_string(x) +
               R"(, -324]}, "components": [
            "Image", "CanvasGroup", "DragEvents", "DroppableObject", "DropMovement", "DroppedParentSetter",
            "FollowFinger", "CollisionDropHandler", {"BoxCollider": {"size": 100, "rayTarget": false}},
            {"DragParentChanger": {"_dragParent": "Drag Layer"}}, {"DragRaycastBlockDisabler": {"_canvasGroup": "."}},
            {"DragScaler": {"_droppable": ".", "_scale": 1.5}},
            {"DragHandler": {"_dragEvents": ".", "_onDrags": ["."],
              "_beginDrags": [":DroppableObject", ":DragParentChanger", ":DragRaycastBlockDisabler", ":DragScaler"],
              "_endDrags": [":CollisionDropHandler", ":DroppableObject", ":DragScaler", ":FollowFinger"]}}]})";
    }

    static NotingSlot& Slot(const char* name) { return At(name).Get<NotingSlot>(); }

    void DragAndSettle(Spot from, Spot to) {
        Drag(from, to);
        // Gives the flight home and the scaling time to finish before positions are compared.
        RunFor(0.6F);
    }

    const Vec2 _nowhere{200, 200};
};

TEST_F(DragDropTest, AnItemDroppedOnItsSlotStaysAndOneReleasedElsewhereFliesHome) {
    DragAndSettle("Cat", _nowhere);
    EXPECT_THAT(At("Cat").Position(), IsAt(-1, -3));
    EXPECT_THAT(At("Cat").LocalScale(), IsAt(1, 1));

    // The release is 30 off the centre in both directions, yet the item must end exactly at the
    // slot's centre. There it also keeps its drag scale of 1.5, while an item sent home returns to
    // 1.
    DragAndSettle("Cat", Spot("Left").point + Vec2(30, 30));
    EXPECT_THAT(At("Left/Cat").Position(), IsAt(-5, 2));
    EXPECT_THAT(At("Cat").LocalScale(), IsAt(1.5, 1.5));
    EXPECT_THAT(Slot("Left").notes, ElementsAre("+Cat"));
}

TEST_F(DragDropTest, ATapStartsNoDrag) {
    // A move of 5 is too short to count as a drag, so the item never leaves the tray.
    Drag("Cat", Spot("Cat").point + Vec2(5, 0));
    RunFor(0.1F);
    EXPECT_EQ(At("Cat").Parent(), &At("Tray"));
    EXPECT_THAT(At("Cat").Position(), IsAt(-1, -3));
}

TEST_F(DragDropTest, AnItemLeavesItsSlotWhenTheNextDragBegins) {
    DragAndSettle("Cat", "Left");
    Press("Cat");
    MoveTo("Right", 5);
    // The slot hears of the removal when the new drag starts, before the item is released
    // anywhere.
    EXPECT_THAT(Slot("Left").notes, ElementsAre("+Cat", "-Cat"));
    EXPECT_EQ(At("Cat").Parent(), &At("Drag Layer"));
    Release();
    RunFor(0.6F);

    DragAndSettle("Cat", _nowhere);
    // Home is the place in the tray, not the slot the item was last taken from.
    EXPECT_THAT(At("Cat").Position(), IsAt(-1, -3));
    EXPECT_THAT(Slot("Left").notes, ElementsAre("+Cat", "-Cat"));
    EXPECT_THAT(Slot("Right").notes, ElementsAre("+Cat", "-Cat"));
}

TEST_F(DragDropTest, AClosedOrUnwillingSlotSendsTheItemHome) {
    Slot("Left").SetCanDropItem(false);
    Slot("Right").accepts = false;
    for (const char* slot : {"Left", "Right"}) {
        DragAndSettle("Cat", slot);
        EXPECT_THAT(At("Cat").Position(), IsAt(-1, -3)) << slot;
        EXPECT_THAT(Slot(slot).DroppedObjects(), IsEmpty()) << slot;
    }
}

TEST_F(DragDropTest, ClearingASlotCancelsTheItemsThatStillExist) {
    DragAndSettle("Cat", "Left");
    DragAndSettle("Dog", "Left");
    At("Cat").Destroy();
    RunFrames();
    // Cat is still among the dropped items but no longer exists, so it must be passed over: no
    // -Cat is noted, and Dog alone flies home.
    Slot("Left").ClearDropped();
    RunFor(0.6F);
    EXPECT_THAT(Slot("Left").notes, ElementsAre("+Cat", "+Dog", "-Dog"));
    EXPECT_THAT(Slot("Left").DroppedObjects(), IsEmpty());
    EXPECT_THAT(At("Dog").Position(), IsAt(1, -3));
}

TEST_F(DragDropTest, OverlapDropsAnItemOnlyWhileItLasts) {
    // Both boxes are 100 wide, so with the centres 80 apart they overlap although the finger is
    // beyond the area's edge.
    const Vec2 besideArea = Spot("Area").point + Vec2(80, 0);
    Press("Dog");
    MoveTo(besideArea, 5);
    // The overlap must first be noticed, so that leaving it again before the release is really
    // tested.
    RunFrames(2);
    MoveTo(_nowhere, 5);
    Release();
    EXPECT_THAT(Slot("Area").notes, IsEmpty());

    DragAndSettle("Cat", besideArea);
    EXPECT_THAT(At("Area/Cat").Position(), IsAt(0, 3));
}

TEST_F(DragDropTest, DisabledEventsDropThePendingEnd) {
    int ends = 0;
    auto& events = At("Cat").Get<DragEvents>();
    events.OnDragEnd.Add([&] { ++ends; });
    Press("Cat");
    MoveTo(_nowhere, 3);
    // The drag is under way here, so the release that follows would otherwise raise OnDragEnd.
    events.SetEnabled(false);
    Release();
    EXPECT_EQ(ends, 0);
}

TEST_F(DragDropTest, NothingOfADelayATweenOrADragOutlivesItsScene) {
    int fired = 0;
    auto& events = At("Dog").Get<DragEvents>();
    events.OnDragEnd.Add([&] { ++fired; });
    Utility::Timeout(events, 1, [&] { ++fired; });
    Drag("Cat", "Left");
    Press("Dog");
    MoveTo("Area", 3);
    Tweens::Scale(At("Right"), 2, 1).OnComplete(events, [&] { ++fired; });

    // Replaces the scene while Dog is held, Cat is in flight and a timeout and a tween are
    // pending. The reference named events must not be used after this, and the 1.5 seconds run
    // below outlast both one-second waits.
    LoadObjects(R"([{"name": "Camera", "components": ["Camera"]}])");
    MoveTo(_nowhere, 2);
    Release();
    RunFor(1.5F);
    EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace Morwick
