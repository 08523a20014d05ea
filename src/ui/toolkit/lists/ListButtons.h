#pragma once

// The entries of the onboarding and settings lists. Data of another type than the one named leaves the label empty.

#include "ui/toolkit/lists/ToggleGroupButton.h"

namespace Helvard::UI {

/// Its data is a `Data::Country`.
class CountryButton : public ToggleGroupButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(CountryButtonBase)

public:
    using ToggleGroupButton::Initialize;
    void Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup) override;
};

/// Its data is a language code, as a `QString`.
class LanguageButton : public ToggleGroupButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(LanguageButtonBase)

public:
    using ToggleGroupButton::Initialize;
    void Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup) override;
};

/// Its data is a `Data::RegionGroup`.
class RegionButton : public ToggleGroupButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(RegionButtonBase)
    Q_PROPERTY(QQuickItem* selectionMarker MEMBER m_selectionMarker)

public:
    using ToggleGroupButton::Initialize;
    void Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup) override;

    /// The pin that marks the region of the user's country. It starts hidden.
    QQuickItem* SelectionMarker() const { return m_selectionMarker; }

private:
    QPointer<QQuickItem> m_selectionMarker;
};

/// Its data is a `Data::Role`.
class RoleButton : public ToggleGroupButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(RoleButtonBase)

public:
    using ToggleGroupButton::Initialize;
    void Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup) override;
};

/// Its label is the translation of a key that the screen gives it.
class MetaDataButton : public ToggleGroupButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(MetaDataButtonBase)

public:
    const QString& TranslationKey() const { return m_translationKey; }
    /// The label follows with the next `ChangeTranslation`.
    void SetTranslationKey(const QString& key) { m_translationKey = key; }
    void ChangeTranslation() override;

private:
    QString m_translationKey;
};

} // namespace Helvard::UI
