#pragma once

#include "data/Forward.h"
#include "data/catalogue/ComponentDataFinish.h"
#include "data/catalogue/GenericComponent.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// What the wall editor offers. The edited wall is the context's selected component type. A rule throws `Failure` when
/// the context lacks the product or the design that it reads.
namespace Helvard::Data::UiRules::Wall {

enum class WallExtraFeature { None, DecoPackage, Paneling };
enum class WallPanelSelection { Undivided, All, Left, Center, Right, Sides, HomeliftLeft, HomeliftRight };
enum class WallTypeRule { Default, ModernizationSideWallNonTTC, NonSeparateWalls };

/// The member's name.
QString ToString(WallExtraFeature feature);
QString ToString(WallPanelSelection selection);

// Walls and their panels.

WallExtraFeature GetWallExtraFeature(const IDataContext& dataContext);

/// How many panels of the wall may have a finish of their own.
int GetNumberOfEditablePanels(const IDataContext& dataContext);
std::vector<WallPanelSelection> GetWallPanelOptions(const IDataContext& dataContext);

/// The part types of the panels that a selection covers.
QStringList GetPartIdsForWall(const IDataContext& dataContext, WallPanelSelection selection);

/// The types of the walls that one choice of finish applies to. Both read the data store.
QStringList GetTargetWallTypes();
WallTypeRule GetWallTypeRule();

// The finish list.

/// Entries that are listed under a wall material but choose something else: a glass wall's frame, a laminate list.
template <class Entry>
struct ExtraSelections {
    std::vector<Entry> extras; ///< Never empty.
    QString targetMaterial;
};

struct MaterialValidity {
    bool valid = false;
    QString message{}; ///< Why not.

    explicit operator bool() const { return valid; }
};

/// The component type that an extra selection applies to.
QString GetExtraFinishTargetComponentType(const IDataContext& dataContext);
std::optional<ExtraSelections<ComponentDataFinish>> TryAddExtraFinishSelections(const IDataContext& dataContext);
std::optional<ExtraSelections<GenericComponent>> TryAddExtraFinishComponentSelections(const Product& product);

/// The tab of the user's own finishes that a wall can take: those made from photos. A mixed finish is for floors.
GenericComponent CustomWallMaterial(const IDataContext& dataContext);
/// Copies of the materials that the wall can take, without transparent glass, then the user's own finishes.
std::vector<GenericComponent> ArrangeMaterialCategories(const IDataContext& dataContext);
MaterialValidity IsMaterialValid(const GenericComponent& material, const IDataContext& dataContext);

/// Removes the finishes that the rules reject for the wall from the material. The current finish always stays.
void FilterFinishes(const IDataContext& dataContext, const QString& wallComponentType, GenericComponent& targetMaterial,
                    const QString& currentFinishId);

/// No finish has trim types of its own.
inline QString GetTrimTypes(const ComponentDataFinish& /*finish*/)
{
    return QStringLiteral("");
}

} // namespace Helvard::Data::UiRules::Wall
