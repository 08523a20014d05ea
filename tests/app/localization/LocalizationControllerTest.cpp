/*
 * Checks how a key becomes a text: first the loaded language, then English, then the key itself.
 * Translate is a free function that uses whatever the controller was last given, so the order of
 * the Initialize calls decides the results.
 */
#include "app/localization/LocalizationController.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace Helvard::Controllers {
namespace {

constexpr const char* English = R"({"translation":[{"key":"both","value":"Both"},{"key":"english","value":"Only"}]})";
// In a raw string the escape reaches the JSON parser as written, which turns it into u followed by
// a combining diaeresis.
constexpr const char* German = R"({"id":"de","lastUpdated":"17","translation":[{"key":"both","value":"Tu\u0308r"},
                                   {"key":"both","value":"second"},{"key":"void","value":null}]})";

TEST(LocalizationController, LooksInTheLanguageThenEnglishThenGivesTheKey)
{
    Testing::TestPlatform platform;
    LocalizationController localization;
    localization.Initialize(u"en"_s, English, true);
    localization.Initialize(u"de"_s, German, false);
    // Text that is not JSON must not replace the loaded language: the key and the timestamp stay
    // those of German.
    localization.Initialize(u"fr"_s, "<html>", false);
    EXPECT_EQ(localization.LoadedLanguageKey(), u"de"_s);
    EXPECT_EQ(localization.LoadedLanguageTimestamp(), u"17"_s);

    // The first of two equal keys wins, and its text comes back with the single character ü. A
    // null value counts as missing, and an empty key gives UNKNOWN.
    for (const auto& [key, text] : {std::pair{u"both"_s, u"T\u00fcr"_s},
                                    {u"english"_s, u"Only"_s},
                                    {u"void"_s, u"void"_s},
                                    {u"neither"_s, u"neither"_s},
                                    {QString(), u"UNKNOWN"_s}})
        EXPECT_EQ(Translate(key), text);
    EXPECT_EQ(localization.GetDefaultLocalizationString(u"both"_s), u"Both"_s);
    EXPECT_EQ(platform.log.Messages(LogLevel::Warning),
              (QStringList{u"Found duplicate keys in translations for de: both [1]"_s,
                           u"Using fallback localization key for english"_s}));

    // The same file loaded as zh_CN keeps the two separate characters, so the composing seen above
    // depends on the language.
    localization.Initialize(u"zh_CN"_s, German, false);
    EXPECT_EQ(Translate(u"both"_s), u"Tu\u0308r"_s);
}

TEST(LocalizationController, CanShowKeysForTranslators)
{
    const Testing::TestPlatform platform(R"({"localization":{"showTranslationKeys":true}})");
    LocalizationController localization;
    localization.Initialize(u"en"_s, English, false);
    EXPECT_EQ(Translate(u"both"_s), u"both"_s);
}

} // namespace
} // namespace Helvard::Controllers
