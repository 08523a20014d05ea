#pragma once

#include "platform/ui/Widget.h"

#include <QQmlListProperty>

namespace Helvard::UI {

/// Follows the `AssetDownloadManager` while it is visible, and shows the elements of one of four modes.
class BaseDownloadIndicator : public Widget {
    Q_OBJECT
    QML_ELEMENT
    /// An item may be in several of the lists.
    Q_PROPERTY(QQmlListProperty<QQuickItem> progressElements READ ProgressElements CONSTANT)
    Q_PROPERTY(QQmlListProperty<QQuickItem> errorElements READ ErrorElements CONSTANT)
    Q_PROPERTY(QQmlListProperty<QQuickItem> successElements READ SuccessElements CONSTANT)
    Q_PROPERTY(bool hidden READ IsHidden NOTIFY modeChanged)
    /// The error is content that came as something else, rather than the connection.
    Q_PROPERTY(bool waitsToRetry READ WaitsToRetry NOTIFY modeChanged)
    /// The error is a device without room for the content; it comes before `waitsToRetry`.
    Q_PROPERTY(bool lacksSpace READ LacksSpace NOTIFY modeChanged)

public:
    enum class MessageMode { Downloading = 0, Finished = 1, Error = 2, Hidden = 3 };

    /// Rounded up; what is left and what is done are rounded down.
    static int TotalMegabytes();
    static int MegabytesLeft();
    static int MegabytesDone();
    /// 0 to 1; 0 while there is no total.
    static float CurrentProgress();

    MessageMode Mode() const { return m_mode; }
    virtual void SetMessageMode(MessageMode mode);

    /// Opens the overlay that tells more.
    Q_INVOKABLE void OnInfoPressed() const;

signals:
    void modeChanged();

protected:
    virtual void Initialize();
    virtual void OnDownloadsStarted();
    virtual void OnDownloadsFinished();
    virtual void OnDownloadError();
    /// The mode to be shown in.
    virtual MessageMode ModeOnShow() const;
    /// Runs while the indicator is visible.
    virtual Routine DownloadProgressUpdateRoutine();

    void OnCreate() final { Initialize(); }
    void OnShow() override;

private:
    QQmlListProperty<QQuickItem> ProgressElements() { return {this, &m_progressElements}; }
    QQmlListProperty<QQuickItem> ErrorElements() { return {this, &m_errorElements}; }
    QQmlListProperty<QQuickItem> SuccessElements() { return {this, &m_successElements}; }
    bool IsHidden() const { return m_mode == MessageMode::Hidden; }
    static bool WaitsToRetry();
    static bool LacksSpace();

    QList<QQuickItem*> m_progressElements;
    QList<QQuickItem*> m_errorElements;
    QList<QQuickItem*> m_successElements;
    MessageMode m_mode = MessageMode::Hidden;
};

} // namespace Helvard::UI
