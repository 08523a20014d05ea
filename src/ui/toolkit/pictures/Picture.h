#pragma once

#include "ui/toolkit/pictures/BitmapItem.h"
#include "ui/toolkit/pictures/Sprite.h"
#include "ui/toolkit/pictures/ViewWatcher.h"

#include <QColor>

namespace Helvard::UI {

/// A thumbnail, a photo or a screenshot with round corners. One that is missing shows as a placeholder.
/// Set one of `sprite`, `path` and `image`.
class Picture : public BitmapItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureBase)
    Q_PROPERTY(Helvard::UI::Sprite sprite READ Source WRITE SetSource NOTIFY sourceChanged)
    /// The path of a catalogue image.
    Q_PROPERTY(QString path READ Path WRITE SetPath NOTIFY sourceChanged)
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)
    /// Width by height of the image; 1 while there is none.
    Q_PROPERTY(qreal aspectRatio READ AspectRatio NOTIFY imageChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY lookChanged)
    /// Shows the whole image, instead of filling the item and cropping the rest.
    Q_PROPERTY(bool fit MEMBER m_fit NOTIFY lookChanged)
    /// Fills what the image leaves free.
    Q_PROPERTY(QColor background MEMBER m_background NOTIFY lookChanged)
    Q_PROPERTY(QColor placeholderColor MEMBER m_placeholderColor NOTIFY lookChanged)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    const Sprite& Source() const { return m_source; }
    void SetSource(const Sprite& source);
    QString Path() const { return m_source.Path(); }
    void SetPath(const QString& path) { SetSource(Sprite(path)); }
    /// Null until a thumbnail has come into view, and when it is missing.
    const QImage& Image() const { return m_image; }
    void SetImage(const QImage& image) { SetSource(Sprite(image)); }
    qreal AspectRatio() const;
    /// Loads a thumbnail that is in view now, instead of before the next frame.
    void LoadIfInView() { m_watcher.Check(); }

signals:
    void sourceChanged();
    void imageChanged();
    void lookChanged();

protected:
    QImage Draw(QSize pixels) const override;

private:
    void Show(QImage image, bool loaded);

    Sprite m_source;
    QImage m_image;
    bool m_loaded = true;
    qreal m_radius = 0;
    bool m_fit = false;
    QColor m_background = Qt::transparent;
    QColor m_placeholderColor = Qt::gray;
    ViewWatcher m_watcher{*this, [this] { Show(m_source.Load(), true); }};
};

} // namespace Helvard::UI
