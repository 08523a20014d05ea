#pragma once

#include "data/Forward.h"
#include "data/catalogue/CopModel.h"
#include "data/catalogue/GenericComponent.h"
#include "platform/core/JsonRecord.h"

#include <QStringList>

#include <vector>

namespace Helvard::Data {

struct Door {
    std::vector<ComponentDataFinish> doorFinishes;
    std::vector<ComponentDataFinish> frontWallFinishes;
    std::vector<ComponentDataFinish> doorAndFrameFinishes;
    std::vector<GenericComponent> solutions; ///< The door models.
    std::vector<GenericComponent> frames;

    HELVARD_JSON_RECORD(Door, doorFinishes, frontWallFinishes, doorAndFrameFinishes, solutions, frames)
};

struct Walls {
    std::vector<GenericComponent> materials; ///< One entry a material group, such as "STEEL".
    std::vector<GenericComponent> scenicWindowTypes;
    std::vector<GenericComponent> decorativeGlass;

    HELVARD_JSON_RECORD(Walls, materials, scenicWindowTypes, decorativeGlass)
};

struct Carshape {
    QString stringid;
    QString shape;
    QString id; ///< The name of a ShapeKey; becomes a design's `carShape`.
    bool disabled = false;

    HELVARD_JSON_RECORD(Carshape, stringid, shape, id, disabled)
};

struct CarType {
    QString stringid; ///< Translation key of the label.
    QString id;       ///< Becomes a design's `carType`.
    bool disabled = false;

    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(CarType, stringid, id, disabled)
};

struct Handrails {
    std::vector<GenericComponent> models;
    bool disabled = false;

    HELVARD_JSON_RECORD(Handrails, models, disabled)
};

struct Mirrors {
    std::vector<GenericComponent> types;
    bool disabled = false;

    HELVARD_JSON_RECORD(Mirrors, types, disabled)
};

struct InfoAndMediaScreens {
    std::vector<GenericComponent> infoScreens;
    std::vector<GenericComponent> mediaScreens;
    bool disabled = false;

    /// The media screens, then the info screens.
    std::vector<GenericComponent> AllScreens() const;

    HELVARD_JSON_RECORD(InfoAndMediaScreens, infoScreens, mediaScreens, disabled)
};

struct Accessories {
    Handrails handrails;
    GenericComponent skirtings; ///< The one skirting, with its finishes.
    Mirrors mirrors;
    InfoAndMediaScreens infoAndMediaScreens;

    HELVARD_JSON_RECORD(Accessories, handrails, skirtings, mirrors, infoAndMediaScreens)
};

struct CopPositionData {
    QString id; ///< Position code.
    QString label;
    QStringList releases; ///< The releases that offer the position.
    bool disabled = false;

    HELVARD_JSON_RECORD(CopPositionData, id, label, releases, disabled)
};

struct Signalization {
    std::vector<CopModel> copModels;
    std::vector<CopPositionData> copPositions;

    HELVARD_JSON_RECORD(Signalization, copModels, copPositions)
};

/// The option groups of a product: for each slot of the car, the models and finishes to choose from.
struct ComponentsData {
    std::vector<GenericComponent> ceilings;
    Door doors;
    std::vector<GenericComponent> floors;
    Walls walls;
    std::vector<Carshape> carshapes;
    std::vector<CarType> cartypes;
    Accessories accessories;
    Signalization signalization;

    /// The entry, within these groups, of the finish that a component starts with. Null, after an error line, when
    /// there is no component, its type has no default, or its option entry is missing or offers nothing.
    const ComponentDataFinish* GetDefaultFinish(const Component* component, const Design& design,
                                                const Product& product) const;

    HELVARD_JSON_RECORD(ComponentsData, ceilings, doors, floors, walls, carshapes, cartypes, accessories, signalization)
};

} // namespace Helvard::Data
