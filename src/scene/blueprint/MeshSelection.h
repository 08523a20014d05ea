#pragma once

#include "data/Forward.h"
#include "data/models/Mesh.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// Which catalogue meshes a design shows, and for which of its choices.
namespace Helvard {

/// Why a mesh is shown.
struct MeshSelection {
    /// The first choice of one of the mesh's own components, with the finish that the mesh borrows; may be null.
    Data::ComponentVisualizationPtr choice;
    /// Every choice that the mesh names, itself or through one of its parts. None for the meshes that any car has.
    std::vector<Data::ComponentVisualizationPtr> matches;
};

/// Empty when the design does not show the mesh.
std::optional<MeshSelection> SelectMesh(const Data::Model& model, const Data::Mesh& mesh, const Data::Product& product,
                                        const Data::Design& design);

/// The design choice whose finish the mesh borrows, or null.
Data::ComponentVisualizationPtr GetFinishComponent(const Data::Mesh& mesh, const Data::Product& product,
                                                   const Data::Design& design);

/// The choice that stands for a mesh hung on a socket of `owner`, such as the display of a COP.
Data::ComponentVisualizationPtr CreateSocketChoice(const Data::Mesh& mesh, const Data::ComponentVisualization& owner,
                                                   const Data::Product& product);

/// The first finish of the product that suits the component's first finishing type, or null.
Data::FinishPtr FirstFinishFor(const Data::Component& component, const Data::Product& product);

/// True without joins. `target` names the record in log lines.
bool JoinsHold(const Data::Design& design, const QStringList& joins, const QString& target);

} // namespace Helvard
