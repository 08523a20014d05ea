#include "ui/screens/contact/EmailAddress.h"

#include <re2/re2.h>

#include <string>

namespace Helvard::UI {
namespace {

/// One of `characters`, or a character beyond ASCII.
std::string OneOf(const std::string& characters)
{
    return "[" + characters + R"(\x{A0}-\x{D7FF}\x{F900}-\x{FDCF}\x{FDF0}-\x{FFEF}])";
}

std::string DottedWords()
{
    const std::string word = OneOf(R"(a-z\d!#$%&'*+\-/=?^_`{|}~)") + "+";
    return word + R"((?:\.)" + word + ")*";
}

std::string QuotedString()
{
    const std::string blanks = R"((?:(?:[ \t]*\r\n)?[ \t]+)?)";
    const std::string plain = OneOf(R"(\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f)");
    const std::string escaped = R"(\\)" + OneOf(R"(\x01-\x09\x0b-\x7f)");
    return "\"(?:" + blanks + "(?:" + plain + "|" + escaped + "))*" + blanks + "\"";
}

/// A label of a domain, which begins and ends with one of `ends`.
std::string Label(const std::string& ends)
{
    return OneOf(ends) + "(?:" + OneOf(R"(a-z\d\-._~)") + "*" + OneOf(ends) + ")?";
}

std::string Address()
{
    const std::string domain = "(?:" + Label(R"(a-z\d)") + R"(\.)+)" + Label("a-z") + R"(\.?)";
    return "(?i)(?:" + DottedWords() + "|" + QuotedString() + ")@" + domain;
}

} // namespace

bool IsEmailAddress(const QString& text)
{
    // A label may hold dots, so a backtracking engine would take exponential time to refuse "a@a.a.a.a. ... !".
    static const RE2 Pattern(Address());
    return RE2::FullMatch(text.toStdString(), Pattern);
}

} // namespace Helvard::UI
