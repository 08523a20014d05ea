/*
 * Turns a design into the words of its specification card. Specification::Of takes the selected
 * product, lists the fields that suit the car type and lets a Describer word each one. An empty
 * text means that there is nothing to say; the field then either disappears or shows the text for
 * not selected. Names and finishes pass through translation keys, with ids shown where a finish
 * needs them. DisplayName can also be used alone, with or without a product.
 */
#include "scene/screenshots/Specification.h"

#include "app/localization/LocalizationController.h"
#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/ComponentVisualization.h"
#include "data/design/Design.h"
#include "data/design/Part.h"
#include "platform/core/Log.h"

namespace Helvard {

using Data::ComponentVisualization;
namespace Type = DataConstants::ComponentType;

namespace {

QString None()
{
    return Translate(DataConstants::TranslationKey::NoSelection);
}

/// "a, b & c".
QString Enumerate(QStringList items)
{
    // A single item comes back as it is, and an empty list gives an empty string.
    if (items.size() < 2)
        return items.value(0);
    const QString last = items.takeLast();
    return items.join(u", ") + u" & "_s + last;
}

QString WithId(const QString& name, const QString& id)
{
    return u"%1 (%2)"_s.arg(name, id);
}

/// Words one design choice for the card.
class Describer {
public:
    Describer(const Data::IDataContext& data, const Data::Design& design, const Data::Product& product)
        : m_data(data), m_design(design), m_product(product)
    {
    }

    /// Empty when there is nothing to say.
    QString Describe(const QString& type) const
    {
        const Data::ComponentVisualizationPtr choice = m_design.TryGetComponentOfType(type);
        if (!choice || choice->component.isEmpty()) {
            Log::Warning(u"Unidentified component translation for share: "_s + type);
            // Skirting that is missing reads the same as skirting without a finish; other types
            // leave the wording to the caller.
            return type == Type::Skirting ? None() : QString();
        }
        if (Type::IsWall(type))
            return WallLine(*choice);
        if (type == Type::COP)
            return CopLine(*choice);
        if (type == Type::Floor)
            return FloorLine(*choice);
        if (type == Type::Ceiling)
            return CeilingLine(*choice);
        // Skirting is described by its finish alone, without the component's name.
        if (type == Type::Skirting)
            return HasNoFinish(*choice) ? None() : FinishLabel(*choice);
        // Counts as no decoration; the empty text makes its row disappear.
        if (type == Type::DecoPackage && choice->component == DataConstants::DecoPackage::Deco0)
            return {};
        // The comma is added only when there is a finish to follow it.
        return FinishLabel(*choice).isEmpty() ? Name(*choice) : Name(*choice) + u", "_s + FinishLabel(*choice);
    }

private:
    static bool HasNoFinish(const ComponentVisualization& choice)
    {
        return choice.Finish() == DataConstants::Finish::NoFinish;
    }

    QString Name(const ComponentVisualization& choice) const
    {
        // The second argument is a key made from the id, such as component-TQ81, for components
        // without an entry.
        return Translate(m_data.ComponentTranslationKeys().Get(choice.component, u"component-"_s + choice.component));
    }

    QString FinishLabel(const ComponentVisualization& choice) const
    {
        const QString* key = m_data.ComponentTranslationKeys().Find(choice.Finish());
        // A finish without a translation key is shown by its id, and an empty finish stays empty,
        // which Describe relies on.
        return key && !choice.Finish().isEmpty() ? Translate(*key) : choice.Finish();
    }

    QString FinishName(const QString& finishId) const
    {
        // A custom finish is named after its first material, any other by a key made from its own
        // id.
        const Data::FinishPtr custom = m_data.CustomFinishes().Get(finishId);
        return Translate(custom ? u"material-"_s + custom->materials.value(0) : u"finish-"_s + finishId);
    }

    QString WallLine(const ComponentVisualization& wall) const
    {
        if (HasNoFinish(wall))
            return None();
        // A wall in one piece has its finish on the wall itself; otherwise each panel is named
        // from its own part.
        if (wall.parts.empty())
            return WithId(FinishLabel(wall), wall.Finish());
        QStringList panels;
        for (const Data::PartPtr& part : wall.parts) {
            const QString name = FinishName(part->finish);
            // The id of a custom finish is left out; other panels show theirs in brackets, as in
            // "Oak (W1) & Steel (W2)".
            panels.append(m_data.CustomFinishes().Contains(part->finish) ? name : WithId(name, part->finish));
        }
        return Enumerate(panels);
    }

    QString CopLine(const ComponentVisualization& cop) const
    {
        if (cop.component == DataConstants::Components::NoCop)
            return None();
        // Checked before the product is searched, so a legacy design shows the COP's name alone.
        if (m_design.IsLegacy()) {
            Log::Info(u"Omitting COP family for legacy design"_s);
            return Name(cop);
        }
        const Data::ComponentPtr component = m_product.Components().Get(cop.component);
        const auto* family = component ? m_product.ComponentFamilies().Find(component->componentFamily) : nullptr;
        return (family ? Translate(family->name) : QString()) + u", "_s + Name(cop);
    }

