#pragma once

#include "network/ApiRequestMode.h"
#include "network/tree/FileNode.h"

#include <memory>
#include <optional>

namespace Helvard::Networking {

/// The address of one file on the asset web server, and a place for the outcome. It sends nothing itself.
class AssetRequest {
public:
    /// Throws `Failure` without a node.
    explicit AssetRequest(std::shared_ptr<const FileNode> node, std::optional<ApiRequestMode> modeOverride = {});

    static QString GetServerAddress(ApiRequestMode mode);

    /// This request's override, else the build's mode. A mode chosen on the settings screen does not count.
    ApiRequestMode Mode() const;
    void SetMode(ApiRequestMode mode) { m_modeOverride = mode; }

    const FileNode& Node() const { return *m_node; }
    QString AssetUri() const { return m_node->RelativePath(); }
    QString FullLocalPath() const { return m_node->CanonicalPath(); }
    QString ToString() const { return AssetUri(); }
    void SetError(const QString& message);

    /// Absolute and percent-encoded; made for the mode at construction.
    QString uri;
    bool hadError = false;
    QString errorMessage;
    int responseCode = 0;

private:
    std::shared_ptr<const FileNode> m_node;
    std::optional<ApiRequestMode> m_modeOverride;
};

} // namespace Helvard::Networking
