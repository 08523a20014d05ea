#pragma once

#include "data/Forward.h"
#include "data/store/DataStore.h"
#include "rules/jsonlogic/Value.h"

#include <QString>
#include <nlohmann/json.hpp>

#include <vector>

namespace Helvard::Benchmarks {

/// One rule of a rules file and the data object that a question of that rule builds.
struct RuleCase {
    QString name; ///< The rule and the question, such as "wallFinishes/EvaluateWallFinishValidity".
    nlohmann::ordered_json rule;
    JsonLogic::Value data;
};

/// A rules file, and the product and predesign that its questions are asked about.
struct RuleCatalogue {
    QString release; ///< "tests" for the rules file of the tests.
    nlohmann::ordered_json rules;
    Data::ProductPtr product;
    Data::DesignPtr design;
};

/// The rules files of the sample catalogue, each with the first product of its release that has predesigns, and the
/// rules file of the tests with the product of the tests.
std::vector<RuleCatalogue> RealRuleCatalogues();

/// Every rule of the catalogues, once for each question that asks it. The store is given the products, since some
/// builders look the design's product up there. A question whose design lacks a choice that it needs is left out.
std::vector<RuleCase> RealRuleCases(const std::vector<RuleCatalogue>& catalogues, Data::DataStore& store);

/// {"cases": [{"name", "rule", "data"}, ...]}, in order.
nlohmann::ordered_json CasesToJson(const std::vector<RuleCase>& cases);

} // namespace Helvard::Benchmarks
