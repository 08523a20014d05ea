/*
 * Filters a product's geometry before the scene uses it. Each pose or size is turned into a
 * problem text, where empty means acceptable. That text passes up from the single number to the
 * whole pose, and decides both the log line and whether the record is dropped or marked. The
 * checks read texts, since the records hold their numbers as strings, and change nothing
 * themselves; removal and marking happen in the public function.
 */
#include "data/catalogue/PoseChecks.h"

#include "data/catalogue/Product.h"
#include "data/models/Model.h"
#include "data/models/Transformation.h"
#include "platform/core/Log.h"

#include <cmath>

namespace Helvard::Data::PoseChecks {
namespace {

/// Why the text is out of bounds; empty when it is not. The readers take an overflowing number, such as 1e400, as
/// infinite and anything else that is not a number as 0.
QString CheckNumber(const QString& text, double lowest, double highest)
{
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    // An overflow also reports failure but gives infinity, so both tests are needed: "1e400" goes
    // on to be refused, while "abc" passes as 0. "nan" counts as a number here and then fails the
    // finite test.
    if (!isNumber && !std::isinf(value))
        return {};
    return std::isfinite(value) && value >= lowest && value <= highest ? QString() : text.trimmed().left(24);
}

/// The readers take the first three texts of a vector.
QString CheckVector(const char* name, const QStringList& texts, double bound)
{
    for (const QString& text : texts.mid(0, 3)) {
        if (const QString wrong = CheckNumber(text, -bound, bound); !wrong.isEmpty())
            return QString::fromLatin1(name) + u' ' + wrong;
    }
    return {};
}

/// The first of the problems, or nothing.
QString FirstOf(std::initializer_list<QString> problems)
{
    for (const QString& problem : problems) {
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString CheckPose(const QStringList& position, const QStringList& rotation, const QStringList& scale = {})
{
    // Without scale texts there is nothing to refuse, so sockets and mirrors pass only position
    // and rotation.
    return FirstOf({CheckVector("position", position, MaximumOffset), CheckVector("rotation", rotation, MaximumAngle),
                    CheckVector("scale", scale, MaximumScale)});
}

/// Logs the refusal; true when there was a problem.
bool Refuse(const Product& product, const QString& record, const QString& problem)
{
    if (problem.isEmpty())
        return false;
    Log::Error(u"Refused %1 of product %2: its %3 is out of bounds"_s.arg(record, product.id, problem));
    return true;
}

QString CheckSides(const Mirror& mirror)
{
    // The bounds are inclusive: a side of 0 or 1000 passes, -1 and 1000.5 are refused.
    for (const auto& [name, text] : {std::pair{u"width"_s, mirror.width}, std::pair{u"height"_s, mirror.height}}) {
        if (const QString wrong = CheckNumber(text, 0, MaximumSide); !wrong.isEmpty())
            return name + u' ' + wrong;
    }
    return {};
}

} // namespace

void RefuseImplausibleRecords(Product& product)
{
    for (const ModelPtr& model : product.models) {
        // Meshes are filtered first, so the sockets of a dropped mesh are neither checked nor
        // logged.
        std::erase_if(model->meshes, [&](const MeshPtr& mesh) {
            return Refuse(product, u"mesh %1 of model %2"_s.arg(mesh->id, model->id),
                          CheckPose(mesh->position, mesh->rotation, mesh->scale));
        });
        for (const MeshPtr& mesh : model->meshes) {
            std::erase_if(mesh->sockets, [&](const Socket& socket) {
                return Refuse(product, u"socket %1 of mesh %2"_s.arg(socket.id, mesh->id),
                              CheckPose(socket.position, socket.rotation));
            });
        }
    }
    std::erase_if(product.mirrors, [&](const Mirror& mirror) {
        return Refuse(product, u"mirror %1"_s.arg(mirror.component),
                      FirstOf({CheckPose(mirror.position, mirror.rotation), CheckSides(mirror)}));
    });
    for (const TransformationPtr& placement : product.transformations) {
        // Assigned either way, so a placement that passes is set to false.
        placement->refused = Refuse(product, u"placement %1"_s.arg(placement->id),
                                    CheckPose(placement->position, placement->rotation, placement->scale));
    }
}

} // namespace Helvard::Data::PoseChecks
