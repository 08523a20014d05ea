#pragma once

#include "app/states/StateType.h"
#include "app/views/ViewBehaviour.h"
#include "data/reference/Country.h"
#include "ui/screens/contact/FormKeyboard.h"
#include "ui/toolkit/input/UserInputField.h"

#include <vector>

namespace Helvard::Data::ContactData {
struct ContactFormJson;
} // namespace Helvard::Data::ContactData

namespace Helvard::UI {

/// The form with which the user asks the maker to get in touch. What was typed stays, whatever becomes of a request.
class ContactZelvorView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(ContactZelvorViewBase)
    /// A combo box, which gets its entries from here. The first is the prompt.
    Q_PROPERTY(QQuickItem* countryDropdown MEMBER m_countryDropdown)
    Q_PROPERTY(Helvard::UI::UserInputField* firstName MEMBER m_firstName)
    Q_PROPERTY(Helvard::UI::UserInputField* lastName MEMBER m_lastName)
    Q_PROPERTY(Helvard::UI::UserInputField* company MEMBER m_company)
    Q_PROPERTY(Helvard::UI::UserInputField* postalCode MEMBER m_postalCode)
    Q_PROPERTY(Helvard::UI::UserInputField* phone MEMBER m_phone)
    Q_PROPERTY(Helvard::UI::UserInputField* email MEMBER m_email)
    Q_PROPERTY(Helvard::UI::UserInputField* freeform MEMBER m_freeform)
    Q_PROPERTY(Helvard::UI::FormKeyboard* keyboard MEMBER m_keyboard)
    /// For a `LinkText`.
    Q_PROPERTY(QString privacyStatementText MEMBER m_privacyStatementText NOTIFY formChanged)
    /// The form is complete. It cannot be sent again while `sending`.
    Q_PROPERTY(bool canSend MEMBER m_canSend NOTIFY formChanged)
    /// A request is under way, until its outcome is shown.
    Q_PROPERTY(bool sending READ IsSending NOTIFY formChanged)
    /// A design is in hand, whose summary goes with the request: the form was opened from the page of a design. The
    /// design last opened stays the current one after the user has left it, and is not meant then.
    Q_PROPERTY(bool hasDesign READ HasDesign NOTIFY formChanged)
    Q_PROPERTY(bool hasPreviousContents READ HasPreviousContents NOTIFY formChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    Q_INVOKABLE void ValidateInputs();
    Q_INVOKABLE void SendPressed();
    /// Fills in what was last sent, but for the message. Does nothing before the first request.
    Q_INVOKABLE void LoadPreviousFieldContents();

signals:
    void formChanged();

protected:
    void OnCreate() override;

private:
    bool IsSending() const;
    bool HasDesign() const;
    bool HasPreviousContents() const;
    /// Null while the prompt is chosen.
    const Data::Country* ChosenCountry() const;
    void FillCountryList();
    Data::ContactData::ContactFormJson Payload(const Data::Country& location) const;
    void RememberEntries(const Data::Country& location) const;
    void OnStateChange(StateType state);

    Data::IDataContext* m_dataContext = nullptr;
    QQuickItem* m_countryDropdown = nullptr;
    UserInputField* m_firstName = nullptr;
    UserInputField* m_lastName = nullptr;
    UserInputField* m_company = nullptr;
    UserInputField* m_postalCode = nullptr;
    UserInputField* m_phone = nullptr;
    UserInputField* m_email = nullptr;
    UserInputField* m_freeform = nullptr;
    FormKeyboard* m_keyboard = nullptr;
    /// Those of the list, after its prompt.
    std::vector<Data::Country> m_countries;
    QString m_privacyStatementText;
    bool m_canSend = false;
    bool m_designInHand = false;
};

} // namespace Helvard::UI
