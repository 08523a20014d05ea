#pragma once

#include "rules/jsonlogic/Path.h"
#include "rules/service/RuleType.h"

#include <QStringList>
#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace Helvard::Data {

/// The variables that a rule reads. Checking them tells when a rules file expects more than this version of the app
/// offers, which the rule itself would hide by reading null.
///
/// A question builds its data objects with the same fields each time, so which variables such an object lacks is
/// worked out once for its fields: only a variable within a field that it has is looked up again in each object. So a
/// check costs about as much as the fields of the object, whatever number of variables the rule names.
class RuleVariables {
public:
    /// The rule must have been compiled without error, which bounds its depth.
    explicit RuleVariables(const nlohmann::ordered_json& rule);
    Q_DISABLE_COPY_MOVE(RuleVariables)
    ~RuleVariables() = default;

    /// Warns of the variables that the data object lacks, and answers them. Never throws.
    QStringList HasMissingVariables(const JsonLogic::Value& parameters, RuleType type) const;

    /// The most variables that the warning names; it counts the others.
    static constexpr qsizetype MostNamed = 20;

private:
    struct Variable {
        QString name;
        JsonLogic::Path path;
        /// The name of the field that the path begins with.
        QString field;
        bool isField = false;
    };

    /// What the fields of the last record checked leave out.
    struct Layout {
        /// The names of its fields, in order.
        QStringList fields;
        /// The variables whose field it lacks, which every record of these fields lacks, and their places among the
        /// rule's variables.
        QStringList missing;
        std::vector<std::size_t> absent;
        /// The places of the variables within a field that it has, which only the values of a record tell.
        std::vector<std::size_t> within;
    };

    QStringList Missing(const JsonLogic::Value& parameters) const;
    /// Whether the record has the fields of the layout, in the same order.
    bool HasLayoutFields(const JsonLogic::Record& record) const;
    void LearnLayout(const JsonLogic::Record& record) const;

    /// Empty when a variable is written in a form that cannot be quoted; `m_queryError` then says so.
    std::optional<std::deque<Variable>> m_variables;
    QStringList m_names;
    QString m_queryError;

    mutable std::mutex m_mutex;
    mutable Layout m_layout;
    mutable bool m_hasLayout = false;
};

} // namespace Helvard::Data
