/*
 * Finds the finish a component starts with. The component's type selects one list of offered
 * finishes, and the first entry wins, except that ceilings first ask the design rules in force.
 * The lists are viewed, not copied, so the result points into this catalogue.
 */
#include "data/catalogue/ComponentsData.h"

#include "data/IDesignRules.h"
#include "data/IHelvardIdentifiable.h"
#include "data/catalogue/Component.h"
#include "data/constants/ComponentTypes.h"
#include "data/constants/FinishKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

#include <algorithm>
#include <span>

namespace Helvard::Data {
namespace {

namespace Type = DataConstants::ComponentType;

using Offer = std::span<const ComponentDataFinish>;

// Turns a failed lookup into an empty offer, so that a missing entry and an entry without finishes
// end alike.
Offer FinishesOf(const GenericComponent* entry)
{
    return entry ? Offer(entry->finishes) : Offer();
}

Offer FinishesOfFirst(const std::vector<GenericComponent>& entries)
{
    return entries.empty() ? Offer() : Offer(entries.front().finishes);
}

/// The finishes among which a component's default is.
Offer OfferedFinishes(const ComponentsData& data, const Component& component)
{
    const QString& type = component.type;
    const Accessories& accessories = data.accessories;
    // These walls share the finishes of the steel entry, whatever the component's own id.
    if (type == Type::WallB || type == Type::WallC || type == Type::WallD)
        return FinishesOf(FindById(data.walls.materials, DataConstants::Materials::Steel));
    if (type == Type::WallA)
        return data.doors.frontWallFinishes;
    if (Type::DoorComponentTypes.contains(type))
        return data.doors.doorFinishes;
    if (type == Type::Floor)
        return FinishesOfFirst(data.floors);
    if (type == Type::Skirting)
        return accessories.skirtings.finishes;
    if (type == Type::Handrail)
        return FinishesOf(FindById(accessories.handrails.models, component.id));
    if (type == Type::InfoScreen)
        return FinishesOf(FindById(accessories.infoAndMediaScreens.infoScreens, component.id));
    if (type == Type::MediaScreen)
        return FinishesOf(FindById(accessories.infoAndMediaScreens.mediaScreens, component.id));
    if (type == Type::Ceiling)
        return FinishesOf(FindById(data.ceilings, component.id));
    // A COP is found through its family, not its own id, and takes the finishes of the family's
    // first COP type.
    if (type == Type::COP) {
        const CopModel* family = FindById(data.signalization.copModels, component.componentFamily);
        return family ? FinishesOfFirst(family->copTypes) : Offer();
    }
    // The empty offer returned here makes `GetDefaultFinish` log a second error and return null.
    Log::Error(u"Defaulting logic not done for %1 (%2)"_s.arg(type, component.id));
    return {};
}

} // namespace

std::vector<GenericComponent> InfoAndMediaScreens::AllScreens() const
{
    // Media screens come first. The entries are copies, so changing them leaves the catalogue as
    // it was.
    std::vector<GenericComponent> screens = mediaScreens;
    screens.insert(screens.end(), infoScreens.begin(), infoScreens.end());
    return screens;
}

// The pointer is valid only while the list it points into stays unchanged; callers must handle
// null.
const ComponentDataFinish* ComponentsData::GetDefaultFinish(const Component* component, const Design& design,
                                                            const Product& product) const
{
    if (!component) {
        Log::Error(u"Cannot get a default finish for null component!"_s);
        return nullptr;
    }
    const Offer offer = OfferedFinishes(*this, *component);
    if (offer.empty()) {
        Log::Error(u"Could not find a default finish for "_s + component->id);
        return nullptr;
    }
    if (component->type == Type::Ceiling) {
        // Offer order decides: of A, B and C with A refused, B is returned. If the rules refuse
        // all three, the code falls through to A, so a ceiling can get a refused finish rather
        // than none.
        const auto accepted = std::ranges::find_if(offer, [&](const ComponentDataFinish& finish) {
            return IDesignRules::Current().EvaluateCeilingFinishValidity(finish.id, design, product);
        });
        if (accepted != offer.end())
            return &*accepted;
    }
    return &offer.front();
}

} // namespace Helvard::Data
