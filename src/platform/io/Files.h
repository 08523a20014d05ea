#pragma once

#include "platform/core/Text.h"

#include <QByteArray>

#include <optional>

/// Whole-file input and output. Any thread may use it. The saves of designs, settings and custom finishes go through
/// here, so that `FaultPoint` can fail them. For listing use `QDir`.
namespace Helvard::Files {

/// The path of `relativePath` in `folder`; a leading "/" only separates the two. Every path that is built from outside
/// text goes through here. Text that would leave the folder, or names the folder itself, is logged and gives nothing.
[[nodiscard]] std::optional<QString> PathInside(const QString& folder, const QString& relativePath);

/// Nothing when the file is missing or cannot be read.
[[nodiscard]] std::optional<QByteArray> Read(const QString& path);

/// Replaces the file atomically, making its folders first: whatever happens, it holds the old or the new content,
/// whole. A failure is logged and gives false.
bool Write(const QString& path, QByteArrayView content);

/// Moves a file or a folder, atomically replacing a file at `to`. Both have to be on one file system. A failure is
/// logged and gives false.
bool Rename(const QString& from, const QString& to);

/// Whether the last write of this thread that failed did so for want of room: the device, or the user's share of it,
/// was full.
[[nodiscard]] bool WriteLackedSpace();
/// Whether a write of `bytes` into `path` that failed with `error` (an errno) did so for want of room on the device.
[[nodiscard]] bool LacksRoom(const QString& path, qsizetype bytes, int error);

/// Removes a file or an empty folder. Gives true, silently, when there is nothing to remove; a failure is logged.
bool Remove(const QString& path);

/// Makes the folder and those above it that are missing. A failure is logged and gives false.
bool MakeFolder(const QString& path);

} // namespace Helvard::Files
