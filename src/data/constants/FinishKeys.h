/*
 * Fixed keys for finishes and displays: material families, finish and part types, the id for no
 * finish and a translation key.
 */
#pragma once

#include "platform/core/Text.h"

#include <QString>

namespace Helvard::DataConstants {

/// The material families of finishes.
namespace Materials {

inline const QString Steel = u"STEEL"_s;
inline const QString Laminate = u"LAMINATES"_s;
// Contains the text of Laminate and begins with that of Custom, so a substring test would mix up
// the three families.
inline const QString CustomLaminate = u"CUSTOM-LAMINATES"_s;
inline const QString Glass = u"GLASS"_s;
inline const QString DecoGlass = u"DECOGLASS"_s;
inline const QString Custom = u"CUSTOM"_s;
inline const QString MixedStoneMaterial = u"MIXED-STONE"_s;
inline const QString MixedPvcMaterial = u"MIXED-PVC"_s;
/// A translation key.
inline const QString ListMaterialKey = u"ui-laminate-list-color"_s;

} // namespace Materials

namespace FinishType {

// Also the beginning of the three types for single walls below, which a prefix test would match as
// well.
inline const QString Wall = u"MAT_CAR_WALL"_s;
inline const QString WallB = u"MAT_CAR_WALL_FINISH_B"_s;
inline const QString WallC = u"MAT_CAR_WALL_FINISH_C"_s;
inline const QString WallD = u"MAT_CAR_WALL_FINISH_D"_s;
inline const QString Floor = u"MAT_CAR_FLOORING"_s;

} // namespace FinishType

/// The types of ceiling parts and of display options.
namespace PartType {

inline const QString CeilingLight = u"COL_CAR_CEILING_LIGHT"_s;
// The product's diffuser finishes are those whose types contain this key.
inline const QString CeilingDiffuser = u"MAT_CAR_CEILING_PANEL_GRAPHIC"_s;
inline const QString DotMatrix = u"DOT_MATRIX"_s;
inline const QString SegmentedLCD_5_7 = u"5_7_SEGMENTED_LCD"_s;
inline const QString SegmentedLCD_9 = u"9_SEGMENTED_LCD"_s;
// Ends in SEGMENT, unlike the two keys above, so these texts cannot be built from one pattern.
inline const QString SegmentedLCD_7 = u"7_SEGMENT"_s;
inline const QString Mediascreen_Vertical_10_4_non_tft = u"10_4_NON_TFT_MEDIASCREEN_VERTICAL"_s;
inline const QString Mediascreen_Horizontal_10_4_non_tft = u"10_4_NON_TFT_MEDIASCREEN_HORIZONTAL"_s;
inline const QString Mediascreen_Vertical_10_4 = u"10_4_MEDIASCREEN_VERTICAL"_s;
inline const QString Mediascreen_Horizontal_10_4 = u"10_4_MEDIASCREEN_HORIZONTAL"_s;
inline const QString Mediascreen_Vertical_12_1 = u"12_1_MEDIASCREEN_VERTICAL"_s;
inline const QString Mediascreen_Horizontal_12_1 = u"12_1_MEDIASCREEN_HORIZONTAL"_s;
inline const QString Infoscreen_15_6 = u"15_6_INFOSCREEN_DISPLAY"_s;

} // namespace PartType

namespace Finish {

inline const QString NoFinish = u"none"_s;

} // namespace Finish

namespace TranslationKey {

// A key for the translated label; the id that stands for no finish is Finish::NoFinish.
inline const QString NoSelection = u"ui-general-none"_s;

} // namespace TranslationKey

} // namespace Helvard::DataConstants
