/*
 * Runs time forward in known steps and checks what has happened by then and what has not, often
 * just before and just after something is due. Callbacks leave a letter in a string kept by the
 * fixture, which shows their order and number in one comparison. The timers, fades, moves and the
 * connection probe are set up from JSON or code and then driven through their public calls.
 */
#include "foundation/audio_extension.h"
#include "foundation/connectivity.h"
#include "foundation/movement.h"
#include "foundation/near.h"
#include "foundation/scalar_values.h"
#include "foundation/timers.h"
#include "foundation/ui/animations.h"
#include "runtime/graphics/camera.h"
#include "runtime/graphics/sprite_renderer.h"
#include "runtime/ui/image.h"
#include "runtime/widgets/button.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

class TimingTest : public PointerTest {
protected:
    /// Its events are noted as L, S and E.
    Timer& LoadTimer(const std::string& fields) {
        LoadObjects(R"([{"name": "Timer", "components": [{"Timer": {)" + fields + "}}]}]");
        auto& timer = At("Timer").Get<Timer>();
        // Added before any listener of a test, so the letter is written first when both hear the
        // same event.
        timer.OnLaunched.Add(Note('L'));
        timer.OnSuspended.Add(Note('S'));
        timer.OnElapsed.Add(Note('E'));
        return timer;
    }

    std::function<void()> Note(char note) {
        return [this, note] { _notes += note; };
    }

    std::string _notes;
};

TEST_F(TimingTest, ATimerGoesOnFromWhereItWasAtItsOwnPace) {
    Timer& timer = LoadTimer(R"("_durationInSeconds": 1)");
    timer.Launch();
    RunFor(0.5F);
    // The pause keeps the 0.5 seconds, and the 2 that follow don't count. A second Launch while
    // running notes another L but doesn't start over: 0.5 + 0.45 = 0.95 is too early, 1.05 is
    // enough.
    timer.Pause();
    RunFor(2);
    timer.Launch();
    timer.Launch();
    RunFor(0.45F);
    EXPECT_EQ(_notes, "LSLL");
    RunFor(0.1F);
    EXPECT_EQ(_notes, "LSLLE");

    timer.Launch();
    RunFor(0.9F);
    // Stop, unlike Pause, forgets the time: 0.9 + 0.9 would otherwise have passed 1 second and
    // noted an E.
    timer.Stop();
    timer.Launch();
    RunFor(0.9F);
    EXPECT_EQ(_notes, "LSLLELSL");
}

TEST_F(TimingTest, ATimerRepeatsUntilItIsDisabled) {
    Timer& timer = LoadTimer(R"("_durationInSeconds": 1, "_repeat": true)");
    timer.Launch();
    // Each round launches again: 2.5 seconds give L E, L E and a third L, which disabling ends
    // with an S.
    RunFor(2.5F);
    timer.SetEnabled(false);
    RunFor(2);
    EXPECT_EQ(_notes, "LELELS");
}

TEST_F(TimingTest, AListenerCanStopATimerInsideItsLaunch) {
    Timer& timer = LoadTimer(R"("_repeat": true)");
    // Without a duration given, the timer elapses inside Launch, before OnLaunched: E comes first,
    // this listener's Stop gives S, and L comes last. The stop also ends the repeating, so five
    // frames add nothing.
    timer.OnElapsed.Add([&] { timer.Stop(); });
    timer.Launch();
    RunFrames(5);
    EXPECT_EQ(_notes, "ESL");
}

TEST_F(TimingTest, AnIndicatorShowsOnlyForAWaitThatLasts) {
    LoadObjects(R"([{"name": "Spinner", "active": false}, {"name": "Late", "active": false},
        {"name": "Form", "components": ["Button", {"WaitingObject": {"_loadingWindow": "Spinner", "_selectable": "."}},
                                        {"DelayAppear": {"_objects": ["Late"], "_duration": 1.5}}]}])");
    auto& waiting = At("Form").Get<WaitingObject>();
    waiting.OnLoadingStarted(0.5F);
    RunFor(0.2F);
    // Completed at 0.2 of 0.5 seconds, the wait ends before the spinner is due. Late counts from
    // loading: 1.2 seconds are too few for its 1.5, and the 1.8 at the second check are enough.
    waiting.OnLoadingCompleted({});
    RunFor(1);
    EXPECT_FALSE(At("Spinner").IsActiveSelf() || At("Late").IsActiveSelf());

    waiting.OnLoadingStarted(0.5F);
    RunFor(0.6F);
    EXPECT_TRUE(At("Spinner").IsActiveSelf() && At("Late").IsActiveSelf());
    EXPECT_FALSE(waiting.Get<Button>().IsInteractable());
}

