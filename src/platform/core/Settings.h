#pragma once

#include "platform/core/Json.h"
#include "platform/core/SoleInstance.h"

#include <QHash>

namespace Helvard {

/// What a build or an installation sets: the built-in resources/settings.json, with a settings file laid over it.
/// The document is an object of sections. Each area of the app declares the record of its own.
class Settings : public SoleInstance<Settings> {
public:
    /// `overrides` is a JSON merge patch, so it needs only the keys that differ. Throws `Json::ParseError`.
    explicit Settings(QByteArrayView overrides = "{}");

    /// A new `T` with the section read over it; just the new `T` when there is no such section.
    template <typename T>
    T Section(const char* name) const
    {
        const auto section = m_sections.constFind(name);
        return section == m_sections.cend() ? T{} : Json::Read<T>(*section);
    }

private:
    QHash<QByteArray, QByteArray> m_sections;
};

} // namespace Helvard
