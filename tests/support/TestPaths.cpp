/*
 * Builds paths from two folders that macros fix at compile time.
 */
#include "support/TestPaths.h"

namespace Helvard::Testing {

QString TestFile(const QString& relativePath)
{
    return QStringLiteral(HELVARD_TESTS_DIR "/") + relativePath;
}

QString SampleFolder()
{
    return QStringLiteral(HELVARD_SAMPLE_DIR);
}

} // namespace Helvard::Testing
