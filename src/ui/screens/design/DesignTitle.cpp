#include "ui/screens/design/DesignTitle.h"

#include "app/localization/LocalizationController.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"

namespace Helvard::UI {

QString DesignTitle(const Data::IDataContext& dataContext)
{
    const Data::Design& design = Require(dataContext.CurrentDesign(), "current design");
    const QString name = Translate(design.name);
    if (design.isCustomDesign)
        return name;

    const Data::ProductPtr product = dataContext.SelectedProduct();
    const Data::Theme* theme = product ? product->Themes().Find(design.theme) : nullptr;
    const QString& themeKey = theme ? theme->name : design.theme;
    return themeKey.isEmpty() ? name : Translate(themeKey) + u", "_s + name;
}

} // namespace Helvard::UI
