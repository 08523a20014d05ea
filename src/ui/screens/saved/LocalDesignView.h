#pragma once

#include "app/views/ViewBehaviour.h"
#include "data/Forward.h"
#include "ui/screens/saved/ScreenshotGallery.h"
#include "ui/screens/sharing/ShareImagePrompt.h"
#include "ui/screens/sharing/WebSharePrompt.h"
#include "ui/toolkit/prompts/GenericConfirmationPrompt.h"

namespace Helvard::UI {

/// The page of the current design, which has either just been photographed or been opened from the collection.
class LocalDesignView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(LocalDesignViewBase)
    Q_PROPERTY(Helvard::UI::ScreenshotGallery* gallery MEMBER m_gallery)
    Q_PROPERTY(Helvard::UI::GenericConfirmationPrompt* deletePopup MEMBER m_deletePopup)
    Q_PROPERTY(Helvard::UI::ShareImagePrompt* sharePrompt MEMBER m_sharePrompt)
    Q_PROPERTY(Helvard::UI::WebSharePrompt* webSharePrompt MEMBER m_webSharePrompt)
    Q_PROPERTY(QString titleText MEMBER m_titleText NOTIFY designChanged)
    Q_PROPERTY(QString locationText MEMBER m_locationText NOTIFY designChanged)
    Q_PROPERTY(QString productText MEMBER m_productText NOTIFY designChanged)
    Q_PROPERTY(QString productDescriptionText MEMBER m_productDescriptionText NOTIFY designChanged)
    Q_PROPERTY(bool unsaved MEMBER m_unsaved NOTIFY designChanged)
    Q_PROPERTY(bool editable MEMBER m_editable NOTIFY designChanged)
    /// Styled text; empty unless the design is of another country.
    Q_PROPERTY(QString invalidCountryTip MEMBER m_invalidCountryTip NOTIFY designChanged)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    /// The back key, and the arrow on the screen: back the way that the user came, so that the screen left is not
    /// reached again by going back from there.
    void BackButtonPressed() override;

    /// Fades over to the 3D car.
    Q_INVOKABLE void EditPressed();
    /// Opens the form. The design stays unsaved until that has written it.
    Q_INVOKABLE void SavePressed();
    Q_INVOKABLE void OnContactPressed();

    Q_INVOKABLE void DeletePopUp() { m_deletePopup->ShowPrompt(); }
    Q_INVOKABLE void DeleteCanceled() { m_deletePopup->HidePrompt(); }
    /// When the file cannot be removed the user is told, and the design stays.
    Q_INVOKABLE void DeletePressed();

    Q_INVOKABLE void SharePressed() { m_sharePrompt->MoveSharePrompt(true); }
    Q_INVOKABLE void ShareInWebPressed() { m_webSharePrompt->Share(DataContext()); }

signals:
    void designChanged();

private:
    void ShowTexts(const Data::Design& design);
    void ShowValidity(const Data::Design& design);
    void ShowInvalidCountryPrompt(bool show);
    Routine EditTransition();
    Data::IDataContext& DataContext() const;
    Data::Design& CurrentDesign() const;

    ScreenshotGallery* m_gallery = nullptr;
    GenericConfirmationPrompt* m_deletePopup = nullptr;
    ShareImagePrompt* m_sharePrompt = nullptr;
    WebSharePrompt* m_webSharePrompt = nullptr;
    QString m_titleText;
    QString m_locationText;
    QString m_productText;
    QString m_productDescriptionText;
    QString m_invalidCountryTip;
    bool m_unsaved = false;
    bool m_editable = false;

    Data::IDataContext* m_dataContext = nullptr;
    /// Owns the edit transition, which goes on after the page has been hidden.
    QObject m_transitionOwner;
    RoutineHandle m_transitionRoutine;
};

} // namespace Helvard::UI
