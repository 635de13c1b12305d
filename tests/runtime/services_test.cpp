/*
 * Runs the settings, configuration, analytics and HTTP services against real files and local
 * servers, and checks what survives a restart, what is refused and what the error says. The file
 * tests write into the persistent data folder and use Restart to tell what reached the disk from
 * what was merely held in memory. The HTTP tests put answers into a DevServer first, then send a
 * request and run frames until its task ends, and lastly read from the server what arrived.
 */
#include <chrono>
#include <filesystem>

#include "devserver/dev_server.h"
#include "platform/files.h"
#include "runtime/core/workers.h"
#include "runtime/services/analytics.h"
#include "runtime/services/app_config.h"
#include "runtime/services/folders.h"
#include "runtime/services/http.h"
#include "runtime/services/settings_store.h"
#include "support/hostile_files.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::AllOf;
namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Services = SceneTest;

TEST_F(Services, SettingsKeepTheirTypesAcrossRuns) {
    SettingsStore::SetInt("int", 3);
    // The value has no fraction, so the GetInt check below passes only if the store keeps the type
    // along with the number.
    SettingsStore::SetFloat("float", 2);
    SettingsStore::SetString("text", "é\n");
    SettingsStore::SetInt("gone", 1);
    SettingsStore::DeleteKey("gone");
    Restart();

    EXPECT_EQ(SettingsStore::GetInt("int"), 3);
    EXPECT_EQ(SettingsStore::GetFloat("float"), 2);
    EXPECT_EQ(SettingsStore::GetString("text"), "é\n");
    EXPECT_EQ(SettingsStore::GetInt("float", -1), -1);
    EXPECT_EQ(SettingsStore::GetFloat("int", -1), -1);
    EXPECT_FALSE(SettingsStore::HasKey("gone"));
}

TEST_F(Services, DamagedSettingsAreLoggedAndKeptAndTheStoreGoesOn) {
    const std::string path = Folders::PersistentData() + "/settings.json";
    // No Restart follows this write, so the damage is found when the store first reads its file,
    // during the SetInt below.
    Platform::WriteFile(path, R"({"a": 1, "b)");

    SettingsStore::SetInt("c", 2);

    EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr(path)));
    // The broken text must survive byte for byte under the new name, while the old path gets a
    // fresh file holding the new key.
    EXPECT_EQ(Platform::ReadFile(path + ".damaged"), R"({"a": 1, "b)");
    EXPECT_THAT(*Platform::ReadFile(path), HasSubstr(R"("c": 2)"));
}

TEST_F(Services, SettingsOrAConfigurationInPlaceOfWhichStandsNoFileAreRefusedByName) {
    const std::string settings = Folders::PersistentData() + "/settings.json";
    const std::string config = Folders::PersistentData() + "/config.json";
    for (const HostileFiles::Stand stand : HostileFiles::AllStands) {
        SCOPED_TRACE(HostileFiles::NameOf(stand));
        HostileFiles::PutInPlace(settings, stand);
        Restart();
        ASSERT_EQ(HostileFiles::Outcome([] { SettingsStore::SetInt("after", 1); }), "nothing");
        EXPECT_THAT(TakeLog(Log::Level::Error), ElementsAre(HasSubstr(HostileFiles::RefusalOf(stand))));
        EXPECT_EQ(SettingsStore::GetInt("after"), 1);
        // symlink_status does not follow links, so a link whose target is absent still counts as
        // kept here.
        EXPECT_TRUE(fs::exists(fs::symlink_status(settings + ".damaged")));
        // The first read of "after" could come from memory; after this second restart it has to
        // come from the disk.
        Restart();
        EXPECT_EQ(SettingsStore::GetInt("after"), 1);
        // Clears the set-aside entry, so that the next round's check cannot pass on what this
        // round left.
        fs::remove_all(settings + ".damaged");

        HostileFiles::PutInPlace(config, stand);
        EXPECT_THAT(HostileFiles::Outcome([&] { AppConfig::FromFile(config); }),
                    testing::AllOf(HasSubstr(config), HasSubstr(HostileFiles::RefusalOf(stand))));
    }
    Platform::WriteFile(config, R"({"serverBaseUrl": )");
    EXPECT_THAT([&] { AppConfig::FromFile(config); }, testing::ThrowsMessage<FormatError>(HasSubstr(config)));
    // An absent file is no error and gives the defaults, unlike a present one that cannot be
    // parsed.
    EXPECT_EQ(AppConfig::FromFile(config + ".absent").appId, AppConfig().appId);
}