TEST_F(TimingTest, AnAppearanceReportsOnlyFinishedMovesAndOnlyToEarlierListeners) {
    LoadObjects(R"([{"name": "In", "position": [1, 2]}, {"name": "Out", "position": [5, 9]},
      {"name": "Panel", "position": [0, 0, 3], "components": [
        {"ShowHidePosition": {"_showPosition": "In", "_hidePosition": "Out"}},
        {"Appearance": {"_targetTransform": ".", "_showHidePosition": "."}},
        {"AppearanceY": {"_targetTransform": ".", "_showHidePosition": "."}}]}])");
    At("Panel").Get<AppearanceY>().Show(0.1F);
    RunFor(0.2F);
    EXPECT_EQ(At("Panel").Position(), Vec3(0, 2, 3));

    auto& panel = At("Panel").Get<Appearance>();
    panel.OnShowed.Add(panel, Note('S'));
    panel.OnHidden.Add(panel, Note('H'));
    panel.Show();
    RunFor(0.5F);
    // Cuts the show short, so no S is noted. Visibility changes at once, and a listener added
    // after Hide isn't called for this move, which leaves a single H.
    panel.Hide();
    EXPECT_FALSE(panel.IsVisible());
    panel.OnHidden.Add(panel, Note('h'));
    RunFor(1.1F);
    EXPECT_EQ(_notes, "H");
    EXPECT_EQ(At("Panel").Position(), Vec3(5, 9, 0));
}

TEST_F(TimingTest, WaitingDotsWalkOnePlaceAtATime) {
    LoadObjects(R"([{"name": "Owner", "components": [
        {"PendingAnimation": {"_pendingObject": "Dots", "_pendingImages": ["A", "B", "C"]}}]},
      {"name": "Dots", "active": false, "children": [{"name": "A", "components": ["Image"]},
        {"name": "B", "components": ["Image"]}, {"name": "C", "components": ["Image"]}]}])");
    // Gives each alpha as a count of thirds: 201 means A at two thirds, B clear and C at one
    // third.
    const auto thirds = [] {
        const auto of = [](const char* dot) { return RoundToInt(At(dot).Get<Image>().GetColor().a * 3); };
        return fmt::format("{}{}{}", of("A"), of("B"), of("C"));
    };
    auto& pending = At("Owner").Get<PendingAnimation>();
    pending.StartPending();
    // A second start must not make the dots walk twice as fast: one step turns 201 into 120, two
    // would give 012.
    pending.StartPending();
    EXPECT_EQ(thirds(), "201");
    RunFor(0.15F);
    EXPECT_EQ(thirds(), "120");
    pending.SetEnabled(false);
    EXPECT_FALSE(At("Dots").IsActiveSelf());
}

TEST_F(TimingTest, APulseGoesThereAndBackAndAFadeReplacesTheLast) {
    LoadObjects(R"([{"name": "Star", "components": ["SpriteRenderer", {"SpriteFader": {"_spriteRenderer": "."}},
                                                    {"LoopScaler": {"_scaleTransform": "."}}]}])");
    auto& fader = At("Star").Get<SpriteFader>();
    fader.FadeOut();
    fader.FadeIn();
    RunFor(0.5F);
    EXPECT_FLOAT_EQ(fader.Get<SpriteRenderer>().GetColor().a, 0.4F);
    EXPECT_NEAR(At("Star").LocalScale().x, 1.25F, 0.02F);
    RunFor(2.5F);
    EXPECT_NEAR(At("Star").LocalScale().x, 1, 0.02F);
}

TEST_F(TimingTest, ASoundStopsAfterItsFadeOrAtOnceWhenSilent) {
    using namespace AudioSourceExtension;
    auto& source = SceneObject::Create("Music").Add<AudioSource>();
    // The clip lasts 0.1 seconds, so it can still be playing after 0.4 only because it loops.
    ChangeSoundSharply(source, AudioClip::Silent(0.1F), true);
    EXPECT_FALSE(ChangeVolume(source, 1, 1).IsActive());
    // A killed fade neither calls back nor stops the sound, so k is not noted.
    StopSoundSmoothly(source, 0.1F, Note('k')).Kill();
    StopSoundSmoothly(source, 0.5F, Note('a'));
    RunFor(0.4F);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.2F);
    EXPECT_FALSE(source.IsPlaying());

    // The fade has left the volume at 0, so the next stop has nothing to fade: it acts at once and
    // still calls back.
    source.Play();
    StopSoundSmoothly(source, 0.5F, Note('b'));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(_notes, "ab");
}

