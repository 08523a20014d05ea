#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Helvard::UI {

/// The two drawings, by name, that stand for a catalogue record while it is chosen and while it is not.
class StringOnOffSpritePairs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // QML keeps "id" for itself, and would take "onSprite" for a signal handler.
    Q_PROPERTY(QString recordId MEMBER id)
    Q_PROPERTY(QString spriteOn MEMBER onSprite)
    Q_PROPERTY(QString spriteOff MEMBER offSprite)
    Q_PROPERTY(bool useNativeSize MEMBER useNativeSize)

public:
    QString id;
    QString onSprite;
    QString offSprite;
    bool useNativeSize = false;
};

} // namespace Helvard::UI
