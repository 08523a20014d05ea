#pragma once

#include "ui/editing/cop/CopFamilyCategoryContainer.h"
#include "ui/editing/cop/CopOptions.h"
#include "ui/toolkit/toggles/ZelvorToggleGroup.h"

namespace Helvard::UI {

/// The COP families by category, on a sheet that rises over an editor. The editor is blocked for as long as any of
/// the sheet shows. Whoever owns it moves it.
class CopFamilySheet : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(CopFamilySheetBase)
    Q_PROPERTY(QQmlComponent* categoryTemplate MEMBER m_categoryTemplate)
    Q_PROPERTY(QQuickItem* categoryRoot MEMBER m_categoryRoot)
    Q_PROPERTY(qreal phase READ Phase NOTIFY phaseChanged)

public:
    using Widget::Widget;

    void Populate(const std::vector<CopOptions::Category>& categories,
                  const ComponentButton::Action<Data::CopModel>& onSelected);
    /// Turns the family's button on and all others off, without an event. False when no category holds it.
    bool MarkFamily(const Data::CopModel& family);
    void ClearMark() { m_toggleGroup.SetAllTogglesOff(false); }

    /// From 0, out of sight, to 1.
    qreal Phase() const { return m_phase; }
    void SetPhase(qreal phase);

signals:
    void phaseChanged();
    void selectPressed();
    /// Also for a press beside the sheet.
    void cancelPressed();

private:
    QQmlComponent* m_categoryTemplate = nullptr;
    QQuickItem* m_categoryRoot = nullptr;
    ZelvorToggleGroup m_toggleGroup;
    std::vector<CopFamilyCategoryContainer*> m_containers;
    qreal m_phase = 0;
};

} // namespace Helvard::UI
