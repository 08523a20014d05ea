/*
 * Sets up a phone-sized test window in English, into which tests put QML, translations and
 * catalogue images.
 */
#include "support/WidgetStage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Helvard::Testing {

WidgetStage::WidgetStage(const QByteArray& settingsJson) : TestWindow(UI::Window::PhoneSize, settingsJson)
{
    SetLanguage(u"en"_s);
}

void WidgetStage::Open(const QByteArray& members)
{
    root = Show("import QtQuick; import Helvard.Toolkit; Item {\n" + members + "\n}");
}

void WidgetStage::SetLanguage(const QString& code)
{
    // The language files are resources built into the program, so switching needs no file on disk.
    QFile document(u":/packaged/Translations/%1.json"_s.arg(code));
    document.open(QIODevice::ReadOnly);
    localization.Initialize(code, document.readAll(), false);
    localization.UpdateUiElements();
}

void WidgetStage::PutThumbnail(const QString& path, const QImage& image) const
{
    const QFileInfo file(temporary.filePath(u"content/"_s + path));
    // QImage::save does not create folders, so those named in the path are made first.
    QDir().mkpath(file.path());
    image.save(file.filePath());
}

QColor WidgetStage::ColorOf(const QQuickItem& item) const
{
    return ui.Screenshot().pixelColor(UiDriver::CentreOf(item).toPoint());
}

} // namespace Helvard::Testing
