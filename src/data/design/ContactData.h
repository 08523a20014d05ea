#pragma once

#include "data/Forward.h"
#include "platform/core/JsonRecord.h"

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <vector>

/// The payload of a contact request. A null text is left out of it; an empty one is sent.
namespace Helvard::Data::ContactData {

struct ComponentJson {
    ComponentJson() = default;
    explicit ComponentJson(const ComponentVisualization& visualization);

    QString componentType;
    QString component;
    QString finish;                       ///< Null when the choice has none.
    std::optional<QStringList> positions; ///< Absent when the choice has none.

    HELVARD_JSON_RECORD(ComponentJson, componentType, component, finish, positions)
};

/// The summary of a design, with one entry a choice.
struct DesignJson {
    DesignJson() = default;
    explicit DesignJson(const Design& design);

    QString product;
    QString name;
    QString carType;
    QString carShape;
    QString panelOrientation;
    std::vector<ComponentJson> components;

    HELVARD_JSON_RECORD(DesignJson, product, name, carType, carShape, panelOrientation, components)
};

struct ContactFormJson {
    QString helpMessage;
    QString firstName;
    QString lastName;
    QString email;
    QString phone;
    QString city;
    QString zipCode;
    QString title;
    QString location;
    QString country;
    QString company;
    QString designUrl;
    QString role;
    QString streetAddress;
    bool marine = false;
    std::optional<DesignJson> design;

    /// UTF-8; indented when `pretty`.
    QByteArray ToJson(bool pretty) const;

    HELVARD_JSON_RECORD(ContactFormJson, helpMessage, firstName, lastName, email, phone, city, zipCode, title, location,
                        country, company, designUrl, role, streetAddress, marine, design)
};

} // namespace Helvard::Data::ContactData
