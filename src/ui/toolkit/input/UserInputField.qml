import QtQuick
import Helvard.Toolkit

// The `label` is the placeholder, and floats up once there is text. `errorText` shows below, after ShowError.
UserInputFieldBase {
    id: field

    // Off in a form that moves itself clear of the soft keyboard.
    property bool avoidsKeyboard: true
    property alias errorText: error.text
    readonly property bool focused: line.activeFocus || area.activeFocus
    property int inputMethodHints
    property string label
    property bool multiline
    // For a field of one line.
    property alias validator: line.validator

    // The user has pressed Enter in a field of one line.
    signal accepted

    implicitHeight: box.height + (error.visible ? error.height : 0)
    inputField: multiline ? area : line
    width: parent ? parent.width : 0

    onFocusedChanged: if (focused) field.OnSelected()

    InputFieldFocuser {
        anchors.fill: parent
        selected: field.focused && field.avoidsKeyboard
    }
    Card {
        id: box

        border.color: field.greyed ? Theme.line : field.illegal ? Theme.error : field.focused ? Theme.accent : Theme.softOutline
        border.width: field.focused ? 2 : 1
        color: field.greyed ? Theme.sunken : Theme.card
        enabled: !field.locked
        height: field.multiline ? Math.max(128, area.implicitHeight) : Theme.barHeight
        width: field.width

        BodyText {
            color: field.illegal ? Theme.error : Theme.secondaryText
            font.pixelSize: field.expanded ? Theme.smallSize : Theme.bodySize
            text: field.label
            width: box.width - 2 * x
            wrapMode: Text.NoWrap
            x: Theme.margin
            y: field.expanded ? 9 : 18
        }
        TextInput {
            id: line

            Accessible.name: field.label
            activeFocusOnTab: true
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            clip: contentWidth > width
            color: field.greyed ? Theme.secondaryText : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodySize
            inputMethodHints: field.inputMethodHints
            renderType: Text.NativeRendering
            selectByMouse: true
            selectedTextColor: Theme.inverseText
            selectionColor: Theme.accent
            topPadding: field.expanded ? 26 : 18
            visible: !field.multiline

            onAccepted: field.accepted()
            onTextChanged: field.OnValueChange()
        }
        TextEdit {
            id: area

            Accessible.name: field.label
            activeFocusOnTab: true
            anchors.fill: parent
            color: line.color
            font: line.font
            inputMethodHints: field.inputMethodHints
            padding: Theme.margin
            renderType: Text.NativeRendering
            selectByMouse: true
            selectedTextColor: Theme.inverseText
            selectionColor: Theme.accent
            textFormat: TextEdit.PlainText
            topPadding: line.topPadding
            visible: field.multiline
            wrapMode: TextEdit.Wrap

            Keys.onTabPressed: area.nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
            onTextChanged: field.OnValueChange()
        }
    }
    CaptionText {
        id: error

        color: Theme.error
        leftPadding: Theme.margin
        objectName: "errorText"
        topPadding: Theme.halfGap
        visible: field.errorShown
        width: field.width
        y: box.height
    }
}
