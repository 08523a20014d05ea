#pragma once

#include "platform/core/JsonRecord.h"

#include <QStringList>

#include <cstdint>

namespace Helvard::Data {

/// A sub-part of a choice or of a catalogue component: one panel of a wall, one option of a COP.
struct Part {
    QString type;   ///< Part type or id, such as "CAR_WALL_STRUCTURE_B1" or "BUTTON_COLS".
    QString finish; ///< Finish id, or the chosen value of an option.
    QString component;
    QString componentType;
    QStringList finishingTypes; ///< What the part accepts; catalogue data.

    Part() = default;
    Part(QString type, QString finish);
    /// A part that names a component of its own, and has no type.
    Part(QString component, QString componentType, QString finish);

    std::int32_t Hash() const;
    QString ToString() const;
    bool operator==(const Part&) const = default;

    HELVARD_JSON_RECORD(Part, type, finish, component, componentType, finishingTypes)
};

} // namespace Helvard::Data
