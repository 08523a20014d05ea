/*
 * Presents the current design and leads from its page to editing, saving, sharing and deleting.
 * Enable stores the data context first, because the other methods reach the design and the product
 * through it. Texts and validity are written to members, and one signal then tells the screen to
 * read them together. Editing runs as a routine that hides the change of state behind a black
 * screen.
 */
#include "ui/screens/saved/LocalDesignView.h"

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "app/services/StoreReviewController.h"
#include "app/services/ToastController.h"
#include "app/services/TransitionController.h"
#include "app/states/State.h"
#include "data/catalogue/Product.h"
#include "data/design/Design.h"
#include "data/reference/Country.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "scene/screenshots/Specification.h"
#include "ui/screens/saved/DesignValidity.h"
#include "ui/screens/sharing/CarPictures.h"

namespace Helvard::UI {
namespace {

using namespace Controllers;

/// How long the screen stays black while the car is built.
constexpr float BuildSeconds = 1;

// An empty key gives an empty text and is not looked up.
QString TranslateIfSet(const QString& key)
{
    return key.isEmpty() ? key : Translate(key);
}

} // namespace

void LocalDesignView::Enable(Data::IDataContext& dataContext)
{
    ViewBehaviour::Enable(dataContext);
    m_dataContext = &dataContext;
    Data::Design& design = CurrentDesign();
    m_deletePopup->HidePrompt();
    m_webSharePrompt->SetActive(false);

    ShowTexts(design);
    ShowValidity(design);
    // The signal comes after both steps, since the properties for texts and validity share it.
    emit designChanged();

    // The missing pictures are loaded first because the gallery and the share prompt are filled
    // from the design right after.
    SaveController::Instance().LoadDesignImages(design, design.GetMissingScreenshots());
    m_gallery->SetImages(CarPictures(design, CarViews));
    m_sharePrompt->PopulateShareImagePrompt(dataContext.CurrentDesign());
    StoreReviewController::Instance().RequestReview();
}

void LocalDesignView::ShowTexts(const Data::Design& design)
{
    // There may be no selected product; the product texts are then blank, and DisplayName gets
    // null.
    const Data::ProductPtr product = DataContext().SelectedProduct();
    m_titleText = DisplayName(design, product.get());
    m_locationText = design.project;
    m_productText = product ? TranslateIfSet(product->name) : QString();
    m_productDescriptionText = product ? TranslateIfSet(product->description) : QString();
    m_unsaved = design.unsaved;
}

void LocalDesignView::ShowValidity(const Data::Design& design)
{
    // An unsaved design is not checked: the defaults make it editable, without legacy mask or
    // country tip.
    const DesignValidity validity = design.unsaved ? DesignValidity{} : CheckSavedDesign(design, DataContext());
    m_editable = validity.editable;
    m_gallery->Carousel().SetLegacyMask(validity.legacy, design.carShape);
    ShowInvalidCountryPrompt(!validity.countryMatches);
}

void LocalDesignView::ShowInvalidCountryPrompt(bool show)
{
    // Cleared first, so that the tip of an earlier design does not linger.
    m_invalidCountryTip.clear();
    if (!show)
        return;
    Log::Info(u"Showing invalid country prompt"_s);
    // The key is built from the country code: "DEU" gives "country-DEU".
    const QString country = Translate(u"country-"_s + DataContext().SelectedCountry().value_or(Data::Country{}).alpha3);
    const QString tip = Translate(u"ui-mobile-local-design-invalid-country-location-tip"_s);
    // The tip is shown as styled text, so both translations are escaped and only the underline
    // acts as markup.
    m_invalidCountryTip = u"%1 <u>%2</u>"_s.arg(tip.toHtmlEscaped(), country.toHtmlEscaped());
}

void LocalDesignView::BackButtonPressed()
{
    // An open share prompt takes the back key before the page does.
    if (m_sharePrompt->IsActive())
        return m_sharePrompt->BackButtonPressed();

    AppController& app = AppController::Instance();
    const States::State* previous = app.PreviousState();
    // An unsaved design that came straight from the 3D car goes back to it through the same fade
    // as editing.
    if (CurrentDesign().unsaved && previous && previous->Type() == StateType::Design)
        EditPressed();
    else
        app.SetPreviousUserState();
}

void LocalDesignView::EditPressed()
{
    Log::Info(u"Edit pressed"_s);
    // A second press during the transition is ignored, so two fades never overlap.
    if (!m_transitionRoutine.IsRunning())
        m_transitionRoutine = Helvard::StartRoutine(&m_transitionOwner, EditTransition());
}

Routine LocalDesignView::EditTransition()
{
    TransitionController& transition = TransitionController::Instance();
    transition.FadeToBlack();
    // The state may change only once the screen is fully black, or the car would be seen while it
    // is built.
    co_await Seconds{transition.FadeDuration()};
    // Guarded here, so that a design that cannot be shown does not leave the screen black.
    Guard([] { AppController::Instance().SetState(StateType::Design); });
    co_await Seconds{BuildSeconds};
    transition.FadeToClear();
    // The design is fetched anew after the waits, as another may be current by now. Once marked,
    // it is no longer checked when its page is shown.
    CurrentDesign().unsaved = true;
}

void LocalDesignView::SavePressed()
{
    AppController::Instance().SetState(StateType::SaveDesign);
}

void LocalDesignView::OnContactPressed()
{
    AppController::Instance().SetState(StateType::ContactZelvorState);
}

void LocalDesignView::DeletePressed()
{
    m_deletePopup->HidePrompt();
    const Data::Design& design = CurrentDesign();
    // The file goes first; if that fails, the list and the state stay untouched.
    if (!SaveController::DeleteLocalDesign(design)) {
        ToastController::Instance().ShowToast(MessageId::GenericError);
        return;
    }
    // The current design may be a clone of the listed one, so the entry is found by id.
    std::erase_if(DataContext().LocalDesigns(), [&](const Data::DesignPtr& saved) { return saved->id == design.id; });
    AppController::Instance().SetState(StateType::Collection);
}

Data::IDataContext& LocalDesignView::DataContext() const
{
    // The pointer is null until the first Enable.
    return Require(m_dataContext, "data context");
}

Data::Design& LocalDesignView::CurrentDesign() const
{
    // The reference carries no ownership, so it should not be kept past a change of the current
    // design.
    return Require(DataContext().CurrentDesign(), "current design");
}

} // namespace Helvard::UI
