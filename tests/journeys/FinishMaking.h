#pragma once

#include "WallEditing.h"

namespace Helvard::Testing {

/// The steps of a journey that edits the floor, or makes a finish from a photo.
class FinishMaking : public WallEditing {
protected:
    /// Gives the user an empty folder of pictures.
    FinishMaking();
    ~FinishMaking() override;

    /// Also waits for the toasts of the start to go, which would get into the pictures of the car.
    void Open(WallEditor editor, const QString& product, const QString& sapId, const QString& country = u"DEU"_s);
    /// From the car, through the menu.
    void EditFloor();
    QString FloorFinish() const;

    /// The mean difference of a colour channel, from 0 to 255.
    static double Difference(const QImage& first, const QImage& second);
    /// Red, green, blue and yellow from the top left to the bottom right.
    static QImage Quarters(QSize size = {400, 400});
    /// Where a picture has to be for the gallery to show it.
    QString InGallery(const QString& name) const;
    /// From the floor editor or a wall editor to the choice of the source.
    void StartPhotoFinish();
    /// Both lead from the choice of the source to the cropping screen, if all goes well.
    void PickFromGallery(const QString& name);
    void TakePhoto();
    /// From the cropping screen to the sliders.
    void CropAndChooseType();
    /// Taps the slider at this share of its length.
    void Slide(const QString& slider, qreal share);
    /// From the sliders back to the editor. Answers the id of the new finish.
    QString NameAndStore(const QString& name);

    /// Back to the car, by the buttons on the screen.
    void LeaveEditors();
    /// From any editor: saves the design, restarts the app, and opens the design's car again.
    void SaveRestartAndReopen();

private:
    QByteArray m_configHome = qgetenv("XDG_CONFIG_HOME");
};

} // namespace Helvard::Testing
