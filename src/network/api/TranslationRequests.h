#pragma once

#include "network/api/ApiRequest.h"

namespace Helvard::Networking {

/// Answered with the languages of a country; "Global" has them all.
class CountryTranslationInfoApiRequest final : public ApiRequest {
public:
    explicit CountryTranslationInfoApiRequest(QString countryName = u"Global"_s) : country(std::move(countryName)) {}

    QString GetEndpoint() const override { return u"/public/translation/%1/languages/mobile"_s.arg(Encoded(country)); }

    const QString country;
};

/// Answered with `Updated` and the translation document, with `NotUpdated` or with `NotAvailable`.
class TranslationApiRequest final : public ApiRequest {
public:
    TranslationApiRequest(QString language, QString lastUpdated)
        : languageCode(std::move(language)), lastTimestamp(std::move(lastUpdated))
    {
    }

    QString GetEndpoint() const override
    {
        return u"/public/translation/%1?lastUpdated=%2&no_fallback=true"_s.arg(Encoded(languageCode),
                                                                               Encoded(lastTimestamp));
    }

    const QString languageCode;
    const QString lastTimestamp;

protected:
    /// Every text of the app and of the catalogue in one language.
    qint64 MaximumAnswerBytes() const override { return 4 << 20; }
};

} // namespace Helvard::Networking
