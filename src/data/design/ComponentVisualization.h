#pragma once

#include "data/Forward.h"
#include "data/design/Part.h"
#include "platform/core/JsonRecord.h"

#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Helvard::Data {

/// One choice of a design: which component fills which slot of the car, with which finish, where, and with which
/// parts. Two choices are the same choice when their values hash alike.
struct ComponentVisualization {
    QString component;
    QString componentType;
    QString finish;        ///< As stored; read it through Finish().
    QStringList positions; ///< Codes of DataConstants::TransformPosition; their order matters.
    std::vector<PartPtr> parts;

    /// The choices attached at this one's sockets, and the one that it is attached to. Never stored.
    std::map<QString, ComponentVisualizationPtr> socketVisualizationPairs;
    std::weak_ptr<ComponentVisualization> parent;

    ComponentVisualization() = default;
    /// An empty `defaultPosition` gives no positions.
    ComponentVisualization(QString component, QString componentType, QString finish,
                           const QString& defaultPosition = {});
    ComponentVisualization(QString component, QString componentType, QString finish, QStringList positions,
                           std::vector<PartPtr> parts);

    /// The one choice that stands for no component.
    static const ComponentVisualizationPtr& Undefined();
    static ComponentVisualizationPtr CreateUndefinedComponentVisualization();
    /// The left, middle and right panel of "WALLB", "WALLC" or "WALLD"; none for any other wall.
    static std::vector<PartPtr> CreatePanelParts(const QString& wall, const QString& finish);

    /// An unattached copy that stores this choice's resolved finish and shares its Part objects.
    ComponentVisualizationPtr CreateCopy() const;

    /// `finish`, or when that is empty the finish of the first part.
    const QString& Finish() const;
    void ChangePositions(QStringList newPositions);

    /// The first part of the type, or null.
    PartPtr TryGetPartOfType(const QString& partType) const;
    /// This component with the finish of one of its parts. Null, after an error line, without such a part.
    ComponentVisualizationPtr CreatePartVisualization(const QString& partType) const;

    bool IsFinishValid(const Product& targetProduct) const;

    /// Follows every change of the fields; stable within one run only.
    std::int32_t Hash() const;
    bool operator==(const ComponentVisualization& other) const { return Hash() == other.Hash(); }

    QString ToString() const;
    /// ToString() followed by the parts.
    QString GetLongDescription() const;

    HELVARD_JSON_RECORD(ComponentVisualization, component, componentType, finish, positions, parts)
};

} // namespace Helvard::Data
