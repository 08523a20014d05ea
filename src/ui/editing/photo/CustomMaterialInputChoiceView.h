#pragma once

#include "ui/editing/photo/PhotoStepView.h"

#include <QUrl>

namespace Helvard::UI {

/// The first step: take a photo, or pick one from the gallery.
class CustomMaterialInputChoiceView : public PhotoStepView {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomMaterialInputChoiceViewBase)
    Q_PROPERTY(QUrl galleryFolder READ GalleryFolder CONSTANT)
    /// The gallery picker is open over the screen.
    Q_PROPERTY(bool picking READ IsPicking NOTIFY statusChanged)
    Q_PROPERTY(bool loading READ IsLoading NOTIFY statusChanged)
    /// The last pick could not be read.
    Q_PROPERTY(bool failed READ HasFailed NOTIFY statusChanged)

public:
    using PhotoStepView::PhotoStepView;

    void Disable() override;
    void BackButtonPressed() override;

    static QUrl GalleryFolder();
    /// The folder that holds `folder`; empty for the root.
    Q_INVOKABLE static QUrl ParentFolder(const QUrl& folder);
    bool IsPicking() const { return m_status == Status::Picking; }
    bool IsLoading() const { return m_status == Status::Loading; }
    bool HasFailed() const { return m_status == Status::Failed; }

    Q_INVOKABLE void CameraPressed() { GoTo(StateType::CustomMaterialPhotoState); }
    Q_INVOKABLE void ImportPressed() { SetStatus(Status::Picking); }
    /// The picker's answer; empty when it was cancelled.
    Q_INVOKABLE void PicturePicked(const QUrl& file);

signals:
    void statusChanged();
    /// The back key, while the picker is open: it leads the picker up a folder, or closes it.
    void galleryBack();

private:
    enum class Status { Waiting, Picking, Loading, Failed };

    Routine Load(QString path);
    void SetStatus(Status status);

    Status m_status = Status::Waiting;
};

} // namespace Helvard::UI
