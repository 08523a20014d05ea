/*
 * Guards a folder so that one copy at a time counts as first on it: later copies are told they are
 * not, and the link they hand over comes out of the first one's StartedAgain signal.
 */
#include "platform/device/SingleInstance.h"

#include "platform/core/Text.h"
#include "support/Printers.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Helvard::Device {
namespace {

TEST(SingleInstance, ASecondCopyOnTheSameFolderHandsItsLinkToTheFirst)
{
    const QTemporaryDir folder;
    const QTemporaryDir otherFolder;
    std::optional<SingleInstance> first(folder.path());
    ASSERT_TRUE(first->IsFirst());
    EXPECT_TRUE(SingleInstance(otherFolder.path()).IsFirst());

    QSignalSpy links(&*first, &SingleInstance::StartedAgain);
    for (const QString& link : {u"https://host/#/share/ä%20\nb"_s, u""_s}) {
        // The added /. spells the same folder differently, so comparing the two paths as plain
        // text would make this copy first as well.
        const SingleInstance second(folder.path() + u"/."_s);
        ASSERT_FALSE(second.IsFirst());
        ASSERT_TRUE(second.HandOver(link));
        ASSERT_TRUE(links.wait());
        EXPECT_EQ(links.takeFirst().constFirst().toString(), link);
    }

    first.reset();
    EXPECT_TRUE(SingleInstance(folder.path()).IsFirst());
}

} // namespace
} // namespace Helvard::Device
