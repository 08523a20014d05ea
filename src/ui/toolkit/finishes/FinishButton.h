#pragma once

#include "data/catalogue/ComponentDataFinish.h"
#include "ui/toolkit/pickers/PickerToggle.h"

#include <functional>

namespace Helvard::UI {

class FinishButton;

/// What a pick, or the wish to delete a finish, is reported to.
using FinishAction = std::function<void(const QString& finishId, FinishButton* button)>;

/// The swatch of one finish: from the catalogue, from a photo, or a floor mixed of up to three.
class FinishButton : public PickerToggle {
    Q_OBJECT
    QML_NAMED_ELEMENT(FinishButtonBase)
    /// Each of the two texts is empty while it is hidden.
    Q_PROPERTY(QString descriptionText READ DescriptionText NOTIFY finishChanged)
    Q_PROPERTY(QString sapText READ SapText NOTIFY finishChanged)
    Q_PROPERTY(bool premium READ IsPremium NOTIFY finishChanged)
    Q_PROPERTY(bool deletable MEMBER m_deletable NOTIFY finishChanged)
    Q_PROPERTY(bool stoneFrame MEMBER m_stoneFrame NOTIFY finishChanged)
    Q_PROPERTY(bool pvcFrame MEMBER m_pvcFrame NOTIFY finishChanged)
    Q_PROPERTY(Helvard::UI::Sprite frameSprite MEMBER m_frameSprite NOTIFY finishChanged)
    Q_PROPERTY(Helvard::UI::Sprite listSprite MEMBER m_listSprite NOTIFY finishChanged)

public:
    using PickerToggle::PickerToggle;

    /// False when the button is of no use and is to be destroyed: there is no group, or no frame for a mixed finish.
    virtual bool Initialize(const Data::ComponentDataFinish& finish, ZelvorToggleGroup* toggleGroup, bool isOn,
                            FinishAction changeAction, bool ignoreSapId);
    bool Initialize(const Data::ComponentDataFinish& finish, ZelvorToggleGroup* toggleGroup, bool isOn,
                    FinishAction changeAction, FinishAction removeAction, bool ignoreSapId);

    /// The button's own copy. One that lists several finishes has been made mixed, with its frame and list.
    const Data::ComponentDataFinish& Finish() const { return m_finish; }
    bool IsSelected() const { return IsOn(); }
    /// Animates, without the group and without an event.
    void SetIsSelected(bool selected) { SetState(selected, false); }

    /// Reports the wish to delete a custom finish; for any other it logs an error.
    Q_INVOKABLE void OnDelete();
    void SetTextFields(bool ignoreDescription, bool nameToSapField);
    void RemovePartFromSap(const QString& part);

    QString DescriptionText() const { return m_descriptionShown ? Label() : QString(); }
    QString SapText() const { return m_sapShown ? m_sapText : QString(); }
    bool IsPremium() const { return m_finish.premium; }

signals:
    void finishChanged();

protected:
    /// Stores the record and the action, and shows the record's picture, name and article code.
    void Show(const Data::ComponentDataFinish& finish, FinishAction changeAction);
    void OnToggle() override;

private:
    bool ShowMix();

    Data::ComponentDataFinish m_finish;
    FinishAction m_onActivated;
    FinishAction m_onDeletePressed;
    QString m_sapText;
    Sprite m_frameSprite;
    Sprite m_listSprite;
    bool m_descriptionShown = true;
    bool m_sapShown = true;
    bool m_deletable = false;
    bool m_stoneFrame = false;
    bool m_pvcFrame = false;
};

/// A swatch of the floor mixer, which listens to the group instead of the button.
class MixerFinishButton : public FinishButton {
    Q_OBJECT
    QML_NAMED_ELEMENT(MixerFinishButtonBase)

public:
    using FinishButton::FinishButton;
    using FinishButton::Initialize;

    bool Initialize(const Data::ComponentDataFinish& finish, ZelvorToggleGroup* toggleGroup, bool isOn,
                    FinishAction changeAction, bool ignoreSapId) override;
};

} // namespace Helvard::UI
