/*
 * Tells the megabytes a task has left: 10 MB at a progress of 0.4 leave 6.
 */
#include "content/downloads/DownloadTask.h"

#include "platform/packages/PackageDownload.h"

namespace Helvard::Content {

float DownloadTask::SizeLeft() const
{
    if (operation)
        return size - size * operation->Progress();
    return isDone ? 0 : size;
}

} // namespace Helvard::Content
