#pragma once

#include "data/Forward.h"
#include "rules/jsonlogic/Value.h"
#include "rules/service/RuleType.h"

#include <QString>
#include <QStringList>

/// The data objects that the rules are evaluated against. The names, kinds and values of their variables are a contract
/// with the rules files, the constant and the repeated ones included. Lengths are centimetres.
/// A builder throws `Failure` when the design lacks a choice that its rule cannot do without.
namespace Helvard::Data::EvaluationParameters {

using JsonLogic::Value;

// Finishes.

Value GetListEvaluationParameters(const Product& product, const QString& finish);
Value GetCeilingFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId);
Value GetCeilingLightEvaluationParameters(const Design& design, const Product& product, const QString& lightId);
Value GetSkirtingFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId);
Value GetCOPFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId,
                                       const QString& copId, const QString& position);
Value GetHandrailFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId,
                                            const QString& handrailId);
Value GetScreenFinishValidityParameters(const QString& screenId, const QString& finishId);
Value GetWallFinishEvaluationParameters(const Design& design, const Product& product, const QString& finishId,
                                        const QString& wallComponentType);
Value GetDoorFinishValidityParameters(const Design& design, const Product& product, const QString& finishId);

// Components.

Value GetCopEvaluationParameters(const Design& design, const Product& product, const QString& copId,
                                 const QString& copPlacement);
Value GetCopPositionParameters(const Design& design);
Value GetCopDisplayParameters(const QString& cop);
Value GetButtonOptionsEvaluationParameters(const QString& cop, const QString& regulations);
Value GetCeilingEvaluationParameters(const Design& design, const Product& product, const QString& ceiling);
Value GetHandrailValidityParameters(const Design& design, const Product& product, const GenericComponent& handrail);
Value GetAccessoryEditParameters(const Design& design, const Product& product);

// The layout of the car.

/// What a various-filtering question tries. A null car type or shape stands for the design's own.
struct FilteringCandidate {
    QString carType{};
    QString carShape{};
    QString finish{};
    QString item{};
};

Value GetCarShapeEvaluationParameters(const Design& design, const Product& product, const QString& shapeId);
Value GetVariousFilteringParameters(VariousFilteringRuleType type, const Design& design, const Product& product,
                                    const FilteringCandidate& candidate);
Value GetWallPanelSizeParameters(const Design& design, const Product& product, const QString& wallType);
Value GetHandrailLengthParameters(const Design& design, const Product& product, const QString& wallComponentType);
Value GetBufferrailLengthParameters(const Design& design, const Product& product, const QStringList& brPositions,
                                    const QString& wallComponentType);

} // namespace Helvard::Data::EvaluationParameters
