#pragma once

#include "rules/jsonlogic/Value.h"
#include "rules/questions/RuleAnswers.h"

#include <vector>

/// Turn what a list rule yields into the answer of its question. What is no list at all reads as an empty answer,
/// except for accessories; a list with an entry of the wrong shape throws `Failure`.
namespace Helvard::Data::AnswerReaders {

QString ReadLaminateList(const JsonLogic::Value& answer);
std::vector<float> ReadWallPanelPositions(const JsonLogic::Value& answer);
QStringList ReadCopPositions(const JsonLogic::Value& answer);
std::vector<RailData> ReadHandrailRuns(const JsonLogic::Value& answer);
std::vector<RailData> ReadBufferRailRuns(const JsonLogic::Value& answer);
AccessoryData ReadAccessories(const JsonLogic::Value& answer);
std::vector<DisplayColorsPair> ReadDisplayOptions(const JsonLogic::Value& answer);

/// The items of a list that has at least `minimumSize`. Throws `Failure` for anything else, naming it as `what`.
std::span<const JsonLogic::Value> RequireList(const JsonLogic::Value& value, std::size_t minimumSize, QStringView what);

/// The text, or a null string for a value of another kind.
QString TextOrNull(const JsonLogic::Value& value);

} // namespace Helvard::Data::AnswerReaders
