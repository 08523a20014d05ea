#pragma once

#include "support/LoaderRig.h"

#include <gmock/gmock.h>

namespace Helvard::Testing {

/// An installation of the app, and a back end with the tiny range.
class ContentFixture : public testing::Test {
protected:
    ContentFixture()
    {
        PublishTinyRange(backend);
        Restart();
    }

    /// Ends the process and begins a new one, which has not launched yet.
    void Restart(const QByteArray& settings = "{}")
    {
        rig.emplace(backend.SettingsJson(settings), folder.path());
        backend.ClearExchanges();
    }

    /// Leaves the installation as a first start of an onboarded user does.
    void WarmUp(const QString& language = u"en"_s)
    {
        rig->Onboard(language);
        ASSERT_TRUE(rig->Start());
        Restart();
    }

    bool IsIn(StateType state) const { return rig->app.IsEnabledState(state); }
    bool Reaches(StateType state)
    {
        return rig->time.StepUntil([&] { return IsIn(state); }, 30);
    }

    TestBackend backend;
    QTemporaryDir folder;
    std::optional<LoaderRig> rig;
};

} // namespace Helvard::Testing
