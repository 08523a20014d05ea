#pragma once

#include <memory>

/// Declarations for headers that only pass records along. The records with a `...Ptr` alias are shared and changed
/// in place; all others are values.
namespace Helvard::Data {

class DataStore;
class IDataContext;
class Design;
class Product;

struct Component;
struct ComponentDataFinish;
struct ComponentVisualization;
struct CopModel;
struct Finish;
struct GenericComponent;
struct Material;
struct Model;
struct Part;
struct Texture;

using ComponentPtr = std::shared_ptr<Component>;
using ComponentVisualizationPtr = std::shared_ptr<ComponentVisualization>;
using DesignPtr = std::shared_ptr<Design>;
using FinishPtr = std::shared_ptr<Finish>;
using MaterialPtr = std::shared_ptr<Material>;
using ModelPtr = std::shared_ptr<Model>;
using PartPtr = std::shared_ptr<Part>;
using ProductPtr = std::shared_ptr<Product>;
using TexturePtr = std::shared_ptr<Texture>;

} // namespace Helvard::Data
