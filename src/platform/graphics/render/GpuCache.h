#pragma once

#include <QOpenGLExtraFunctions>

#include <map>
#include <memory>

namespace Helvard::Graphics {

/// Keeps the video-memory twin of each source object for as long as that object lives.
template <typename Source, typename Twin>
class GpuCache {
public:
    explicit GpuCache(QOpenGLExtraFunctions& gl) : m_gl(gl) {}

    const Twin& Get(const std::shared_ptr<const Source>& source)
    {
        return m_twins.try_emplace(source, m_gl, *source).first->second;
    }

    bool Has(const std::shared_ptr<const Source>& source) const { return m_twins.contains(source); }

    void DropOrphans()
    {
        std::erase_if(m_twins, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    QOpenGLExtraFunctions& m_gl;
    std::map<std::weak_ptr<const Source>, Twin, std::owner_less<>> m_twins;
};

} // namespace Helvard::Graphics
