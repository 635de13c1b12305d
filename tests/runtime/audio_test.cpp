/*
 * Drives an AudioSource frame by frame and compares what it reports with the time that has passed,
 * sixty frames to the second. Silent clips test its own timekeeping, while FakeDevice collects the
 * voices it is handed, so that volume, position and stopping can be read from them. The last test
 * decodes a clip from the content instead.
 */
#include "platform/audio_device.h"
#include "runtime/audio/audio_source.h"
#include "runtime/scene/content.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

struct FakeDevice final : Platform::AudioDevice {
    void Play(std::unique_ptr<Platform::ISoundStream> /*stream*/, std::shared_ptr<Platform::Voice> voice) override {
        voices.push_back(std::move(voice));
    }

    std::vector<std::shared_ptr<Platform::Voice>> voices;
};

class Audio : public SceneTest {
protected:
    static Asset<AudioClip> Audible(float seconds) {
        // The file need not exist, since FakeDevice drops the stream without reading from it.
        return std::make_shared<AudioClip>(seconds, [] { return Platform::StreamVorbisFile("never opened"); });
    }

    AudioSource& source = SceneObject::Create("Source").Add<AudioSource>();
};

TEST_F(Audio, OneShotsOverlapAndPlayForExactlyTheirLengthEvenMutedAndWithGameTimeStopped) {
    source.SetMuted(true);
    Time::SetScale(0);
    source.PlayOneShot(AudioClip::Silent(1));
    EXPECT_TRUE(source.IsPlaying());
    source.PlayOneShot(AudioClip::Silent(0.1F));

    RunFrames(59);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ThePositionFollowsSeeksPausesPitchAndLoops) {
    source.SetClip(AudioClip::Silent(4));
    source.Seek(1);
    EXPECT_EQ(source.Position(), 1);
    source.Play();
    RunFrames(30);
    EXPECT_NEAR(source.Position(), 1.5, 1e-4);

    source.Pause();
    RunFrames(300);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.SetPitch(2);
    source.SetLoop(true);
    // From 1.5, 90 frames at double pitch add 3, and 4.5 wraps round the clip of 4 seconds to 0.5.
    RunFrames(90);
    EXPECT_NEAR(source.Position(), 0.5, 1e-4);

    source.Seek(3);
    source.Play();
    EXPECT_EQ(source.Position(), 3);
    source.SetLoop(false);
    // 31 frames at double pitch add a little over one second, which passes the end at 4 and,
    // without looping, rewinds to 0.
    RunFrames(31);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Position(), 0);
}

TEST_F(Audio, ASourceThatIsSwitchedOffStopsAndStartsNothing) {
    source.SetClip(AudioClip::Silent(4));
    source.SetPlayOnCreation(true);
    source.PlayOneShot(AudioClip::Silent(4));
    source.Object().SetActive(false);
    source.PlayOneShot(AudioClip::Silent(4));
    EXPECT_FALSE(source.IsPlaying());

    source.Object().SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, TheRealSoundFollowsTheSourceAndIsMovedWhenItStrays) {
    FakeDevice device;
    SetAudioDevice(&device);
    source.PlayOneShot(Audible(10), 0.5F);
    source.SetVolume(0.5F);
    EXPECT_EQ(device.voices.at(0)->volume, 0.25F);

    RunFrames(60);
    source.Pause();
    EXPECT_TRUE(device.voices[0]->stopped);
    source.Resume();
    EXPECT_NEAR(device.voices.at(1)->position, 1, 1e-4);

    RunFrames(150);  // This device never advances.
    ASSERT_EQ(device.voices.size(), 3U);
    // The source resumed at 1 and the new voice begins near 3, so the voice that stood still was
    // replaced once, after about two seconds.
    EXPECT_NEAR(device.voices[2]->position, 3, 0.02);

    source.Object().Destroy();
    EXPECT_TRUE(device.voices[2]->stopped);
}

TEST_F(Audio, ABuiltClipDecodesToItsStatedLengthFromAnyPosition) {
    OpenContent();
    const auto clip = Content::Load<AudioClip>("voice/words/cat");
    const auto stream = clip->MakeStream();
    const auto format = stream->Open();
    stream->Seek(0.1);

    std::vector<std::int16_t> samples(4096);
    double seconds = 0.1;
    // Read counts samples over all channels, hence the division by channels before the one by
    // rate. A count of zero ends the loop.
    while (const std::size_t count = stream->Read(samples))
        seconds += static_cast<double>(count) / format.channels / format.rate;
    EXPECT_NEAR(seconds, clip->Length(), 0.01);
}

}  // namespace
}  // namespace Morwick
