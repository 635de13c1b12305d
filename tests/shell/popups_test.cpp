/*
 * Tests pop-ups, the connection check and the small components around them, mostly by calling them
 * directly and letting time run in steps. The fixture writes sounds and the reports of the pop-up
 * stack into one list, so tests can check their order as well as their number. The connection
 * tests add a network that answers with a status chosen by the test, and they collect what the
 * check reports back. Several tests stop halfway through a movement, so their waits depend on how
 * long pop-ups take to move.
 */
#include "foundation/timers.h"
#include "games/framework/catalog.h"
#include "games/framework/game_loader.h"
#include "runtime/graphics/sprite.h"
#include "runtime/scene/content.h"
#include "runtime/services/device.h"
#include "runtime/ui/image.h"
#include "shell/audio/ui_sounds.h"
#include "shell/popups/connectivity.h"
#include "shell/popups/open_game.h"
#include "shell/popups/panel_popups.h"
#include "shell/popups/popup_buttons.h"
#include "shell/signals.h"
#include "support/pointer_test.h"

namespace Morwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupTest : public PointerTest {
protected:
    PopupTest() {
        LoadPopups();
        SignalOf<PopupCollection::OnPopupAppeared>().Add(_listening, [this] { _heard.emplace_back("appeared"); });
        SignalOf<PopupCollection::OnAllPopupsClosed>().Add(_listening, [this] { _heard.emplace_back("all closed"); });
        SignalOf<UISoundPlaySignal>().Add(_listening, [this](SoundType sound) { _heard.push_back(EnumName(sound)); });
    }

    // Also called in the middle of a test, to replace the scene while a pop-up is open.
    static void LoadPopups() {
        LoadObjects(R"([
            {"name": "Input", "components": ["SceneInput"]},
            {"name": "Shade", "active": false},
            {"name": "A", "active": false, "components": [{"BasePopup": {"_raycastObstacleObject": "Shade"}}]},
            {"name": "B", "components": ["BasePopup"]},
            {"name": "Offline", "active": false, "components": ["InternetTurnedOffPopup"]},
            {"name": "Consent", "active": false, "components": ["InternetViaMobileDataPopup"]},
            {"name": "Handler", "components": [{"InternetPopupHandler":
                {"_internetTurnedOffPopup": "Offline", "_internetViaMobileData": "Consent"}}]}])");
    }

    static BasePopup& Popup(const char* name) { return At(name).Get<BasePopup>(); }
    // Empties the list, so the next check sees only what came later.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    std::vector<std::string> _heard;
    // Declared after `_heard` and therefore destroyed before it, which disconnects the handlers in
    // time. Swapping the two members would break this.
    Tracked _listening;  ///< Pop-ups still report while the run ends, when `_heard` is gone.
};

TEST_F(PopupTest, HoldsTheInputWhileItMovesAndSwitchesOffOnceHidden) {
    EXPECT_EQ(At("B").LocalScale(), Vec3(0));
    Popup("A").Show();
    RunFor(0.2F);
    EXPECT_FALSE(Input::IsEnabled());
    EXPECT_TRUE(At("Shade").IsActiveSelf());

    // The end of the interrupted growth must not give the input back early.
    Popup("A").Hide();
    // Half a second after `Show`, when an undisturbed growth would be over, but only 0.3 seconds
    // after `Hide`. The input has to wait for the shrinking, which ends within the next 0.15
    // seconds.
    RunFor(0.3F);
    EXPECT_FALSE(Input::IsEnabled());
    RunFor(0.15F);
    EXPECT_TRUE(Input::IsEnabled());
    EXPECT_FALSE(At("A").IsActiveSelf());
    EXPECT_FALSE(At("Shade").IsActiveSelf());

    Popup("A").Show();
    RunFor(0.45F);
    EXPECT_EQ(At("A").LocalScale(), Vec3(1));
    EXPECT_TRUE(Input::IsEnabled());
}

