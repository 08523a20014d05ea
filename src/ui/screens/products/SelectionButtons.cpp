/*
 * Turns a catalogue record into the texts and picture of a list entry. Initialize is the same for
 * all entries and calls the subclass's Describe, which reads the stored data back in its own type
 * and returns keys for the name and description.
 */
#include "ui/screens/products/SelectionButtons.h"

#include "app/localization/LocalizationController.h"
#include "data/catalogue/BuildingType.h"
#include "data/catalogue/Product.h"
#include "data/catalogue/ProductFamily.h"
#include "data/design/Design.h"

namespace Helvard::UI::ProductSelection {

void SelectionButton::Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup)
{
    // The base must take the data first, because Describe reads it.
    ToggleGroupButton::Initialize(std::move(data), std::move(action), toggleGroup);
    const Content content = Describe();
    setObjectName(content.objectName);
    SetTextKey(content.nameKey);
    m_description = content.descriptionKey.isEmpty() ? QString() : Translate(content.descriptionKey);
    m_picture = content.picture;
    emit contentChanged();
}

SelectionButton::Content DesignButton::Describe() const
{
    const Data::Design& design = *Require(DataAs<Data::DesignPtr>(), "design");
    // No description key is set, so the second line stays empty.
    return {.objectName = design.id + u" button"_s, .nameKey = design.name, .picture = design.mobileImage.url};
}

SelectionButton::Content BuildingTypeButton::Describe() const
{
    const auto& type = Require(DataAs<Data::BuildingType>(), "building type");
    return {type.name, type.name};
}

SelectionButton::Content ElevatorSolutionButton::Describe() const
{
    // Require rejects the null that stands for data of another type.
    const auto& family = Require(DataAs<Data::ProductFamily>(), "product family");
    return {family.name, family.name, family.description};
}

SelectionButton::Content ProductRowButton::Describe() const
{
    const Data::Product& product = *Require(DataAs<Data::ProductPtr>(), "product");
    // The object name uses the translated name, so it changes with the language, while the other
    // two fields stay keys.
    return {Translate(product.name) + u" button"_s, product.name, product.description};
}

} // namespace Helvard::UI::ProductSelection
