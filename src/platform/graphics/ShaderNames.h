#pragma once

#include <string_view>

/// What a material may set. A map's tiling and offset are vectors of which x and y count.
namespace Helvard::Graphics::Property {

inline constexpr std::string_view BaseColor = "_BaseColor";
/// Scales the albedo's distance from mid grey; 1 leaves it as it is.
inline constexpr std::string_view BaseContrast = "_BaseContrast";
inline constexpr std::string_view BaseMap = "_BaseMap";
inline constexpr std::string_view BaseMapTiling = "_BaseMap_T";
inline constexpr std::string_view BaseMapOffset = "_BaseMap_O";
inline constexpr std::string_view BumpMap = "_BumpMap";
inline constexpr std::string_view BumpMapTiling = "_BumpMap_T";
inline constexpr std::string_view BumpScale = "_BumpScale";
/// Replaces the built-in light of the car. It is sRGB, and half the linear range shows a finish in its own colour.
inline constexpr std::string_view LightMap = "_LightMap";
/// Also the tiling of the ambient occlusion map.
inline constexpr std::string_view LightMapTiling = "_LightMap_T";
inline constexpr std::string_view LightMapIntensity = "_LightmapIntensity";
inline constexpr std::string_view AoMap = "_AOMap";
inline constexpr std::string_view Roughness = "_Roughness";
inline constexpr std::string_view RoughnessMap = "_RoughnessMap";
inline constexpr std::string_view RoughnessMapTiling = "_RoughnessMap_T";
inline constexpr std::string_view Metallic = "_Metallic";
inline constexpr std::string_view MetallicMap = "_MetallicMap";
inline constexpr std::string_view MetallicMapTiling = "_MetallicMap_T";
inline constexpr std::string_view EmissiveColor = "_EmissiveColor";
inline constexpr std::string_view EmissiveIntensity = "_EmissiveIntensity";
inline constexpr std::string_view EmissiveMap = "_EmissiveMap";
inline constexpr std::string_view EmissiveMapTiling = "_EmissiveMap_T";
inline constexpr std::string_view Opacity = "_Opacity";
inline constexpr std::string_view AlphaMap = "_AlphaMap";
inline constexpr std::string_view AlphaMapTiling = "_AlphaMap_T";
/// Degrees by which the finish's maps and its grain are turned.
inline constexpr std::string_view Rotation = "_Rotation";
/// `StencilAlways`, or `StencilEqual` to draw only where no occlusion box covers the picture.
inline constexpr std::string_view StencilComp = "_StencilComp";

inline constexpr float StencilEqual = 3;
inline constexpr float StencilAlways = 8;

} // namespace Helvard::Graphics::Property

/// What a scene may set for all its materials.
namespace Helvard::Graphics::Global {

inline constexpr std::string_view CarMin = "ElevatorCarMin";
inline constexpr std::string_view CarMax = "ElevatorCarMax";
inline constexpr std::string_view ProbePosition = "ElevatorCarProbePosition";
/// The cube that `Renderer::RenderCube` drew. Without it, surfaces reflect a neutral room.
inline constexpr std::string_view Reflection = "zelvorMainReflection";
inline constexpr std::string_view AnisotropyStrength = "AnisotropyStrength";
inline constexpr std::string_view AnisotropySamples = "AnisotropySamples";
/// Multiplies all light, to match the light of a real room.
inline constexpr std::string_view ColorCorrection = "_GlobalColorCorrection";

} // namespace Helvard::Graphics::Global

namespace Helvard::Graphics::Keyword {

inline constexpr std::string_view Uv2Alpha = "_UV2_ALPHA";
inline constexpr std::string_view TriplanarAlbedo = "_TRIPLANAR_ALBEDO";
inline constexpr std::string_view TriplanarRoughness = "_TRIPLANAR_ROUGHNESS";
inline constexpr std::string_view TriplanarMetalness = "_TRIPLANAR_METALNESS";
inline constexpr std::string_view TriplanarNormal = "_TRIPLANAR_NORMAL";
inline constexpr std::string_view TriplanarEmission = "_TRIPLANAR_EMISSION";
/// The material is brushed along its maps' vertical.
inline constexpr std::string_view Anisotropy = "_ANISOTROPY";
/// Global: brushed materials smear their reflections across the grain.
inline constexpr std::string_view GlobalAnisotropy = "GLOBAL_ANISOTROPY";

} // namespace Helvard::Graphics::Keyword
