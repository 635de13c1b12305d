/*
 * Sends mail posts through the request code to a local DevServer and checks both the Response and
 * what reached the server. A post of type UseToken first needs a token, taken from memory, from
 * the token file or from the server's token route, in whatever state each test has left them.
 * NextRun stands for a new start of the app: the server, its request log and the key belong to the
 * fixture and outlive it, as the token file does. The last test checks the text cutting in
 * DeviceInfo and needs no server.
 */
#include <filesystem>

#include "devserver/dev_server.h"
#include "platform/secret_box.h"
#include "runtime/services/app_config.h"
#include "runtime/services/device.h"
#include "runtime/services/folders.h"
#include "server/device_info.h"
#include "server/mail_form.h"
#include "server/server_request.h"
#include "server/urls.h"
#include "support/scene_test.h"

namespace Morwick {
namespace {

using testing::HasSubstr;
using testing::Not;

class Requests : public SceneTest {
protected:
    // Members are initialized before this body runs, so the server has an address and the key
    // exists when Connect reads them.
    Requests() { Connect(); }

    void Connect() {
        OpenContent();
        AppConfig::Current().serverBaseUrl = server.Url();
        // The lambda reads the member at each call, so a test that resets key makes later loads
        // come back empty.
        DeviceServices::Current().loadSecretKey = [this] { return TaskFromResult(key); };
    }

    void NextRun() {
        Restart();
        Connect();
    }

    // Runs frames until the task is done, with no limit of its own. A failed request leaves here
    // as an exception, which the EXPECT_THROW checks rely on.
    Response Post(ServerRequestType type = ServerRequestType::UseToken) {
        const auto task = ServerRequestFactory::Create<MailData>(type)->SendPostRequestAsync(
            {"Zoë", "z@x", "Linux"}, UrlGetterExtension::GetUrl(UrlType::Email));
        while (!task.IsCompleted()) RunFrames();
        return task.Result();
    }

    std::size_t TokenRequests() const { return server.Requests(DevServer::Token).size(); }
    std::string LastAuthorization() const {
        return server.Requests(DevServer::Email).back().headers.at("authorization");
    }
    static std::string TokenFile() { return Folders::PersistentData() + "/Server/Token.txt"; }

    DevServer server;
    std::optional<std::string> key = Platform::SecretBox::NewKey();
};

TEST_F(Requests, Only200SucceedsAndItsBodyMustBeTheModelOrEmpty) {
    // The unknown member is ignored and a null platform is accepted.
    server.SetAnswer(DevServer::Email, {200, R"({"name": "back", "unknown": 1, "platform": null})"});
    EXPECT_EQ(std::any_cast<MailData>(Post(ServerRequestType::None).Data).name, "back");
    // The first field is written as mailName and the second as name, so the address travels under
    // "name". The text is compared exactly, indentation and unescaped UTF-8 included.
    EXPECT_EQ(server.Requests().at(0).body,
              "{\n  \"mailName\": \"Zoë\",\n  \"name\": \"z@x\",\n  \"platform\": \"Linux\"\n}");
    EXPECT_FALSE(server.Requests()[0].headers.contains("authorization"));

    server.SetAnswer(DevServer::Email, {200, ""});
    EXPECT_TRUE(Post().IsSuccess());
    EXPECT_FALSE(Post().Data.has_value());
    // This body is no JSON and would raise FormatError if it were parsed; a 201 gives a plain
    // unsuccessful Response instead.
    server.SetAnswer(DevServer::Email, {201, "not read"});
    EXPECT_FALSE(Post().IsSuccess());
    server.SetAnswer(DevServer::Email, {200, "<html>"});
    EXPECT_THROW(Post(), FormatError);

    server.Fail(DevServer::Email, 401);
    EXPECT_THROW(Post(), HttpError);
    EXPECT_THROW(Post(), HttpError);
    // Six posts since the first one have used a token, two of them answered with 401, and all
    // share the one fetched for the first of the six.
    EXPECT_EQ(TokenRequests(), 1U) << "a refused token is kept";
    EXPECT_THROW(UrlGetterExtension::GetUrl(UrlType::Blogs), KeyNotFoundError);
}

TEST_F(Requests, TheTokenIsSealedAtRestAndServesLaterRunsThatHaveItsKey) {
    Post();
    NextRun();
    Post();
    EXPECT_EQ(TokenRequests(), 1U);
    EXPECT_EQ(LastAuthorization(), "Bearer development-token");
    EXPECT_THAT(*Platform::ReadFile(TokenFile()), Not(HasSubstr(DevServer::IssuedToken)));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(TokenFile()).permissions(), perms::owner_read | perms::owner_write);

