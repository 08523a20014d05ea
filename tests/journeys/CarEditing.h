#pragma once

#include "Journey.h"

namespace Helvard::Testing {

/// The steps of a journey through the editors of the car's parts.
class CarEditing : public Journey {
protected:
    /// Starts the app in that country, on a predesign.
    void Open(const QString& product, const QString& sapId, const QString& country = u"DEU"_s,
              const QByteArray& settings = "{}");
    /// Taps a point where the user sees a part of that type.
    void TapOnCar(const QString& componentType);

    /// Taps a control, and waits for it and the car to come to rest.
    void Press(const QString& name);
    /// `Press`es, and tells whether the car looks different then.
    [[nodiscard]] bool PressChangesPicture(const QString& name);
    /// The part of the window between the toasts and the editor, once the camera is at rest.
    QImage CarPicture();
    /// Whether a part of that type is what the user sees in the middle of the `CarPicture`.
    bool LooksAt(const QString& componentType);
    /// How much of the window above the edit panel shows a part of that type, once the camera is at rest.
    struct Sight {
        /// Of the area.
        double area = 0;
        /// Of the width or of the height, whichever is more, that the part's picture reaches across.
        double span = 0;
    };
    Sight SightAbovePanel(const QString& componentType);
    /// Snaps the part of the window above the edit panel, once the camera is at rest.
    void SnapAbovePanel(const QString& name);

    /// The ids of the options shown in a list, with a star after each that is marked: "VZ80* VZ88".
    QString Options(const QString& list) const;
    bool IsOn(const QString& name) const { return ui.Find(name).property("isOn").toBool(); }
    /// "component:finish" of the design's choice of that type; empty without one.
    QString Choice(const QString& type) const;
    QString Positions(const QString& type) const;
    /// Whether the car in the scene has a mesh of that component.
    static bool IsBuilt(const QString& component);

private:
    /// The part of the window above the edit panel that is shown, or the whole window without one.
    QRect AbovePanel() const;
    QRect CarArea() const { return {0, 130, options.windowSize.width(), 290}; }
};

} // namespace Helvard::Testing
