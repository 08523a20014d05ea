#pragma once

#include "data/reference/Country.h"

#include <QString>

#include <optional>

namespace Helvard::Data {

/// What the user entered for the last contact request. It prefills the next one and is never stored on the device.
struct ContactFormSettings {
    std::optional<Country> location;
    QString firstName;
    QString lastName;
    QString email;
    QString phone;
    QString city;
    QString zipCode;
    QString title;
    QString company;
    QString streetAddress;
};

} // namespace Helvard::Data