    // Without the key the sealed record can't be opened. Each run then fetches one token, which
    // its second post reuses from memory, so the count goes from 1 to 2 and then 3.
    key.reset();
    for (const std::size_t expected : {2, 3}) {
        NextRun();
        Post();
        Post();
        EXPECT_EQ(TokenRequests(), expected);
    }
}

TEST_F(Requests, APlainRecordIsUsedUntilItExpiresAndAnUnreadableOneIsReplaced) {
    // Builds an unsealed record that expires the given time from now; a negative value gives one
    // that has already expired. Doubled braces come out of fmt as single ones.
    const auto record = [](std::chrono::seconds left) {
        return fmt::format(R"({{"Token": "old", "ExpiresIn": "{}"}})", ToIso8601(UtcNow() + left));
    };
    const std::string fresh = "Bearer development-token";
    const std::vector<std::pair<std::string, std::string>> cases{
        {record(std::chrono::hours(1)), "Bearer old"},
        {record(std::chrono::seconds(-1)), fresh},
        {R"({"Token": "old", "Expi)", fresh},
        {std::string(200, 'a'), fresh},
    };
    for (const auto& [stored, expected] : cases) {
        // Drops the token held in memory by the previous case, so that the post has to read the
        // file written next.
        NextRun();
        Platform::WriteFile(TokenFile(), stored);
        Post();
        EXPECT_EQ(LastAuthorization(), expected) << stored;
    }
}

TEST_F(Requests, APlainRecordIsSealedForTheUserAloneAsSoonAsItIsRead) {
    Platform::WriteFile(TokenFile(), fmt::format(R"({{"Token": "old", "ExpiresIn": "{}"}})",
                                                 ToIso8601(UtcNow() + std::chrono::hours(1))));
    Post();
    NextRun();
    EXPECT_THAT(*Platform::ReadFile(TokenFile()), Not(HasSubstr("old")));
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(TokenFile()).permissions(), perms::owner_read | perms::owner_write);
    // This run can get "old" only from the sealed file, and the count of zero shows that neither
    // run asked the server.
    Post();
    EXPECT_EQ(LastAuthorization(), "Bearer old");
    EXPECT_EQ(TokenRequests(), 0U);
}

