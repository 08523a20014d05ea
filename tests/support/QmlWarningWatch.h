#pragma once

#include <QObject>

namespace Helvard::Testing {

/// Fails the running test for every warning that QML gives while it lives.
class QmlWarningWatch : public QObject {
public:
    QmlWarningWatch();
};

} // namespace Helvard::Testing
