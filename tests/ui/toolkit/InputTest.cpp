/*
 * Types into an input field and checks its signals, then checks which markup survives in rich text
 * and which links lead anywhere. Fields and links are exercised in an opened scene, while the
 * markup conversion is called directly as a static function.
 */
#include "support/WidgetStage.h"
#include "ui/toolkit/input/UserInputField.h"
#include "ui/toolkit/lists/RichTextLinks.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace Helvard::UI {
namespace {

class TextInput : public testing::Test, protected Testing::WidgetStage {};

TEST_F(TextInput, AFieldReportsWhatIsTypedUpToItsLimitUnlessItIsLocked)
{
    for (const char* multiline : {"false", "true"}) {
        Open(QByteArray("UserInputField { characterLimit: 2; multiline: ") + multiline + "}");
        auto& field = Get<UserInputField>();
        const QSignalSpy changes(&field, &UserInputField::OnInputChange);
        const QSignalSpy selections(&field, &UserInputField::OnSelect);

        // While locked, the field reports neither the tap nor the "x", so the totals below come
        // from the second round alone. Of "abc" the third letter exceeds the limit of 2 and sends
        // no signal.
        field.SetLock(true);
        ui.TapAt(ui.CentreOf(field));
        ui.Type(u"x"_s);
        field.SetLock(false);
        ui.Tap(field);
        ui.Type(u"abc"_s);
        EXPECT_EQ(selections.size(), 1);
        EXPECT_EQ(changes, (QList<QVariantList>{{u"a"_s}, {u"ab"_s}})) << multiline;
        EXPECT_TRUE(field.property("expanded").toBool());

        // Clearing from code is reported like typing, as the third change, and folds the field
        // again.
        field.SetText(QString());
        EXPECT_EQ(changes.size(), 3);
        EXPECT_FALSE(field.property("expanded").toBool());
    }
}

TEST_F(TextInput, OnlyLinksSurviveAsMarkup)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(<img src="http://x/y"> & <b>)", "&lt;img src=&quot;http://x/y&quot;&gt; &amp; &lt;b&gt;"},
        {"a\n<link=\"id\">b</link>", R"(a<br><a href="id">b</a>)"},
        {R"(<a href="https://x"><i></a>.)", R"(<a href="https://x">&lt;i&gt;</a>.)"},
    };
    for (const auto& [text, styled] : cases)
        EXPECT_EQ(RichTextLinks::LinksOnly(QString::fromLatin1(text)), QString::fromLatin1(styled));
}

TEST_F(TextInput, ALinkToAnythingButTheWebIsNotOpened)
{
    Open(R"(LinkText { width: 390; source: '<a href="file:///etc/passwd">terms of use</a> and more' })");
    // The point at x 300 lies on the plain words after the link and triggers nothing; x 30 lies on
    // the link, whose refusal is logged with its target.
    ui.TapAt({300, 9});
    EXPECT_FALSE(log.Has(LogLevel::Error, u"passwd"_s));
    ui.TapAt({30, 9});
    EXPECT_TRUE(log.Has(LogLevel::Error, u"passwd"_s));
    EXPECT_FALSE(log.Has(LogLevel::Log, u"Hyperlink pressed"_s));
}

} // namespace
} // namespace Helvard::UI
