#pragma once

#include "data/catalogue/Product.h"
#include "platform/ui/Widget.h"

#include <QQmlComponent>

namespace Helvard::UI {
class PlainToggleGroup;
} // namespace Helvard::UI

namespace Helvard::UI::ProductSelection {

/// Lets a build show a theme otherwise than its catalogue does. What is left empty stays as it is.
class ThemeImageOverride : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString themeId MEMBER themeId)
    /// The path of a catalogue image.
    Q_PROPERTY(QString overrideSprite MEMBER overrideSprite)
    Q_PROPERTY(QColor fontColor MEMBER fontColor)

public:
    QString themeId;
    QString overrideSprite;
    QColor fontColor;
};

/// The card of a design theme. A press on it shows or hides the theme's predesigns.
class ThemeContainer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ThemeContainerBase)
    Q_PROPERTY(QQmlComponent* buttonTemplate MEMBER m_buttonTemplate)
    Q_PROPERTY(QQuickItem* designLayout MEMBER m_designLayout)
    /// What the screen scrolls to when the card has been pressed.
    Q_PROPERTY(QQuickItem* scrollTarget MEMBER m_scrollTarget)
    Q_PROPERTY(
        QQmlListProperty<Helvard::UI::ProductSelection::ThemeImageOverride> themeOverrides READ Overrides CONSTANT)
    Q_PROPERTY(bool open MEMBER m_open NOTIFY openChanged)
    Q_PROPERTY(QString titleText MEMBER m_titleText NOTIFY themeChanged)
    Q_PROPERTY(QString subTitle MEMBER m_subTitle NOTIFY themeChanged)
    Q_PROPERTY(QString descriptionText MEMBER m_descriptionText NOTIFY themeChanged)
    Q_PROPERTY(QString themeImage MEMBER m_themeImage NOTIFY themeChanged)
    /// Invalid while the texts keep their usual colours.
    Q_PROPERTY(QColor fontColor MEMBER m_fontColor NOTIFY themeChanged)

public:
    virtual void SetTheme(const Data::Theme& theme);
    /// Makes a button for each of the theme's predesigns. False, after a warning, when it has none.
    bool PopulateDesigns(const Data::Table<Data::DesignPtr>& designs, PlainToggleGroup* group);

    Q_INVOKABLE void OnPress();

signals:
    void OnContainerPressed(QQuickItem* scrollTarget);
    void OnDesignPressed(const Helvard::Data::DesignPtr& design);
    void openChanged();
    void themeChanged();

protected:
    void Show(const QString& title, const QString& subTitle, const QString& description, const QString& image);
    const QString& ThemeImage() const { return m_themeImage; }

private:
    QQmlListProperty<ThemeImageOverride> Overrides() { return {this, &m_themeOverrides}; }

    QQmlComponent* m_buttonTemplate = nullptr;
    QQuickItem* m_designLayout = nullptr;
    QQuickItem* m_scrollTarget = nullptr;
    QList<ThemeImageOverride*> m_themeOverrides;
    Data::Theme m_theme;
    bool m_open = false;
    QString m_titleText;
    QString m_subTitle;
    QString m_descriptionText;
    QString m_themeImage;
    QColor m_fontColor;
};

} // namespace Helvard::UI::ProductSelection
