/*
 * Builds the mock data and all the screens once, then shows the first through `ShowNext`, which
 * the space key calls again for each further one. The data comes first, because every screen
 * receives it when it is enabled.
 */
#include "shell/developer/ViewTester.h"

#include "data/catalogue/Product.h"
#include "platform/core/Guard.h"
#include "platform/ui/Items.h"
#include "shell/developer/MockData.h"

#include <QQmlProperty>

namespace Helvard::UI::Testing {
namespace {

std::unique_ptr<MockData> MakeMockData(const QStringList& documents)
{
    std::vector<Data::ProductPtr> products;
    for (const QString& document : documents) {
        products.push_back(Data::Product::FromJson(document.toUtf8()));
        products.back()->PopulateDictionariesNow();
    }
    auto data = std::make_unique<MockData>(products);
    // `front()` needs an element. Without documents the selected product stays null.
    if (!products.empty())
        data->SetSelectedProduct(products.front());
    return data;
}

} // namespace

ViewTester::ViewTester(QQuickItem* parent) : Widget(parent) {}

ViewTester::~ViewTester() = default;

void ViewTester::OnCreate()
{
    m_data = MakeMockData(m_mockProducts);
    for (QQmlComponent* screenTemplate : std::as_const(m_mockScreens)) {
        // Starts inactive, so that no screen shows before `ShowNext` enables it.
        m_screens.emplace_back(Instantiate<ViewBehaviour>(screenTemplate, m_screenRoot, {{u"active"_s, false}}));
        QQmlProperty::write(m_screens.back().get(), u"anchors.fill"_s, QVariant::fromValue(m_screenRoot));
    }
    ShowNext();
}

void ViewTester::ShowNext()
{
    if (m_screens.empty())
        return;
    if (m_currentIndex >= 0)
        m_screens[static_cast<std::size_t>(m_currentIndex)]->Disable();
    // From -1 the first call gives 0. With three screens, 2 is followed by (2 + 1) % 3 = 0. The
    // early return above keeps the divisor from being 0.
    m_currentIndex = (m_currentIndex + 1) % static_cast<int>(m_screens.size());
    m_screens[static_cast<std::size_t>(m_currentIndex)]->Enable(*m_data);
}

void ViewTester::keyPressEvent(QKeyEvent* event)
{
    // Other keys stay unaccepted, so that Qt passes them on to the parent item.
    event->setAccepted(event->key() == Qt::Key_Space);
    if (event->isAccepted())
        Guard([this] { ShowNext(); });
}

} // namespace Helvard::UI::Testing
