/*
 * Checks the values that tweens and sequences give an object at chosen moments of game time, and
 * when their callbacks run. The fixture shares one object and a completion counter, so a test can
 * start tweens, advance time and compare both.
 */
#include "runtime/tween/tween.h"

#include "support/scene_test.h"

namespace Morwick {
namespace {

class TweenTest : public SceneTest {
protected:
    SceneObject& object = SceneObject::Create("Object");
    int completions = 0;
    Tween::Callback count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartWhenItStartsAndEasesOutByDefault) {
    Tweens::MoveX(object, 12, 1).SetDelay(0.5).OnComplete(object, count);
    // Moved after the tween was made but within its delay, so the start is 4, not 0. Halfway
    // through, easing out has covered three quarters: 4 + 0.75 * 8 = 10.
    object.SetPosition({4, 1, 0});
    RunFor(1);
    EXPECT_NEAR(object.Position().x, 10, 1e-4);
    RunFor(0.5);
    EXPECT_EQ(object.Position(), Vec3(12, 1, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NoTimeCompletesOnTheNextPassAndKillingNever) {
    // A duration that is not a number counts as no time, and the tween still waits for the next
    // pass to complete.
    Tweens::Scale(object, 2, std::nanf("")).OnComplete(object, count);
    Tween killed = Tweens::MoveX(object, 1, 0).OnComplete(object, count);
    // Kills the tween in its own update, on the very pass that would complete it; neither that
    // pass nor a later Complete may run the callback.
    killed.OnUpdate(object, [&] { killed.Kill(); });
    EXPECT_EQ(completions, 0);
    RunFrames();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    killed.Complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ASequenceJoinsAppendsCallsAndLoopsFromItsFirstValues) {
    // One loop lasts 2 seconds: a move of 1 with the scaling beside it, the callback, a pause of
    // 0.5 and a move of 0.5.
    Sequence(object)
        .Append(Tweens::MoveX(object, 2, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(object, 3, 0.5))
        .AppendCallback(count)
        .AppendInterval(0.5)
        .Append(Tweens::MoveX(object, 6, 0.5).SetEase(Ease::Linear))
        .SetLoops(Tween::Endless);
    for (int loop = 0; loop < 2; ++loop) {
        RunFor(0.5);
        // In the second loop x must again run from 0 to 2, giving 1. Starting from the 6 where the
        // first loop ended would give 4.
        EXPECT_NEAR(object.Position().x, 1, 1e-3);
        EXPECT_EQ(object.LocalScale(), Vec3(3));
        EXPECT_EQ(completions, loop);
        RunFor(1.25);
        // 1.75 seconds into the loop the second move is half done, between 2 and 6.
        EXPECT_NEAR(object.Position().x, 4, 1e-3);
        RunFor(0.25);
    }
}

TEST_F(TweenTest, LoopsGoBackAndForthOrOnward) {
    Tweens::MoveX(object, 1, 1).SetLoops(2, LoopType::Yoyo);
    Tweens::MoveY(object, 1, 0.5).SetLoops(4, LoopType::Incremental);
    Sequence(object).Append(Tweens::Scale(object, 2, 1)).SetLoops(2, LoopType::Yoyo);
    object.SetLocalEuler({0, 0, 10});
    Tweens::Rotate(object, {0, 0, 330}, 2).SetEase(Ease::Linear);
    RunFor(1);
    // From 10 to 330 the short way is 40 backwards, so half of it lands on -10, that is 350; the
    // long way would give 170.
    EXPECT_NEAR(object.Euler().z, 350, 1e-2);
    RunFor(1);
    // Back and forth returns x to 0, while four onward loops add 1 each to y.
    EXPECT_EQ(object.Position(), Vec3(0, 4, 0));
    EXPECT_EQ(object.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Morwick
