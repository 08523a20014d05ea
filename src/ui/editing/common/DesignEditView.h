#pragma once

#include "app/views/ViewBehaviour.h"
#include "data/Forward.h"

#include <functional>

namespace Helvard::Controllers {
class CameraController;
} // namespace Helvard::Controllers

namespace Helvard::UI {

/// The base of a panel that changes the current design, in memory, and shows each change on the car.
class DesignEditView : public ViewBehaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Every panel has a class of its own")

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    /// Returns to where the user came from.
    void BackButtonPressed() override;

protected:
    using CameraMove = std::function<void(Controllers::CameraController&)>;

    /// Each throws `Failure` before the first `Enable`, or when there is none.
    Data::IDataContext& DataContext() const;
    Data::Product& SelectedProduct() const;
    Data::Design& CurrentDesign() const;

    static void RebuildCar();
    /// Moves the camera once the car stands: it can only aim at what is shown, and a new model may have to load.
    void RebuildCar(CameraMove move);
    void RebuildCarAndLookAt(const QString& componentType);
    /// Shows the toast for a finish that the photo flow has saved since the last call. Every editor that starts
    /// that flow calls it when it is shown, since the flow ends in the editor that started it.
    static void AnnounceSavedFinish();

private:
    Data::IDataContext* m_dataContext = nullptr;
};

} // namespace Helvard::UI
