/*
 * Plays interface sounds, pooled one-shots and menu music in small scenes loaded from JSON. The
 * fixture listens to ClipStartedSignal and collects the name of each clip that starts, so most
 * tests compare what was heard with what was asked for. The sound switches live in shared state,
 * outside the objects, which lets a test change them before a player or menu is created.
 */
#include <set>

#include "runtime/audio/audio_source.h"
#include "runtime/scene/content.h"
#include "runtime/widgets/toggle.h"
#include "shell/audio/audio_pooling.h"
#include "shell/audio/menu_audio.h"
#include "shell/audio/ui_sounds.h"
#include "shell/scenes/plain_openers.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using UISoundPlayerExtension::Play;

class ShellAudioTest : public SceneTest {
protected:
    ShellAudioTest() {
        OpenContent();
        SignalOf<ClipStartedSignal>().Add(
            [this](const AudioClip& clip, const AudioSource& /*source*/) { heard.push_back(clip.Name()); });
    }

    static void LoadPlayer() {
        LoadObjects(R"([{"name": "Sounds", "components": [
            "AudioSource", {"UISoundPlayer": {"_config": "UI Sound Config", "_audioSource": "."}}]}])");
    }

    std::vector<std::string> heard;
};

TEST_F(ShellAudioTest, EverySoundHasAClipOfItsOwn) {
    LoadPlayer();
    // Walks the whole enum, None included. None plays nothing and causes the single warning, and
    // 17 different names mean that no two sounds share a clip.
    for (const auto& sound : EnumTableOf<SoundType>().entries) Play(static_cast<SoundType>(sound.value));
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), 17U);
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("None")));
}

// The player keeps its own copy of the switch, so setting the shared flag changes nothing until a
// switch sound is played. SwitchOn takes the new value first and is heard itself; SwitchOff takes
// it first and is silent.
TEST_F(ShellAudioTest, ThePlayerTakesTheSwitchAtItsCreationAndOnSwitchSounds) {
    bool& isOn = SoundSessionState::Instance().IsUISoundsOn;
    isOn = false;
    LoadPlayer();
    isOn = true;
    Play(SoundType::Cancel);
    Play(SoundType::SwitchOn);
    Play(SoundType::Tap);
    isOn = false;
    Play(SoundType::SwitchOff);
    Play(SoundType::Cancel);
    EXPECT_THAT(heard, ElementsAre("sounds/ui/switch-on", "sounds/ui/tap"));
}

TEST_F(ShellAudioTest, ThePoolGrowsForOverlappingSoundsAndReusesItsSources) {
    LoadObjects(R"([{"name": "Pool", "components": ["AudioPooling"]}])");
    SceneObject& pool = At("Pool");
    const auto clip = Content::Load<AudioClip>("sounds/star");
    // The first round makes four sources for four overlapping shots. The second must find them
    // free again, as the count stays at 4.
    for (int round = 0; round < 2; ++round) {
        for (int shot = 0; shot < 4; ++shot) pool.Get<AudioPooling>().PlaySoundOneShot(clip);
        ASSERT_EQ(pool.ChildCount(), 4);
        // Stops just short of the clip's end, where the sources still bear its name; 0.2 later
        // they are past it and renamed.
        RunFor(clip->Length() - 0.05F);
        for (const SceneObject* source : pool.Children()) EXPECT_EQ(source->Name(), "sounds/star");
        RunFor(0.2F);
        for (const SceneObject* source : pool.Children()) EXPECT_EQ(source->Name(), "Empty");
    }
}

TEST_F(ShellAudioTest, AListeningPlayerLetsEachSoundFinish) {
    struct Player final : Common::SoundPlayer {
        void AddListener() override {
            Listen<UISoundPlaySignal>([this] { PlaySound(Content::Load<AudioClip>("sounds/star")); });
        }
        void RemoveListener() override { StopListening<UISoundPlaySignal>(); }
    };
    SceneObject& object = SceneObject::Create("Player");
    object.Add<AudioSource>();
    auto& player = object.Add<Player>();

    Play(SoundType::Tap);
    // Comes while the first clip is playing and is dropped. With the tap after the pause that
    // makes two, and the disabled player adds none.
    Play(SoundType::Tap);
    RunFor(3);
    Play(SoundType::Tap);
    RunFor(3);
    player.SetEnabled(false);
    Play(SoundType::Tap);
    EXPECT_EQ(heard.size(), 2U);
}

TEST_F(ShellAudioTest, ThePlainMenuRemembersItsMusicSwitch) {
    const auto open = [this] {
        // The scene always loads its toggle as on, so finding it off after the second load shows
        // that the remembered switch wins.
        LoadObjects(R"([{"name": "Menu", "components": [{"MainMenu": {"musicMain": "music/menu", "musicToggleUI": "."}},
            {"Toggle": {"isOn": true, "OnValueChanged": [{"target": ".", "method": "MainMenu.SetMusicActive"}]}}]}])");
        RunFrames();
        return At("Menu").Get<AudioSource>().IsPlaying();
    };
    EXPECT_TRUE(open());
    At("Menu").Get<Toggle>().SetOn(false);
    EXPECT_FALSE(open());
    EXPECT_FALSE(At("Menu").Get<Toggle>().IsOn());
    At("Menu").Get<MainMenu>().SetMusicActive(true);
    EXPECT_TRUE(At("Menu").Get<AudioSource>().IsPlaying());
}

}  // namespace
}  // namespace Morwick
