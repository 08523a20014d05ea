/*
 * Fills in and sends the contact form against a test backend, whose inbox shows what really
 * arrived. Most tests open the form, fill it in by keyboard and send it, then look at the toast,
 * the log or the received JSON. Faults injected into the backend delay, break or replace its
 * answers, and have to be in place before the request they are meant for. Waiting for a send ends
 * with success and failure alike, so each test checks the outcome itself.
 */
#include "app/AppController.h"
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/services/CrmController.h"
#include "app/services/ToastController.h"
#include "data/design/ContactData.h"
#include "data/design/Design.h"
#include "journeys/Journey.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "platform/ui/Scrolling.h"
#include "support/DesignSteps.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

using namespace Controllers;
using Data::ContactData::ContactFormJson;
using testing::IsEmpty;

class ContactJourney : public Journey {
protected:
    // Starts the app anew, so a test can call it twice with different onboarding answers.
    void OpenForm(const Onboarding& onboarding = {})
    {
        StartAtHome(onboarding);
        ui.Tap(u"contactButton"_s);
    }
    /// By the keyboard alone, leaving the first name empty and the country as it is.
    void FillInForm()
    {
        ui.Tap(u"firstName"_s);
        // The texts must stand in the order of the Tab key: last name, email, phone, company,
        // postal code, country, message. Tab is pressed before each text, which is why the first
        // name stays empty; the empty string passes over the country.
        for (const QString& text : {u"Lind"_s, u"Ada.Lind@Example.com"_s, u"358 40-123"_s, u"Lind & Co"_s, u"00100"_s,
                                    QString(), u"Two cars, please"_s}) {
            ui.PressKey(Qt::Key_Tab);
            ui.Type(text);
        }
        ui.PressKey(Qt::Key_Tab);
    }
    void SendAndWait()
    {
        ui.Tap(u"sendButton"_s);
        // The flag drops after a failure too, so returning from here does not mean that the
        // request arrived.
        ui.WaitUntil("the answer", [] { return !CrmController::Instance().CrmSendInProgress(); });
    }
    bool CanSend() const { return ui.Find(u"sendButton"_s).property("available").toBool(); }
    // Reads the `text` property unless told otherwise; the country dropdown has to be asked for
    // `displayText`.
    QString Shown(const QString& name, const char* property = "text") const
    {
        return ui.Find(name).property(property).toString();
    }
    QByteArrayList Received() const { return backend.Inbox().Contents(Server::Inbox::Kind::Contact); }
    static bool ShowsToast(MessageId message) { return ToastController::Instance().IsShowing(message); }
};

