/*
 * Stores shader inputs by name and gives the set a new revision when a setter really changes
 * something. Setters compare with the stored value first, so setting the same value again leaves
 * the revision alone, and whoever compares revisions sees no change.
 */
#include "platform/graphics/ShaderValues.h"

#include <atomic>

namespace Helvard::Graphics {

void ShaderValues::SetFloat(std::string_view name, float value)
{
    // Floats share the vectors' map, so a float and a vector of one name replace each other, and
    // `FindFloat` reads x.
    SetVector(name, {value, 0, 0, 0});
}

void ShaderValues::SetVector(std::string_view name, QVector4D value)
{
    if (FindVector(name) == value)
        return;
    m_numbers.insert_or_assign(std::string(name), value);
    Touch();
}

void ShaderValues::SetColor(std::string_view name, const QColor& color)
{
    SetVector(name, {color.redF(), color.greenF(), color.blueF(), color.alphaF()});
}

void ShaderValues::SetTexture(std::string_view name, TexturePtr texture)
{
    // Null for a name that was never set ends here too, as both sides are null.
    if (FindTexture(name) == texture)
        return;
    m_textures.insert_or_assign(std::string(name), std::move(texture));
    Touch();
}

void ShaderValues::SetKeyword(std::string_view keyword, bool enabled)
{
    if (HasKeyword(keyword) == enabled)
        return;
    // The check above leaves only a keyword that is held, so the `find` below cannot miss.
    if (enabled)
        m_keywords.emplace(keyword);
    else
        m_keywords.erase(m_keywords.find(keyword));
    Touch();
}

std::optional<float> ShaderValues::FindFloat(std::string_view name) const
{
    const std::optional<QVector4D> value = FindVector(name);
    return value ? std::optional(value->x()) : std::nullopt;
}

std::optional<QVector4D> ShaderValues::FindVector(std::string_view name) const
{
    const auto found = m_numbers.find(name);
    return found == m_numbers.end() ? std::nullopt : std::optional(found->second);
}

TexturePtr ShaderValues::FindTexture(std::string_view name) const
{
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second;
}

void ShaderValues::Touch()
{
    // One counter serves all sets, so two that were changed separately never share a number.
    // Putting an old value back still gives a new one.
    static std::atomic<std::uint64_t> lastRevision = 0;
    m_revision = ++lastRevision;
}

} // namespace Helvard::Graphics
