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

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

    /// "B", "C" or "D".
    Q_INVOKABLE void SelectWall(const QString& wallIdentifier);

signals:
    void wallsChanged();

private:
    Data::IDataContext* m_dataContext = nullptr;
    bool m_hasBackWall = true;
    bool m_sideWallsTogether = false;
};

} // namespace Helvard::UI
