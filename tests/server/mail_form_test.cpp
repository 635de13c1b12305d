/*
 * Walks through the newsletter form of the parental zone as a user would, against a DevServer that
 * can answer, refuse or stay silent. The fixture opens the form, and the helpers type into its
 * fields by object name. The tests then submit and compare three things: what the server received,
 * what the form shows and whether the sending was recorded in the settings.
 */
#include "runtime/services/settings_store.h"
#include "runtime/widgets/button.h"
#include "runtime/widgets/text_input.h"
#include "shell/parents/prefs.h"
#include "support/app_test.h"

namespace Morwick {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class MailForm : public AppTest {
protected:
    MailForm() {
        Start("ParentalZone");
        TapWhenReady("Newsletter");
    }

    void Type(const std::string& field, const std::string& text) {
        TapWhenReady(field);
        // A tap may put the caret anywhere, and Backspace deletes only what stands before it;
        // without End the loop below might never empty the field.
        PressKey(Platform::InputEvent::KeyCode::End);
        while (!TextOf(field).empty()) PressKey(Platform::InputEvent::KeyCode::Backspace);
        TypeText(text);
    }

    void Fill(const std::string& name, const std::string& address, const std::string& confirmation) {
        Type("Parent Name", name);
        Type("Address", address);
        Type("Confirmation", confirmation);
    }

    static std::string TextOf(const std::string& field) { return At(field).Get<TextInput>().Text(); }
    // Either trace counts as recorded, so expecting false demands that both are absent.
    static bool IsRecorded() { return SettingsStore::HasKey("mailSendStatus") || MoreAppsPrefs::MailShowed(); }
};

TEST_F(MailForm, OnlyANameAndAConfirmedAddressLetItBeSubmitted) {
    struct Case {
        const char *name, *address, *confirmation;
        bool allowed;
    };
    // An address needs something before its @ but nothing after it, and the confirmation must
    // match in case as well. The name "42" fails because digits are not taken, which leaves it
    // empty.
    const std::vector<Case> cases{
        {"Ann", "a@", "a@", true},    {"Ann", "@x", "@x", false},  {"Ann", "ax", "ax", false},
        {"Ann", "a@x", "A@x", false}, {"42", "a@x", "a@x", false}, {"Ann-Marie 2", "a@x", "a@x", true},
    };
    EXPECT_FALSE(At("Submit").Get<Button>().IsInteractable());
    for (const auto& [name, address, confirmation, allowed] : cases) {
        Fill(name, address, confirmation);
        EXPECT_EQ(At("Submit").Get<Button>().IsInteractable(), allowed)
            << name << ' ' << address << ' ' << confirmation;
    }
    // The last case typed "Ann-Marie 2": the hyphen, the space and the digit were dropped, and the
    // rest was enough to submit.
    EXPECT_EQ(TextOf("Parent Name"), "AnnMarie");
}

TEST_F(MailForm, ImpatientPressesSendWhatWasValidOnceAndOnlyTheAnswerHidesTheForm) {
    Server().Hang(DevServer::Email);
    Fill("Ann", "ann@example.org", "ann@example.org");
    // The server holds back its answer, so all five presses fall into the time of one pending
    // request.
    for (int press = 0; press < 5; ++press) Tap("Submit");
    // Edited after the press, the field no longer matches what was sent; the body checked below
    // must still hold the earlier address.
    Type("Address", "edited");
    EXPECT_FALSE(IsRecorded());

    // The form reads nothing of the answer but its status.
    Server().SetAnswer(DevServer::Email, {200, "<p>Thanks, \"ann@example.org</p>"});
    WaitUntil(
        "the form to hide", [] { return !Scenes::FindObject("Mail Form"); }, 3600);

    const auto requests = Server().Requests(DevServer::Email);
    ASSERT_EQ(requests.size(), 1U);
    // Parsing and writing the body again removes differences in spacing. The address travels as
    // "name" and the parent's name as "mailName".
    EXPECT_EQ(Data::FromJson(requests[0].body).ToJson(),
              R"({"mailName":"Ann","name":"ann@example.org","platform":"Linux"})");
    EXPECT_EQ(requests[0].headers.at("authorization"), "Bearer development-token");
    EXPECT_EQ(SettingsStore::GetInt("mailSendStatus"), 1);
    EXPECT_TRUE(MoreAppsPrefs::MailShowed());
}

TEST_F(MailForm, ItsNotSentPopUpClosesByItselfAWhileAfterEachOpening) {
    Server().Fail(DevServer::Probe);
    Fill("Ann", "ann@example.org", "ann@example.org");
    // The pop-up stays in the scene and is shown and hidden by its scale, 1 or 0.
    const auto isOpen = [] { return At("Not Sent").LocalScale().x == 1; };
    TapWhenReady("Submit");
    WaitUntil("the pop-up to open", isOpen);
    Wait(3);
    TapWhenReady("Understood");
    TapWhenReady("Submit");
    WaitUntil("the pop-up to open again", isOpen);
    // More than 8 seconds have passed since the first opening but 5 since the second. A timer left
    // over from the first would have closed the pop-up by now; its own closes it before 6.5.
    Wait(5);
    EXPECT_TRUE(isOpen()) << "The first opening's time ended with it";
    Wait(1.5F);
    EXPECT_EQ(At("Not Sent").LocalScale().x, 0);
    EXPECT_EQ(TextOf("Address"), "ann@example.org");
}

TEST_F(MailForm, OfflineOrRefusedItSaysSoKeepsItsTextsAndCanBeSentAgain) {
    Fill("Ann", "ann@example.org", "ann@example.org");
    // One failed attempt: it closes the pop-up, which leaves the form ready for the next call, and
    // checks that nothing was recorded or lost.
    const auto submitInVain = [this] {
        TapWhenReady("Submit");
        TapWhenReady("Understood");
        EXPECT_FALSE(IsRecorded());
        EXPECT_EQ(TextOf("Address"), "ann@example.org");
    };

    Server().Fail(DevServer::Probe);
    submitInVain();
    // When the probe fails, the address is not sent at all.
    EXPECT_THAT(Server().Requests(DevServer::Email), IsEmpty());

    Server().SetAnswer(DevServer::Probe, {204});
    // A broken connection, a 201 and silence all count as refusals; even another success status
    // than 200 will not do.
    const std::vector<std::function<void()>> refusals{
        [this] { Server().Fail(DevServer::Email); },
        [this] { Server().SetAnswer(DevServer::Email, {201}); },
        [this] { Server().Hang(DevServer::Email); },
    };
    for (const auto& refuse : refusals) {
        refuse();
        submitInVain();
        // Each refusal logs exactly one warning, and it must not contain the address.
        EXPECT_THAT(TakeLog(Log::Level::Warning), testing::ElementsAre(Not(HasSubstr("ann@"))));
    }

    // After one offline attempt and three refusals the same form, not filled in again, must still
    // go through.
    Server().SetAnswer(DevServer::Email, {});
    TapWhenReady("Submit");
    WaitUntil("the record", IsRecorded);
}

}  // namespace
}  // namespace Morwick
