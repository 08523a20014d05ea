/*
 * Fills a product card with texts translated once, at `Initialize`; a later change of language
 * needs another call.
 */
#include "ui/toolkit/pickers/ProductButton.h"

#include "data/catalogue/Product.h"
#include "platform/core/Failure.h"

namespace Helvard::UI {

void ProductButton::Initialize(Data::ProductPtr product)
{
    m_product = std::move(product);
    // Reads the member, because the move has emptied the parameter. A null product is caught
    // before any text is touched.
    const Data::Product& shown = Require(m_product.get(), "product");
    SetLabelKey(shown.name);
    m_description = TranslateIfSet(shown.description);
    m_maxTravel = TranslateIfSet(shown.productfacts.maxTravel);
    m_maxLoad = TranslateIfSet(shown.productfacts.maxLoad);
    m_maxSpeed = TranslateIfSet(shown.productfacts.maxSpeed);
    setObjectName(shown.id);
    // One signal covers all four texts, so it comes after the last of them.
    emit productChanged();
}

} // namespace Helvard::UI
