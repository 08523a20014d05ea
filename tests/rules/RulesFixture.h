#pragma once

#include "data/catalogue/Product.h"
#include "data/constants/DataConstants.h"
#include "data/design/Design.h"
#include "data/store/DataStore.h"
#include "platform/core/Failure.h"
#include "rules/RulesController.h"
#include "support/TestPlatform.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {

namespace ComponentType = DataConstants::ComponentType;

/// The product "lift" of release "R1", selected, with its predesign as the current design. No rules are loaded yet.
class RulesFixture : public testing::Test {
protected:
    explicit RulesFixture(const QByteArray& settingsJson = "{}");

    /// A rules file that answers every question.
    static QByteArray RulesFile();

    /// Gives the product that file, with the rules of `patch` in place of its own; null removes one.
    void UseRules(const char* patch = "{}");

    /// Renames the product, in the design as well: several rules know products by their id.
    void BecomeProduct(const QString& id);

    Data::ComponentVisualization& Choice(const QString& type) const;
    Data::ComponentVisualization& Add(const QString& component, const QString& type, const QString& position = {});
    /// Gives wall B three panels of these finishes.
    void PanelWallB(const QStringList& finishes);

    TestPlatform platform;
    Data::DataStore store;
    Controllers::RulesController rules;
    Data::ProductPtr product;
    Data::DesignPtr design;

private:
    int m_releaseCount = 0;
};

} // namespace Helvard::Testing
