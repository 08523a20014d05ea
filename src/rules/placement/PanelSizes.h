#pragma once

/// The dimensions of wall panels, in metres.
namespace Helvard::Data::Rules::PanelSizes {

inline constexpr float CWideWidth = 0.429F;
inline constexpr float CDeepWidth = 0.329F;
inline constexpr float SideWidth = 0.3F;
inline constexpr float DecoDeepCenterWidth = 0.70062F;
inline constexpr float DecoWideCenterWidth = 1.2F;
inline constexpr float HomeShortWidth = 0.4F;
inline constexpr float HorizontalPanelHeight = 0.6F;

} // namespace Helvard::Data::Rules::PanelSizes
