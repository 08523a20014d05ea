#pragma once

#include "app/localization/LocalizationController.h"

#include <QCollator>

#include <algorithm>

namespace Helvard::UI::ProductSelection {

/// Sorts families or products by their weight, and those of equal weight by their name in the user's language.
/// `record` gives the family or the product of an element. Logs the new order as that of `what`.
template <typename List, typename Projection = std::identity>
void OrderByWeightAndName(List& list, const QString& what, Projection record = {})
{
    const auto titles = [&] {
        QStringList names;
        for (const auto& element : list)
            names << Translate(record(element).name);
        return names.join(u", "_s);
    };
    const QString before = titles();

    const QCollator collator(QLocale(Controllers::LocalizationController::Instance().LoadedLanguageKey()));
    const auto precedes = [&](const auto& a, const auto& b) {
        return a.sortingWeight != b.sortingWeight ? a.sortingWeight < b.sortingWeight
                                                  : collator(Translate(a.name), Translate(b.name));
    };
    std::ranges::stable_sort(list, precedes, record);
    if (titles() != before)
        Log::Info(u"Ordered %1: \n%2\n -> \n%3"_s.arg(what, before, titles()));
}

} // namespace Helvard::UI::ProductSelection
