#pragma once

#include "ui/toolkit/buttons/Pressable.h"

namespace Helvard::UI {

/// Lies over a styled text and makes its links tappable. A press beside a link goes to what lies behind.
class RichTextLinks : public Pressable {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Pressable::Pressable;

    /// Styled text that shows `text` as it stands, but for its line breaks and its links, which are written as
    /// `<a href="id">words</a>` or `<link="id">words</link>`. Any other markup is shown, not obeyed.
    Q_INVOKABLE static QString LinksOnly(const QString& text);

protected:
    virtual void Follow(const QString& linkId) = 0;

    bool TakesPressAt(QPointF position) const override { return !LinkAt(position).isEmpty(); }
    void OnClick(QPointF position) override;

private:
    QString LinkAt(QPointF position) const;
};

/// For links that lead to a place in the app.
class RichTextInternalLinkOpener : public RichTextLinks {
    Q_OBJECT
    QML_ELEMENT

signals:
    void OnLinkPressed(const QString& linkId);

protected:
    void Follow(const QString& linkId) override;
};

/// Opens http and https links in the system's browser, and refuses any other.
class RichTextLinkOpener : public RichTextLinks {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Follow(const QString& linkId) override;
};

} // namespace Helvard::UI
