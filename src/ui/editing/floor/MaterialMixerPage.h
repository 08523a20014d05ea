#pragma once

#include "ui/toolkit/finishes/CategorizedFinishContainer.h"

#include <optional>

namespace Helvard::UI {

/// What a floor is mixed of.
struct MixChoice {
    std::optional<Data::ComponentDataFinish> baseFinish;
    std::optional<Data::ComponentDataFinish> frameFinish;
    /// May also be the placeholder, which stands for no list strip.
    std::optional<Data::ComponentDataFinish> listFinish;
};

/// One material of the floor mixer: a picker each for the base, the frame and the list strip.
class MaterialMixerPage : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(MaterialMixerPageBase)
    Q_PROPERTY(Helvard::UI::CategorizedFinishContainer* baseFinishes MEMBER m_baseFinishes)
    Q_PROPERTY(Helvard::UI::CategorizedFinishContainer* frameFinishes MEMBER m_frameFinishes)
    Q_PROPERTY(Helvard::UI::CategorizedFinishContainer* listFinishes MEMBER m_listFinishes)
    /// The icon of the entry that stands for no list strip.
    Q_PROPERTY(QString noSelectionSprite MEMBER m_noSelectionSprite)

public:
    using Finishes = FinishContainer::Finishes;
    using Widget::Widget;

    /// A picker without finishes hides.
    void PopulateBaseFinishes(const Finishes& finishes);
    void PopulateFrameFinishes(const Finishes& finishes);
    /// Puts the entry for no list strip first.
    void PopulateListFinishes(Finishes finishes);

    /// Marks the first entry of each picker, without an event.
    void ChooseDefaults();
    /// The first entry of each picker that has one.
    MixChoice GetDefaults() const;

signals:
    void OnBaseFinishChange(const QString& finishId, Helvard::UI::FinishButton* button);
    void OnFrameFinishChange(const QString& finishId, Helvard::UI::FinishButton* button);
    void OnListFinishChange(const QString& finishId, Helvard::UI::FinishButton* button);

protected:
    void OnCreate() override;

private:
    CategorizedFinishContainer* m_baseFinishes = nullptr;
    CategorizedFinishContainer* m_frameFinishes = nullptr;
    CategorizedFinishContainer* m_listFinishes = nullptr;
    QString m_noSelectionSprite;
    ZelvorToggleGroup m_baseFinishGroup;
    ZelvorToggleGroup m_frameFinishGroup;
    ZelvorToggleGroup m_listFinishGroup;
};

} // namespace Helvard::UI
