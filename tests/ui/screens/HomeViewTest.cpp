/*
 * Compares version texts part by part as numbers, so 2.10 is newer than 2.9. A missing part equals
 * 0, which makes neither of 2.3 and 2.3.0 newer, and a part that is no number never wins.
 */
#include "ui/screens/home/HomeView.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Helvard::UI {
namespace {

TEST(HomeView, VersionsCompareNumberByNumber)
{
    const std::tuple<QString, QString, bool> cases[] = {
        {u"2.4"_s, u"2.3.9"_s, true},  {u"2.10"_s, u"2.9"_s, true},   {u"2.3.1"_s, u"2.3"_s, true},
        {u"2.3"_s, u"2.3.1"_s, false}, {u"2.3.0"_s, u"2.3"_s, false}, {u"2.3"_s, u"2.3.0"_s, false},
        {u"2.2"_s, u"2.3"_s, false},   {u"x.9"_s, u"2.3"_s, false},
    };
    for (const auto& [latest, installed, newer] : cases)
        EXPECT_EQ(IsNewerVersion(latest, installed), newer) << latest.toStdString();
}

} // namespace
} // namespace Helvard::UI
