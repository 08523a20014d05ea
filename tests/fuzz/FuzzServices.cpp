#include "FuzzServices.h"

#include "platform/core/Log.h"

namespace Helvard::Fuzzing {
namespace {

QString DataFolderOf(std::unique_ptr<QTemporaryDir>& temporary)
{
    QString chosen = qEnvironmentVariable("HELVARD_FUZZ_DATA");
    if (!chosen.isEmpty())
        return chosen;
    temporary = std::make_unique<QTemporaryDir>();
    return temporary->filePath(u"data"_s);
}

} // namespace

FuzzServices& FuzzServices::Get()
{
    static FuzzServices services;
    return services;
}

FuzzServices::FuzzServices() : folders(DataFolderOf(temporary))
{
    // The log is quiet by default: a long run writes millions of lines.
    if (qEnvironmentVariableIsSet("HELVARD_FUZZ_LOG"))
        Log::EchoToConsole(true);
    saves.Initialize();
}

} // namespace Helvard::Fuzzing
