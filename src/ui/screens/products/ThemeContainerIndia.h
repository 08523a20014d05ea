#pragma once

#include "ui/screens/products/ThemeContainer.h"

namespace Helvard::UI::ProductSelection {

/// How a build presents one theme in India. The texts are shown as they stand; the pictures are catalogue images.
class IndiaThemeOverride : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString themeId MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString mobileImage MEMBER mobileImage)
    Q_PROPERTY(QString tabletImage MEMBER tabletImage)

public:
    QString id;
    QString name;
    QString subtitle;
    QString description;
    QString mobileImage;
    QString tabletImage;
};

/// The card of a theme in India. A theme without an override looks as it does elsewhere.
class ThemeContainerIndia : public ThemeContainer {
    Q_OBJECT
    QML_NAMED_ELEMENT(ThemeContainerIndiaBase)
    Q_PROPERTY(
        QQmlListProperty<Helvard::UI::ProductSelection::IndiaThemeOverride> indiaOverrides READ IndiaOverrides CONSTANT)

public:
    void SetTheme(const Data::Theme& theme) override;

private:
    QQmlListProperty<IndiaThemeOverride> IndiaOverrides() { return {this, &m_indiaOverrides}; }

    QList<IndiaThemeOverride*> m_indiaOverrides;
};

} // namespace Helvard::UI::ProductSelection
