#pragma once

#include "sample/finishes/FinishRecipe.h"
#include "sample/finishes/SurfaceRecipe.h"

#include <nlohmann/json_fwd.hpp>

/// Recipes in the forms of a product document.
namespace Helvard::Sample::FinishRecords {

enum class Map { Albedo, Normal, Roughness };

// Content paths.
QString ThumbnailPath(const QString& finishId);
QString TexturePath(const SurfaceRecipe& surface, Map map);

nlohmann::ordered_json Finish(const FinishRecipe& finish);
/// The finish as an option of `componentsData` lists it.
nlohmann::ordered_json Offer(const FinishRecipe& finish);
nlohmann::ordered_json TranslationKey(const FinishRecipe& finish);

/// The category and the material that the finish belongs to.
nlohmann::ordered_json FinishCategory(const FinishRecipe& finish);
nlohmann::ordered_json FinishMaterial(const FinishRecipe& finish);

/// `surface` is null for a plain finish.
nlohmann::ordered_json MasterMaterial(const FinishRecipe& finish, const SurfaceRecipe* surface);
nlohmann::ordered_json Texture(const SurfaceRecipe& surface, Map map);

} // namespace Helvard::Sample::FinishRecords
