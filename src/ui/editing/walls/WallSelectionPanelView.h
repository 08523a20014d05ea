#pragma once

#include "app/views/ViewBehaviour.h"

namespace Helvard::UI {

/// The wall picker: it leads to the editor of the back wall, of one side wall or of both.
class WallSelectionPanelView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(WallSelectionPanelViewBase)
    Q_PROPERTY(bool hasBackWall MEMBER m_hasBackWall NOTIFY wallsChanged)
    /// One button then stands for walls B and D.
    Q_PROPERTY(bool sideWallsTogether MEMBER m_sideWallsTogether NOTIFY wallsChanged)
    /// A wall editor is shown in its place.
    Q_PROPERTY(bool covered MEMBER m_covered NOTIFY coveredChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;
    /// "B", "C" or "D".
    Q_INVOKABLE void SelectWall(const QString& wallIdentifier);

signals:
    void wallsChanged();
    void coveredChanged();

protected:
    void OnCreate() override;

private:
    Data::IDataContext* m_dataContext = nullptr;
    bool m_hasBackWall = true;
    bool m_sideWallsTogether = false;
    bool m_covered = false;
};

} // namespace Helvard::UI
