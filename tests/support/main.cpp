/*
 * Lets GoogleTest take its own flags from the arguments before the application sees them.
 */
#include "support/TestApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const auto application = Helvard::Testing::MakeTestApplication(argc, argv);
    return RUN_ALL_TESTS();
}
