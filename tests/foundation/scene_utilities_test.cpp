/*
 * Loads small scenes from JSON, lets frames run and then checks which objects, textures, particles
 * and input switches are left. LoadObjects replaces the scene before it, so loading "[]" is how a
 * test sends its objects away and sees what outlives them. In that JSON, "." stands for the object
 * that holds the component. The shared fixture brings the frame clock, the pointer and the log.
 */
#include "foundation/scene_utilities.h"

#include "foundation/near.h"
#include "foundation/particles.h"
#include "foundation/reflection_utilities.h"
#include "foundation/singleton.h"
#include "runtime/audio/audio_source.h"
#include "runtime/graphics/particle_system.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/input/input.h"
#include "runtime/scene/content.h"
#include "runtime/ui/canvas.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;

// Asks for its own instance at two delicate moments: while it is being created, when it must
// already find itself, and while quitting, when it must get nothing.
struct Jukebox final : Singleton<Jukebox> {
    void OnCreated() override { seenWhileCreated = Instance(); }
    void OnQuit() override { EXPECT_FALSE(Instance()); }

    Handle<Jukebox> seenWhileCreated;
};

using SceneUtilitiesTest = PointerTest;

TEST_F(SceneUtilitiesTest, AFoundSingletonGoesWithItsSceneAndAMadeOneStays) {
    const Handle found = SceneObject::Create("Placed").Add<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), found);
    // Destroys the placed instance with its scene, so the next Instance() call has to make an
    // object of its own.
    LoadObjects("[]");
    const Handle made = Jukebox::Instance();
    EXPECT_THAT(made->Object().Name(), testing::EndsWith("Jukebox (Singleton)"));
    EXPECT_EQ(made->seenWhileCreated, made);
    LoadObjects("[]");
    EXPECT_EQ(Jukebox::Instance(), made);

    // Quitting runs OnQuit, whose Instance() call returns nothing and logs a warning; ElementsAre
    // with one matcher demands exactly one.
    Restart();
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(testing::HasSubstr("already destroyed")));
}

TEST_F(SceneUtilitiesTest, OnlyTheFirstKeepAliveRootSurvives) {
    LoadObjects(R"([{"name": "First", "components": ["DontDestroyOnLoad"]}])");
    LoadObjects(R"([{"name": "Second", "components": ["DontDestroyOnLoad"]}])");
    EXPECT_FALSE(Scenes::FindObject("Second"));
    // While First lives, a later root is turned away. Once it is destroyed the place is free, and
    // Third can take it.
    At("First").Destroy();
    LoadObjects(R"([{"name": "Third", "components": ["DontDestroyOnLoad"]}])");
    LoadObjects("[]");
    EXPECT_TRUE(Scenes::FindObject("Third"));
}

TEST_F(SceneUtilitiesTest, AWatermarkIsClippedToItsBackground) {
    const Color32 paper{9, 9, 9, 255};
    const Color32 ink{200, 0, 0, 100};
    Content::Define("mark", std::make_shared<Texture>(Pixels({5, 1}, ink)));
    LoadObjects(R"([{"name": "Stamp", "components": [{"TextureWatermarker": {"_watermark": "mark"}}]}])");
    const auto mark = [&](int width) {
        const auto background = std::make_shared<Texture>(Pixels({width, 2}, paper));
        return At("Stamp").Get<TextureWatermarker>().GetWatermarkedTexture(background)->ReadPixels();
    };
    const Pixels wide = mark(6);
    // The mark is 5 wide: on 6 columns, column 0 stays paper and column 1 has ink; on 2 columns,
    // ink fills row 0 and the rest is cut off. Ink keeps its alpha of 100, so pixels are copied
    // and not blended.
    EXPECT_THAT((std::vector{wide.At(0, 0), wide.At(1, 0), wide.At(5, 1)}), ElementsAre(paper, ink, paper));
    EXPECT_THAT(mark(2).All(), ElementsAre(ink, ink, paper, paper));
}

