/*
 * Joins a file node's relative path to the asset server of the request's mode when the request is
 * made, and afterwards only records an outcome that others report.
 */
#include "network/AssetRequest.h"

#include "network/BackendSettings.h"
#include "network/BuildSettingsAsset.h"
#include "platform/core/Failure.h"

#include <QUrl>

namespace Helvard::Networking {

AssetRequest::AssetRequest(std::shared_ptr<const FileNode> node, std::optional<ApiRequestMode> modeOverride)
    : m_node(std::move(node)), m_modeOverride(modeOverride)
{
    // Checked before the first use of the node, since the address needs its path.
    const QString path = Require(m_node, "file of an asset request").RelativePath();
    // Keeping "/" unescaped preserves the folders: "a b/c" becomes "a%20b/c".
    uri = GetServerAddress(Mode()) + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

QString AssetRequest::GetServerAddress(ApiRequestMode mode)
{
    return BackendSettings::Current().EndpointsOf(mode).assetServer;
}

ApiRequestMode AssetRequest::Mode() const
{
    return m_modeOverride ? *m_modeOverride : DevelopmentUtilities::BuildSettingsAsset::Current().apiMode;
}

void AssetRequest::SetError(const QString& message)
{
    hadError = true;
    errorMessage = message;
}

} // namespace Helvard::Networking
