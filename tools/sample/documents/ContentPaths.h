#pragma once

#include "platform/core/Text.h"

/// Where the generated pictures lie in the content. Each folder becomes one package.
namespace Helvard::Sample::ContentPaths {

inline QString ComponentPicture(const QString& component)
{
    return u"pictures/components/%1.jpg"_s.arg(component);
}

inline QString DesignPicture(const QString& design, const QString& shape)
{
    return u"pictures/designs/%1-%2.png"_s.arg(design, shape);
}

inline QString ThemePicture(const QString& theme)
{
    return u"pictures/themes/%1.jpg"_s.arg(theme);
}

inline QString Artwork(const QString& texture)
{
    return u"artwork/%1.png"_s.arg(texture);
}

/// Also the light map's texture id.
inline QString LightMap(const QString& shape, const QString& ceiling, const QString& tint)
{
    return u"light-maps/%1/%2-%3.png"_s.arg(shape, ceiling, tint.mid(1));
}

} // namespace Helvard::Sample::ContentPaths