TEST_F(SceneUtilitiesTest, EverySuccessGetsItsOwnRingAndChime) {
    Content::Define("chime", AudioClip::Silent(1));
    Define("ring", "template", R"({"name": "Ring", "components": ["SpriteRenderer"]})");
    LoadObjects(R"([{"name": "Stars", "components": ["AudioSource", {"StarParticlesPlayer": {"_particle": "."}},
        {"ParticleSystem": {"bursts": [{"count": 3}]}}, {"Particles.LoopScaler": {"_sprite": "ring"}},
        {"ParticleSoundPlayer": {"_audioSource": ".", "_clip": "chime"}}]}])");
    int chimes = 0;
    SignalOf<ClipStartedSignal>().Add([&] { ++chimes; });
    Dispatch<ParticleShowSignal>(Vec2(1, 2));
    RunFor(0.25F);
    Dispatch<ParticleShowSignal>(Vec2(3, 4));
    // At 0.45 seconds the first ring is still there at nearly twice its size; 0.1 later it is gone
    // and the second, then 0.3 old, remains. The one particle system has moved to the latest point
    // and holds both bursts, 2 * 3 = 6.
    RunFor(0.2F);
    EXPECT_EQ(chimes, 2);
    EXPECT_EQ(At("Stars").Get<ParticleSystem>().ParticleCount(), 6);
    EXPECT_THAT(At("Stars").Position(), IsAt(3, 4));
    EXPECT_THAT(At("Ring").Position(), IsAt(1, 2));
    EXPECT_GT(At("Ring").LocalScale().x, 1.9F);
    RunFor(0.1F);
    EXPECT_EQ(Scenes::FindAll<SpriteRenderer>().size(), 1U);
}

TEST_F(SceneUtilitiesTest, ATapBurstsAndOnlyAMovingFingerLeavesATrail) {
    LoadObjects(R"([{"name": "Camera", "components": ["Camera",
        {"ScreenParticles": {"_particleTransform": "Trail", "_particle": "Trail", "_clickParticle": "Burst"}}]},
      {"name": "Burst", "components": [{"ParticleSystem": {"bursts": [{"count": 3}]}}]},
      {"name": "Trail", "components": [{"ParticleSystem":
        {"playOnEnable": true, "loop": true, "emission": false, "rateOverDistance": 5}}]}])");
    const auto& trail = At("Trail").Get<ParticleSystem>();
    Tap({100, 100});
    Press({960, 540});
    EXPECT_EQ(At("Burst").Get<ParticleSystem>().ParticleCount(), 6);
    EXPECT_EQ(trail.ParticleCount(), 0);
    // 216 pixels are 2 units here, and 5 particles per unit make about 10.
    MoveTo({960 + 216, 540}, 10);
    Release();
    EXPECT_NEAR(trail.ParticleCount(), 10, 2);
    EXPECT_FALSE(trail.IsEmissionEnabled());
}

TEST_F(SceneUtilitiesTest, StartUpSwitchesSetTheInputAndACanvasLayer) {
    ASSERT_TRUE(Input::IsMultiTouchEnabled() && Input::IsMouseSimulated());
    LoadObjects(R"([{"name": "Setup", "components": ["MultiTouch", "DisableSimulateMouseAsTouch", "Canvas",
        {"CanvasRenderOrderSetter": {"_canvas": ".", "_sortingLayerId": "Top"}}]}])");
    RunFrames();
    EXPECT_EQ(At("Setup").Get<Canvas>().SortingLayer(), "Top");
    // The input switches are global and outlast the scene that set them.
    LoadObjects("[]");
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    EXPECT_FALSE(Input::IsMouseSimulated());
}

TEST_F(SceneUtilitiesTest, AnUnloaderFreesOnlyWhatNothingElseHolds) {
    const auto shown = std::make_shared<Texture>(Pixels({2, 2}, Color32()));
    // Not const, so that the move below hands over ownership; a copy would leave a second owner
    // here and the texture would live on.
    auto unused = std::make_shared<Texture>(Pixels({2, 2}, Color32()));
    const std::weak_ptr<Texture> watched = unused;
    auto& unloader = SceneObject::Create("Unloader").Add<TextureUnloader>();
    ReflectionUtils::SetFieldValue(unloader, "_textures", std::vector{shown, std::move(unused)});
    EXPECT_FALSE(watched.expired());
    unloader.Destroy();
    RunFrames();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(shown->ReadPixels().Width(), 2);
}

}  // namespace
}  // namespace Morwick
