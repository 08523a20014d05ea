#pragma once

#include "ui/toolkit/pictures/Sprite.h"
#include "ui/toolkit/toggles/ZelvorToggle.h"

namespace Helvard::UI {

/// A toggle that stands for one catalogue record, which it shows as a label and a picture.
class PickerToggle : public ZelvorToggle {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every kind of record has a class of its own")
    Q_PROPERTY(QString label READ Label NOTIFY labelChanged)
    Q_PROPERTY(Helvard::UI::Sprite sprite READ Image NOTIFY imageChanged)
    /// Stands in for the picture when it is not empty.
    Q_PROPERTY(QString drawing READ Drawing NOTIFY imageChanged)

public:
    using ZelvorToggle::ZelvorToggle;

    /// A picker button is its own toggle.
    ZelvorToggle* Toggle() { return this; }

    const QString& Label() const { return m_label; }
    const Sprite& Image() const { return m_image; }
    void SetImage(Sprite image);
    const QString& Drawing() const { return m_drawing; }
    /// Shows a drawing, named as for `Icon`, instead of the picture.
    void SetDrawing(const QString& drawing);

signals:
    void labelChanged();
    void imageChanged();

protected:
    /// A catalogue may leave a text out, which is no error.
    static QString TranslateIfSet(const QString& key);
    void SetLabel(const QString& label);
    void SetLabelKey(const QString& key) { SetLabel(TranslateIfSet(key)); }
    /// Joins the group, unless it is a member, takes the state at once and shows the button.
    void Join(ZelvorToggleGroup* group, bool isOn);
    /// Has `OnToggle` called on every accepted press, after the group has made its selection. Safe to repeat.
    void ListenToPresses();
    virtual void OnToggle() {}

private:
    QString m_label;
    Sprite m_image;
    QString m_drawing;
    QMetaObject::Connection m_presses;
};

} // namespace Helvard::UI
