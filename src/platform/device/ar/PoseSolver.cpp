#include "platform/device/ar/PoseSolver.h"

#include <QPolygonF>
#include <QTransform>
#include <QtMath>

#include <cmath>

namespace Helvard::Device {
namespace {

using Square = std::array<QVector3D, 4>;

/// A small turn about x, y and z in radians, and a small move along them.
constexpr std::size_t Unknowns = 6;
/// The factors of the unknowns, and last the value that they should add up to.
using Equation = std::array<double, Unknowns + 1>;

/// Finds the unknowns that meet all equations best.
class LeastSquares {
public:
    void Add(const Equation& equation)
    {
        for (std::size_t row = 0; row < Unknowns; ++row) {
            for (std::size_t column = 0; column <= Unknowns; ++column)
                m_rows[row][column] += equation[row] * equation[column];
        }
    }

    /// Gauss-Jordan elimination; normal equations need no pivoting.
    std::array<float, Unknowns> Solve()
    {
        for (std::size_t pivot = 0; pivot < Unknowns; ++pivot) {
            for (std::size_t row = 0; row < Unknowns; ++row) {
                const double factor = row == pivot ? 0 : m_rows[row][pivot] / m_rows[pivot][pivot];
                for (std::size_t column = pivot; column <= Unknowns; ++column)
                    m_rows[row][column] -= factor * m_rows[pivot][column];
            }
        }
        std::array<float, Unknowns> solution{};
        for (std::size_t row = 0; row < Unknowns; ++row)
            solution[row] = static_cast<float>(m_rows[row][Unknowns] / m_rows[row][row]);
        return solution;
    }

private:
    std::array<Equation, Unknowns> m_rows{};
};

QPointF DirectionOf(QVector3D point)
{
    return point.toPointF() / point.z();
}

/// The columns of the square's homography are its axes and its position, up to a common factor.
std::optional<Pose> PoseFromHomography(const Square& square, const MarkerCorners& seen)
{
    QPolygonF flat;
    for (const QVector3D corner : square)
        flat.append({corner.x(), corner.z()});
    QTransform homography;
    if (!QTransform::quadToQuad(flat, QList<QPointF>(seen.begin(), seen.end()), homography))
        return std::nullopt;

    const auto column = [](qreal x, qreal y, qreal z) { return QVector3D(QVector2D(QPointF(x, y)), float(z)); };
    const QVector3D right = column(homography.m11(), homography.m12(), homography.m13());
    const QVector3D forward = column(homography.m21(), homography.m22(), homography.m23());
    const QVector3D position = column(homography.m31(), homography.m32(), homography.m33());
    const float factor = std::copysign(2 / (right.length() + forward.length()), position.z());
    return Pose{position * factor,
                QQuaternion::fromDirection(forward * factor, QVector3D::crossProduct(forward, right).normalized())};
}

/// Gauss-Newton steps on the distances between the corners as posed and as seen.
Pose Refine(Pose pose, const Square& square, const MarkerCorners& seen)
{
    constexpr int Steps = 8;
    for (int step = 0; step < Steps; ++step) {
        LeastSquares equations;
        for (std::size_t index = 0; index < square.size(); ++index) {
            const QVector3D arm = pose.rotation * square[index];
            const QVector3D point = arm + pose.position;
            const QPointF miss = seen[index] - DirectionOf(point);
            const auto add = [&](QVector3D gradient, double value) {
                const QVector3D move = gradient / point.z();
                const QVector3D turn = QVector3D::crossProduct(arm, move);
                equations.Add({turn.x(), turn.y(), turn.z(), move.x(), move.y(), move.z(), value});
            };
            add({1, 0, -point.x() / point.z()}, miss.x());
            add({0, 1, -point.y() / point.z()}, miss.y());
        }
        const std::array change = equations.Solve();
        const QVector3D turn(change[0], change[1], change[2]);
        pose.rotation = (QQuaternion(1, turn / 2) * pose.rotation).normalized();
        pose.position += QVector3D(change[3], change[4], change[5]);
    }
    return pose;
}

/// The sum of the squared misses; not a number for a pose that has broken down.
double ErrorOf(const Pose& pose, const Square& square, const MarkerCorners& seen)
{
    double error = 0;
    for (std::size_t index = 0; index < square.size(); ++index) {
        const QVector3D point = pose.Map(square[index]);
        const QPointF miss = seen[index] - DirectionOf(point);
        error += point.z() > 0 ? QPointF::dotProduct(miss, miss) : qQNaN();
    }
    return error;
}

} // namespace

std::optional<Pose> SolveMarkerPose(const MarkerCorners& directions, float markerSize,
                                    const std::optional<Pose>& previous)
{
    // What half a pixel of noise on each corner amounts to, for a common camera.
    constexpr double NoiseError = 1e-6;

    const float half = markerSize / 2;
    const Square square{{{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}}};
    const std::optional<Pose> guess = PoseFromHomography(square, directions);
    if (!guess)
        return std::nullopt;
    const Pose fresh = Refine(*guess, square, directions);
    const double error = ErrorOf(fresh, square, directions);
    if (previous) {
        const Pose followed = Refine(*previous, square, directions);
        if (ErrorOf(followed, square, directions) <= error + NoiseError)
            return followed;
    }
    return std::isfinite(error) ? std::optional(fresh) : std::nullopt;
}

} // namespace Helvard::Device
