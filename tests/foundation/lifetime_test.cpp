/*
 * Checks how actions tied to a lifetime run when it is terminated, and how properties and
 * notifiers stop with it. Actions and dependent lifetimes join a definition in order, and
 * Terminate runs them from the newest to the oldest. Most tests register named notes that write to
 * a shared list, so the list shows both what ran and in which order.
 */
#include "foundation/lifetime.h"

#include "foundation/property.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;

class LifetimeTest : public SceneTest {
protected:
    Lifetime::Action Note(std::string name) {
        return [this, name = std::move(name)] { _ran.push_back(name); };
    }

    // It is destroyed after _ran, which the notes write to. That does no harm because losing a
    // definition does not run its actions.
    std::shared_ptr<LifetimeDefinition> _parent = LifetimeDefinition::FromEternal();
    std::vector<std::string> _ran;
};

TEST_F(LifetimeTest, EndsNewestFirstAndOnceEvenWhenAChildEndsItAgain) {
    _parent->Add(Note("p1"));
    LifetimeDefinition::DefineDependant(_parent)->Add([this] {
        // The parent counts as terminated only after its last action, so a child that runs in
        // between must still see it alive.
        _ran.emplace_back(_parent->IsTerminated() ? "too early" : "c1");
        _parent->Terminate();
        // Additions during the ending are dropped. Their number would force a growing list to move
        // its storage while it is being walked.
        for (int count = 0; count < 100; ++count) _parent->Add(Note("late"));
    });
    _parent->Add(Note("p2"));

    _parent->Terminate();
    _parent->Terminate();
    EXPECT_THAT(_ran, ElementsAre("p2", "c1", "p1"));
    EXPECT_TRUE(_parent->IsTerminated());
}

TEST_F(LifetimeTest, WhatJoinsAnEndedOrEternalLifetimeNeverRuns) {
    _parent->Terminate();
    _parent->Add(Note("late"));
    const auto child = LifetimeDefinition::DefineDependant(_parent);
    _parent->Terminate();
    // A child of a parent that has already ended is not ended with it, neither at once nor by a
    // second Terminate.
    EXPECT_FALSE(child->IsTerminated());

    const Lifetime eternal = LifetimeDefinition::Eternal();
    eternal.AddBracket(Note("subscribe"), Note("unsubscribe"));
    LifetimeDefinition::Eternal()->Terminate();
    EXPECT_EQ(eternal, Lifetime());
    EXPECT_FALSE(eternal.IsTerminated());
    // The missing closing action is noticed before the opening one runs, so unchecked never
    // reaches the list.
    EXPECT_THROW(eternal.AddBracket(Note("unchecked"), nullptr), ArgumentNullError);
    EXPECT_THAT(_ran, ElementsAre("subscribe"));
}

TEST_F(LifetimeTest, AfterAFailingActionTheNextCallRunsTheRest) {
    _parent->Add(Note("first"));
    _parent->Add([] { throw FormatError("no"); });
    _parent->Add(Note("last"));
    EXPECT_THROW(_parent->Terminate(), FormatError);
    EXPECT_FALSE(_parent->IsTerminated());
    // Each action is taken off before or as it runs, so the second call goes on behind the failing
    // one and repeats neither it nor last.
    _parent->Terminate();
    EXPECT_THAT(_ran, ElementsAre("last", "first"));
}

TEST_F(LifetimeTest, SurvivesLosingItsOwnerWhileEndingButIsNotEndedByThatLoss) {
    LifetimeDefinition::FromEternal()->Add(Note("dropped"));

    auto kept = std::make_shared<int>();
    const std::weak_ptr<int> watch = kept;
    // The exchange leaves the test without a pointer of its own, so the lifetime alone keeps the
    // value alive.
    Lifetime(_parent).KeepAlive(std::exchange(kept, nullptr));
    _parent->Add(Note("after"));
    // Added last, this runs first and drops the test's own pointer to the definition, which must
    // still live long enough to run the older note.
    _parent->Add([this] { _parent.reset(); });
    EXPECT_FALSE(watch.expired());
    _parent->Terminate();
    EXPECT_THAT(_ran, ElementsAre("after"));
    EXPECT_TRUE(watch.expired());
}

TEST_F(LifetimeTest, APropertyReportsChangesUntilItsLifetimeEnds) {
    const auto property = Property<std::string>::Create(_parent);
    property->OnPropertyChanged.Add([this](const std::string& value) { _ran.push_back(value); });
    EXPECT_THROW(property->Value(), InvalidOperationError);
    // The first empty text is reported although it equals a default string, because no value was
    // set before; the second is no change.
    for (const char* value : {"", "", "b"}) property->SetValue(value);
    _parent->Terminate();
    // The value is still stored after the end, but nobody is told.
    property->SetValue("c");
    EXPECT_THAT(_ran, ElementsAre("", "b"));
    EXPECT_EQ(property->Value(), "c");
}

TEST_F(LifetimeTest, ATransformPropertyReportsOnlyWhatMovedEnough) {
    SceneObject& object = SceneObject::Create("Object");
    auto& mirror = object.Add<TransformProperty>();
    mirror.PositionChangedNotifier().OnPropertyChanged.Add(Note("position"));
    mirror.RotationChangedNotifier().OnPropertyChanged.Add(Note("rotation"));
    mirror.ScaleChangedNotifier().OnPropertyChanged.Add(Note("scale"));

    object.SetPosition({0.6e-5F, 0, 0});
    object.SetLocalScale(Vec3(2));
    RunFrames();
    // Each step is 0.6e-5, too small by itself. The second is reported because the distance is
    // measured from the last reported position, not from the last frame.
    object.SetPosition({1.2e-5F, 0, 0});
    object.SetEuler({0, 0, 90});
    // The second frame shows that a change is reported once and not again.
    RunFrames(2);
    EXPECT_THAT(_ran, ElementsAre("scale", "position", "rotation"));
}

TEST_F(LifetimeTest, ADisposableIsHeldUntilItIsDisposedOf) {
    auto root = LifetimeDefinition::FromEternal();
    root->Add(Note("disposed"));
    const Lifetime lifetime = _parent;
    // Dropping the definition would not run its note, so the note proves that the lifetime
    // terminated it.
    lifetime.Add(std::move(root));
    EXPECT_THROW(lifetime.Add(std::shared_ptr<LifetimeDefinition>()), ArgumentNullError);
    _parent->Terminate();
    EXPECT_THAT(_ran, ElementsAre("disposed"));
}

TEST_F(LifetimeTest, APropertyOnAnObjectIsFoundByItsInterface) {
    struct Score final : PropertyComponent<int> {};
    SceneObject& board = SceneObject::Create("Board");
    board.Add<Score>();
    // The component is asked for by its interface, so code that uses the value need not know
    // Score.
    auto& score = board.Get<IProperty<int>>();
    score.OnPropertyChanged.Add([this](int value) { _ran.push_back(std::to_string(value)); });
    for (const int value : {0, 0, 3}) score.SetValue(value);
    EXPECT_THAT(_ran, ElementsAre("0", "3"));
}

}  // namespace
}  // namespace Morwick
