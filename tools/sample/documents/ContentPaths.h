#pragma once

#include "platform/core/Text.h"

/// Where the generated pictures lie in the content. Each folder becomes one package.
namespace Helvard::Sample::ContentPaths {

inline QString ComponentPicture(const QString& component)
{
    return u"pictures/components/%1.jpg"_s.arg(component);
}

/// Each product's cards show its own car.
inline QString DesignPicture(const QString& product, const QString& design)
{
    return u"pictures/designs/%1-%2.png"_s.arg(product, design);
}

inline QString ThemePicture(const QString& product, const QString& theme)
{
    return u"pictures/themes/%1-%2.jpg"_s.arg(product, theme);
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
