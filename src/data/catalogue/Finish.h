#pragma once

#include "data/Forward.h"
#include "data/catalogue/Image.h"
#include "platform/core/JsonRecord.h"

#include <QStringList>

namespace Helvard::Data {

/// A surface that a component can be given: one of the catalogue, or one that the user made.
struct Finish {
    QString id;
    bool premium = false;
    QStringList materials;  ///< Material keys; the first names the material family.
    QStringList types;      ///< The finishing types that it applies to.
    QStringList categories; ///< Ids of FinishCategory records.
    Image image;
    QString name;          ///< Display name or its translation key.
    QString targetProduct; ///< Id of the product that a custom finish was made for.
    QStringList finishes;  ///< Of a mixed finish: base, frame and, when it has one, list.
    bool custom = false;   ///< Made by the user, from a photo or by mixing.
    bool mixed = false;

    /// The one record that every product answers the ids "none" and "" with.
    static const FinishPtr& NoFinish();

    QString ToString() const { return id; }
    bool operator==(const Finish&) const = default;

    HELVARD_JSON_RECORD(Finish, id, premium, materials, types, categories, image, name, targetProduct, finishes, custom,
                        mixed)
};

/// A tab of the finish pickers.
struct FinishCategory {
    QString id;
    QString name;

    HELVARD_JSON_RECORD(FinishCategory, id, name)
};

/// A material group of finishes.
struct FinishMaterial {
    QString id;
    QString name;
    QString componentCategory;
    QStringList types;
    Image image;

    HELVARD_JSON_RECORD(FinishMaterial, id, name, componentCategory, types, image)
};

} // namespace Helvard::Data
