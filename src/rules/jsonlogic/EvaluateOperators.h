#pragma once

#include "rules/jsonlogic/IManageOperators.h"

#include <QHash>

namespace JsonLogic {

/// The operator table. A new one holds the operators of the language and our own "within", "local" and "not".
class EvaluateOperators final : public IManageOperators {
public:
    EvaluateOperators();
    Q_DISABLE_COPY_MOVE(EvaluateOperators)

    static const EvaluateOperators& Default();

    /// Whether any of the values is of the kind.
    static bool IsAny(Value::Kind kind, const std::vector<Value>& values);

    void AddOperator(const QString& name, Operation operation) override;
    Operation GetOperator(const QString& name) const override;
    void DeleteOperator(const QString& name) override;

private:
    void AddDefaultOperations();

    QHash<QString, Operation> m_registry;
};

} // namespace JsonLogic
