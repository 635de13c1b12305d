/*
 * Starts the whole app against a local DevServer and checks what it sends, logs and stores on its
 * way to the menu. Registration of the device and of the child each leave a flag in SettingsStore,
 * and a later run sends again only what has no flag. NewRun begins such a run with the stored
 * settings kept, while hooks and configuration are set again by the tests that need them. The
 * later tests raise push events, and change the answers of device hooks, to follow notifications
 * and analytics.
 */
#include <chrono>

#include "drive/games.h"
#include "runtime/services/analytics.h"
#include "runtime/services/app_config.h"
#include "runtime/services/settings_store.h"
#include "server/notifications.h"
#include "support/app_test.h"

namespace Morwick {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;

// Must match the app's stored key letter for letter. With another spelling the checks that expect
// no flag would pass without testing anything.
constexpr const char* DeviceFlag = "Devince Info Send Status";
constexpr const char* ChildFlag = "Child Data Send Status";

class StartUp : public AppTest {
protected:
    void ReachMenu() {
        Start();
        WaitForScene("MainMenu", 5);
    }

    // Counts from the last ForgetRequests. An index past the end throws out of at(), so a request
    // that was not sent fails the test.
    Data BodyOf(const char* path, std::size_t index = 0) {
        return Data::FromJson(Server().Requests(path).at(index).body);
    }

    // Keeps the order of the body's members, which is not alphabetical, so ElementsAre also checks
    // the order in which they are written.
    static std::vector<std::string> MembersOf(const Data& body) {
        std::vector<std::string> names;
        for (const auto& member : body.AsMap()) names.push_back(member.first);
        return names;
    }
};

TEST_F(StartUp, TheFirstStartRegistersDeviceAndChildAndTheNextSendsNothing) {
    ReachMenu();

    const Data device = BodyOf(DevServer::UserAdd);
    EXPECT_THAT(MembersOf(device), ElementsAre("deviceId", "appId", "os", "version", "lang", "country", "customId"));
    EXPECT_THAT(device.At("deviceId").AsString(), MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(device.At("os").AsString(), "Android");
    // This member carries the address reported by the echo route. When that route fails it is sent
    // empty.
    EXPECT_EQ(device.At("country").AsString(), "203.0.113.7");
    const auto headers = Server().Requests(DevServer::UserAdd)[0].headers;
    EXPECT_EQ(headers.at("content-type"), "application/json");
    EXPECT_FALSE(headers.contains("authorization"));

    // The token is asked for with the same two ids that registered the device.
    EXPECT_EQ(BodyOf(DevServer::Token),
              Data(Data::Map{{"appId", device.At("appId")}, {"deviceId", device.At("deviceId")}}));
    // Compared as text, so the member order counts, and child fields without a value must be sent
    // as null rather than left out.
    EXPECT_EQ(BodyOf(DevServer::UserUpdate).ToJson(),
              R"({"appId":"com.morwick.pimbleacademy","language":"English","meta":)"
              R"({"childId":null,"childName":null,"character":null,"dob":null,"surveys":null}})");
    EXPECT_EQ(Server().Requests(DevServer::UserUpdate)[0].headers.at("authorization"), "Bearer development-token");

    NewRun();
    EXPECT_EQ(SettingsStore::GetInt(DeviceFlag), 1);
    EXPECT_EQ(SettingsStore::GetInt(ChildFlag), 1);
    // Empties the server's log so that anything found after the second start was sent by that run.
    Server().ForgetRequests();
    ReachMenu();
    EXPECT_THAT(Server().Requests(), IsEmpty());
}

TEST_F(StartUp, WithoutAServerNothingIsSentOrLookedUpAndNothingFails) {
    // The address of a default AppConfig counts as no server at all.
    AppConfig::Current().serverBaseUrl = AppConfig().serverBaseUrl;
    ReachMenu();

    EXPECT_THAT(Server().Requests(), IsEmpty());
    // Both registrations are skipped, yet the message appears a single time.
    EXPECT_THAT(TakeLog(Log::Level::Message), Contains(StartsWith("No server is set")).Times(1));
}

TEST_F(StartUp, AfterAnyOtherAnswerThan200TheSameDeviceRegistersAgain) {
    Server().Fail(DevServer::AddressEcho);
    // 201 is a success in HTTP but not here: like 500 it leaves no flag, and so the next run
    // registers again.
    for (const int status : {201, 500}) {
        Server().Fail(DevServer::UserAdd, status);
        Server().Fail(DevServer::UserUpdate, status);
        ReachMenu();
        EXPECT_FALSE(SettingsStore::HasKey(DeviceFlag) || SettingsStore::HasKey(ChildFlag)) << status;
        NewRun();
    }
    // The two bodies come from different runs, so equality shows that the device's ids are stored
    // and not made anew at each start.
    EXPECT_EQ(BodyOf(DevServer::UserAdd, 0), BodyOf(DevServer::UserAdd, 1));
    EXPECT_EQ(BodyOf(DevServer::UserAdd).At("customId").AsString().size(), 36U);
    EXPECT_EQ(BodyOf(DevServer::UserAdd).At("country").AsString(), "");
    const auto warnings = TakeLog(Log::Level::Warning);
    for (const char* path : {DevServer::UserAdd, DevServer::UserUpdate}) {
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr(Server().Url(path)), HasSubstr("status 500"))).Times(1));
    }
}

