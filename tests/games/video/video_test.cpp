/*
 * Runs the video game on small films made with ffmpeg and on links that fail, and judges playback
 * by pixels read back from the picture. The film changes colour, and its tone sets in, at four
 * seconds, so picture and sound tell the time independently of the player's clock. A test writes
 * its link into the game's document before the app starts, then opens the game and moves the app's
 * clock on with waits. Other tests cover the fading controls, the prompt shown offline, the way
 * back to the menu and the layout on several screen shapes.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "drive/games.h"
#include "games/framework/game_loader.h"
#include "games/video/time_labels.h"
#include "platform/files.h"
#include "platform/video.h"
#include "runtime/graphics/texture.h"
#include "runtime/scene/content.h"
#include "runtime/scene/rect_transform.h"
#include "runtime/text/label.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/image.h"
#include "runtime/video/video_player.h"
#include "support/app_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class VideoScreen : public AppTest {
protected:
    using AppTest::AppTest;

    /// Eight seconds whose top half is red for four and then blue, over black. A tone begins with the blue.
    std::string MakeFilm() {
        const std::string path = Folder() + "/film.mp4";
        // Pad leaves the picture at the top and adds 20 black rows below it, so an upside-down
        // film can be told from an upright one. The tone is multiplied by 0 until t reaches 4.
        const std::string filter =
            "color=red:66x20:r=10:d=4[a];color=blue:66x20:r=10:d=4[b];"
            "[a][b]concat,pad=66:40;aevalsrc='gte(t,4)*0.5*sin(3000*t)':d=8";
        // At 10 frames a second, a key frame at least every 15 frames leaves seeks landing between
        // key frames, up to 1.5 s after one. Faststart puts the index at the front of the file.
        std::vector<std::string> command{"ffmpeg", "-v", "error",     "-filter_complex", filter,
                                         "-g",     "15", "-movflags", "+faststart",      path};
        std::vector<char*> arguments;
        arguments.reserve(command.size() + 1);
        // The array points into the strings of the command, which must therefore stay unchanged
        // until the child is started. The null pointer marks its end.
        for (std::string& argument : command) arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        pid_t child = 0;
        // Starts as a failure, so that a program that can't be started is reported like one that
        // exits with an error.
        int status = -1;
        if (posix_spawnp(&child, "ffmpeg", nullptr, nullptr, arguments.data(), environ) == 0)
            waitpid(child, &status, 0);
        EXPECT_EQ(status, 0) << "ffmpeg could not make " << path;
        return path;
    }

    void Open(const std::string& link) {
        Data::Map game = Content::ReadDocument("video-alphabet").AsMap();
        // The document must already have this entry, since the value is replaced in place.
        std::ranges::find(game, "_linkForVideo", &Data::Map::value_type::first)->second = link;
        Content::Define("video-alphabet", "asset", game);
        Start();
        Drive::OpenGame(*this, Drive::FindGame("video-alphabet"));
    }

    static std::string TextOf(const std::string& path) { return At(path).Get<Label>().Text(); }
    // Column 33 is the middle of the 66. Rows count from the bottom, so 30 lies in the coloured
    // half and 10 in the black one.
    static Color32 Shown(int y = 30) { return At("Screen").Get<Image>().GetTexture()->ReadPixels().At(33, y); }
    // The wide limits allow for the losses of compression, while black and white pass neither this
    // test nor the one for blue.
    static bool ShowsRed() { return Shown().r > 200 && Shown().b < 50; }
    static bool ShowsBlue() { return Shown().b > 200 && Shown().r < 50; }
    static float ControlsAlpha() { return At("Video Controls").Get<CanvasGroup>().Alpha(); }
};

TEST_F(VideoScreen, ALinkPlaysUprightOnTheClockSeeksBothWaysAndEndsTheGame) {
    Server().ServeFile("/film.mp4", MakeFilm());
    Open(Server().Url("/film.mp4"));
    const VideoPlayer& player = WaitFor<VideoPlayer>();
    Wait(2);
    EXPECT_EQ(TextOf("Length"), "00:08");
    EXPECT_TRUE(ShowsRed());
    EXPECT_LT(Shown(10).r, 30);

    // A press on the middle of the slider seeks to 4000 ms of the 8000.
    Press("Timeline");
    Wait(2);
    EXPECT_NEAR(player.CurrentTime(), 4000, 50) << "it waits while the slider is held";
    MoveTo("Length");
    RunFrames(3);
    EXPECT_TRUE(ShowsBlue());
    MoveTo("Played Time");
    RunFrames(3);
    EXPECT_TRUE(ShowsRed());
    Release();

    // Released at the start, the film is still red at 3.9 s, blue at 4.1 s, running at 7.9 s and
    // over at 8.2 s.
    Wait(3.9F);
    EXPECT_TRUE(ShowsRed());
    Wait(0.2F);
    EXPECT_TRUE(ShowsBlue());
    EXPECT_EQ(TextOf("Played Time"), "00:04");
    Wait(3.8F);
    EXPECT_FALSE(Drive::HasGameEnded());
    Wait(0.3F);
    EXPECT_TRUE(Drive::HasGameEnded());
    EXPECT_FALSE(Scenes::FindObject("Player"));
    WaitForScene("Submenu");
}

TEST_F(VideoScreen, TheSoundAfterASeekIsThatOfTheSameMoment) {
    const auto video = Platform::OpenVideo(MakeFilm());
    ASSERT_TRUE(video->GetStatus(std::chrono::seconds(30)).complete);
    const auto sound = video->StreamSound();
    const auto format = sound->Open();
    sound->Seek(3.5);

    std::int16_t sample = 0;
    // Samples of the channels alternate, so each one read stands for 1 / (rate * channels)
    // seconds: 1/96000 s for stereo at 48000 Hz. The tone peaks near 16000, so 5000 is passed
    // within its first wave of about 2 ms.
    double silence = 0;
    while (sound->Read({&sample, 1}) == 1 && std::abs(sample) < 5000) silence += 1.0 / format.rate / format.channels;
    // From 3.5 s to the tone at 4 s. Sound that ran on from another moment would miss this by far
    // more than 5 ms.
    EXPECT_NEAR(silence, 0.5, 0.005);
}

TEST_F(VideoScreen, TheControlsFadeAfterThreeSecondsUnlessTheSliderWasTouched) {
    Open("videos/alphabet");
    WaitFor<VideoPlayer>();
    Wait(2.9F);
    EXPECT_EQ(ControlsAlpha(), 1);
    Wait(0.7F);
    EXPECT_EQ(ControlsAlpha(), 0);
    // The way back stays within reach although the other controls have faded.
    EXPECT_TRUE(Drive::IsReachable(At("Controls/Back")));

    Tap("Pause");  // While it is hidden this only brings the controls back.
    Tap("Timeline");
    Wait(4);
    EXPECT_EQ(ControlsAlpha(), 1);
    // Still playing, so the tap on the hidden Pause button did not pause the film.
    EXPECT_TRUE(Scenes::Find<VideoPlayer>()->IsPlaying());
    Tap("Picture Button");
    Wait(0.6F);
    EXPECT_EQ(ControlsAlpha(), 0);
}

TEST_F(VideoScreen, OfflineItAsksUntilTheDeviceIsOnline) {
    Server().Fail(DevServer::Probe);
    Open("videos/alphabet");
    TapWhenReady("Retry");
    Wait(1);
    WaitUntilTappable("Retry");
    EXPECT_FALSE(Scenes::FindObject("Player"));

    Server().SetAnswer(DevServer::Probe, {204});
    Tap("Retry");
    const VideoPlayer& player = WaitFor<VideoPlayer>();
    WaitUntil("the video to play", [&] { return player.CurrentTime() > 500; });
}

TEST_F(VideoScreen, WhatCannotOrMayNotBePlayedIsLoggedAndBackStillWorks) {
    const std::string film = MakeFilm();
    const std::string bytes = *Platform::ReadFile(film, std::numeric_limits<std::size_t>::max());
    // The index at the front survives the cut, so the file begins like a good film and then runs
    // out of data.
    Platform::WriteFile(Folder() + "/cut.mp4", bytes.substr(0, bytes.size() / 3));
    Platform::WriteFile(Folder() + "/noise.mp4", std::string(5000, 'x'));
    // A playlist in ffmpeg's own format that names the good film beside it; it must be refused
    // although that film exists.
    Platform::WriteFile(Folder() + "/list.mp4", "ffconcat version 1.0\nfile film.mp4\n");
    DevServer selfSigned({.selfSignedTls = true});
    selfSigned.ServeFile("/film.mp4", film);
    Server().SetAnswer("/moved", {.status = 302, .location = "file://" + film});
    AllowError("can't be played");

    for (const std::string& link :
         {Folder() + "/missing.mp4", Folder() + "/cut.mp4", Folder() + "/noise.mp4", Folder() + "/list.mp4",
          "concat:" + film, selfSigned.Url("/film.mp4"), Server().Url("/moved")}) {
        Open(link);
        // Longer than the whole film of 8 s, so a link that did play would have ended the game by
        // now.
        Wait(9);
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr(link)));
        EXPECT_FALSE(Drive::HasGameEnded());
        TapWhenReady("Controls/Back");
        WaitForScene("Submenu");
        NewRun();
        std::filesystem::remove_all(Folder() + "/data");  // Or the menu would come up with a prompt.
    }
}

TEST_F(VideoScreen, BackWorksWhileTheServerHangs) {
    Server().Hang(DevServer::Probe);
    Open(Server().Url("/film.mp4"));
    TapWhenReady("Controls/Back");
    WaitForScene("Submenu");
    Wait(3);  // The probe gives up after 2 s, and nothing is left to hear of it.
    EXPECT_FALSE(Scenes::FindObject("Player"));
    EXPECT_FALSE(Scenes::FindObject("Retry"));

    Server().SetAnswer(DevServer::Probe, {204});
    // This time the probe is answered and the film itself never arrives, so Back is tried at a
    // later stage of loading.
    Server().Hang("/film.mp4");
    Drive::OpenGame(*this, Drive::FindGame("video-alphabet"));
    Wait(5);
    TapWhenReady("Controls/Back");
    WaitForScene("Submenu");
}

TEST_F(VideoScreen, TimesAreMinutesWithinTheHourAndTheLengthKeepsItsCaption) {
    SceneObject& object = SceneObject::Create("Time");
    auto& label = object.Add<Label>();
    auto& length = object.Add<Video::VideoTimeLengthRenderer>();

    // 4505 seconds are 1:15:05, and the hour is dropped.
    length.ShowTime((75 * 60 + 5) * 1000);
    EXPECT_EQ(label.Text(), "15:05");
    label.SetText("Length\n00:00");
    length.ShowTime(200'000);
    EXPECT_EQ(label.Text(), "Length\n03:20");
}

struct VideoSize : VideoScreen, testing::WithParamInterface<Vec2i> {
    VideoSize() : VideoScreen({.screenSize = GetParam()}) {}

    static Rect Box(const std::string& path) {
        const auto corners = At(path).GetRect().WorldCorners();
        return Rect::Between(corners[0], corners[2]);
    }
};

TEST_P(VideoSize, TheFilmAndItsControlsKeepTheirShapeAndFillAsMuchOfTheScreenAsTheyCan) {
    Start("Submenu");
    GameLoader::TryLoadGame(Content::Load<BaseGameData>("video-counting"));
    WaitFor<VideoPlayer>();
    Wait(1);
    const Rect screen = Box("Canvas"), stage = Box("Player");
    EXPECT_NEAR(stage.width / stage.height, 16.0F / 9, 1e-3F);
    // The larger share is 1 when the stage touches two opposite edges without crossing any. On
    // 1440 by 1080 it is 1440 by 810, with shares of 1 and 0.75.
    EXPECT_NEAR(std::max(stage.width / screen.width, stage.height / screen.height), 1, 1e-3F);
    EXPECT_LT(glm::distance(stage.Center(), screen.Center()), 1e-3F);
    for (const std::string path : {"Screen", "Outline"})
        EXPECT_EQ(At(path).GetRect().Size(), At("Player").GetRect().Size());
    const Rect controls = Box("Video Controls"), track = Box("Track");
    EXPECT_NEAR(At("Video Controls").GetRect().Size().x, At("Player").GetRect().Size().x - 80, 1e-3F);
    EXPECT_TRUE(controls.Contains(track.Min()) && controls.Contains(track.Max()));
    EXPECT_TRUE(stage.Contains(controls.Min()) && stage.Contains(controls.Max()));
}

// Shapes narrower than 16:9 are bound by their width and wider ones by their height, so both cases
// occur.
INSTANTIATE_TEST_SUITE_P(Screens, VideoSize,
                         testing::Values(Vec2i(1440, 1080), Vec2i(1280, 800), Vec2i(1920, 1080), Vec2i(2400, 1080),
                                         Vec2i(2560, 1080)));

}  // namespace
}  // namespace Morwick
