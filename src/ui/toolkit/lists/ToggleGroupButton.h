#pragma once

#include "ui/toolkit/toggles/PlainToggle.h"

#include <any>
#include <functional>

namespace Helvard::UI {

/// An entry of a list. It carries one piece of data, and reports it when it is selected, by a tap or by `SetIsOn`.
class ToggleGroupButton : public PlainToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleGroupButtonBase)
    Q_PROPERTY(QString buttonText READ ButtonText WRITE SetButtonText NOTIFY buttonTextChanged)
    /// The label follows the translation of this key, unless it is empty.
    Q_PROPERTY(QString textKey MEMBER m_textKey)

public:
    using Action = std::function<void(const std::any& data)>;
    using PlainToggle::PlainToggle;

    /// Shows the button and has its label follow the language. Safe to repeat.
    virtual void Initialize();
    virtual void Initialize(Action action, Action deselectAction);
    virtual void Initialize(std::any data, Action action, PlainToggleGroup* toggleGroup);
    virtual void ChangeTranslation();

    const std::any& Data() const { return m_data; }
    /// Null when the data is of another type.
    template <typename T>
    const T* DataAs() const
    {
        return std::any_cast<T>(&m_data);
    }

    const QString& ButtonText() const { return m_buttonText; }
    void SetButtonText(const QString& text);

signals:
    /// After every change of state.
    void OnPress();
    void buttonTextChanged();

protected:
    /// Calls the action of the new state.
    virtual void OnChange(bool selected);
    void ValueChanged(bool on) final;
    void OnCreate() override;

    /// Translates the label at once.
    void SetTextKey(const QString& key);

private:
    void FollowLanguage();

    std::any m_data;
    Action m_pressAction;
    Action m_deselectAction;
    QString m_buttonText;
    QString m_textKey;
    QMetaObject::Connection m_languageChanges;
};

} // namespace Helvard::UI
