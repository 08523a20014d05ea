#pragma once

#include "platform/core/JsonRecord.h"

#include <QString>

namespace Helvard::Data {

/// What the wall editor offers for a product.
struct WallEditor {
    bool decorativeMirrors = false;
    bool wallSelector = false;        ///< The user picks a wall first.
    bool mixableWallFinishes = false; ///< The panels of a wall can differ.
    bool panelOrientationSelector = false;
    bool wallFinishesRestricted = false;
    bool customWallImport = false; ///< Photos can become wall finishes.

    HELVARD_JSON_RECORD(WallEditor, decorativeMirrors, wallSelector, mixableWallFinishes, panelOrientationSelector,
                        wallFinishesRestricted, customWallImport)
};

struct BusinessSpecification {
    QString type;
    QString business;
    QString market; ///< One of DataConstants::Market.

    HELVARD_JSON_RECORD(BusinessSpecification, type, business, market)
};

/// The figures of a product card.
struct ProductFacts {
    QString api;
    QString connect;
    QString maxLoad;
    QString maxSpeed;
    QString maxTravel;
    QString maxFloors;
    QString maxGroups;

    HELVARD_JSON_RECORD(ProductFacts, api, connect, maxLoad, maxSpeed, maxTravel, maxFloors, maxGroups)
};

} // namespace Helvard::Data
