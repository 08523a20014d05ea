#pragma once

#include "data/Forward.h"
#include "data/catalogue/ComponentDataFinish.h"
#include "platform/core/JsonRecord.h"

#include <QStringList>

#include <vector>

namespace Helvard::Data {

/// A light that comes with a ceiling.
struct Lights {
    QString id;
    QString name;
    QString label;

    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(Lights, id, name, label)
};

/// One entry of an option group: a selectable model or material with the finishes that it offers.
struct GenericComponent {
    static inline const QString CustomComponentId = QStringLiteral("custom");

    QString id;   ///< Component id of the model.
    QString name; ///< Display name or its translation key.
    QString label;
    QString description;
    QStringList finishingTypes;
    QString componentCategory;
    QString image;                             ///< Thumbnail path.
    std::vector<ComponentDataFinish> finishes; ///< In picker order; the first is the default.
    std::vector<Lights> lights;
    bool disabled = false; ///< Listed but not offered.

    /// An entry, without finishes, that shows a catalogue component.
    static GenericComponent FromComponent(const Component& component);
    /// The entry, without finishes, of the tab that holds the user's own finishes.
    static GenericComponent GetCustomMaterialComponent();

    /// A copy that is not disabled.
    GenericComponent CreateCopy() const;

    QString ToString() const { return id; }

    HELVARD_JSON_RECORD(GenericComponent, id, name, label, description, finishingTypes, componentCategory, image,
                        finishes, lights, disabled)
};

} // namespace Helvard::Data
