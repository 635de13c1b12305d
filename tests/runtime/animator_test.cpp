/*
 * Triggers an animation state in a scene built from JSON, then checks the child's position halfway
 * through the clip and again once the state has given way to the next.
 */
#include "runtime/animation/animator.h"

#include "support/scene_test.h"

namespace Morwick {
namespace {

using AnimatorTest = SceneTest;

TEST_F(AnimatorTest, PlaysATriggeredStateOnceAndReturnsToTheAuthoredPose) {
    LoadObjects(R"([{"name": "Figure", "children": [{"name": "Arm", "position": [3, 0]}], "components": [
        {"Animator": {"states": {"type": "AnimationStates", "layers": [{
            "states": [{"name": "Rest"}, {"name": "Reach", "tag": "Tap", "next": "Rest", "clip": {"type": "AnimationClip",
                "tracks": [{"object": "Arm", "property": "X", "keys": [[0, 0], [1, 4]]}]}}],
            "transitions": [{"to": "Reach", "when": {"Tap": 1}}]}]}}}]}])");
    auto& animator = At("Figure").Get<Animator>();
    animator.SetTrigger("Tap");
    RunFor(0.5);
    EXPECT_EQ(animator.CurrentState().tag, "Tap");
    // The clip rises from 0 to 4 over one second, so halfway it gives 2, which is added to the
    // authored 3.
    EXPECT_NEAR(At("Arm").Position().x, 5, 1e-3);
    RunFor(1);
    EXPECT_EQ(animator.CurrentState().name, "Rest");
    EXPECT_EQ(At("Arm").Position().x, 3);
}

}  // namespace
}  // namespace Morwick
