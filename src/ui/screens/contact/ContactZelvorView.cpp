/*
 * Runs the contact form: it offers the countries, checks the entries, remembers them and sends
 * them with the design, if there is one in hand. Enable has to come first, because the country
 * list, the payload and the remembered entries all use the data context it stores. Edits run
 * through ValidateInputs, which keeps `m_canSend` up to date, and `formChanged` reports changes of
 * the form's state.
 */
#include "ui/screens/contact/ContactZelvorView.h"

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "app/services/CrmController.h"
#include "app/states/State.h"
#include "data/design/ContactData.h"
#include "data/reference/RegionGroup.h"
#include "data/reference/UserSettings.h"
#include "data/store/IDataContext.h"
#include "platform/core/Failure.h"
#include "platform/core/Guard.h"
#include "ui/screens/common/WebLinks.h"
#include "ui/screens/contact/EmailAddress.h"

#include <QCollator>

#include <algorithm>
#include <array>

namespace Helvard::UI {
namespace {

using Data::Country;

QString NameOf(const Country& country)
{
    return Translate(u"country-"_s + country.alpha3);
}

/// In the order of their names in the user's language.
std::vector<Country> OfferedCountries(const Data::IDataContext& dataContext)
{
    std::vector<Country> countries;
    // Marine mode has its own list; otherwise the countries of all selected regions are joined.
    // With no regions selected the list is empty and the form shows only its prompt.
    if (dataContext.UserSettings().marineMode) {
        countries = dataContext.MarineCountries();
    } else if (dataContext.SelectedRegions()) {
        for (const Data::Region& region : dataContext.SelectedRegions()->regionReferences)
            countries.insert(countries.end(), region.countries.begin(), region.countries.end());
    }
    // Compares translated names by the rules of the user's language, so the order can change with
    // the language.
    std::ranges::sort(countries, QCollator(QLocale(dataContext.UserSettings().LanguageCode())), NameOf);
    return countries;
}

/// Without an address its middle part is plain words.
QString PrivacyStatement(const Data::IDataContext& dataContext)
{
    const QString alpha3 =
        dataContext.UserSettings().marineMode ? u"*"_s : dataContext.SelectedCountry().value_or(Country{}).alpha3;
    const QString address = PrivacyStatementAddress(dataContext, alpha3);
    const QString words = Translate(u"ui-contact-privacy-statement-2"_s);
    const QString link = address.isEmpty() ? words : uR"(<link="%1">%2</link>)"_s.arg(address, words);
    // A space is added before the link but none after it, so the third text has to bring its own.
    return Translate(u"ui-contact-privacy-statement-1"_s) + u' ' + link +
           Translate(u"ui-contact-privacy-statement-3"_s);
}

/// Never null: the payload would leave a null text out.
QString Entry(const UserInputField* field)
{
    return field->Text().isEmpty() ? u""_s : field->Text();
}

} // namespace

void ContactZelvorView::OnCreate()
{
    for (const UserInputField* field :
         {m_firstName, m_lastName, m_company, m_postalCode, m_phone, m_email, m_freeform}) {
        Connect(&Require(field, "field"), &UserInputField::OnInputChange, this, &ContactZelvorView::ValidateInputs);
        Connect(field, &UserInputField::OnSelect, &Require(m_keyboard, "keyboard"), &FormKeyboard::OnInputFieldSelect);
    }
    // IsSending asks the controller, so a change there is passed on as a change of this form.
    Connect(&Controllers::CrmController::Instance(), &Controllers::CrmController::crmSendInProgressChanged, this,
            &ContactZelvorView::formChanged);
    Connect(&AppController::Instance(), &AppController::OnStateChange, this, &ContactZelvorView::OnStateChange);
}

void ContactZelvorView::OnStateChange(StateType state)
{
    // Other states leave `m_designInHand` as it was on the last entry to the form.
    if (state != StateType::ContactZelvorState && state != StateType::ContactZelvorDesign)
        return;
    const States::State* from = AppController::Instance().PreviousState();
    // The plain contact state has a design in hand only if the user came from LocalDesign.
    m_designInHand = state == StateType::ContactZelvorDesign || (from && from->Type() == StateType::LocalDesign);
    emit formChanged();
}

void ContactZelvorView::Enable(Data::IDataContext& dataContext)
{
    // Stored first, because filling the country list reads it. ValidateInputs comes last, since it
    // needs the country that the list has preselected.
    m_dataContext = &dataContext;
    Enable();
    FillCountryList();
    m_privacyStatementText = PrivacyStatement(dataContext);
    ValidateInputs();
}

void ContactZelvorView::BackButtonPressed()
{
    AppController::Instance().SetPreviousUserState();
}

void ContactZelvorView::ValidateInputs()
{
    using enum UserInputField::UserInputColorState;
    const bool emailValid = IsEmailAddress(m_email->Text());
    // An empty address is not marked as an error, but it still keeps the form from being sent.
    const bool emailFaulty = !emailValid && !m_email->Text().isEmpty();
    m_email->SetColors(emailFaulty ? illegal : normal);
    m_email->ShowError(emailFaulty);

    // The first name is not required. The phone number is, through the test for a leading plus:
    // "+1" passes, while "01" or nothing does not.
    const std::array required{m_lastName, m_company, m_postalCode, m_freeform};
    m_canSend = std::ranges::none_of(required, &QString::isEmpty, &UserInputField::Text) && emailValid &&
                m_phone->Text().startsWith(u'+') && ChosenCountry();
    emit formChanged();
}

void ContactZelvorView::SendPressed()
{
    // Sending needs a chosen country, which `m_canSend` already demands. The reference points into
    // `m_countries`, so the list must not be filled again before the method is done.
    const Country& location = Require(ChosenCountry(), "country");
    const Data::ContactData::ContactFormJson payload = Payload(location);
    if (AppController::Instance().EditorDevelopmentSetup())
        Controllers::SaveController::SaveContactFormLocally(payload);
    // Remembered before sending, so the entries are kept whatever becomes of the request.
    // HasPreviousContents can change with this, hence the signal.
    RememberEntries(location);
    emit formChanged();
    Controllers::CrmController::Instance().SendCrm(payload);
}

void ContactZelvorView::LoadPreviousFieldContents()
{
    if (!HasPreviousContents())
        return;
    const Data::ContactFormSettings& previous = *m_dataContext->UserSettings().contactFormSettings;
    m_firstName->SetText(previous.firstName);
    m_lastName->SetText(previous.lastName);
    m_company->SetText(previous.company);
    m_postalCode->SetText(previous.zipCode);
    m_phone->SetText(previous.phone);
    m_email->SetText(previous.email);
    // The message is not among the remembered entries, so it is emptied. As it is required, the
    // form cannot be sent until a new one is written. The chosen country is not restored either.
    m_freeform->SetText({});
    Log::Info(u"Loaded previous contact form contents from memory"_s);
    ValidateInputs();
}

bool ContactZelvorView::IsSending() const
{
    return Controllers::CrmController::Instance().CrmSendInProgress();
}

bool ContactZelvorView::HasDesign() const
{
    // How the user got here is not enough: the data context must also hold a design at this
    // moment.
    return m_designInHand && m_dataContext && m_dataContext->CurrentDesign();
}

bool ContactZelvorView::HasPreviousContents() const
{
    return m_dataContext && m_dataContext->UserSettings().contactFormSettings;
}

const Country* ContactZelvorView::ChosenCountry() const
{
    const int option = Require(m_countryDropdown, "country list").property("currentIndex").toInt();
    // Option 0 is the prompt, so option 1 is the country at index 0. The prompt, -1 and anything
    // past the end give null. The pointer holds only until FillCountryList replaces the countries.
    return option > 0 && option <= std::ssize(m_countries) ? &m_countries[static_cast<std::size_t>(option - 1)]
                                                           : nullptr;
}

void ContactZelvorView::FillCountryList()
{
    m_countries = OfferedCountries(*m_dataContext);
    QStringList options{Translate(u"ui-mobile-contact-choose-country"_s)};
    std::ranges::transform(m_countries, std::back_inserter(options), NameOf);

    // Without the user's own country in the list the prompt stays, for a guess would go out with the request unnoticed.
    const Country current = m_dataContext->SelectedCountry().value_or(Country{});
    const auto chosen = std::ranges::find(m_countries, current);
    if (chosen == m_countries.end())
        Log::Info(u"Couldn't find current country %1 from region index"_s.arg(current.name));
    QQuickItem& dropdown = Require(m_countryDropdown, "country list");
    // The model goes in before the index, because the index refers to its entries and a new model
    // can reset it. A country found at position 0 becomes option 1, after the prompt.
    dropdown.setProperty("model", options);
    dropdown.setProperty("currentIndex",
                         chosen == m_countries.end() ? 0 : static_cast<int>(chosen - m_countries.begin()) + 1);
}

Data::ContactData::ContactFormJson ContactZelvorView::Payload(const Country& location) const
{
    const Data::UserSettings& user = m_dataContext->UserSettings();
    Data::ContactData::ContactFormJson form;
    form.helpMessage = Entry(m_freeform);
    form.firstName = Entry(m_firstName);
    form.lastName = Entry(m_lastName);
    form.email = Entry(m_email);
    form.phone = Entry(m_phone);
    form.city = u""_s;
    form.zipCode = Entry(m_postalCode);
    // This is the country chosen in the form, while `country` below is the one selected in the
    // app; the two can differ.
    form.location = location.name;
    form.country = m_dataContext->SelectedCountry().value_or(Country{}).name;
    form.company = Entry(m_company);
    // Marine mode has a role of its own. Without a chosen role the id of a default one is sent.
    form.role = (user.marineMode ? user.marineRole : user.role).value_or(Data::Role{}).id;
    form.marine = user.marineMode;
    if (HasDesign())
        form.design.emplace(*m_dataContext->CurrentDesign());
    return form;
}

// Writes to the settings of the data context, which is why the method can be const. The texts are
// stored as typed, without the null handling that Entry does for the payload, and the message is
// left out.
void ContactZelvorView::RememberEntries(const Country& location) const
{
    m_dataContext->UserSettings().contactFormSettings = Data::ContactFormSettings{
        .location = location,
        .firstName = m_firstName->Text(),
        .lastName = m_lastName->Text(),
        .email = m_email->Text(),
        .phone = m_phone->Text(),
        .city = u""_s,
        .zipCode = m_postalCode->Text(),
        .title = u""_s,
        .company = m_company->Text(),
        .streetAddress = u""_s,
    };
}

} // namespace Helvard::UI
