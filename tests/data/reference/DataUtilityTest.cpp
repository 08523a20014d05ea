/*
 * Pins how colour and vector texts from the data are parsed, above all what malformed, short or
 * missing input turns into. Neither parser is expected to throw.
 */
#include "data/reference/DataUtility.h"

#include "platform/core/Text.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

namespace Helvard::Data::DataUtility {
namespace {

TEST(DataUtility, ParsesColours)
{
    // Hex digits are read as RGBA but compared as ARGB, so 0xF804 doubles to FF880044 and is
    // expected as 0x44FF8800. Text without the prefix is decimal. 0x16 has too few digits for a
    // hex colour and yields decimal 16, which is blue 0x10.
    const std::pair<const char*, QRgb> cases[] = {
        {"", 0xFFFFFFFF},           {"0x00FF00", 0xFF00FF00}, {"0xf80", 0xFFFF8800},    {"0xF804", 0x44FF8800},
        {"0x11223344", 0x44112233}, {"255", 0xFF0000FF},      {"16711680", 0xFFFF0000}, {"#00FF00", 0xFFFFFFFF},
        {"0xZZ", 0x00000000},       {"0x+1+2+3", 0x00000000}, {"x", 0x00000000},        {"0x16", 0xFF000010},
    };
    for (const auto& [text, argb] : cases)
        EXPECT_EQ(ParseColor(QString::fromUtf8(text)).rgba(), argb) << text;
}

TEST(DataUtility, ParsesVectors)
{
    // The default replaces only an empty list: here the unreadable and the missing component
    // become 0, not 9. The flags negate x, y and z in turn, and they apply to the default as well.
    EXPECT_EQ(ParseVector({u"1.5"_s, u"abc"_s}, {9, 9, 9}, true), QVector3D(-1.5F, 0, 0));
    EXPECT_EQ(ParseVector({}, {1, 2, 3}, true), QVector3D(-1, 2, 3));
    EXPECT_EQ(ParseVector({u" +2e1 "_s, u"1,000"_s, u"-.5"_s, u"7"_s}, {}, false, false, true), QVector3D(20, 0, 0.5F));
    EXPECT_EQ(ParseVector({u"nan"_s, u"inf"_s, u"1e99"_s}), QVector3D());
    EXPECT_EQ(ParseVectorNullable({}), std::nullopt);
    EXPECT_EQ(ParseVectorNullable({u"1"_s, u"2"_s}, false, true), QVector3D(1, -2, 0));
}

} // namespace
} // namespace Helvard::Data::DataUtility
