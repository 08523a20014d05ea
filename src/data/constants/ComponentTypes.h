#pragma once

#include "platform/core/Text.h"

#include <QStringList>

/// The type keys of catalogue components, design choices and meshes.
namespace Helvard::DataConstants::ComponentType {

inline const QString WallA = u"TYP_CAR_FRONT_WALL_A"_s;
inline const QString WallB = u"TYP_CAR_WALL_B"_s;
inline const QString WallC = u"TYP_CAR_WALL_C"_s;
inline const QString WallD = u"TYP_CAR_WALL_D"_s;
inline const QString DoorA = u"TYP_DOOR_A"_s;
inline const QString DoorC = u"TYP_DOOR_C"_s;
inline const QString Handrail = u"TYP_CAR_HANDRAIL"_s;
inline const QString BufferRail = u"TYP_CAR_BUFFER_RAIL"_s;
inline const QString Ceiling = u"TYP_CAR_CEILING"_s;
inline const QString Mirror = u"TYP_CAR_MIRROR"_s;
inline const QString DecoPackage = u"TYP_CAR_WALL_ADD_DECO_PACKAGE"_s;
inline const QString COP = u"TYP_COP_PRODUCT_1"_s;
inline const QString COP2 = u"TYP_COP_2"_s;
inline const QString HorizontalCOP = u"TYP_COP_HORIZONTAL"_s;
inline const QString Floor = u"TYP_CAR_FLOORING"_s;
inline const QString Skirting = u"TYP_CAR_SKIRTING"_s;
inline const QString MediaScreen = u"TYP_CAR_MEDIASCREEN"_s;
inline const QString InfoScreen = u"TYP_CAR_INFOSCREEN"_s;
inline const QString LaminateList = u"TYP_CAR_LAMINATE_LIST"_s;
inline const QString GlassWallFrame = u"TYP_CAR_GLASS_WALL_FRAME"_s;
inline const QString ScenicCarElement = u"TYP_CAR_GLASS_WALL_C"_s;

inline const QString LandingFloor = u"TYP_LANDING_FLOOR"_s;
inline const QString LandingWall = u"TYP_LANDING_WALL"_s;
inline const QString LandingCeiling = u"TYP_LANDING_CEILING"_s;
inline const QString LandingFrame = u"TYP_LDO_FRAME_FRONT"_s;
inline const QString LandingCallStation = u"TYP_LCS_PRODUCT"_s;
inline const QString LandingHallLantern = u"TYP_HL_PRODUCT"_s;
inline const QString LandingHallIndicator = u"TYP_HIB_PRODUCT"_s;

// Part types of a COP's sub-parts, not component types.
inline const QString BUTTON_COLS = u"BUTTON_COLS"_s;
inline const QString BUTTON_SHAPE = u"BUTTON_SHAPE"_s;
inline const QString BUTTON_FINISH = u"BUTTON_FINISH"_s;
inline const QString BRAILLE = u"BRAILLE"_s;

inline const QStringList DoorComponentTypes{DoorA, DoorC};
inline const QStringList COPComponentTypes{COP, COP2};
inline const QStringList ScreenComponentTypes{MediaScreen};
inline const QStringList WallComponents{WallA, WallB, WallC, WallD};
/// The landing side, which is neither validated nor built.
inline const QStringList IgnoredComponentTypes{LandingFrame,       LandingFloor,       LandingCeiling,      LandingWall,
                                               LandingHallLantern, LandingCallStation, LandingHallIndicator};

bool IsWall(const QString& typeString);

/// The wall type of a sub-position such as "B1". Anything else, a bare "B" too, logs an error and gives "".
QString GetWallTypeForPosition(const QString& position);

/// The part ids of the wall panels.
namespace WallStructure {

inline const QString BaseDefinition = u"CAR_WALL_STRUCTURE_"_s;
inline const QString B1 = u"CAR_WALL_STRUCTURE_B1"_s;
inline const QString BX = u"CAR_WALL_STRUCTURE_BX"_s;
inline const QString B2 = u"CAR_WALL_STRUCTURE_B2"_s;
inline const QString C1 = u"CAR_WALL_STRUCTURE_C1"_s;
inline const QString CX = u"CAR_WALL_STRUCTURE_CX"_s;
inline const QString C2 = u"CAR_WALL_STRUCTURE_C2"_s;
inline const QString D1 = u"CAR_WALL_STRUCTURE_D1"_s;
inline const QString DX = u"CAR_WALL_STRUCTURE_DX"_s;
inline const QString D2 = u"CAR_WALL_STRUCTURE_D2"_s;

/// Metres.
inline constexpr float TrimInset = -0.008F;

/// The left, middle and right panel of "WALLB", "WALLC" or "WALLD"; empty for anything else.
QStringList GetWallPanelNames(const QString& wallComponent);

/// The wall component that a panel belongs to, or "unknown".
QString GetWallComponentName(const QString& subStructure);

} // namespace WallStructure

} // namespace Helvard::DataConstants::ComponentType
