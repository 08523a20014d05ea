#include "Journey.h"
#include "support/FirstSteps.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Helvard::Testing {
namespace {

class DownloadsJourney : public Journey {};

TEST_F(DownloadsJourney, APackageThatComesWrongShowsAsAnErrorAndIsFetchedAgainOnlyAfterAPause)
{
    const QString wrong = u"textures_finishes.zip"_s;
    backend.Inject(wrong, Fault::Corrupt());
    RememberOnboarding(options.dataFolder, u"FIN"_s, Language());
    Start();
    WaitForState(StateType::Home);

    // The other packages come meanwhile.
    const double later = time.Now() + 40;
    ui.WaitUntil(
        "40 seconds", [&] { return time.Now() >= later; }, 60);
    EXPECT_TRUE(ui.Shows(u"downloadErrorButton"_s));
    EXPECT_FALSE(ui.Shows(u"downloadInfoButton"_s));
    EXPECT_EQ(backend.Exchanges(wrong).size(), 1U);
    ui.Tap(u"downloadErrorButton"_s);
    EXPECT_TRUE(ui.Shows(u"Some content did not arrive as it should. It is downloaded again in a while."_s));
    const QStringList texts = ui.Texts();
    EXPECT_TRUE(std::ranges::none_of(texts, [](const QString& text) { return text.endsWith(u" left"); }))
        << "No time is left to tell: " << texts.join(u" | "_s).toStdString();
    ui.Tap(u"downloadOverlay/closeButton"_s);

    backend.ClearFaults();
    ui.WaitUntil(
        "the package again", [&] { return ui.Shows(u"downloadSuccessIcon"_s); }, 60);
    EXPECT_EQ(backend.Exchanges(wrong).size(), 2U);
    EXPECT_FALSE(ui.Shows(u"downloadErrorButton"_s));
}

} // namespace
} // namespace Helvard::Testing
