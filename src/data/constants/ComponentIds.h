/*
 * Holds the fixed ids by which components, models, submeshes and deco packages are recognised,
 * with lists that group them for membership tests. The lists copy strings defined above them, so
 * that order must be kept. A list matches whole ids, so a variant needs an entry of its own. Some
 * texts occur under several names, and some ids in several lists.
 */
#pragma once

#include "platform/core/Text.h"

#include <QStringList>

namespace Helvard::DataConstants {

/// A mesh that lists this component is built without a design choice.
inline const QString GeneralComponent = u"general"_s;
// A model id; the components with similar names are OcclusionAComponent and OcclusionCComponent.
inline const QString OcclusionModelId = u"Doors_Occlude_Box"_s;

/// The values of a design's panel orientation.
inline const QString HorizontalPaneling = u"HOR"_s;
inline const QString VerticalPaneling = u"VER"_s;

/// Metres.
inline constexpr float skirtingHeight = 0.075F;

inline const QStringList FullHeightCops{u"WQP733"_s, u"WQP737"_s};

namespace GapAndTrim {

inline const QString GapAndTrimModel = u"Gap_And_Trim"_s;
inline const QString GapAndTrimModelPath = u"car/Gap_And_Trim.fbx"_s;
inline const QString GapSubmesh = u"Panel_Gap"_s;
inline const QString TrimSubmesh = u"T_Trim"_s;
// Same text as Components::Gap, so the two must change together. Piece::GAP is the lower-case
// "gap" and does not match.
inline const QString Gap = u"GAP"_s;
inline const QString LL1 = u"LL1"_s;
inline const QString LL2 = u"LL2"_s;
inline const QString LL3 = u"LL3"_s;

/// Metres.
inline constexpr float trimLength = 2.4F;
// One centimetre. HelvardSize is in centimetres and needs converting before it is combined with
// these lengths.
inline constexpr float trimWidth = 0.01F;

/// These never fall back to their finish's master material.
inline const QStringList TrimIds{LL1, LL2, LL3, Gap};

} // namespace GapAndTrim

/// Component ids that the code knows by name.
namespace Components {

// A component id, not the type key ComponentType::WallA. GetWallPanelNames knows panels for walls
// B, C and D but returns an empty list for this one.
inline const QString WallAComponent = u"WALLA"_s;
inline const QString WallBComponent = u"WALLB"_s;
inline const QString WallCComponent = u"WALLC"_s;
inline const QString WallDComponent = u"WALLD"_s;
inline const QString Floor = u"FLOOR"_s;
inline const QString Gap = u"GAP"_s;
inline const QString Other = u"OTHER"_s;
// Equal in text to Finish::NoFinish. It does not match NoCop or NoCeiling, whose ids carry a
// prefix, so each needs its own test.
inline const QString None = u"none"_s;
inline const QString NoCop = u"cop-none"_s;
inline const QString NoCeiling = u"ceiling-none"_s;

inline const QString OcclusionAComponent = u"doors-a-occlude-box"_s;
inline const QString OcclusionCComponent = u"doors-c-occlude-box"_s;
inline const QString DiagonalADoor = u"0L"_s;
inline const QString DiagonalCDoor = u"0R"_s;

inline const QString BlockWallA = u"block-a"_s;
// The same id as BlockWallA, so no comparison can tell the two names apart.
inline const QString BlockA = u"block-a"_s;
inline const QString BlockB = u"block-b"_s;
inline const QString BlockC = u"block-c"_s;
inline const QString BlockD = u"block-d"_s;
inline const QString Blocks = u"blocks"_s;
inline const QString BlockCTtc = u"block-c-ttc"_s;

inline const QString MediaScreenComponent = u"RV15F"_s;
inline const QString LintelMediaScreenComponent = u"QMR29S"_s;
inline const QString WQN660Swing = u"WQN660SWING"_s;
inline const QString WQPH40 = u"WQPH40"_s;
inline const QString WQPH70 = u"WQPH70"_s;
// Only part of an id: WQN660Swing contains it but is not equal to it.
inline const QString SwingCopSubstring = u"SWING"_s;

inline const QString GlassPit = u"GLASS_C_PIT"_s;
inline const QString GlassCityscape = u"GLASS_C_CITY"_s;
// Not among BlankComponents, unlike GlassPit and GlassCityscape, so it is not kept as a
// placeholder when the product does not list it.
inline const QString GlassFrame = u"GLASS_C_FRAME"_s;
// This id is also the beginning of DefaultGlassCWallSolvik, so a prefix test would match both.
inline const QString DefaultGlassCWall = u"GLASS_C_FHT"_s;
inline const QString DefaultGlassCWallSolvik = u"GLASS_C_FHT_SOLVIK"_s;

inline const QString BUTTON_SHAPE_ROUND = u"round"_s;
inline const QString BUTTON_SHAPE_SQUARE = u"square"_s;
inline const QString BUTTON_COL_ONE = u"ONE"_s;
inline const QString BUTTON_COL_TWO = u"TWO"_s;
inline const QString BUTTON_COL_THREE = u"THREE"_s;
inline const QString BRAILLE_ON = u"ON"_s;
inline const QString BRAILLE_OFF = u"OFF"_s;

inline const QStringList OcclusionComponents{OcclusionAComponent, OcclusionCComponent};
inline const QStringList SideWalls{WallBComponent, WallDComponent};
inline const QStringList DiffuserCeilings{u"VZ151"_s};
/// The blocks around the car: always built, and hidden while the reflection is rendered.
inline const QStringList BlockComponents{BlockA, BlockB, BlockC, BlockD, Blocks, BlockCTtc};
/// These get a scene container whatever the design holds.
inline const QStringList BaseComponents{BlockA,
                                        BlockB,
                                        BlockC,
                                        BlockD,
                                        Blocks,
                                        BlockCTtc,
                                        Other,
                                        OcclusionAComponent,
                                        OcclusionCComponent,
                                        Gap,
                                        GapAndTrim::LL1,
                                        GapAndTrim::LL2,
                                        GapAndTrim::LL3};
/// Placeholders, which a design keeps even when its product does not list them.
inline const QStringList BlankComponents{Floor,          NoCeiling,      NoCop,    WallAComponent, WallBComponent,
                                         WallCComponent, WallDComponent, GlassPit, GlassCityscape};

} // namespace Components

namespace ComponentFamily {

/// The COP family whose finish is also given to wall A.
inline const QString WQN660 = u"WQN660"_s;

} // namespace ComponentFamily

namespace ComponentCategories {

inline const QString FullMirrorCategory = u"MIRRORGLASS"_s;
// Same text as Materials::DecoGlass, but a component category here and a material family there.
inline const QString DecoGlassCategory = u"DECOGLASS"_s;
inline const QString TransparentGlassCategory = u"TRANSPARENTGLASS"_s;

} // namespace ComponentCategories

namespace DecoPackage {

inline const QString Deco0 = u"DECO0"_s;
inline const QString Deco1 = u"DECO1"_s;
inline const QString Deco2 = u"DECO2"_s;
inline const QString Deco3 = u"DECO3"_s;
inline const QString Deco4 = u"DECO4"_s;
inline const QString Deco5 = u"DECO5"_s;
inline const QString Deco6 = u"DECO6"_s;
inline const QString Deco7 = u"DECO7"_s;
inline const QString Deco8 = u"DECO8"_s;

// The package lists overlap: Deco4 is here and in SideWallMirrors, so finding it in one must not
// rule out the other. Deco0, Deco5, Deco7 and Deco8 are in none of the three.
inline const QStringList DecoGlassDecoPackages{Deco1, Deco4, Deco6};
inline const QStringList FullMirrorDecoPackages{Deco2};
inline const QStringList SideWallMirrors{Deco4, Deco3};

} // namespace DecoPackage

} // namespace Helvard::DataConstants
