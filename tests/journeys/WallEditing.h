#pragma once

#include "CarEditing.h"

namespace Helvard::Testing {

enum class WallEditor { Dropdown, Tabbed };

/// The steps of a journey through either wall editor. A wall is named by its letter.
class WallEditing : public CarEditing {
protected:
    /// Starts the app with that editor, on a predesign.
    void Open(WallEditor editor, const QString& product, const QString& sapId, const QString& country = u"DEU"_s);
    /// Through the menu and, for a product that has it, the picker.
    void EditWall(QChar wall);
    void TapOnCar(QChar wall);
    /// Opens the section or the tab of the finish, taps it and waits for the car.
    void Pick(const QString& finishId);
    /// Taps a control, and waits for it and the car to come to rest.
    void Press(const QString& name);
    /// Opens the section or the tab of the user's own finishes.
    void ShowCustomFinishes();
    /// As the photo flow of an earlier run would have left it.
    static void StorePhotoFinish(const QString& id);

    /// The wall finishes that can be reached, and those that are marked. A frame's finishes are neither.
    QStringList Offered() const;
    QStringList Marked() const;
    bool IsMarked(const QString& name) const;
    QString Title() const;
    /// The wall's finish or, when it is divided, those of its panels 1, X and 2 joined by "|".
    QString Wall(QChar wall) const;

private:
    void Reveal(QQuickItem& item);
};

} // namespace Helvard::Testing
