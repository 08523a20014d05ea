#pragma once

#include "platform/ui/Widget.h"

namespace Helvard::UI {

/// A label for what `qsTrId` cannot do: English whatever the language, or every word capitalised.
class UiElementLocalizer : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiElementLocalizerBase)
    Q_PROPERTY(QString localizationKey READ LocalizationKey WRITE SetLocalizationKey)
    Q_PROPERTY(bool forceDefaultLanguage MEMBER m_forceDefaultLanguage)
    Q_PROPERTY(bool capitalizeFirstLetters MEMBER m_capitalizeFirstLetters)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)

public:
    const QString& LocalizationKey() const { return m_localizationKey; }
    /// The label follows with the next change of language.
    void SetLocalizationKey(const QString& key) { m_localizationKey = key; }
    QString LocalizationText() const;

signals:
    void textChanged();

protected:
    void OnCreate() override;

private:
    void UpdateText();

    QString m_localizationKey = u"ui-mobile-something"_s;
    QString m_text;
    bool m_forceDefaultLanguage = false;
    bool m_capitalizeFirstLetters = false;
};

} // namespace Helvard::UI