TEST_F(StartUp, AServerThatFailsOrSendsTheRequestsElsewhereIsAWarningThatQuotesItBriefly) {
    const DevServer elsewhere;
    Server().SetAnswer(DevServer::UserAdd, {.status = 307, .location = elsewhere.Url(DevServer::UserAdd)});
    Server().SetAnswer(DevServer::UserUpdate, {.status = 308, .location = elsewhere.Url(DevServer::UserUpdate)});
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nothing listens.
    const std::string closed = DevServer().Url();
    const std::string huge = Server().Url() + "/" + std::string(10'000'000, 'a');
    const std::vector<std::pair<std::string, std::string>> cases{
        {Server().Url(), "another server"},
        {closed, "connect"},
        {"ftp" + closed.substr(4), "not supported"},
        {huge, "bytes"},
    };
    for (const auto& [base, reason] : cases) {
        AppConfig::Current().serverBaseUrl = base;
        ReachMenu();
        const auto warnings = TakeLog(Log::Level::Warning);
        // Forty characters are enough to recognize the address, and the ten-million-character one
        // can't be quoted whole.
        const std::string shown = base.substr(0, 40);
        EXPECT_THAT(warnings, Contains(AllOf(HasSubstr(shown), HasSubstr(reason)))) << shown;
        // Holds for the huge address too, so a warning must shorten what it quotes.
        for (const std::string& warning : warnings) EXPECT_LT(warning.size(), 500U) << warning.substr(0, 500);
        NewRun();
    }
    EXPECT_FALSE(SettingsStore::HasKey(DeviceFlag) || SettingsStore::HasKey(ChildFlag));
    EXPECT_THAT(elsewhere.Requests(), IsEmpty());
}

TEST_F(StartUp, AnAnswerAfterTheSplashStillCountsAndOneThatNeverComesDelaysNothing) {
    // Requests to these routes stay open without an answer, and the menu has to come up all the
    // same.
    Server().Hang(DevServer::UserAdd);
    Server().Hang(DevServer::UserUpdate);
    ReachMenu();

    // Gives the waiting request its answer while the menu is already open; the flag must still be
    // written.
    Server().SetAnswer(DevServer::UserAdd, {});
    WaitUntil(
        "the flag", [] { return SettingsStore::HasKey(DeviceFlag); }, 3600);
    // The child request is still open here, and ending the run must not wait for it.
    const auto before = std::chrono::steady_clock::now();
    NewRun();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
    EXPECT_FALSE(SettingsStore::HasKey(ChildFlag));
}

