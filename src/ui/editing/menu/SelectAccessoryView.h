/*
 * Holds pointers to four button items that QML supplies as properties, and overrides what happens
 * on enabling and on the back button. It adds no other state of its own.
 */
#pragma once

#include "app/views/ViewBehaviour.h"

namespace Helvard::UI {

/// The menu of the accessories that the product and its rules allow for the design.
class SelectAccessoryView : public ViewBehaviour {
    Q_OBJECT
    QML_NAMED_ELEMENT(SelectAccessoryViewBase)
    Q_PROPERTY(Helvard::UI::Widget* mirrorsButton MEMBER m_mirrorsButton)
    Q_PROPERTY(Helvard::UI::Widget* mediaScreenButton MEMBER m_mediaScreenButton)
    Q_PROPERTY(Helvard::UI::Widget* skirtingsButton MEMBER m_skirtingsButton)
    Q_PROPERTY(Helvard::UI::Widget* handrailsButton MEMBER m_handrailsButton)

public:
    using ViewBehaviour::Enable;
    using ViewBehaviour::ViewBehaviour;

    void Enable(Data::IDataContext& dataContext) override;
    void BackButtonPressed() override;

private:
    // Null until QML assigns the matching property, which writes the field directly; without a
    // NOTIFY signal, a later change is not announced.
    Widget* m_mirrorsButton = nullptr;
    Widget* m_mediaScreenButton = nullptr;
    Widget* m_skirtingsButton = nullptr;
    Widget* m_handrailsButton = nullptr;
};

} // namespace Helvard::UI
