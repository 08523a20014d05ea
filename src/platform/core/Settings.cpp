/*
 * Merges the overrides into the built-in settings and keeps each section as JSON text, which
 * Section parses on request.
 */
#include "platform/core/Settings.h"

#include "platform/io/Files.h"

#include <nlohmann/json.hpp>

namespace Helvard {

Settings::Settings(QByteArrayView overrides)
{
    const Json::Document patch = Json::ParseDocument(overrides);
    // A merge patch that is not an object would replace the whole document.
    if (!patch.is_object())
        throw Json::ParseError(u"The settings are not a JSON object"_s);

    Json::Document settings = Json::ParseDocument(Files::Read(u":/settings.json"_s).value_or("{}"));
    // Merges key by key at each depth; a null removes its key.
    settings.merge_patch(patch);
    for (const auto& [name, section] : settings.items()) {
        if (!section.is_object())
            throw Json::ParseError(u"The section \"%1\" is not a JSON object"_s.arg(QString::fromStdString(name)));
        m_sections.insert(QByteArray::fromStdString(name), QByteArray::fromStdString(section.dump()));
    }
}

} // namespace Helvard
