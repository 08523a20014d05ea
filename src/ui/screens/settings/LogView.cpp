/*
 * Switches between a list of log files and the lines of one file. m_shownFile tells which is up,
 * and doubles as the mark that logging is halted: ReadLogLines halts it and sets the name,
 * CloseFile clears the name and resumes. Enable and OnHide both call CloseFile, so logging does
 * not stay halted once the view is hidden.
 */
#include "ui/screens/settings/LogView.h"

#include "app/AppController.h"
#include "app/diagnostics/ErrorLoggingController.h"
#include "app/persistence/DataPaths.h"
#include "app/services/ToastController.h"
#include "platform/core/Failure.h"
#include "platform/core/Guard.h"
#include "platform/io/Files.h"
#include "platform/ui/Items.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

namespace Helvard::UI {
namespace {

using namespace Controllers;

/// Not every file system records when a file was made.
QDateTime CreationTime(const QFileInfo& file)
{
    return file.birthTime().isValid() ? file.birthTime() : file.lastModified();
}

} // namespace

void LogView::Enable(Data::IDataContext& /*dataContext*/)
{
    Enable();
    PopulateLogEntries();
    CloseFile();
}

void LogView::OnBackPressed()
{
    if (m_shownFile.isEmpty())
        AppController::Instance().SetState(StateType::Settings);
    else
        CloseFile();
}

void LogView::PopulateLogEntries()
{
    DestroyAll(m_logEntryButtons);
    QFileInfoList files = QDir(DataPaths::LogFilesFolder()).entryInfoList(QDir::Files);
    Log::Info(u"Populating log entries view with %1"_s.arg(files.size()));
    // Files made at the same time keep the order of the directory listing.
    std::ranges::stable_sort(files, {}, CreationTime);

    for (const QFileInfo& file : files) {
        auto* button = Instantiate<ZelvorTextButton>(m_logEntryButtonTemplate, m_logEntryRoot);
        button->SetText(file.fileName());
        // The path is captured by value, as the list of files is gone by the time a button is
        // pressed.
        Connect(button, &ZelvorButton::OnButtonPressed, this, [this, path = file.filePath()] { ReadLogLines(path); });
        m_logEntryButtons.push_back(button);
    }
    emit contentsChanged();
}

void LogView::ReadLogLines(const QString& filePath)
{
    const std::optional<QByteArray> content = Files::Read(filePath);
    // A failed read returns before logging is halted or the shown lines change.
    if (!content) {
        Log::Error(u"Could not read "_s + filePath);
        ToastController::Instance().ShowToast(MessageId::GenericError);
        return;
    }
    ErrorLoggingController::Instance().HaltLogging();
    m_currentLines.SetLines(ParseLogLines(*content));
    m_shownFile = QFileInfo(filePath).fileName();
    emit contentsChanged();

    // The first jump goes by estimated heights, as the rows at the end are only made by it.
    for (const char* step : {"positionViewAtEnd", "forceLayout", "positionViewAtEnd"})
        QMetaObject::invokeMethod(&Require(m_logLineContainer, "line list"), step);
}

void LogView::CloseFile()
{
    // With no file shown, this view has not halted logging, so there is nothing to resume. Calls
    // may therefore be repeated.
    if (m_shownFile.isEmpty())
        return;
    m_shownFile.clear();
    m_currentLines.SetLines({});
    emit contentsChanged();
    ErrorLoggingController::Instance().ContinueLogging();
}

} // namespace Helvard::UI
