/*
 * Joins two entries of one model by sharing their mesh pointers, not by copying meshes.
 */
#include "data/models/Model.h"

namespace Helvard::Data {

int Model::Merge(const Model& other)
{
    // Copying the pointers first keeps the inserted range valid even when `other` is this model.
    const std::vector<MeshPtr> added = other.meshes;
    meshes.insert(meshes.end(), added.begin(), added.end());
    return static_cast<int>(added.size());
}

} // namespace Helvard::Data
