#pragma once

#include "data/catalogue/File.h"
#include "data/models/Mesh.h"
#include "platform/core/Json.h"

#include <QString>

#include <vector>

namespace Helvard::Data {

/// A model file and the meshes in it that a design may show.
struct Model {
    QString id;
    File file;
    std::vector<MeshPtr> meshes;

    /// Appends the meshes of another entry for the same model; returns how many.
    int Merge(const Model& other);

    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(Model, id, file, meshes)
};

} // namespace Helvard::Data
