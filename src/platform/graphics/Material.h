#pragma once

#include "platform/graphics/ShaderValues.h"

#include <QString>

#include <memory>
#include <optional>

namespace Helvard::Graphics {

enum class Shader {
    /// Opaque, lit, metallic-roughness.
    Main,
    /// As `Main`, blended from far to near.
    Transparent,
    /// A flat mirror.
    Mirror,
    /// Draws no colour, and hides whatever lies behind it.
    Stencil,
    /// The base colour times the base map, blended by its alpha.
    Unlit,
};

/// The shader that catalogue data knows by this name.
std::optional<Shader> FindShader(const QString& name);

/// A shader and its inputs. Nodes share materials, so a change shows on all that use it.
class Material : public ShaderValues {
public:
    explicit Material(Shader shader = Shader::Main, QString name = {}) : m_shader(shader), m_name(std::move(name)) {}

    Shader MaterialShader() const { return m_shader; }
    const QString& Name() const { return m_name; }
    void SetName(const QString& name) { m_name = name; }

private:
    Shader m_shader;
    QString m_name;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace Helvard::Graphics
