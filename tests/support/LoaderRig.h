#pragma once

#include "app/AppController.h"
#include "app/localization/LocalizationController.h"
#include "app/persistence/SaveController.h"
#include "app/services/NetworkUiMessageController.h"
#include "app/services/OverlayController.h"
#include "app/services/ToastController.h"
#include "content/downloads/AssetDownloadManager.h"
#include "content/links/DeepLinkingController.h"
#include "content/startup/SplashController.h"
#include "data/store/DataStore.h"
#include "platform/device/DeepLinkReceiver.h"
#include "platform/packages/ContentStore.h"
#include "rules/RulesController.h"
#include "support/TestBackend.h"
#include "support/TestPlatform.h"

namespace Helvard::Testing {

/// A product of the release "R1" with the predesign "P100", whose one model is models/<id>/car.glb.
QByteArray TinyProduct(const QString& id, const QString& lastUpdated = u"1"_s);
/// The product list that offers those products.
QByteArray ProductList(const QStringList& ids);
/// A translation document with the one key "greeting".
QByteArray Greeting(const QString& text, const QString& lastUpdated);

/// Publishes everything that a start-up asks for. Finland has the products "a" and "b", Germany "b" and "c", France
/// only "a", and the marine market only "c"; there are English and German texts.
void PublishTinyRange(TestBackend& backend);

/// One process of the app, without screens or a car: the loader, the downloads, the links and what they call.
/// Two rigs on the same folder, one after the other, are two starts of one installation.
struct LoaderRig {
    LoaderRig(const QByteArray& settingsJson, const QString& dataFolder);

    /// Stores the choices of a user in Finland who has finished onboarding.
    void Onboard(const QString& language = u"en"_s);
    /// Enters `Splash`, which starts a run.
    void Launch();
    /// Runs frames until no run or reload is under way.
    [[nodiscard]] bool FinishLoading();
    /// `Launch`, then runs frames until the loader and the downloads are idle.
    [[nodiscard]] bool Start();
    QStringList ProductIds() const;

    LogCapture log;
    VirtualTime time;
    FrameLoop loop{time};
    Settings settings;
    AppFolders folders;
    Preferences preferences{folders.Data()};
    HttpClient http;
    Packages::ContentStore content{folders.Cache() + u"/Packages"_s, AppFolders::Packaged() + u"/Content"_s};
    AppController app;
    Controllers::LocalizationController localization;
    Controllers::ToastController toasts;
    Controllers::OverlayController overlays;
    Controllers::NetworkUiMessageController networkMessages;
    Data::DataStore store;
    Controllers::SaveController saves;
    Controllers::RulesController rules;
    Controllers::AssetDownloadManager downloads;
    Controllers::SplashController loader;
    Device::DeepLinkReceiver receiver;
    Controllers::DeepLinkingController links;
};

} // namespace Helvard::Testing