TEST_F(Services, TheConfigurationKeepsDefaultsAndRefusesWhatItDoesNotKnow) {
    const AppConfig config = AppConfig::FromJson(R"({"serverBaseUrl": "http://s", "links": {"FAQ": "http://f"}})");
    EXPECT_EQ(config.serverBaseUrl, "http://s");
    EXPECT_EQ(config.appId, AppConfig().appId);
    EXPECT_EQ(config.Link("FAQ", "usual"), "http://f");
    EXPECT_EQ(config.Link("other", "usual"), "usual");

    // A top-level array, an unknown key, a number for appId and a null link are refused, not
    // skipped or replaced by defaults.
    for (const char* text : {"", "[]", R"({"serverUrl": ""})", R"({"appId": 1})", R"({"links": {"FAQ": null}})"}) {
        EXPECT_THROW(AppConfig::FromJson(text), FormatError) << text;
    }
    // The ten-million-character key must be cut in the message: its size is reported, yet the
    // whole message stays under 300 characters.
    const std::string huge(10'000'000, 'x');
    EXPECT_THAT([&] { AppConfig::FromJson(R"({")" + huge + R"(": 1})"); },
                testing::ThrowsMessage<FormatError>(
                    AllOf(HasSubstr("xxxx\"… (10000000 bytes)"), testing::SizeIs(testing::Lt(300)))));
}

TEST_F(Services, AnalyticsEventsReachTheLocalLogOnceAtAnUploadOrAtTheEnd) {
    const std::string path = Folders::PersistentData() + "/analytics.log";
    // Logged before Initialize, this event has to wait: the first Upload writes no file, the
    // second one writes it.
    Analytics::LogEvent("early");
    Analytics::Upload();
    EXPECT_FALSE(Platform::FileExists(path));

    Analytics::Initialize({});
    Analytics::Upload();
    Analytics::LogEvent("late");
    Restart();
    // MatchesRegex has to match the whole text, so an event written twice, at the upload and again
    // at the restart, would fail.
    EXPECT_THAT(*Platform::ReadFile(path), testing::MatchesRegex("[^ ]+Z early\n[^ ]+Z late\n"));
}

class HttpTest : public SceneTest {
protected:
    HttpTest() { Workers::SetLockStep(true); }

    // Runs frames until the task ends, then returns its response or rethrows its failure. The loop
    // has no limit of its own, so the request must end by an answer, an error or its timeout.
    HttpResponse Await(const Task<HttpResponse>& task) {
        EXPECT_FALSE(task.IsCompleted());
        while (!task.IsCompleted()) RunFrames();
        return task.Result();
    }

    /// Empty when the request succeeds.
    std::string FailureOf(HttpRequest request) {
        // The failure surfaces when Await asks for the result. An exception of another type is not
        // caught and fails the test.
        try {
            Await(Http::Send(std::move(request)));
            return {};
        } catch (const HttpError& error) {
            return error.what();
        }
    }

    DevServer server;
};

TEST_F(HttpTest, APostArrivesByteForByteAndAnyStatusBelow400IsAnAnswer) {
    server.SetAnswer("/p", {201, "made"});
    const HttpResponse response = Await(Http::Send({server.Url("/p"), "Zoë", {{"Authorization", "Bearer "}}}));

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "made");
    // The request names no method; having a body makes it a POST. The server lists header names in
    // lower case, hence the different spelling in the lookup.
    const DevServer::Request request = server.Requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, "Zo\xC3\xAB");
    EXPECT_EQ(request.headers.at("authorization"), "Bearer ");
}

TEST_F(HttpTest, WhatCannotBeTrustedOrReachedFails) {
    const DevServer selfSigned({.selfSignedTls = true});
    // The temporary server is gone at the end of this statement, so its URL leads to a port where
    // it no longer listens.
    const std::string closed = DevServer().Url();
    server.Hang("/slow");
    server.SetAnswer("/local", {.status = 302, .location = "file:///etc/hostname"});

    EXPECT_THAT(FailureOf({server.Url("/missing")}), HasSubstr("404"));
    EXPECT_THAT(FailureOf({closed}), HasSubstr(closed));
    EXPECT_THAT(FailureOf({.url = server.Url("/slow"), .timeout = 0.1F}), HasSubstr("timed out"));
    EXPECT_THAT(FailureOf({.url = server.Url("/slow"), .timeout = 20}), HasSubstr("timed out after 20 s"));
    EXPECT_THAT(FailureOf({selfSigned.Url(DevServer::Probe)}), HasSubstr("certificate"));
    EXPECT_THAT(FailureOf({"file:///etc/hostname"}), HasSubstr("not supported"));
    // The scheme is checked again on a redirect, not just on the URL that the caller gave.
    EXPECT_THAT(FailureOf({server.Url("/local")}), HasSubstr("not supported"));
    // Sent as it stands, the line break would turn the rest of the value into a second header.
    EXPECT_THAT(FailureOf({server.Url(DevServer::Probe), {}, {{"A", "b\r\nC: d"}}}), HasSubstr("line break"));
    EXPECT_THAT(FailureOf({"http://ann:secret@" + closed.substr(7) + "/?secret"}), Not(HasSubstr("secret")));
}

TEST_F(HttpTest, ARedirectToAnotherHostIsFollowedWithoutTheAuthorization) {
    DevServer other;
    server.SetAnswer("/moved", {.status = 307, .location = other.Url(DevServer::Email)});

    EXPECT_EQ(Await(Http::Send({server.Url("/moved"), "{}", {{"Authorization", "Bearer t"}}})).status, 200);
    // at(0) throws if the redirect was not followed, so the missing header cannot pass for want of
    // a request.
    EXPECT_FALSE(other.Requests().at(0).headers.contains("authorization"));
}

TEST_F(HttpTest, AServerThatHangsDelaysNeitherFramesNorQuitting) {
    Workers::SetLockStep(false);
    server.Hang("/slow");
    const auto task = Http::Get(server.Url("/slow"));
    while (server.Requests().empty()) RunFrames();

    // The clock starts once the server has the request, so the hundred frames and the restart both
    // happen while it is unanswered.
    const auto before = std::chrono::steady_clock::now();
    RunFrames(100);
    EXPECT_FALSE(task.IsCompleted());
    Restart();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(900));
}

}  // namespace
}  // namespace Morwick
