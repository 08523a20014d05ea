/*
 * Three stateless helpers: one splits a text before capitals, one scales a length by the screen's
 * density, and one turns a point about a pivot.
 */
#include "app/Utility.h"

#include "platform/core/Text.h"
#include "platform/ui/Screen.h"

namespace Helvard::Utility {

QString AddSpacesToSentence(const QString& text, bool preserveAcronyms)
{
    if (text.trimmed().isEmpty())
        return u""_s;

    QString spaced(text.front());
    for (qsizetype i = 1; i < text.size(); ++i) {
        const bool followsWord = text[i - 1] != u' ' && !text[i - 1].isUpper();
        const bool followsAcronym = text[i - 1].isUpper() && i + 1 < text.size() && !text[i + 1].isUpper();
        // In "ARView" the "V" follows a capital and precedes "i", so it starts a word; the "R"
        // precedes another capital and does not.
        if (text[i].isUpper() && (followsWord || (preserveAcronyms && followsAcronym)))
            spaced += u' ';
        spaced += text[i];
    }
    return spaced;
}

float DPtoPixels(float dp)
{
    // At a `Dpi` of 320, 10 dp give 20.
    return UI::Screen::Dpi * dp / 160;
}

QVector3D RotateAround(const QVector3D& point, const QVector3D& pivot, const QQuaternion& rotation)
{
    return pivot + rotation * (point - pivot);
}

} // namespace Helvard::Utility