TEST_F(StartUp, InTheMenuEachPushTokenIsUploadedAndEachMessageShown) {
    std::vector<std::string> shown;
    DeviceServices::Current().showNotification = [&](const NotificationChannel& channel, const Notification& note) {
        shown.push_back(channel.id + " " + note.title + " " + note.text);
    };
    PushService& push = PushService::Current();
    // Listeners are attached only when the service reports that it is available, so this has to be
    // in place before the start.
    push.checkDependencies = [] { return TaskFromResult(PushStatus::Available); };
    ReachMenu();

    // Standard offsets without daylight saving: Sydney is 10:00:00 in its summer as well. The test
    // therefore gives the same result all year. St. John's covers a negative offset with a half
    // hour.
    const std::vector<std::pair<const char*, const char*>> zones{{"Asia/Kolkata", "05:30:00"},
                                                                 {"America/New_York", "-05:00:00"},
                                                                 {"America/St_Johns", "-03:30:00"},
                                                                 {"Australia/Sydney", "10:00:00"}};
    for (const auto& [zone, offset] : zones) {
        // TZ belongs to the whole process, so it is removed again after the loop to leave later
        // tests alone.
        setenv("TZ", zone, 1);
        Server().ForgetRequests();
        // The zone's name doubles as the push token, which ties the uploaded body to this pass.
        push.TokenReceived.Raise(zone);
        RunFrames(2);
        const Data body = BodyOf(DevServer::Notification);
        EXPECT_THAT(MembersOf(body), ElementsAre("deviceToken", "projectId", "platform", "deviceId", "deviceTimeZone"));
        EXPECT_EQ(body.At("deviceToken").AsString(), zone);
        EXPECT_EQ(body.At("deviceTimeZone").AsString(), offset);
    }
    unsetenv("TZ");
    EXPECT_THROW(NotificationSender::Send(PlatformType::None, "t"), ArgumentError);

    push.MessageReceived.Raise({Notification{"Hello", "there"}});
    // A message without a notification ends in one log line and adds nothing to shown.
    push.MessageReceived.Raise({});
    EXPECT_THAT(shown, ElementsAre("foreground_push Hello there"));
    EXPECT_THAT(TakeLog(Log::Level::Message), Contains(StartsWith("OnMessageReceived exception: ")).Times(1));
}

TEST_F(StartUp, APushServiceThatIsAbsentOrBrokenIsLeftAlone) {
    ReachMenu();
    EXPECT_FALSE(PushService::Current().TokenReceived.HasListeners());

    NewRun();
    // The lambda is no coroutine, so it throws at the call itself and no task is ever returned.
    // The start has to survive that as well and reach the menu.
    PushService::Current().checkDependencies = []() -> Task<PushStatus> { throw std::runtime_error("asleep"); };
    ReachMenu();
    EXPECT_FALSE(PushService::Current().TokenReceived.HasListeners());
    EXPECT_THAT(TakeLog(Log::Level::Message), Contains(HasSubstr("wake exception: asleep")));
}

TEST_F(StartUp, AnalyticsStartsOnceARunAndHearsOfEachChangeOfThePermission) {
    // The hooks are set between NewRun and Start, so that they belong to the new run and are there
    // when it first asks.
    const auto eventsOfARun = [this](bool allowed, std::optional<int> apiLevel = {}) {
        NewRun();
        DeviceServices::Current().notificationsAllowed = [allowed] { return TaskFromResult(allowed); };
        DeviceServices::Current().androidApiLevel = apiLevel;
        Start();
        return Analytics::LoggedEvents();
    };
    // The permission is logged when it differs from the stored one: true is new, the second true
    // is not, and false is a change. The last run, at API level 20, logs not even the user
    // properties, while level 21 does.
    EXPECT_THAT(eventsOfARun(true), ElementsAre("User properties", "Notification.true"));
    EXPECT_THAT(eventsOfARun(true, 21), ElementsAre("User properties"));
    EXPECT_THAT(eventsOfARun(false), ElementsAre("User properties", "Notification.false"));
    EXPECT_THAT(eventsOfARun(false, 20), IsEmpty());
}

TEST_F(StartUp, WhetherNotificationsAreAllowedIsAskedWithoutWaitingAndCountsWhenTheAnswerComes) {
    // Lets the test hold the answer back until the menu is open.
    const TaskSource<bool> answer;
    DeviceServices::Current().notificationsAllowed = [&answer] { return answer.GetTask(); };
    ReachMenu();
    EXPECT_THAT(Analytics::LoggedEvents(), ElementsAre("User properties"));
    EXPECT_FALSE(SettingsStore::HasKey("NotificationStatus"));

    answer.SetResult(false);
    // The continuation runs with the frames, so the event and the stored 0 appear only after one
    // has passed.
    RunFrames();
    EXPECT_THAT(Analytics::LoggedEvents(), ElementsAre("User properties", "Notification.false"));
    EXPECT_EQ(SettingsStore::GetInt("NotificationStatus"), 0);
}

TEST_F(StartUp, TheMenuLogsTheChosenCategoryButNotTheTapsThatTurnItsRing) {
    Start();
    Drive::OpenCategory(*this, "PuzzlesABC");
    // Turning the ring to this tile can take several taps, but only the choice itself adds an
    // event.
    EXPECT_THAT(Analytics::LoggedEvents(), ElementsAre("User properties", "Notification.true", "PuzzlesABC content"));
}

}  // namespace
}  // namespace Morwick
