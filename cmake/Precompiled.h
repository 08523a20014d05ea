// What nearly every source file includes anyway. Sources still include what they use.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include <QColor>
#include <QHash>
#include <QImage>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuaternion>
#include <QQuickItem>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