TEST_F(Requests, ARedirectIsFollowedWithinTheServerAndNowhereElse) {
    // A 307 keeps the method and the body, so the mail must arrive whole at the new path.
    server.SetAnswer(DevServer::Email, {.status = 307, .location = "/api/moved"});
    server.SetAnswer("/api/moved", {});
    EXPECT_TRUE(Post().IsSuccess());
    EXPECT_THAT(server.Requests("/api/moved").at(0).body, HasSubstr("z@x"));

    const DevServer elsewhere;
    // Keeps the colon, as in ":8080", so it can follow a host name directly.
    const std::string port = server.Url().substr(server.Url().rfind(':'));
    // The targets are another server, another host name on the same port, another scheme, and a
    // location without a scheme that names another host.
    const std::vector<std::pair<std::string, int>> cases{
        {elsewhere.Url(DevServer::Email), 307},
        {"http://localhost" + port + DevServer::Email, 308},
        {"https://127.0.0.1" + port + DevServer::Email, 307},
        {"//localhost" + port + DevServer::Email, 302},
    };
    const DevServer::Answer token = {.body = fmt::format(R"({{"token": "{}"}})", DevServer::IssuedToken)};
    for (const auto& [location, status] : cases) {
        for (const std::string path : {DevServer::Email, DevServer::Token}) {
            NextRun();
            // With memory and file both empty, each pass has to ask for a token, so the token
            // route's redirect is reached too.
            std::filesystem::remove(TokenFile());
            server.ForgetRequests();
            server.SetAnswer(path, {.status = status, .location = location});
            EXPECT_THAT([this] { Post(); }, testing::ThrowsMessage<HttpError>(HasSubstr("another server")))
                << location << ' ' << path;
            // A redirected mail comes after its token request, which makes 2; a redirected token
            // request ends the post at 1.
            EXPECT_EQ(server.Requests().size(), path == DevServer::Email ? 2U : 1U) << location << ' ' << path;
            // Both routes go back to normal answers, since the next pass redirects only one of
            // them.
            server.SetAnswer(DevServer::Email, {});
            server.SetAnswer(DevServer::Token, token);
        }
    }
    EXPECT_THAT(elsewhere.Requests(), testing::IsEmpty());
}

TEST_F(Requests, WithoutAUsableTokenNothingIsSent) {
    // The raw string leaves \r\n to the JSON parser, which turns it into a real line break. In the
    // authorization header that would start a header line of its own, so such a token is refused.
    for (const DevServer::Answer& answer : {DevServer::Answer{204}, {200, R"({"token": "a\r\nX: b"})"}}) {
        server.SetAnswer(DevServer::Token, answer);
        const Response response = Post();
        EXPECT_EQ(response.HttpStatusCode, 400);
        EXPECT_EQ(response.Message, "Token response is not valid");
        EXPECT_TRUE(response.IsError);
    }
    // A 200 whose body can't be read as a token throws, unlike the two answers above, which come
    // back as a Response with code 400.
    for (const char* body : {"", "null", "{"}) {
        server.SetAnswer(DevServer::Token, {200, body});
        EXPECT_THROW(Post(), FormatError) << body;
    }
    EXPECT_TRUE(server.Requests(DevServer::Email).empty());
}

// An empty token still goes out, as "Bearer " with nothing after it, but it isn't kept, so the
// second post asks again.
TEST_F(Requests, AnEmptyTokenIsUsedOnce) {
    server.SetAnswer(DevServer::Token, {200, R"({"token": ""})"});
    Post();
    EXPECT_EQ(LastAuthorization(), "Bearer ");
    Post();
    EXPECT_EQ(TokenRequests(), 2U);
}

TEST(DeviceInfo, CutsTheVersionAndTheAddressOutOfTheirTexts) {
    EXPECT_EQ(DeviceInfo::VersionIn("Debian 12 / Linux 6"), "Debian 12");
    // Only a slash with spaces around it ends the version.
    EXPECT_EQ(DeviceInfo::VersionIn("a/b"), "a/b");
    EXPECT_EQ(DeviceInfo::VersionIn("plain"), "plain");

    EXPECT_EQ(DeviceInfo::AddressIn("<b>Address: 203.0.113.7</b>"), "203.0.113.7");
    // Colons inside the address are kept; the cut is made at the one after the label.
    EXPECT_EQ(DeviceInfo::AddressIn("Address: 2001:db8::1"), "2001:db8::1");
    // Text after a colon that isn't an address gives an empty string, as does a page with nothing
    // to cut.
    for (const char* page : {"", "no colon", "ends:", "Address: <", "Error: try later<"}) {
        EXPECT_EQ(DeviceInfo::AddressIn(page), "") << page;
    }
}

}  // namespace
}  // namespace Morwick
