#pragma once

#include "app/localization/LocalizationController.h"
#include "app/services/HapticsController.h"
#include "data/store/DataStore.h"
#include "platform/packages/ContentStore.h"
#include "platform/ui/Items.h"
#include "scene/assets/AssetManager.h"
#include "support/TestWindow.h"

#include <memory>

namespace Helvard::Testing {

/// A window with the services that widgets call, in English.
struct WidgetStage : TestWindow {
    explicit WidgetStage(const QByteArray& settingsJson = "{}");

    /// Fills the window with an item that has these members. QtQuick and the toolkit are imported.
    void Open(const QByteArray& members);
    /// Switches to one of the built-in languages.
    void SetLanguage(const QString& code);
    /// Writes a catalogue image.
    void PutThumbnail(const QString& path, const QImage& image) const;

    /// The first `T` of that name, or of any; a hidden one too.
    template <typename T = QQuickItem>
    T& Get(const QString& name = {}) const
    {
        return UI::FindItem<T>(*root, name);
    }

    /// The colour on screen in the middle of an item.
    QColor ColorOf(const QQuickItem& item) const;

    Packages::ContentStore content{folders.Cache(), temporary.filePath(u"content"_s)};
    Controllers::LocalizationController localization;
    Controllers::HapticsController haptics;
    Data::DataStore store;
    Assets::AssetManager assets;
    std::unique_ptr<QQuickItem> root;
};

} // namespace Helvard::Testing
