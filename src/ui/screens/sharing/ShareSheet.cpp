/*
 * Shows image files and copies them into a folder that the user walks to. Open loads the pictures
 * and picks the starting folder, EnterFolder moves on from there, SaveHere copies and records the
 * outcome, and Done or Close ends the visit. m_folder outlives a visit, so the next one can start
 * in the same place. Each change of folder goes through SetFolder, which also takes the outcome
 * back to Undecided.
 */
#include "ui/screens/sharing/ShareSheet.h"

#include <QImage>
#include <QStandardPaths>

namespace Helvard::UI {
namespace {

QString PicturesFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
}

QString DefaultFolder()
{
    return QFileInfo(PicturesFolder()).isDir() ? PicturesFolder() : QDir::homePath();
}

bool IsWithin(const QString& folder, const QString& outer)
{
    // The added slash keeps "/a/bc" from counting as inside "/a/b". An outer folder that already
    // ends in a slash, such as "/", gets no second one.
    return folder == outer || folder.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
}

/// The user may have walked up to the system's folders, which a new share should not open on.
bool IsUsersOwn(const QString& folder)
{
    // A folder that has since been deleted fails the first test. A home folder at the root is left
    // out, as every path would lie within it.
    return QFileInfo(folder).isDir() && (IsWithin(folder, PicturesFolder()) ||
                                         (!QDir(QDir::homePath()).isRoot() && IsWithin(folder, QDir::homePath())));
}

/// The file's name in `folder`, numbered when that is taken.
QString FreePath(const QDir& folder, const QFileInfo& file)
{
    QString name = file.fileName();
    // Numbering starts at 2 and goes before the last suffix: a taken "car.front.png" becomes
    // "car.front (2).png".
    for (int number = 2; folder.exists(name); ++number)
        name = u"%1 (%2).%3"_s.arg(file.completeBaseName(), QString::number(number), file.suffix());
    return folder.filePath(name);
}

bool CopyAll(const QStringList& files, const QDir& folder)
{
    QStringList copies;
    for (const QString& file : files) {
        const QString copy = FreePath(folder, QFileInfo(file));
        if (!QFile::copy(file, copy)) {
            Log::Warning(u"Could not write "_s + copy);
            // Takes back the copies made by this call, so that a failure partway leaves none of
            // them behind.
            for (const QString& earlier : std::as_const(copies))
                QFile::remove(earlier);
            return false;
        }
        // A copy keeps its original's rights, and one from inside the app could not be changed or deleted.
        QFile::setPermissions(copy, QFile::permissions(copy) | QFile::WriteOwner);
        copies.append(copy);
    }
    return true;
}

} // namespace

ShareSheet::ShareSheet(QQuickItem* parent) : Widget(parent)
{
    SetActive(false);
}

void ShareSheet::Open(const QString& title, const QStringList& files)
{
    m_title = title;
    m_files = files;
    m_pictures.clear();
    for (const QString& file : files)
        m_pictures.append(QImage(file));
    emit picturesChanged();
    SetFolder(IsUsersOwn(m_folder) ? m_folder : DefaultFolder());
    SetActive(true);
}

void ShareSheet::Close()
{
    SetActive(false);
    m_pictures.clear();
    emit picturesChanged();
    emit Finished();
}

void ShareSheet::Done()
{
    // Read before Close, because handlers of Finished run inside it, and one that opened the sheet
    // again would reset the outcome.
    const bool saved = m_outcome == Outcome::Saved;
    Close();
    if (saved)
        emit Completed();
}

void ShareSheet::EnterFolder(const QString& name)
{
    SetFolder(QDir::cleanPath(QDir(m_folder).filePath(name)));
}

void ShareSheet::SaveHere()
{
    // Saving twice in one folder makes a second, numbered set of copies.
    SetOutcome(CopyAll(m_files, m_folder) ? Outcome::Saved : Outcome::Failed);
}

QStringList ShareSheet::Subfolders() const
{
    // Before the first Open there is no folder, and QDir would take an empty path for the current
    // directory.
    if (m_folder.isEmpty())
        return {};
    return QDir(m_folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

void ShareSheet::SetFolder(const QString& folder)
{
    m_folder = folder;
    emit folderChanged();
    SetOutcome(Outcome::Undecided);
}

void ShareSheet::SetOutcome(Outcome outcome)
{
    m_outcome = outcome;
    emit outcomeChanged();
}

} // namespace Helvard::UI
