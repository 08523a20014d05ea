/*
 * Gives the persistence tests a test platform, a data store with a small product selected, and a
 * SaveController, along with helpers to look at folders.
 */
#pragma once

#include "app/persistence/SaveController.h"
#include "platform/io/Files.h"
#include "support/SmallProduct.h"
#include "support/TestPlatform.h"

#include <QDir>
#include <QDirIterator>

#include <gmock/gmock.h>

namespace Helvard::Testing {

class PersistenceFixture : public testing::Test {
protected:
    // The body runs after all members are built, so Initialize finds the platform and the store in
    // place.
    PersistenceFixture() { saves.Initialize(); }

    /// Every file below the folder with its content, by relative path.
    static std::map<QString, QByteArray> Snapshot(const QString& folder)
    {
        std::map<QString, QByteArray> files;
        for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            files[QDir(folder).relativeFilePath(path)] = Files::Read(path).value();
        }
        return files;
    }

    // Names directly inside the folder, hidden ones included, sorted so that tests can compare
    // them in order.
    static QStringList Entries(const QString& folder)
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    static QImage Picture(QColor color)
    {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(color);
        return picture;
    }

    // The order matters: members are built from top to bottom, and the product is selected in a
    // store that must already exist.
    TestPlatform platform;
    Data::DataStore store;
    Controllers::SaveController saves;
    Data::ProductPtr product = SelectSmallProduct(store);
};

} // namespace Helvard::Testing
