#pragma once

#include "platform/ui/Widget.h"

#include <QImage>

namespace Helvard::UI {

/// The picture of one file in the gallery, read on a worker thread at the size at which the item is shown, and only
/// while it is visible. Its children show `image`, typically through a `Picture`.
class GalleryThumbnail : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// A local file.
    Q_PROPERTY(QString path READ Path WRITE SetPath NOTIFY pathChanged)
    /// Null until the file has been read, and when it is no readable JPEG or PNG.
    Q_PROPERTY(QImage image READ Image NOTIFY imageChanged)
    /// The file has been read, whether or not it held a picture.
    Q_PROPERTY(bool ready READ IsReady NOTIFY imageChanged)

public:
    using Widget::Widget;

    const QString& Path() const { return m_path; }
    void SetPath(const QString& path);
    const QImage& Image() const { return m_image; }
    bool IsReady() const { return m_ready; }

signals:
    void pathChanged();
    void imageChanged();

protected:
    void OnShow() override;

private:
    Routine Read(QString path);

    QString m_path;
    QImage m_image;
    bool m_ready = false;
};

} // namespace Helvard::UI
