#pragma once

#include "data/Forward.h"
#include "ui/toolkit/buttons/Pressable.h"

#include <QImage>

#include <functional>

namespace Helvard::UI {

/// The card of one saved design.
class SavedDesignContainer : public Pressable {
    Q_OBJECT
    QML_NAMED_ELEMENT(SavedDesignContainerBase)
    Q_PROPERTY(QString nameText MEMBER m_nameText NOTIFY contentChanged)
    Q_PROPERTY(QString productText MEMBER m_productText NOTIFY contentChanged)
    Q_PROPERTY(QString locationText MEMBER m_locationText NOTIFY contentChanged)
    /// Empty when no country is shown.
    Q_PROPERTY(QString countryText MEMBER m_countryText NOTIFY contentChanged)
    Q_PROPERTY(QImage image MEMBER m_image NOTIFY contentChanged)
    /// Width by height of the part of the picture that is shown; 0 shows all of it.
    Q_PROPERTY(qreal legacyAspectRatio MEMBER m_legacyAspectRatio NOTIFY contentChanged)

public:
    using PressAction = std::function<void(const Data::Design&)>;
    using Pressable::Pressable;

    /// Loads the design's preview into it, unless it is there.
    void Initialize(Data::DesignPtr design, PressAction pressAction);
    void OnPress() const;

signals:
    void contentChanged();

protected:
    void OnClick(QPointF /*position*/) override { OnPress(); }

private:
    QString m_nameText;
    QString m_productText;
    QString m_locationText;
    QString m_countryText;
    QImage m_image;
    qreal m_legacyAspectRatio = 0;
    PressAction m_pressAction;
    Data::DesignPtr m_localDesign;
};

} // namespace Helvard::UI
