import QtQuick
import Helvard.Screens
import Helvard.Toolkit

ContactZelvorViewBase {
    id: view

    // The form as a whole keeps clear of the soft keyboard.
    component Field: UserInputField {
        avoidsKeyboard: false
    }

    company: companyField
    countryDropdown: countries
    email: emailField
    firstName: firstNameField
    freeform: messageField
    keyboard: formKeyboard
    lastName: lastNameField
    objectName: "contactForm"
    phone: phoneField
    postalCode: postalCodeField
    topBar: page.topBar

    AppPage {
        id: page

        title: qsTrId("ui-contact-title")

        actions: IconButton {
            icon: "clock-history"
            objectName: "previousButton"
            text: qsTrId("ui-contact-previous")
            visible: view.hasPreviousContents

            onClicked: view.LoadPreviousFieldContents()
        }

        onBack: view.BackButtonPressed()

        VerticalList {
            id: form

            anchors.fill: parent
            objectName: "scroller"

            BodyText {
                bottomPadding: Theme.gap
                color: Theme.secondaryText
                objectName: "lead"
                text: qsTrId(view.hasDesign ? "ui-contact-lead-design" : "ui-contact-lead")
                width: parent.width
            }
            Grid {
                id: fields

                readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

                columns: Theme.isTablet(view.width) ? 2 : 1
                spacing: Theme.gap
                width: parent.width

                Field {
                    id: firstNameField

                    label: qsTrId("ui-contact-first-name")
                    objectName: "firstName"
                    width: fields.cellWidth
                }
                Field {
                    id: lastNameField

                    label: qsTrId("ui-contact-last-name")
                    objectName: "lastName"
                    width: fields.cellWidth
                }
                Field {
                    id: emailField

                    errorText: qsTrId("ui-contact-email-error")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    label: qsTrId("ui-contact-email")
                    objectName: "email"
                    width: fields.cellWidth
                }
                Field {
                    id: phoneField

                    inputMethodHints: Qt.ImhDialableCharactersOnly
                    label: qsTrId("ui-contact-phone")
                    objectName: "phone"
                    validator: PhoneInputValidator {}
                    width: fields.cellWidth
                }
                Field {
                    id: companyField

                    label: qsTrId("ui-contact-company")
                    objectName: "company"
                    width: fields.cellWidth
                }
                Field {
                    id: postalCodeField

                    label: qsTrId("ui-contact-postal-code")
                    objectName: "postalCode"
                    width: fields.cellWidth
                }
            }
            AppComboBox {
                id: countries

                label: qsTrId("ui-settings-location")
                objectName: "countryDropdown"
                width: parent.width

                onActivated: view.ValidateInputs()
            }
            Field {
                id: messageField

                label: qsTrId("ui-contact-message")
                multiline: true
                objectName: "message"
            }
            LinkText {
                bottomPadding: Theme.gap
                color: Theme.secondaryText
                font.pixelSize: Theme.captionSize
                objectName: "privacyStatement"
                source: view.privacyStatementText
                topPadding: Theme.halfGap
                width: parent.width
            }
            PrimaryButton {
                icon: view.sending ? "" : "send"
                interactable: view.canSend && !view.sending
                objectName: "sendButton"
                text: qsTrId(view.sending ? "ui-contact-sending" : "ui-contact-send")
                width: parent.width

                onClicked: view.SendPressed()

                Spinner {
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.disabledText
                    objectName: "sendingSpinner"
                    visible: view.sending
                }
            }
            ContactUsButton {
                objectName: "contactPageButton"
                width: parent.width
            }
        }
    }
    FormKeyboard {
        id: formKeyboard

        scroller: form
    }
}
