/*
 * Turns a design's screenshots into cards to tick, writes the ticked pictures as PNG files to a
 * cache folder and hands their paths to the share sheet. PopulateShareImagePrompt must run before
 * a share, as it sets the design and the cards that the rest reads. A press then leads through
 * SendImagesToPhone, which gathers the pictures, to the routine Share, which writes them and opens
 * the sheet. m_sharing stays true until the sheet reports Finished, the writing fails or the panel
 * is hidden. The routine Slide moves the panel by way of m_risen.
 */
#include "ui/screens/sharing/ShareImagePrompt.h"

#include "app/localization/LocalizationController.h"
#include "app/persistence/DataPaths.h"
#include "app/persistence/Png.h"
#include "app/services/ToastController.h"
#include "data/catalogue/Product.h"
#include "data/store/DataStore.h"
#include "platform/io/Files.h"
#include "platform/ui/Items.h"
#include "scene/screenshots/ShareImageGenerator.h"
#include "scene/screenshots/Specification.h"
#include "ui/screens/sharing/CarPictures.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace Helvard::UI {
namespace {

using Data::ScreenshotType;

/// "Design - View", fit to be a file's name on any system that the picture may be copied to.
QString PictureName(const QString& designName, ScreenshotType view)
{
    QString name = Translate(u"ui-share-view-"_s + ToString(view).toLower());
    if (!designName.trimmed().isEmpty())
        name = designName.trimmed() + u" - "_s + name;
    // Reserved and control characters each become an underscore, so a design "A/B" with the view
    // text "Front" gives "A_B - Front.png".
    for (QChar& character : name) {
        if (character.category() == QChar::Other_Control || QStringView(uR"(/\:*?"<>|)").contains(character))
            character = u'_';
    }
    // The limit leaves out the four characters of ".png". Trimming after the cut drops a space
    // that the cut may have left at the end.
    constexpr qsizetype Longest = 120;
    return name.left(Longest).trimmed() + u".png"_s;
}

/// The paths of the files, in a folder of their own that holds only the pictures of this share; nothing when one
/// could not be written.
std::optional<QStringList> WriteToCache(const std::vector<SharedPicture>& pictures, const QString& designName)
{
    const QString folder = Controllers::DataPaths::SharedPicturesDirectory();
    // Clears the last share's pictures, which also removes what a failed attempt left behind.
    QDir(folder).removeRecursively();
    QStringList paths;
    for (const auto& [image, view] : pictures) {
        const std::optional<QString> path = Files::PathInside(folder, PictureName(designName, view));
        const std::optional<QByteArray> png = Controllers::EncodePng(image);
        if (!path || !png || !Files::Write(*path, *png))
            return std::nullopt;
        Log::Info(u"Cached picture "_s + *path);
        paths.append(*path);
    }
    return paths;
}

} // namespace

void ShareImagePrompt::OnCreate()
{
    Connect(m_shareSheet, &ShareSheet::Finished, this, [this] { ShareDone(); });
    // The pictures have gone where the user wanted them, and there is nothing left to choose.
    Connect(m_shareSheet, &ShareSheet::Completed, this, &ShareImagePrompt::HideSharePrompt);
}

void ShareImagePrompt::OnHide()
{
    // Hiding the sheet directly bypasses ShareSheet::Close and so its Finished signal, which is
    // why m_sharing is reset here by hand.
    SetRisen(0);
    m_shareSheet->SetActive(false);
    m_sharing = false;
}

void ShareImagePrompt::PopulateShareImagePrompt(Data::DesignPtr design)
{
    SetActive(false);
    m_design = std::move(design);
    DestroyAll(m_cards);
    // The specification card shows the front view as its preview, so it is offered only when that
    // screenshot exists.
    if (m_design->HasScreenshot(ScreenshotType::Front))
        AddCard(ScreenshotType::Specification, ScreenshotType::Front).SetIsSelected(true);
    for (const ScreenshotType view : CarViews) {
        if (m_design->HasScreenshot(view))
            AddCard(view, view);
    }
    // AnySelected is computed from the cards, so replacing them can change its answer even if the
    // user ticks nothing.
    emit selectionChanged();
}

ShareImageCardButton& ShareImagePrompt::AddCard(ScreenshotType type, ScreenshotType shownType)
{
    // A design that was never saved has no version either, but its pictures are new.
    const bool legacy = m_design->IsLegacy() && !m_design->unsaved;
    auto* card = Instantiate<ShareImageCardButton>(m_shareImageCardTemplate, m_shareContentRoot);
    card->setObjectName(ToString(type) + u" card"_s);
    // The picture is looked up under shownType, which callers must first have checked with
    // HasScreenshot.
    card->Initialize(type, m_design->CachedScreenshots().at(shownType), type == ScreenshotType::Specification, legacy,
                     m_design->carShape);
    Connect(card, &ShareImageCardButton::OnStateChanged, this, [this] { emit selectionChanged(); });
    return *m_cards.emplace_back(card);
}

bool ShareImagePrompt::AnySelected() const
{
    return std::ranges::any_of(m_cards, &ShareImageCardButton::IsSelected);
}

bool ShareImagePrompt::IsSelected(ScreenshotType type) const
{
    return std::ranges::any_of(m_cards, [type](auto* card) { return card->ImageType() == type && card->IsSelected(); });
}

void ShareImagePrompt::BackButtonPressed()
{
    // Closing the sheet ends in ShareDone and leaves the panel up, so another selection can be
    // shared.
    if (m_shareSheet->IsActive())
        m_shareSheet->Close();
    else
        HideSharePrompt();
}

void ShareImagePrompt::PromptSharePressed()
{
    // A second share would empty the cache folder while the open sheet still has to copy its files
    // from there.
    if (m_sharing)
        Log::Info(u"Sharing already underway"_s);
    else
        SendImagesToPhone();
}

void ShareImagePrompt::SendImagesToPhone()
{
    std::vector<SharedPicture> pictures;
    if (IsSelected(ScreenshotType::Specification)) {
        if (std::optional<QImage> specification = m_design->TryGetScreenshot(ScreenshotType::Specification))
            pictures.push_back({std::move(*specification), ScreenshotType::Specification});
    }
    std::vector<ScreenshotType> views;
    std::ranges::copy_if(CarViews, std::back_inserter(views), [this](auto view) { return IsSelected(view); });
    // CarPictures stops at the first missing view, so the result is a leading part of `views` and
    // the indexes still match. With Front, Diagonal and Back ticked and no Diagonal, only Front is
    // sent.
    const std::vector<QImage> cars = CarPictures(*m_design, views);
    for (std::size_t index = 0; index < cars.size(); ++index)
        pictures.push_back({ShareImageGenerator::GenerateHDImage(cars[index]), views[index]});

    Log::Info(u"Sending %1 images to phone"_s.arg(pictures.size()));
    // Set before the routine starts, so that the routine's own reset on failure comes later and is
    // not overwritten.
    m_sharing = true;
    StartRoutine(Share(std::move(pictures)));
}

// Takes the pictures by value because the routine outlives the call that started it; a reference
// would dangle after the first wait.
Routine ShareImagePrompt::Share(std::vector<SharedPicture> pictures)
{
    co_await EndOfFrame{};
    const Data::ProductPtr product = Data::DataStore::Instance().SelectedProduct();
    const std::optional<QStringList> paths = WriteToCache(pictures, DisplayName(*m_design, product.get()));
    // An empty list, from a share with nothing to send, ends in the same error message as a failed
    // write. On success m_sharing stays true for as long as the sheet is open.
    if (paths && !paths->isEmpty()) {
        m_shareSheet->Open(Translate(u"ui-mobile-share-prompt-header"_s), *paths);
    } else {
        m_sharing = false;
        Controllers::ToastController::Instance().ShowToast(MessageId::GenericError);
    }
}

void ShareImagePrompt::ShareDone()
{
    Log::Info(u"User finished sharing"_s);
    m_sharing = false;
}

void ShareImagePrompt::MoveSharePrompt(bool show)
{
    // The panel must be active before it rises, whereas on the way down Slide deactivates it at
    // the end.
    if (show)
        SetActive(true);
    // Two slides at once would both write m_risen. The new one starts from wherever the stopped
    // one left the panel.
    m_slide.Stop();
    m_slide = StartRoutine(Slide(show));
}

Routine ShareImagePrompt::Slide(bool show)
{
    const qreal start = m_risen;
    const qreal end = show ? 1 : 0;
    Log::Info(u"Moving share prompt from %1 to %2"_s.arg(start).arg(end));
    // At 0.5 seconds and 60 frames a second the phase grows by 1/30 a frame, about 30 frames in
    // all. A slide down that starts at 0.4 takes just as long, and stands at 0.2 halfway.
    for (qreal phase = 0; phase < 1; phase += FrameLoop::Instance().DeltaTime() / m_animationTime) {
        SetRisen(std::lerp(start, end, phase));
        co_await NextFrame{};
    }
    // The loop ends without drawing phase 1, so the exact end position is set here.
    SetRisen(end);
    Log::Info(u"Ended prompt move"_s);
    SetActive(show);
}

void ShareImagePrompt::SetRisen(qreal risen)
{
    m_risen = risen;
    emit risenChanged();
}

} // namespace Helvard::UI
