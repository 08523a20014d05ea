/*
 * Shows the buttons of the accessory types that suit the current design and product. Enable asks
 * the rules for the disabled types, and for media screens and handrails it also wants at least one
 * model that fits, so that these buttons do not lead to an empty choice. A current design and a
 * selected product are needed before the view is enabled.
 */
#include "ui/editing/menu/SelectAccessoryView.h"

#include "app/AppController.h"
#include "data/catalogue/Product.h"
#include "data/constants/ComponentIds.h"
#include "data/constants/ComponentTypes.h"
#include "data/design/Design.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "rules/RulesController.h"

#include <algorithm>

namespace Helvard::UI {
namespace {

using Controllers::RulesController;

// One screen other than the lintel screen is enough. If the lintel screen is the product's only
// one, the design must contain WQN660Swing, and a product without screens gives false.
bool AnyMediaScreenFits(const Data::Design& design, const Data::Product& product)
{
    using namespace DataConstants::Components;
    const auto& screens = product.componentsData.accessories.infoAndMediaScreens.mediaScreens;
    return std::ranges::any_of(screens, [&](const Data::GenericComponent& screen) {
        return screen.id != LintelMediaScreenComponent || design.HasComponent(WQN660Swing);
    });
}

// Each model is judged against this design, so the answer can change as the design does. A product
// without handrail models gives false.
bool AnyHandrailFits(const Data::Design& design, const Data::Product& product)
{
    const auto& models = product.componentsData.accessories.handrails.models;
    return std::ranges::any_of(models, [&](const Data::GenericComponent& model) {
        return RulesController::Instance().EvaluateHandrailValidity(design, product, model);
    });
}

} // namespace

void SelectAccessoryView::Enable(Data::IDataContext& dataContext)
{
    using namespace DataConstants::ComponentType;
    ViewBehaviour::Enable(dataContext);
    const Data::Design& design = Require(dataContext.CurrentDesign(), "current design");
    const Data::Product& product = Require(dataContext.SelectedProduct(), "selected product");

    const auto [mandatory, disabled] = RulesController::Instance().EvaluateAccessories(design, product);
    Log::Info(u"Mandatory: "_s + mandatory.join(u", "));
    Log::Info(u"Unavailable: "_s + disabled.join(u", "));

    // The rules can switch off the whole type, and the model check then narrows it further.
    // Mirrors and skirtings depend on the rules alone.
    m_mediaScreenButton->SetActive(!disabled.contains(MediaScreen) && AnyMediaScreenFits(design, product));
    m_mirrorsButton->SetActive(!disabled.contains(Mirror));
    m_skirtingsButton->SetActive(!disabled.contains(Skirting));
    m_handrailsButton->SetActive(!disabled.contains(Handrail) && AnyHandrailFits(design, product));
}

void SelectAccessoryView::BackButtonPressed()
{
    AppController::Instance().SetPreviousUserState();
}

} // namespace Helvard::UI
