/*
 * Checks what a contact form accepts and what it makes of the answer: email addresses, phone
 * numbers as they are typed or pasted, the control that a complete form enables, and the text of a
 * response from the CRM service. Apart from the form, which runs as a small QML scene, the tests
 * call the code directly with tables of input.
 */
#include "app/services/CrmApiResponse.h"
#include "support/LogCapture.h"
#include "support/WidgetStage.h"
#include "ui/screens/contact/ContactFormValidator.h"
#include "ui/screens/contact/EmailAddress.h"
#include "ui/screens/contact/PhoneInputValidator.h"

#include <gtest/gtest.h>

namespace Helvard::Testing {
namespace {

using UI::PhoneInputValidator;

TEST(EmailAddress, HasALocalPartAndADomainOfSeveralLabels)
{
    for (const QString& good :
         {u"a@b.c"_s, u"ADA.Lind+lift@Mail.Example.COM"_s, u"jörg@bücher.example."_s, u"用户@例子.中国"_s,
          uR"("ada \"l\" lind"@1-a.example)"_s, u"!#$%&'*+-/=?^_`{|}~@a.b"_s})
        EXPECT_TRUE(UI::IsEmailAddress(good)) << qPrintable(good);

    // The last label takes no digit, and a space at the end is not trimmed away. The long address
    // has 5000 labels and fails only at its last character, so a match that tries again from many
    // places would show here as a very slow one.
    for (const QString& bad :
         {u""_s, u"ada@"_s, u"ada@example"_s, u"@a.b"_s, u"a..b@c.d"_s, u".a@b.c"_s, u"a b@c.d"_s, u"a@-b.c"_s,
          u"a@b.c1"_s, u"a@b.c "_s, u"a,b@c.d"_s, u"😀@a.b"_s, u"a@"_s + u"a."_s.repeated(5000) + u'!'})
        EXPECT_FALSE(UI::IsEmailAddress(bad)) << qPrintable(bad.left(40));
}

TEST(PhoneInput, TakesDigitsAfterOnePlus)
{
    struct Case {
        QString text;
        QChar typed;
        QChar accepted;
        QString textAfter;
        int advance;
    };
    // Validate writes to the text, hence the copy of each case. It returns the character to
    // insert, or a null QChar to refuse it, and does not insert it itself. For a 5 in an empty
    // field it puts in the plus and moves the position by 2, past the plus and the digit to come.
    for (Case each :
         {Case{u""_s, u'5', u'5', u"+"_s, 2}, Case{u""_s, u'+', u'+', u""_s, 1}, Case{u"+4"_s, u'9', u'9', u"+4"_s, 1},
          Case{u"+4"_s, u'+', QChar(), u"+4"_s, 0}, Case{u""_s, u'a', QChar(), u""_s, 0}}) {
        int pos = 0;
        EXPECT_EQ(PhoneInputValidator::Validate(each.text, pos, each.typed), each.accepted);
        EXPECT_EQ(each.text, each.textAfter);
        EXPECT_EQ(pos, each.advance);
    }

    QString pasted = u"(49) 30-12"_s;
    // Seven characters, "(49) 30", stand before the cursor. Four of them are digits, so with the
    // plus the cursor ends up at 5.
    int cursor = 7;
    PhoneInputValidator().validate(pasted, cursor);
    EXPECT_EQ(pasted, u"+493012"_s);
    EXPECT_EQ(cursor, 5);
}

TEST(PhoneInput, ALongPasteIsMendedWithoutLoggingItsCharacters)
{
    // Has to exist before the validation so that it catches what that logs.
    const LogCapture log;
    QString pasted = u"("_s + u"0123456789"_s.repeated(1000) + u')';
    int cursor = int(pasted.size());
    PhoneInputValidator().validate(pasted, cursor);
    EXPECT_EQ(pasted, u'+' + u"0123456789"_s.repeated(1000));
    EXPECT_EQ(cursor, pasted.size());
    EXPECT_TRUE(log.Messages(LogLevel::Log).isEmpty());
}

TEST(ContactFormValidator, EnablesItsControlForAFilledFormOnly)
{
    WidgetStage stage;
    const auto root = stage.Show(R"(
        import QtQuick
        import Helvard.Screens
        import Helvard.Toolkit
        ContactFormValidator {
            dropdowns: [country]; elementToEnable: send; emailField: email; inputFields: [name, email]
            TextInput { id: name; objectName: "name"; text: "Ada" }
            TextInput { id: email; objectName: "email"; text: "ada@example.com" }
            AppComboBox { id: country; objectName: "country"; model: ["Choose", "Finland"] }
            Item { id: send; objectName: "send" }
        })");
    // Each step keeps the changes of those before it. The first stays disabled only because the
    // country is still at index 0, "Choose", which counts as no choice.
    const auto enabledWith = [&](const QString& name, const char* property, const QVariant& value) {
        UI::FindItem(*root, name).setProperty(property, value);
        return UI::FindItem(*root, u"send"_s).isEnabled();
    };
    EXPECT_FALSE(enabledWith(u"name"_s, "text", u"Ada Lind"_s));
    EXPECT_TRUE(enabledWith(u"country"_s, "currentIndex", 1));
    EXPECT_FALSE(enabledWith(u"email"_s, "text", u"ada@"_s));
    EXPECT_TRUE(enabledWith(u"email"_s, "text", u"ada@a.b"_s));
    EXPECT_FALSE(enabledWith(u"name"_s, "text", u""_s));
    EXPECT_TRUE(enabledWith(u"name"_s, "text", u"A"_s));

    UI::FindItem<UI::ContactFormValidator>(*root).ClearFields();
    EXPECT_EQ(UI::FindItem(*root, u"email"_s).property("text").toString(), QString());
    // Clearing empties the fields but leaves the control as the last step had it, enabled.
    EXPECT_TRUE(UI::FindItem(*root, u"send"_s).isEnabled());
}

TEST(CrmApiResponse, NamesItsStatus)
{
    const OrderedMap<QString, QString> headers{{u"error-message"_s, u"why"_s}};
    // Without an error-message header, a 200 is reported as the honeypot and not as a plain
    // success. The space before the message stays when there is none.
    EXPECT_EQ(CrmApiResponse(200, {}, u"body"_s).ToString(), u"Success(Honeypot)\nbody "_s);
    EXPECT_EQ(CrmApiResponse(200, headers, u"body"_s).ToString(), u"Success\nbody why"_s);
    EXPECT_EQ(CrmApiResponse(401, headers, {}).ToString(), u"UnauthorizedAccess\n why"_s);
    EXPECT_EQ(CrmApiResponse(404, {}, {}).ToString(), u"Unknown Status 404\n "_s);
    EXPECT_TRUE(CrmApiResponse(201, {}, {}).WasError());
}

} // namespace
} // namespace Helvard::Testing
