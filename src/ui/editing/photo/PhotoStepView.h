#pragma once

#include "app/states/StateType.h"
#include "app/views/ViewBehaviour.h"

#include <optional>

namespace Helvard::UI {

/// The base of the six screens that turn a photo into a finish. They hand it on through the data context.
class PhotoStepView : public ViewBehaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;

protected:
    /// Throws `Failure` before the screen is first shown.
    Data::IDataContext& DataContext() const;
    /// The editor of the component that the finish is for; empty when that is neither the floor nor a wall.
    std::optional<StateType> Editor() const;

    /// Each step knows the one before it, so none enters the history: there it would outlive its photo.
    static void GoTo(StateType step);

private:
    Data::IDataContext* m_dataContext = nullptr;
};

} // namespace Helvard::UI
