/*
 * Keeps the settings as a JSON object in memory beside a copy of what was last read or saved, so
 * that Save writes only when the two differ.
 */
#include "platform/io/Preferences.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <QJsonDocument>

namespace Helvard {

Preferences::Preferences(const QString& folder) : m_path(folder + u'/' + FileName)
{
    // A missing file reads as an empty object, so a first start is not logged as damage.
    const QJsonDocument stored = QJsonDocument::fromJson(Files::Read(m_path).value_or("{}"));
    if (!stored.isObject())
        Log::Error(u"The preferences in %1 are damaged; starting without them"_s.arg(m_path));
    m_values = m_saved = stored.object();
}

Preferences::~Preferences()
{
    Save();
}

QString Preferences::GetString(const QString& key, const QString& fallback) const
{
    return m_values.value(key).toString(fallback);
}

int Preferences::GetInt(const QString& key, int fallback) const
{
    return m_values.value(key).toInt(fallback);
}

float Preferences::GetFloat(const QString& key, float fallback) const
{
    return static_cast<float>(m_values.value(key).toDouble(fallback));
}

bool Preferences::Save()
{
    // After a failure `m_saved` stays as it was, so the next Save tries again.
    if (m_values != m_saved && !Files::Write(m_path, QJsonDocument(m_values).toJson()))
        return false;
    m_saved = m_values;
    return true;
}

} // namespace Helvard