TEST_F(ContactJourney, ARequestArrivesOnceWithTheDesign)
{
    StartAtHome();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    OpenDesignPage(ui);
    ui.Tap(u"contactButton"_s);
    FillInForm();

    // Keeps the first request under way for long enough that the second tap falls into it.
    backend.Inject(u"/contact"_s, Fault::Delay(std::chrono::minutes(2)));
    ui.Tap(u"sendButton"_s);
    ui.TapAt(UiDriver::CentreOf(ui.Find(u"sendButton"_s)));
    // The controller would log this warning if it were asked to send twice. Its absence shows that
    // the button itself held back the second tap.
    EXPECT_FALSE(log.Has(LogLevel::Warning, u"CRM sending is currently in progress already"_s));
    backend.ClearFaults();
    ui.WaitFor(u"CrmSent-toast"_s);

    ContactFormJson expected;
    // The phone number was typed as "358 40-123" and is sent as "+35840123", while the email keeps
    // its capitals.
    Json::ReadInto(R"({"helpMessage": "Two cars, please", "firstName": "", "lastName": "Lind",
        "email": "Ada.Lind@Example.com", "phone": "+35840123", "city": "", "zipCode": "00100", "location": "Finland",
        "country": "Finland", "company": "Lind & Co", "role": "architect", "marine": false})",
                   expected);
    expected.design.emplace(CurrentDesign());
    ASSERT_EQ(Received().size(), 1);
    // Compares the whole body as indented text, so a field too many fails as well as a wrong one.
    EXPECT_EQ(Json::Indent(Received().front()), expected.ToJson(true));

    ui.PressBack();
    WaitForState(StateType::LocalDesign);
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(ContactJourney, AFormOpenedFromHomeSendsNoDesignThatTheUserLeft)
{
    StartAtHome();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    ui.PressBack();
    // Leaves the design by way of the prompt. It was open a moment ago, and a form opened from
    // home must not pick it up.
    ui.Tap(u"designView/leavePrompt/exit"_s);
    WaitForState(StateType::Home);
    ui.Tap(u"contactButton"_s);
    EXPECT_EQ(Shown(u"contactForm/lead"_s), u"Tell us about your project, and we will get in touch."_s);

    FillInForm();
    SendAndWait();
    ASSERT_EQ(Received().size(), 1);
    // Searches the raw body for the quoted key, so an empty design would be found too.
    EXPECT_FALSE(Received().front().contains("\"design\""));
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(ContactJourney, ARequestThatFailsKeepsWhatWasTyped)
{
    OpenForm();
    FillInForm();
    for (const Fault& fault : {Fault::Fail(404), Fault::CutShort()}) {
        // The fault holds for one request only; the send after the loop gets through without
        // clearing anything.
        backend.Inject(u"/contact"_s, fault, 1);
        SendAndWait();
        EXPECT_FALSE(ShowsToast(MessageId::CrmSent));
        ui.Tap(u"CrmFailed-toast/confirmButton"_s);
        // The old toast has to be gone before the next round, or it could be taken for the new
        // one.
        ui.WaitUntil("the toast's end", [] { return !ShowsToast(MessageId::CrmFailed); });
    }
    EXPECT_TRUE(log.Has(LogLevel::Error, u"CRM backend responded with: Unknown Status 404"_s));
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Generic network error: "_s));
    EXPECT_EQ(Shown(u"message"_s), u"Two cars, please"_s);

    SendAndWait();
    EXPECT_TRUE(ShowsToast(MessageId::CrmSent));

    // Typed after the successful send and never sent itself. Going back restores the company that
    // was sent, while the message has been emptied.
    FillIn(ui, u"company"_s, u"Another"_s);
    ui.Tap(u"previousButton"_s);
    EXPECT_EQ(Shown(u"company"_s), u"Lind & Co"_s);
    EXPECT_EQ(Shown(u"message"_s), QString());
}

TEST_F(ContactJourney, ARequestWithoutAnswerShowsItIsSendingAndFailsWithinAMinute)
{
    OpenForm();
    FillInForm();
    // An hour is far longer than the form waits, so the failure comes from its own time limit and
    // not from a late answer.
    backend.Inject(u"/contact"_s, Fault::Delay(std::chrono::hours(1)));
    ui.Tap(u"sendButton"_s);
    EXPECT_EQ(Shown(u"sendButton"_s), u"Sending…"_s);
    EXPECT_TRUE(ui.Shows(u"sendButton/sendingSpinner"_s));
    EXPECT_FALSE(CanSend());

    // The limit is caught between two points: after 58 seconds the form is still sending, and
    // after 61 it has failed.
    time.Advance(58);
    EXPECT_EQ(Shown(u"sendButton"_s), u"Sending…"_s);
    EXPECT_FALSE(ShowsToast(MessageId::CrmFailed));
    time.Advance(3);
    EXPECT_TRUE(ShowsToast(MessageId::CrmFailed));
    EXPECT_TRUE(log.Has(LogLevel::Error, u"Generic network error: Request timeout"_s));
    EXPECT_EQ(Shown(u"sendButton"_s), u"Send"_s);
    EXPECT_FALSE(ui.Shows(u"sendButton/sendingSpinner"_s));
    EXPECT_TRUE(CanSend());
    EXPECT_EQ(Shown(u"lastName"_s), u"Lind"_s);
    EXPECT_EQ(Shown(u"message"_s), u"Two cars, please"_s);

    // The delay would otherwise hold up the second attempt as well.
    backend.ClearFaults();
    ui.Tap(u"CrmFailed-toast/confirmButton"_s);
    SendAndWait();
    EXPECT_TRUE(ShowsToast(MessageId::CrmSent));
}

TEST_F(ContactJourney, SendNeedsEveryRequiredEntry)
{
    OpenForm();
    EXPECT_FALSE(CanSend());
    // A missing entry blocks sending without an error text; that is kept for an entry that is
    // wrong, such as the half address further down.
    EXPECT_FALSE(ui.Shows(u"errorText"_s));
    FillInForm();

    for (const QString& field : {u"lastName"_s, u"email"_s, u"phone"_s, u"company"_s, u"postalCode"_s, u"message"_s}) {
        const QString text = Shown(field);
        // Checked at the start of each pass, this also shows that the field emptied in the pass
        // before was properly restored.
        EXPECT_TRUE(CanSend());
        FillIn(ui, field, {});
        EXPECT_FALSE(CanSend()) << qPrintable(field);
        EXPECT_FALSE(ui.Shows(u"errorText"_s));
        // Types into the field just emptied, which still has the focus.
        ui.Type(text);
    }

    FillIn(ui, u"email"_s, u"ada@"_s);
    EXPECT_FALSE(CanSend());
    EXPECT_TRUE(ui.Shows(u"email/errorText"_s));
    ui.Type(u"example.com"_s);
    EXPECT_TRUE(CanSend());

    // From the email, four presses pass the phone, the company and the postal code and end on the
    // country.
    for (int field = 0; field < 4; ++field)
        ui.PressKey(Qt::Key_Tab);
    // Moves to the dropdown's first entry, which is the prompt and does not count as a country.
    ui.PressKey(Qt::Key_Home);
    EXPECT_EQ(Shown(u"countryDropdown"_s, "displayText"), u"Choose a country"_s);
    EXPECT_FALSE(CanSend());
}

TEST_F(ContactJourney, ALongPasteIntoThePhoneFieldIsMendedWithoutFloodingTheLog)
{
    OpenForm();
    const QString runLog = ErrorLoggingController::Instance().CurrentLogPath();
    // The log already has content by now, so only its growth is measured.
    const qint64 before = QFileInfo(runLog).size();
    FillIn(ui, u"phone"_s, {});
    QGuiApplication::clipboard()->setText(u"(0) "_s + u"0123456789"_s.repeated(500));
    ui.PressKey(Qt::Key_V, Qt::ControlModifier);

    // The brackets and the space are gone and a plus leads the number; all 5001 digits are kept.
    EXPECT_EQ(Shown(u"phone"_s), u"+0"_s + u"0123456789"_s.repeated(500));
    // The pasted text is 5004 characters long, so one copy fits under the limit, while a line with
    // the text for each mended character would run to millions.
    EXPECT_LT(QFileInfo(runLog).size() - before, 20'000) << "the run log holds the pasted text once at most";
}

TEST_F(ContactJourney, TheCountriesAndThePrivacyLinkFollowTheUser)
{
    OpenForm({.country = u"DEU"_s});
    EXPECT_EQ(Shown(u"countryDropdown"_s, "displayText"), u"Germany"_s);
    EXPECT_TRUE(Shown(u"privacyStatement"_s).contains(uR"(<a href="https://helvard.example/de/privacy">)"_s));

    // Replaces the answer by a single entry with "*" in place of a country code. Its link must be
    // used although the user's country is DEU.
    backend.Inject(u"domain"_s, Fault::Replace(R"([{"privacyStatement": "https://sea.example", "alpha3": "*"}])"));
    OpenForm({.country = u"DEU"_s, .marine = true});
    EXPECT_TRUE(Shown(u"privacyStatement"_s).contains(uR"(<a href="https://sea.example">)"_s));
    EXPECT_EQ(Shown(u"countryDropdown"_s, "displayText"), u"Choose a country"_s);
    FillInForm();
    // With all else filled in, it is the unchosen country alone that blocks sending: a marine user
    // starts without one.
    EXPECT_FALSE(CanSend());
    ui.Tap(u"countryDropdown"_s);
    ui.Tap(u"option 1"_s);
    SendAndWait();
    // Taking the value at 0 yields an empty body if nothing arrived, so the checks below fail
    // instead of reading past the end.
    const auto form = Json::Read<ContactFormJson>(Received().value(0));
    // For a marine user the chosen country travels as the location, while the country field says
    // "marine".
    EXPECT_EQ(form.location, Shown(u"countryDropdown"_s, "displayText"));
    EXPECT_TRUE(form.marine);
    EXPECT_EQ(form.country, u"marine"_s);
    EXPECT_EQ(form.role, u"naval-architect"_s);
    EXPECT_FALSE(form.design);
}

TEST_F(ContactJourney, TheDevelopmentHostPlaysTheSoftKeyboardAndKeepsACopy)
{
    // Has to be set before the form is opened, since that starts the app.
    options.setup = Setup::DevelopmentHost;
    OpenForm();
    const QQuickItem& scroller = ui.Find(u"scroller"_s);
    ui.Tap(u"postalCode"_s);
    const QQuickItem& keyboard = ui.Find(u"simulatedKeyboard"_s);
    EXPECT_GT(UI::ScrollOffset(scroller), 0);
    // The field's bounds are given in the keyboard's coordinates, where 0 is the keyboard's top
    // edge. A negative bottom means that the field ends above it.
    EXPECT_LT(UI::TransformBoundsTo(&ui.Find(u"postalCode"_s), keyboard).bottom(), 0);
    EXPECT_FALSE(scroller.property("interactive").toBool());

    ui.Tap(u"simulatedKeyboard/closeButton"_s);
    EXPECT_EQ(UI::ScrollOffset(scroller), 0);
    EXPECT_TRUE(scroller.property("interactive").toBool());
    // Closing the keyboard also takes the focus from the field, and the scroller is back at its
    // start and can be moved again.
    EXPECT_FALSE(ui.Find(u"postalCode"_s).property("focused").toBool());

    FillInForm();
    ui.Tap(u"simulatedKeyboard/closeButton"_s);
    SendAndWait();
    // The saved copy must match the received body byte for byte.
    EXPECT_EQ(Files::Read(options.dataFolder + u"/Custom/crm-save.json"_s), Received().value(0));
}

using ContactTour = ContactJourney;

TEST_F(ContactTour, TheFormOverTheDesignPage)
{
    StartAtHome();
    OpenPredesign(u"altavo-500"_s, u"N101"_s);
    OpenDesignPage(ui);
    // No control leads to this one of the form's two states.
    AppController::Instance().SetState(StateType::ContactZelvorDesign);
    Snap(u"contact"_s);
    FillInForm();
    // Spoils the address for the picture of the error. Typing the rest afterwards makes it valid,
    // so the form can be sent.
    FillIn(ui, u"email"_s, u"ada@"_s);
    Snap(u"contact-error"_s);
    ui.Type(u"example.com"_s);
    SendAndWait();
    Snap(u"contact-sent"_s);
    EXPECT_TRUE(ShowsToast(MessageId::CrmSent));
    ui.Tap(u"contactForm/backButton"_s);
    EXPECT_EQ(CurrentState(), StateType::LocalDesign);
}

} // namespace
} // namespace Helvard::Testing