TEST_F(PopupTest, TheStackReportsItsFirstEntryAndItsLastRemoval) {
    Popup("A").Show();
    Popup("B").Show();
    Popup("B").Hide();
    Popup("A").Hide();
    // Only the first pop-up on the empty stack reports "appeared", and only the last one to leave
    // reports "all closed".
    EXPECT_THAT(TakeHeard(), ElementsAre("PopupOpen", "appeared", "PopupOpen", "Cancel", "Cancel", "all closed"));

    Popup("A").Show();
    Popup("A").Show();
    Popup("B").Show();
    TakeHeard();
    BasePopup::HideAllPopups();
    // Showing "A" twice put it on the stack twice, so three entries are cancelled, though only two
    // pop-ups exist.
    EXPECT_THAT(TakeHeard(), ElementsAre("Cancel", "Cancel", "Cancel", "all closed"));
}

TEST_F(PopupTest, ADestroyedPopupLeavesTheStackAndGivesTheInputBack) {
    Popup("A").Show();
    At("A").Destroy();
    RunFrames();
    EXPECT_TRUE(Input::IsEnabled());

    Popup("B").Show();
    LoadPopups();
    TakeHeard();
    BasePopup::HideAllPopups();
    // No "Cancel" is heard, so "B" left the stack together with its scene. Hiding everything
    // reports "all closed" even when the stack is empty.
    EXPECT_THAT(TakeHeard(), ElementsAre("all closed"));
}

class ConnectivityTest : public PopupTest {
protected:
    ConnectivityTest() {
        // The handler reads `_status` at each request, so a test can bring the network back
        // between two tries.
        Http::SetHandler([this](const HttpRequest&) { return TaskFromResult(HttpResponse{.status = _status}); });
    }

    void Validate() {
        InternetPopupHandler::Instance()->Validate([this] { _outcomes.emplace_back("go"); },
                                                   [this] { _outcomes.emplace_back("failed"); });
    }

    int _status = 204;
    std::vector<std::string> _outcomes;
};

TEST_F(ConnectivityTest, TheOfflinePopupReturnsUntilARetryFindsTheNetwork) {
    _status = 500;
    Validate();
    RunFor(1);
    At("Offline").Get<InternetTurnedOffPopup>().TryAgain();
    RunFor(1);
    EXPECT_EQ(At("Offline").LocalScale(), Vec3(1));

    _status = 204;
    At("Offline").Get<InternetTurnedOffPopup>().TryAgain();
    RunFor(1);
    EXPECT_FALSE(At("Offline").IsActiveSelf());
    // A retry reports to the callbacks of the first `Validate`, so a single call can fail twice
    // and still succeed.
    EXPECT_THAT(_outcomes, ElementsAre("failed", "failed", "go"));
}

TEST_F(ConnectivityTest, MobileDataNeedsConsent) {
    DeviceServices::Current().reachability = [] { return Reachability::CarrierData; };
    auto& consent = At("Consent").Get<InternetViaMobileDataPopup>();
    Validate();
    RunFor(1);
    InternetViaMobileDataPopup::DisagreeWithDownloadViaMobileData();
    RunFor(1);
    EXPECT_FALSE(At("Consent").IsActiveSelf());
    // Declining ends the check silently: neither callback runs.
    EXPECT_THAT(_outcomes, IsEmpty());

    Validate();
    RunFor(1);
    TakeHeard();
    consent.AgreeWithDownloadViaMobileData();
    EXPECT_THAT(TakeHeard(), ElementsAre("Tap", "Cancel", "all closed"));
    EXPECT_THAT(_outcomes, ElementsAre("go"));
}

TEST_F(ConnectivityTest, AProbeThatOutlivesItsSceneDoesNothing) {
    Validate();
    // The scene goes before the probe's answer has been handled, so neither callback may run.
    LoadObjects("[]");
    RunFor(1);
    EXPECT_THAT(_outcomes, IsEmpty());
}

TEST_F(ConnectivityTest, TheSelectedGameIsLaunchedOnlyOnceTheCheckPasses) {
    OpenContent();
    Define("Story", "asset", R"({"type": "GameListData", "_gameType": "Book"})");
    Scenes::Load("scenes/Submenu", Data::FromJson(R"({"objects": [
        {"name": "Offline", "components": ["InternetTurnedOffPopup"]},
        {"name": "Play", "components": ["GameSelector", {"OpenGame": {"_gameSelector": ".", "_validation": "."}},
                                        {"InternetPopupHandler": {"_internetTurnedOffPopup": "Offline"}}]}]})"));
    // No game is selected yet, so this must do nothing. The check for empty shared data further
    // down covers it too.
    At("Play").Get<OpenGame>().Open();
    Dispatch<OnGameSelectedSignal>(std::make_shared<Game>("Story"));

    _status = 500;
    At("Play").Get<OpenGame>().TryOpen();
    RunFor(1);
    EXPECT_FALSE(SharedData<BaseGameData>::Data());

    _status = 204;
    At("Offline").Get<InternetTurnedOffPopup>().TryAgain();
    RunFrames(2);
    EXPECT_EQ(SharedData<BaseGameData>::Data(), Content::Load<BaseGameData>("Story"));
}

