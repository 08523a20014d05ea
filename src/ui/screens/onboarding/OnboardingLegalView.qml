pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit
import Helvard.Screens

OnboardingLegalViewBase {
    id: view

    topBar: page.topBar

    OnboardingPage {
        id: page

        heading: qsTrId("ui-onboarding-legal-header")
        lead: qsTrId("ui-onboarding-legal-description")
        nextInteractable: checkbox.isOn
        nextText: qsTrId("ui-onboarding-finish")
        step: steps
        marine: view.marine

        extras: CheckRow {
            id: checkbox

            objectName: "acceptTerms"
            text: qsTrId("ui-onboarding-legal-accept")
        }

        onBack: view.BackButtonPressed()
        onNext: view.FinishPressed()

        Repeater {
            model: ["pictures", "offers", "data", "content"]

            Column {
                id: term

                required property string modelData

                bottomPadding: Theme.gap
                spacing: Theme.halfGap
                width: page.column.width

                HeadingText {
                    text: qsTrId("ui-onboarding-legal-" + term.modelData)
                    width: term.width
                }
                BodyText {
                    color: Theme.secondaryText
                    lineHeight: 1.2
                    text: qsTrId("ui-onboarding-legal-" + term.modelData + "-text")
                    width: term.width
                }
            }
        }
    }
}
