import QtQuick
import Helvard.Toolkit
import Helvard.Screens

Pressable {
    id: card

    property bool chosen
    property bool marine
    // Shows a mark of choice in place of the arrow that leads on.
    property bool selectable

    Accessible.name: name.text
    Accessible.role: selectable ? Accessible.RadioButton : Accessible.Button
    implicitHeight: column.height + Theme.wideMargin
    objectName: marine ? "marineButton" : "buildingsButton"
    width: parent ? parent.width : 0

    CardFace {
        control: card
        phase: card.chosen ? 1 : 0
    }
    Column {
        id: column

        spacing: Theme.halfGap
        width: card.width - 2 * x
        x: Theme.gap
        y: Theme.gap

        MarketBanner {
            marine: card.marine
            radius: Theme.smallRadius
        }
        HeadingText {
            id: name

            leftPadding: Theme.gap
            text: qsTrId(card.marine ? "ui-onboarding-marine" : "ui-onboarding-buildings")
            topPadding: Theme.gap
        }
        CaptionText {
            leftPadding: Theme.gap
            text: qsTrId(card.marine ? "ui-onboarding-marine-description" : "ui-onboarding-buildings-description")
            width: parent.width - 48
        }
    }
    Item {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        height: 72
        width: 56

        Icon {
            anchors.centerIn: parent
            color: Theme.accent
            name: "arrow-right"
            visible: !card.selectable
        }
        ChoiceMark {
            anchors.centerIn: parent
            phase: card.chosen ? 1 : 0
            visible: card.selectable
        }
    }
}
