import QtQuick
import Helvard.Screens

// The OnboardingPage of a list screen.
OnboardingPage {
    required property OnboardingListView screen
    required property string settingsKey
    required property string stepKey

    heading: qsTrId(inSettings ? settingsKey : stepKey)
    inSettings: screen.inSettings
    marine: screen.marine
    nextInteractable: screen.nextInteractable

    onBack: screen.BackButtonPressed()
    onNext: screen.NextPressed()
}
