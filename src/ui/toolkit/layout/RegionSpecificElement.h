#pragma once

#include "platform/ui/Widget.h"

#include <QQmlListProperty>

namespace Helvard::UI {

/// An item, and the countries (ISO alpha-3) and regions that it is meant for.
class RegionVariant : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* variantObject MEMBER variantObject)
    Q_PROPERTY(QStringList regionCodes MEMBER regionCodes)
    Q_PROPERTY(QStringList countryCodes MEMBER countryCodes)

public:
    bool HasRegion(const QString& code) const { return regionCodes.contains(code); }
    bool HasCountry(const QString& code) const { return countryCodes.contains(code); }

    QQuickItem* variantObject = nullptr;
    QStringList regionCodes;
    QStringList countryCodes;
};

/// When it is shown, shows the variant for the user's country, else that for their region, else the default one.
class RegionSpecificElement : public Widget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* defaultVersion MEMBER m_defaultVersion)
    Q_PROPERTY(QQmlListProperty<Helvard::UI::RegionVariant> alternatives READ Alternatives CONSTANT)

protected:
    void OnShow() override;

private:
    QQmlListProperty<RegionVariant> Alternatives() { return {this, &m_alternatives}; }
    const RegionVariant* Winner() const;

    QQuickItem* m_defaultVersion = nullptr;
    QList<RegionVariant*> m_alternatives;
};

} // namespace Helvard::UI
