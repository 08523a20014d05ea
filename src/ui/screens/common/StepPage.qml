pragma ComponentBehavior: Bound
import QtQuick
import Helvard.Toolkit

// One of several steps: its progress, then a heading and a lead over a list. Without `steps` the heading is the title.
AppPage {
    id: page

    readonly property alias column: list.column
    default property alias entries: list.content
    property string heading
    property string lead
    property int step
    property int steps

    title: steps > 0 ? "" : heading

    actions: Row {
        rightPadding: Theme.gap
        spacing: Theme.halfGap

        Repeater {
            model: page.steps

            Rectangle {
                required property int index

                color: index < page.step ? Theme.accent : Theme.line
                height: 4
                radius: 2
                width: 24
            }
        }
    }
    content: VerticalList {
        id: list

        anchors.fill: parent

        TitleText {
            text: page.heading
            visible: page.steps > 0
            width: parent.width
        }
        BodyText {
            bottomPadding: Theme.gap
            color: Theme.secondaryText
            text: page.lead
            visible: text !== ""
            width: parent.width
        }
    }
}
