/*
 * Builds the progress line from megabytes and speed, with the remaining time in translated words.
 * The time is left out while the average speed is 0, which also keeps `GetSecondsLeft` from
 * dividing by zero.
 */
#include "ui/toolkit/downloads/DownloadIndicatorTextDescription.h"

#include "app/localization/LocalizationController.h"

#include <algorithm>
#include <cmath>

namespace Helvard::UI {

namespace {

QString Word(const QString& name)
{
    return Translate(u"ui-mobile-downloads-"_s + name);
}

QString Amount(qint64 count, QStringView unit)
{
    // 0 takes the singular form as well; 2 hours look up `multiple-hours`.
    return QString::number(count) + u' ' + Word((count < 2 ? u"single-%1"_s : u"multiple-%1s"_s).arg(unit));
}

/// The largest unit, and the next smaller one unless that is 0.
QString TimeText(qint64 secondsLeft)
{
    const qint64 hours = secondsLeft / 3600;
    const qint64 minutes = secondsLeft / 60 % 60;
    const qint64 seconds = secondsLeft % 60;
    QStringList parts;
    if (hours > 0)
        parts.append(Amount(hours, u"hour"));
    if (minutes > 0)
        parts.append(Amount(minutes, u"minute"));
    // Seconds are dropped once there are hours: 3725 gives 1 hour and 2 minutes. With nothing
    // left, 0 seconds remain, so the text is never empty.
    if (hours == 0 && (seconds > 0 || minutes == 0))
        parts.append(Amount(seconds, u"second"));
    return parts.join(u' ');
}

} // namespace

qint64 DownloadIndicatorTextDescription::GetSecondsLeft(int megabytesLeft, float speed)
{
    // The average speed of a stalled download comes arbitrarily close to 0.
    constexpr float Longest = 1e9f;
    // The limit is applied before the cast, since converting a float too large for the integer
    // type is undefined. 30 megabytes at a speed of 4 give 7.5, rounded up to 8.
    return static_cast<qint64>(std::clamp(std::ceil(static_cast<float>(megabytesLeft) / speed), 0.0f, Longest));
}

QString DownloadIndicatorTextDescription::Message(int megabytesLeft, int totalMegabytes, float averageSpeed)
{
    QString message = u"%1 / %2 MB"_s.arg(totalMegabytes - megabytesLeft).arg(totalMegabytes);
    if (averageSpeed > 0)
        message += u", %1 %2"_s.arg(TimeText(GetSecondsLeft(megabytesLeft, averageSpeed)), Word(u"time-left-suffix"_s));
    return message;
}

void DownloadIndicatorTextDescription::SetValues(int megabytesLeft, int totalMegabytes, float averageSpeed)
{
    m_text = Message(megabytesLeft, totalMegabytes, averageSpeed);
    emit textChanged();
}

} // namespace Helvard::UI
