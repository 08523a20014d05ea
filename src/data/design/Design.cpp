/*
 * Turns designs into JSON and back, copies them, and marks or names them. Both ways of copying go
 * through DeepCopy, so that editing the result leaves the source's choices and parts alone.
 * CreateCopy begins a new design from selected fields, while Clone keeps all of them.
 */
#include "data/design/Design.h"

#include "data/catalogue/Product.h"
#include "data/store/DataStore.h"
#include "platform/core/BuildInfo.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Helvard::Data {
namespace {

/// Unlike CreateCopy, the result shares no parts with the choice.
ComponentVisualizationPtr DeepCopy(const ComponentVisualization& choice)
{
    auto copy = std::make_shared<ComponentVisualization>(choice.component, choice.componentType, choice.finish,
                                                         choice.positions, choice.parts);
    // The copied list still points at the source's Part objects until each pointer is replaced
    // here; a null part must not occur.
    for (PartPtr& part : copy->parts)
        part = std::make_shared<Part>(*part);
    return copy;
}

} // namespace

DesignPtr Design::FromJson(const QByteArray& json)
{
    return std::make_shared<Design>(Json::Read<Design>(json));
}

QByteArray Design::ToJson() const
{
    return Json::Write(*this);
}

DesignPtr Design::CreateCopy() const
{
    auto copy = std::make_shared<Design>();
    copy->InitializeCopy(*this);
    return copy;
}

void Design::InitializeCopy(const Design& old)
{
    // A copy of a copy keeps the first baseline: "A" without one gives id "A_copy" and baseline
    // "A", and copying that gives "A_copy_copy", still with baseline "A".
    baselineId = old.baselineId.isEmpty() ? old.id : old.baselineId;
    id = old.id + u"_copy"_s;
    theme = old.theme;
    name = old.name;
    carShape = old.carShape;
    carType = old.carType;
    backWallPanelingType = old.backWallPanelingType;
    image = old.image;
    project = old.project;
    customer = old.customer;
    isCustomDesign = old.isCustomDesign;
    isBlankDesign = old.isBlankDesign;
    panelOrientation = old.panelOrientation;
    // The resolved id is stored, because `productId` itself is not copied.
    product = old.Product();
    wallListComponent = old.wallListComponent;
    country = old.country;
    appVersion = BuildInfo::Version();

    components = old.components;
    for (ComponentVisualizationPtr& choice : components) {
        choice = DeepCopy(*choice);
        choice->finish = choice->Finish();
    }
    Log::Info(u"Initialized design copy "_s + name);
}

DesignPtr Design::Clone() const
{
    auto clone = std::make_shared<Design>(*this);
    for (ComponentVisualizationPtr& choice : clone->components)
        choice = DeepCopy(*choice);
    return clone;
}

void Design::SetAsLocalDesign()
{
    isCustomDesign = true;
    country = DataStore::Instance().SelectedCountry().value_or(Country{}).alpha3;
    appVersion = BuildInfo::Version();
}

void Design::SetNameAndProject(const QString& newName, const QString& newCustomer, const QString& newProject)
{
    name = newName;
    id = newName;
    customer = newCustomer;
    project = newProject;
    // When the store does not find the product, the former `translationKey` stays.
    if (const ProductPtr source = DataStore::Instance().FindProduct(Product()))
        translationKey = source->name;
}

} // namespace Helvard::Data
