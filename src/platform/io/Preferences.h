#pragma once

#include "platform/core/SoleInstance.h"

#include <QJsonObject>

namespace Helvard {

/// The key-value store for small settings: one JSON file. Changes reach the file with `Save`, or at destruction.
/// A key that holds another kind of value reads as missing.
class Preferences : public SoleInstance<Preferences> {
public:
    /// The file's name in the data folder.
    static constexpr QLatin1StringView FileName{"preferences.json"};

    /// Reads the file in `folder`. A damaged one is logged and counts as empty.
    explicit Preferences(const QString& folder);
    ~Preferences();

    bool HasKey(const QString& key) const { return m_values.contains(key); }
    QString GetString(const QString& key, const QString& fallback = u""_s) const;
    int GetInt(const QString& key, int fallback = 0) const;
    float GetFloat(const QString& key, float fallback = 0) const;

    void SetString(const QString& key, const QString& value) { m_values.insert(key, value); }
    void SetInt(const QString& key, int value) { m_values.insert(key, value); }
    void SetFloat(const QString& key, float value) { m_values.insert(key, static_cast<double>(value)); }
    void DeleteKey(const QString& key) { m_values.remove(key); }
    void DeleteAll() { m_values = {}; }

    /// False when the file could not be written; that is logged.
    bool Save();

private:
    QString m_path;
    QJsonObject m_values;
    QJsonObject m_saved;
};

} // namespace Helvard