struct Gauge final : Component, IScalarValueConfigChangable {
    float Value() const override { return level; }
    void ChangeValue(float newValue) override { level = newValue; }
    const IValueConfig& ValueConfig() const override { return config; }

    float level = 0;
    TransformScalarValueConfig config;
};

TEST_F(TimingTest, AValueMovesToItsMarkerButAnEqualOneNeverCompletes) {
    LoadObjects(R"([{"name": "Top", "position": [1, 7]}])");
    auto& gauge = At("Top").Add<Gauge>();
    // The "." is resolved from origin, so the gauge's own height, 7, becomes the maximum it moves
    // to.
    ReadValue(Data::FromJson(R"({"_changingTimeDuration": 0.2, "_showTrans": ".", "_dimension": "Y"})"), gauge.config,
              {.origin = &gauge.Object()});
    ScalarValueChangeExtension::ChangeValueSmoothly(gauge, Scalar::Value::Max);
    RunFor(0.3F);
    // The level is already 7, so there is nothing to change and the callback is dropped, not
    // called.
    ScalarValueChangeExtension::ChangeValueSmoothly(gauge, 7, 0.1F, Note('='));
    ScalarValueChangeExtension::ChangeValueSmoothly(gauge, 3, 0.1F, Note('3'));
    RunFor(0.2F);
    EXPECT_EQ(_notes, "3");
    EXPECT_EQ(gauge.level, 3);
}

TEST_F(TimingTest, ACameraSlidesSidewaysAndZooms) {
    LoadObjects(R"([{"name": "Camera", "components": ["Camera", {"CameraZoom": {"_camera": "."}},
        {"CameraAlignment": {"_cameraTransform": ".", "_movementSpeed": 10}},
        {"CameraAlignment": {"_cameraTransform": ".", "_movementSpeed": 0}}]}])");
    const auto alignments = At("Camera").FindAll<CameraAlignment>();
    // A speed of 0 gives a duration of 0 instead of a division by it.
    EXPECT_EQ(alignments[1]->Align({0, 0}).Duration(), 0);
    // The time comes from the whole distance, 5 / 10 = 0.5 seconds, though the camera then moves
    // in x alone and ends at (3, 0).
    EXPECT_FLOAT_EQ(alignments[0]->Align({3, 4}).Duration(), 0.5F);
    At("Camera").Get<CameraZoom>().Zoom(true);
    RunFor(0.1F);
    At("Camera").Get<CameraZoom>().Zoom(false);
    RunFor(0.5F);
    EXPECT_THAT(At("Camera").Position(), IsAt(3, 0));
    EXPECT_FLOAT_EQ(Camera::Main()->Size(), 6);
}

TEST_F(TimingTest, HoveringMovesAnItemUpToItsBorder) {
    LoadObjects(R"([{"name": "Camera", "components": ["Camera"]}, {"name": "Item"},
      {"name": "West", "position": [-12, 0]}, {"name": "East", "position": [12, 0]},
      {"name": "Area", "components": ["BoxCollider", "PointerHoverHandler",
        {"ItemMovementBorder": {"_firstBorder": "East", "_secondBorder": "West", "_camera": "Camera"}},
        {"ItemMovementInArea": {"_itemToMove": "Item", "_pointerHoverHandler": ".", "_movementBorder": ".",
                                "_moveAmount": 30}}]}])");
    MoveTo("Area");
    MoveTo({10, 10});
    RunFor(0.5F);
    EXPECT_THAT(At("Item").Position(), IsAt(-0.5, 0));
    // Entering again carries the item on from -0.5, still along x alone.
    MoveTo("Area");
    RunFor(0.5F);
    EXPECT_THAT(At("Item").Position(), IsAt(-3, 0));
}

TEST_F(TimingTest, TheProbeTakesAnyAnswerBelow400ForAConnectionAndNeverFails) {
    // 0 stands for no answer: the handler throws, and the checker must turn that into false.
    for (const int status : {204, 200, 404, 0}) {
        Http::SetHandler([status](const HttpRequest& request) {
            EXPECT_EQ(request.timeout, 2);
            if (status == 0) throw HttpError("no route");
            return TaskFromResult(HttpResponse{status});
        });
        const Task<bool> online = Common::InternetConnectionChecker::CheckConnection();
        RunFrames(3);
        EXPECT_EQ(online.Result(), status == 200 || status == 204) << status;
    }
}

}  // namespace
}  // namespace Morwick