TEST_F(PopupTest, AScalerReportsOnlyTheMovesThatItFinishes) {
    LoadObjects(R"([{"name": "Panel", "scale": 0, "components": [
        {"PopupScaler": {"_popupTransform": "."}}, {"Timer": {"_durationInSeconds": 1}},
        {"TimerPopup": {"_popup": ".", "_timer": "."}}]}])");
    auto& popup = At("Panel").Get<PopupScaler>();
    popup.OnOpening.Add([&] { _heard.emplace_back("opening"); });
    popup.OnOpened.Add([&] { _heard.emplace_back("opened"); });
    popup.OnClosing.Add([&] { _heard.emplace_back("closing"); });
    popup.OnClosed.Add([&] { _heard.emplace_back("closed"); });

    popup.Open();
    popup.Close();
    popup.Close();
    RunFor(1);
    // The interrupted opening never reports "opened", and the second `Close` adds nothing while
    // the first is under way.
    EXPECT_THAT(TakeHeard(), ElementsAre("opening", "closing", "closed"));

    popup.Close();
    popup.Open();
    // Added while the panel is already opening. Its absence from the list below shows that an
    // opening calls only the handlers present when it began.
    popup.OnOpened.Add([&] { _heard.emplace_back("too late"); });
    At("Panel").Get<Timer>().Launch();
    RunFor(0.5F);
    EXPECT_EQ(At("Panel").LocalScale(), Vec3(1));
    RunFor(1);
    // The last two entries come from the timer, which runs out after one second and closes the
    // panel.
    EXPECT_THAT(TakeHeard(), ElementsAre("closing", "opening", "opened", "closing", "closed"));
}

TEST_F(PopupTest, AnItemPanelFollowsTheSignalsWhileEnabled) {
    struct Panel : BasePopUp {
        void ShowPopUp() override { moves += "in "; }
        void HidePopUp() override { moves += "out "; }
        std::string moves;
    };
    auto& panel = At("Input").Add<Panel>();
    Dispatch<OnPopupStartedToShowSignal>();
    Dispatch<OnPopupStartedToHideSignal>();
    Dispatch<ItemTruelyPlacedSignal>();
    panel.SetEnabled(false);
    Dispatch<OnPopupStartedToShowSignal>();
    // Showing moves the panel in; hiding and a placed item each move it out. The signal sent after
    // switching it off adds nothing.
    EXPECT_EQ(panel.moves, "in out out ");
}

TEST_F(PopupTest, ACloserAnnouncesItsButtonsClicks) {
    LoadObjects(R"([{"name": "Camera", "components": ["Camera"]},
        {"name": "Close", "rect": {}, "components": ["Canvas", "Image", "Button", {"PopupCloser": {"_button": "."}}]}])");
    int closings = 0;
    SignalOf<ClosePopupSignal>().Add([&closings] { ++closings; });
    Tap("Close");
    EXPECT_EQ(closings, 1);
}

TEST_F(PopupTest, APlayButtonSwapsItsPicture) {
    // The icons come from the app's content, which this fixture doesn't open by itself.
    OpenContent();
    LoadObjects(R"([{"name": "Camera", "components": ["Camera"]},
        {"name": "Play", "rect": {}, "components": ["Canvas", "Image", "Button", {"PlayAndPauseIconsSwitcher":
            {"_playIcon": "ui/button-play", "_pauseIcon": "ui/button-pause", "_iconImage": "."}}]}])");
    const auto& image = At("Play").Get<Image>();
    Tap("Play");
    EXPECT_EQ(image.GetSprite(), Content::Load<Sprite>("ui/button-pause"));
    Tap("Play");
    EXPECT_EQ(image.GetSprite(), Content::Load<Sprite>("ui/button-play"));
}

}  // namespace
}  // namespace Morwick
