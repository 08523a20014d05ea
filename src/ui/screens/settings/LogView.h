#pragma once

#include "app/views/ViewBehaviour.h"
#include "ui/screens/settings/LogLines.h"
#include "ui/toolkit/buttons/ZelvorButton.h"

#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// Lists the run logs, and shows the lines of one. This run's log is halted while a file is shown.
class LogView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(LogViewBase)
    /// Makes a `ZelvorTextButton`.
    Q_PROPERTY(QQmlComponent* logEntryButtonTemplate MEMBER m_logEntryButtonTemplate)
    Q_PROPERTY(QQuickItem* logEntryRoot MEMBER m_logEntryRoot)
    /// A list view of `currentLines`.
    Q_PROPERTY(QQuickItem* logLineContainer MEMBER m_logLineContainer)
    Q_PROPERTY(Helvard::UI::LogLineModel* currentLines READ CurrentLines CONSTANT)
    Q_PROPERTY(bool hasEntries READ HasEntries NOTIFY contentsChanged)
    /// The name of the file whose lines are shown; empty while the files are listed.
    Q_PROPERTY(QString shownFile MEMBER m_shownFile NOTIFY contentsChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override { OnBackPressed(); }

    /// From a file to the list, and from there to the settings.
    Q_INVOKABLE void OnBackPressed();
    /// Oldest first.
    void PopulateLogEntries();
    /// Shows the file, scrolled to its end.
    void ReadLogLines(const QString& filePath);

signals:
    void contentsChanged();

protected:
    void OnHide() override { CloseFile(); }

private:
    LogLineModel* CurrentLines() { return &m_currentLines; }
    bool HasEntries() const { return !m_logEntryButtons.empty(); }
    void CloseFile();

    QQmlComponent* m_logEntryButtonTemplate = nullptr;
    QQuickItem* m_logEntryRoot = nullptr;
    QQuickItem* m_logLineContainer = nullptr;
    std::vector<ZelvorTextButton*> m_logEntryButtons;
    LogLineModel m_currentLines;
    QString m_shownFile;
};

} // namespace Helvard::UI
