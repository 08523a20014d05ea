/*
 * Splits a log text into lines and checks the colour and opacity of each.
 */
#include "ui/screens/settings/LogLines.h"
#include "platform/core/Text.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {
namespace {

TEST(LogLines, AreTintedByLevelAndShadedInTurn)
{
    std::vector<std::string> tints;
    // The blank line yields nothing. "more" and "Log::Exception()" take the tint of the entry
    // above, and entry 3 stays white because its level is Log, whatever its text says.
    for (const UI::LogLine& line :
         UI::ParseLogLines("1: Log: a\n2: Log: b\r\n\r\n3: Log: Error: c\n  more\n4: Log: d\n"
                           "5: Exception: e\nLog::Exception()\n6: Error: g\n7: Error: h\n8: Warning: i"))
        tints.push_back(u"%1 %2"_s.arg(line.tint.name()).arg(line.tint.alphaF(), 0, 'f', 1).toStdString());

    EXPECT_THAT(tints, testing::ElementsAre("#ffffff 0.2", "#ffffff 0.2", "#ffffff 0.1", "#ffffff 0.1", "#ffffff 0.2",
                                            "#ff0000 0.2", "#ff0000 0.2", "#ff0000 0.2", "#ff0000 0.1", "#ffeb04 0.2"));
}

} // namespace
} // namespace Helvard::Testing
