#pragma once

#include "platform/core/Text.h"

#include <QStringList>

namespace Helvard::DataConstants {

namespace ProductId {

// Names the products, product families, markets and extra features as text constants, and sorts
// some products into lists that other code can test for membership. The constants are inline, so
// the program holds one object of each, however many files include the header. The lists copy
// their entries from the ids above them when the program starts, so an id must stay above any list
// that names it. QString compares case-sensitively by default, so a changed letter or hyphen makes
// a different id.
inline const QString Altavo300 = u"altavo-300"_s;
inline const QString Altavo500 = u"altavo-500"_s;
inline const QString Altavo700 = u"altavo-500"_s;
inline const QString Brenvo = u"brenvo"_s;
inline const QString Cirrel = u"cirrel"_s;
inline const QString AddOnDeco = u"add-on-deco"_s;
// From here on a variant mark may stand before the base name, behind it or at both ends, as in
// "marine-altavo-700", "brenvo-exp" and "n-brenvo-exp". The base name can therefore not be found
// by cutting at a fixed place.
inline const QString Altavo700Marine = u"marine-altavo-700"_s;
inline const QString BrenvoMarine = u"marine-brenvo"_s;
inline const QString Homelift = u"home"_s;
inline const QString BrenvoZ = u"z-brenvo"_s;
inline const QString BrenvoEExport = u"e-brenvo-exp"_s;
inline const QString BrenvoN = u"n-brenvo"_s;
inline const QString BrenvoNExport = u"n-brenvo-exp"_s;
inline const QString BrenvoNResidential = u"n-brenvo-residential"_s;
inline const QString BrenvoGCN = u"brenvo-gcn"_s;
inline const QString BrenvoExport = u"brenvo-exp"_s;
inline const QString BrenvoNRussia = u"n-brenvo-r"_s;
inline const QString BrenvoS = u"s-brenvo"_s;
inline const QString AltavoE = u"e-altavo"_s;
inline const QString AltavoEExport = u"e-altavo-exp"_s;
inline const QString AltavoN = u"n-altavo"_s;
inline const QString AltavoNExport = u"n-altavo-exp"_s;
inline const QString AltavoNResidential = u"n-altavo-residential"_s;
inline const QString AltavoNEU = u"n-altavo-eu"_s;
inline const QString AltavoS = u"s-altavo"_s;
inline const QString AltavoSExport = u"s-altavo-exp"_s;
inline const QString BrenvoSocUpgrade = u"brenvo-upg-gcn"_s;
inline const QString BrenvoExportUpgrade = u"brenvo-upg-exp"_s;
inline const QString AltavoSocUpgrade = u"altavo-upg-gcn"_s;
inline const QString AltavoExportUpgrade = u"altavo-upg-exp"_s;
inline const QString Dovrak = u"dovrak"_s;
inline const QString DovrakExport = u"dovrak-exp"_s;
inline const QString Altavo300Ena = u"altavo-300-ena"_s;
inline const QString Altavo500Ena = u"altavo-500-ena"_s;
inline const QString Altavo700Ena = u"altavo-700-ena"_s;
inline const QString BrenvoEna = u"brenvo-ena"_s;
// There is no hyphen before "flex", unlike the "-ena" ids above.
inline const QString Altavo500Flex = u"altavo-500flex"_s;
inline const QString BrenvoIndia = u"i-brenvo"_s;
inline const QString AltavoIndia = u"i-altavo"_s;

/// Products whose laminate list the user chooses.
inline const QStringList SelectableListProducts{Cirrel};
/// Products for existing buildings.
inline const QStringList ModernizationProducts{AddOnDeco, Cirrel};
// Membership can't be read off the id's ending: Altavo500Flex belongs here without the "-ena" that
// the other four carry.
inline const QStringList EnaProducts{Altavo300Ena, Altavo500Ena, Altavo700Ena, BrenvoEna, Altavo500Flex};

// Product groups of the COP position table.
inline const QStringList CopB1B2Products{Altavo500, Altavo300, Cirrel};
// Shares no entry with CopB1B2Products, so a product matches at most one of the two lists.
inline const QStringList CopB1B2ProductsChina{
    BrenvoZ,         BrenvoNRussia, BrenvoN,       BrenvoGCN,           AltavoE,
    AltavoN,         AltavoS,       Dovrak,        BrenvoNExport,       BrenvoNResidential,
    BrenvoEExport,   BrenvoExport,  AltavoEExport, AltavoNExport,       AltavoNResidential,
    AltavoNEU,       AltavoSExport, DovrakExport,  BrenvoExportUpgrade, AltavoExportUpgrade,
    AltavoSocUpgrade};

} // namespace ProductId

/// Products that offer no decorative mirror on wall C.
inline const QStringList DecoMirrorExemptCars{ProductId::Altavo300};

namespace ProductFamilies {

inline const QString ModularModernization = u"modular-modernization"_s;
inline const QString FullReplacement = u"full-replacement"_s;

// Holds family ids, not product ids; for those there is ProductId::ModernizationProducts.
inline const QStringList ModernizationFamilies{FullReplacement, ModularModernization};

} // namespace ProductFamilies

namespace Market {

inline const QString SOC = u"SOC"_s;
inline const QString ENA = u"ENA"_s;
inline const QString EMEA = u"EMEA"_s;
// The value is in capitals although the constant's name is not.
inline const QString India = u"INDIA"_s;

} // namespace Market

/// Entries of a design's extra-feature list.
namespace ExtraFeatures {

inline const QString EnaEmergency = u"247-emergency-communications"_s;
// Design::CreateEmptyDesign looks for this entry in a product's extra features and then adds the
// default skirting to the blank design.
inline const QString SkirtingMandatory = u"skirting-mandatory"_s;
// Written in camel case, unlike the two entries above, and has to be matched that way.
inline const QString LaminateListsMandatory = u"mandatoryPanelLists"_s;

} // namespace ExtraFeatures

} // namespace Helvard::DataConstants
