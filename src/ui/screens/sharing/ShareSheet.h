#pragma once

#include "platform/ui/Widget.h"

#include <QDir>

namespace Helvard::UI {

/// Stands in for the share sheet that a desktop lacks: it shows the pictures, and copies them into a folder that the
/// user picks. It never overwrites a file.
class ShareSheet : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareSheetBase)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY picturesChanged)
    /// Of images.
    Q_PROPERTY(QVariantList pictures MEMBER m_pictures NOTIFY picturesChanged)
    Q_PROPERTY(QString folder READ Folder NOTIFY folderChanged)
    Q_PROPERTY(QStringList subfolders READ Subfolders NOTIFY folderChanged)
    Q_PROPERTY(bool atRoot READ AtRoot NOTIFY folderChanged)
    Q_PROPERTY(Outcome outcome MEMBER m_outcome NOTIFY outcomeChanged)

public:
    enum class Outcome { Undecided, Saved, Failed };
    Q_ENUM(Outcome)

    explicit ShareSheet(QQuickItem* parent = nullptr);

    /// Shows the image files. The folder is the one last shown when that lies in the user's pictures or home folder,
    /// otherwise the pictures folder, or the home folder when there is none.
    void Open(const QString& title, const QStringList& files);
    Q_INVOKABLE void Close();
    /// Closes the sheet once the pictures are saved, and ends the sharing.
    Q_INVOKABLE void Done();

    /// One of `subfolders`, or "..".
    Q_INVOKABLE void EnterFolder(const QString& name);
    /// Copies all the files, or none.
    Q_INVOKABLE void SaveHere();

signals:
    /// The user has closed the sheet, whether they saved or not.
    void Finished();
    /// The user has saved the pictures and said that they are done, after `Finished`.
    void Completed();
    void picturesChanged();
    void folderChanged();
    void outcomeChanged();

private:
    QString Folder() const { return m_folder; }
    QStringList Subfolders() const;
    bool AtRoot() const { return QDir(m_folder).isRoot(); }
    void SetFolder(const QString& folder);
    void SetOutcome(Outcome outcome);

    QString m_title;
    QStringList m_files;
    QVariantList m_pictures;
    QString m_folder;
    Outcome m_outcome = Outcome::Undecided;
};

} // namespace Helvard::UI
