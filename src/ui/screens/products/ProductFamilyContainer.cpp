/*
 * Fills a family's heading and creates its product cards in display order. All cards join the
 * group passed in, which lets the owning screen follow the selection over several families.
 */
#include "ui/screens/products/ProductFamilyContainer.h"

#include "data/catalogue/Product.h"
#include "platform/ui/Items.h"
#include "ui/screens/products/CardOrder.h"
#include "ui/toolkit/pickers/ProductButton.h"

namespace Helvard::UI {

void ProductFamilyContainer::Initialize(const Data::ProductFamily& family, ZelvorToggleGroup* buttonGroup)
{
    setObjectName(family.id);
    m_titleText = Translate(family.name);
    m_description = family.description.isEmpty() ? QString() : Translate(family.description);
    emit familyChanged();

    // Sorting a copy leaves the family as it was.
    std::vector<Data::ProductPtr> products = family.products;
    // The projection returns a reference, so comparing does not copy whole products.
    ProductSelection::OrderByWeightAndName(
        products, u"products"_s, [](const Data::ProductPtr& product) -> auto& { return *product; });
    for (const Data::ProductPtr& product : products) {
        auto* button = Instantiate<ProductButton>(m_buttonTemplate, m_buttonContainer);
        button->Initialize(product);
        button->setObjectName(product->id);
        button->SetToggleGroup(buttonGroup);
    }
}

} // namespace Helvard::UI
