#pragma once

#include "platform/core/Failure.h"

#include <QString>

namespace Helvard {

/// A mesh could not be placed in the scene.
class VisualizationException : public Failure {
public:
    explicit VisualizationException(const QString& meshName)
        : Failure(u"Error while handling "_s + meshName), m_meshName(meshName)
    {
    }

    const QString& MeshName() const { return m_meshName; }

private:
    QString m_meshName;
};

} // namespace Helvard
