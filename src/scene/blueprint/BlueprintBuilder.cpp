/*
 * Collects the models, materials and textures that a design needs from its product. Adjustment is
 * handed to DesignAdjuster and changes the shared design itself, so a later Build sees the result.
 * Build walks the product's models with one resolver and one material factory, which gathers the
 * material and texture lists along the way. The remaining methods compare the design's choices
 * with the product, or replace one of them.
 */
#include "scene/blueprint/BlueprintBuilder.h"

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/models/Model.h"
#include "data/store/DataStore.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "scene/blueprint/DesignAdjuster.h"
#include "scene/blueprint/MaterialDefinitionFactory.h"
#include "scene/blueprint/MeshMaterialResolver.h"
#include "scene/blueprint/MeshSelection.h"
#include "scene/blueprint/ModelDefinitionBuilder.h"

namespace Helvard {

using namespace Data;

BlueprintBuilder::BlueprintBuilder(ProductPtr product, DesignPtr design)
    : m_product(std::move(product)), m_design(std::move(design))
{
}

void BlueprintBuilder::MakeDesignAdjustments()
{
    RequireProductAndDesign();
    DesignAdjuster(*m_product, *m_design).Run();
}

Blueprint BlueprintBuilder::Build()
{
    RequireProductAndDesign();
    // A photo finish in the making is known to the selected product alone.
    const ProductPtr selected = DataStore::Instance().SelectedProduct();
    // The factory may read from another product than the resolver and the model definitions do.
    // The local pointer holds the selected product until Build returns, so the reference stays
    // valid while the factory works.
    MaterialDefinitionFactory factory(selected ? *selected : *m_product, *m_design);
    MeshMaterialResolver resolver(*m_product, *m_design, factory);

    Blueprint blueprint;
    blueprint.design = m_design;
    for (const auto& [id, model] : m_product->Models()) {
        AssetDefinitions::ModelDefinition definition = BuildModelDefinition(*model, *m_product, *m_design, resolver);
        // A model from which the design uses no mesh is left out of the blueprint.
        if (!definition.meshesToUse.empty())
            blueprint.modelDefinitions.push_back(std::move(definition));
    }
    // Read after the loop, because the factory's lists grow while the model definitions are built.
    blueprint.materialDefinitions = factory.Materials();
    blueprint.textureDefinitions = factory.Textures();
    return blueprint;
}

void BlueprintBuilder::ReplaceComponentWithDefault(const QString& component)
{
    RequireProductAndDesign();
    const ComponentVisualizationPtr old = m_design->TryGetComponent(component);
    const auto candidates = old ? m_product->GetComponentsOfType(old->componentType) : std::vector<ComponentPtr>();
    // One null finish stands for three cases: the design lacks the component, the product has none
    // of its type, or no finish suits the first candidate. The check below therefore also guards
    // the later uses of old and candidates.front().
    const FinishPtr finish = candidates.empty() ? nullptr : FirstFinishFor(*candidates.front(), *m_product);
    if (!finish)
        throw Failure(u"Product %1 has no default to replace %2 with"_s.arg(m_product->id, component));

    const QString& id = candidates.front()->id;
    // Only the component and its finish change; type, positions and parts carry over from the old
    // choice.
    m_design->ReplaceDesignComponent(
        old, std::make_shared<ComponentVisualization>(id, old->componentType, finish->id, old->positions, old->parts));
    Log::Warning(u"Supplemented %1 with %2"_s.arg(component, id));
}

std::optional<QStringList> BlueprintBuilder::VerifyComponentAvailability() const
{
    if (!m_product || !m_design) {
        Log::Error(u"Cannot verify component availability with unset product and design"_s);
        // No value means that nothing was checked, whereas an empty list means that the product
        // has every component looked up.
        return std::nullopt;
    }
    QStringList invalid;
    int checked = 0;
    for (const ComponentVisualizationPtr& choice : m_design->components) {
        // Ignored types are neither looked up nor counted.
        if (DataConstants::ComponentType::IgnoredComponentTypes.contains(choice->componentType))
            continue;
        ++checked;
        if (m_product->FindComponent(choice->component))
            continue;
        Log::Error(u"Design %1 has component %2 of type %3 but it is not available for the product %4"_s.arg(
            m_design->name, choice->ToString(), choice->componentType, m_product->id));
        invalid.append(choice->component);
    }
    Log::Info(u"Successfully validated %1 components"_s.arg(checked));
    return invalid;
}

void BlueprintBuilder::RequireProductAndDesign() const
{
    if (!m_product || !m_design)
        throw Failure(u"A blueprint needs a product and a design"_s);
}

} // namespace Helvard
