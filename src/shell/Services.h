#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

namespace Helvard::Shell {

/// Owns the long-lived objects of the app, and destroys them in the reverse order of their making.
class Services {
public:
    Services() = default;
    Q_DISABLE_COPY_MOVE(Services)

    ~Services()
    {
        while (!m_objects.empty())
            m_objects.pop_back();
    }

    template <typename T, typename... Arguments>
    T& Add(Arguments&&... arguments)
    {
        return Adopt(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    template <typename T>
    T& Adopt(std::unique_ptr<T> object)
    {
        T& adopted = *object;
        m_objects.emplace_back(std::move(object));
        return adopted;
    }

private:
    std::vector<std::shared_ptr<void>> m_objects;
};

} // namespace Helvard::Shell