    QString FloorLine(const ComponentVisualization& floor) const
    {
        if (HasNoFinish(floor))
            return None();
        // Looks among the product's finishes, with the custom finish of the same id as the
        // fallback.
        const Data::FinishPtr finish =
            m_product.Finishes().Get(floor.Finish(), m_data.CustomFinishes().Get(floor.Finish()));
        // A finish found in neither place is still shown, by its label and id.
        if (!finish)
            return WithId(FinishLabel(floor), floor.Finish());
        if (!finish->mixed)
            return FinishName(finish->id);
        // A mixed floor is worded by its ingredients, each with its id, after a translated prefix.
        QStringList ingredients;
        for (const QString& id : finish->finishes)
            ingredients.append(WithId(FinishName(id), id));
        return Translate(u"ui-mobile-share-image-mixed-prefix"_s) + u": "_s + Enumerate(ingredients);
    }

    QString CeilingLine(const ComponentVisualization& ceiling) const
    {
        // The choice of no ceiling has a name of its own but no finish or option worth adding.
        if (ceiling.component == DataConstants::Components::NoCeiling)
            return Name(ceiling);
        const QString line = Name(ceiling) + u", "_s + FinishLabel(ceiling);
        return ceiling.parts.empty() ? line : line + u", "_s + CeilingOption(ceiling);
    }

    static QString CeilingOption(const ComponentVisualization& ceiling)
    {
        const auto word = [](const QString& labelKey, const Data::Part& part) {
            return Translate(labelKey) + u": "_s + Translate(u"finish-"_s + part.finish);
        };
        // Lights come before diffusers: a ceiling with both parts shows only the colour of its
        // lights.
        if (const auto light = ceiling.TryGetPartOfType(DataConstants::PartType::CeilingLight)) {
            Log::Info(u"Found lights in ceiling"_s);
            return word(u"ui-ceiling-spot-color"_s, *light);
        }
        if (const auto diffuser = ceiling.TryGetPartOfType(DataConstants::PartType::CeilingDiffuser)) {
            Log::Info(u"Found diffuser in ceiling"_s);
            return word(u"ui-ceiling-diffusers"_s, *diffuser);
        }
        return {};
    }

    // Held by reference, so all three must outlive the describer; Of keeps the product alive
    // through its own pointer.
    const Data::IDataContext& m_data;
    const Data::Design& m_design;
    const Data::Product& m_product;
};

struct Field {
    QString componentType;
    /// The end of the label's translation key.
    const char* label;
    // When set, an empty text drops the row instead of showing the text for not selected.
    bool hiddenWhenUnset = false;
};

std::vector<Field> FieldsOf(const Data::Design& design)
{
    // The order here is the order of the rows on the card.
    std::vector<Field> fields{{Type::Ceiling, "ceiling"},
                              {Type::WallB, "wall-b"},
                              {Type::WallC, "wall-c"},
                              {Type::WallD, "wall-d"},
                              {Type::DecoPackage, "decoration", true},
                              {Type::Floor, "floor"},
                              {Type::COP, "cop"},
                              {Type::DoorA, "door"},
                              {Type::Handrail, "handrail"},
                              {Type::Mirror, "mirror"},
                              {Type::Skirting, "skirting"},
                              {Type::MediaScreen, "media-screen", true}};
    // A through car's card says nothing about its walls.
    if (DataConstants::CarType::TTCTypes.contains(design.carType))
        std::erase_if(fields, [](const Field& field) { return Type::IsWall(field.componentType); });
    return fields;
}

} // namespace

Specification Specification::Of(const Data::IDataContext& data)
{
    // Without a current design, the card comes back empty.
    const Data::DesignPtr design = data.CurrentDesign();
    return design ? Of(data, *design) : Specification{};
}

Specification Specification::Of(const Data::IDataContext& data, const Data::Design& design)
{
    // Taken from the selection, not from the design; without a selected product the card is empty,
    // even for a given design.
    const Data::ProductPtr product = data.SelectedProduct();
    if (!product)
        return {};

    Specification card{Translate(product->name), Translate(product->description), DisplayName(design, product.get())};
    const Describer describer(data, design, *product);
    for (const Field& field : FieldsOf(design)) {
        const QString text = describer.Describe(field.componentType);
        // An unset media screen leaves no row, while an unset mirror keeps its row and reads as
        // not selected.
        if (text.isEmpty() && field.hiddenWhenUnset)
            continue;
        card.lines.push_back({field.componentType, Translate(u"ui-mobile-share-image-"_s + QLatin1String(field.label)),
                              text.isEmpty() ? Translate(u"ui-general-not-selected"_s) : text});
    }
    return card;
}

// A custom design goes by its name alone; others are shown as "theme, name".
QString DisplayName(const Data::Design& design, const Data::Product* product)
{
    const QString name = design.name.isEmpty() ? QString() : Translate(design.name);
    if (design.isCustomDesign)
        return name;
    const Data::Theme* theme = product ? product->Themes().Find(design.theme) : nullptr;
    // A theme that the product does not list, or any theme when there is no product, falls back to
    // the design's own theme text as the key.
    const QString& themeKey = theme ? theme->name : design.theme;
    return themeKey.isEmpty() ? name : Translate(themeKey) + u", "_s + name;
}

} // namespace Helvard
