#pragma once

#include "app/views/ViewBehaviour.h"

#include <QQmlComponent>
#include <QQmlListProperty>
#include <QStringList>

#include <memory>
#include <vector>

namespace Helvard::UI::Testing {

class MockData;

/// Shows real screens on mock data, one at a time. The space key goes to the next.
class ViewTester : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ViewTesterBase)
    /// Product documents; the first is the selected product.
    Q_PROPERTY(QStringList mockProducts MEMBER m_mockProducts)
    /// Each makes a `ViewBehaviour`.
    Q_PROPERTY(QQmlListProperty<QQmlComponent> mockScreens READ MockScreens CONSTANT)
    /// The parent of the screens, which fill it.
    Q_PROPERTY(QQuickItem* screenRoot MEMBER m_screenRoot)

public:
    explicit ViewTester(QQuickItem* parent = nullptr);
    ~ViewTester() override;

    /// After the last comes the first.
    Q_INVOKABLE void ShowNext();

protected:
    void OnCreate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QQmlListProperty<QQmlComponent> MockScreens() { return {this, &m_mockScreens}; }

    QStringList m_mockProducts;
    QList<QQmlComponent*> m_mockScreens;
    QQuickItem* m_screenRoot = nullptr;
    std::unique_ptr<MockData> m_data;
    /// Declared after the data that they refer to, so that they end first.
    std::vector<std::unique_ptr<ViewBehaviour>> m_screens;
    int m_currentIndex = -1;
};

} // namespace Helvard::UI::Testing
