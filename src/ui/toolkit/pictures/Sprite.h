#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Helvard::UI {

/// What a `Picture` shows: a thumbnail that is loaded when it first comes into view, or an image at hand.
class Sprite {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(bool empty READ IsEmpty)

public:
    Sprite() = default;
    explicit Sprite(QImage image) : m_image(std::move(image)) {}
    /// A catalogue image by its path or, when `custom`, the photo of a custom finish by its file name.
    explicit Sprite(QString path, bool custom = false) : m_path(std::move(path)), m_custom(custom) {}

    bool IsEmpty() const { return m_path.isEmpty() && m_image.isNull(); }
    const QString& Path() const { return m_path; }
    bool IsCustom() const { return m_custom; }
    /// Null when it is missing, and while its package is still to come.
    QImage Load() const;

    bool operator==(const Sprite& other) const;

private:
    QString m_path;
    bool m_custom = false;
    QImage m_image;
};

} // namespace Helvard::UI
