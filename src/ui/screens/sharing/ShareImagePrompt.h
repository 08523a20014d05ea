#pragma once

#include "data/Forward.h"
#include "data/design/ScreenshotType.h"
#include "ui/screens/sharing/ShareSheet.h"
#include "ui/toolkit/pickers/ShareImageCardButton.h"

#include <QImage>
#include <QQmlComponent>

#include <vector>

namespace Helvard::UI {

/// One picture of a share, and the view of the car that it shows.
struct SharedPicture {
    QImage image;
    Data::ScreenshotType view;
};

/// The panel on which the user ticks the pictures of a design, and hands them to the share sheet.
class ShareImagePrompt : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareImagePromptBase)
    Q_PROPERTY(QQuickItem* shareContentRoot MEMBER m_shareContentRoot)
    Q_PROPERTY(QQmlComponent* shareImageCardTemplate MEMBER m_shareImageCardTemplate)
    Q_PROPERTY(Helvard::UI::ShareSheet* shareSheet MEMBER m_shareSheet)
    /// Seconds of a slide.
    Q_PROPERTY(float animationTime MEMBER m_animationTime)
    /// How much of the panel is above the window's edge, from 0 to 1.
    Q_PROPERTY(qreal risen MEMBER m_risen NOTIFY risenChanged)
    Q_PROPERTY(bool anySelected READ AnySelected NOTIFY selectionChanged)

public:
    using Widget::Widget;

    /// Hides the panel, and gives it the design's cards with the list of components ticked.
    void PopulateShareImagePrompt(Data::DesignPtr design);
    void MoveSharePrompt(bool show);
    Q_INVOKABLE void HideSharePrompt() { MoveSharePrompt(false); }
    /// Closes the share sheet when that is open, else the panel.
    void BackButtonPressed();

    /// Shares the ticked pictures, unless the last ones are still being shared.
    Q_INVOKABLE void PromptSharePressed();

signals:
    void risenChanged();
    void selectionChanged();

protected:
    void OnCreate() override;
    void OnHide() override;

private:
    ShareImageCardButton& AddCard(Data::ScreenshotType type, Data::ScreenshotType shownType);
    bool AnySelected() const;
    bool IsSelected(Data::ScreenshotType type) const;
    void SendImagesToPhone();
    Routine Share(std::vector<SharedPicture> pictures);
    void ShareDone();
    Routine Slide(bool show);
    void SetRisen(qreal risen);

    QQuickItem* m_shareContentRoot = nullptr;
    QQmlComponent* m_shareImageCardTemplate = nullptr;
    ShareSheet* m_shareSheet = nullptr;
    float m_animationTime = 0.5f;
    qreal m_risen = 0;

    Data::DesignPtr m_design;
    std::vector<ShareImageCardButton*> m_cards;
    RoutineHandle m_slide;
    bool m_sharing = false;
};

} // namespace Helvard::UI
