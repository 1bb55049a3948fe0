#include "platform/PackageDownloader.h"

#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/HttpClient.h"

#include <algorithm>

namespace Ostrand::Platform
{

PackageDownloader::PackageDownloader(const std::shared_ptr<AssetPackage>& package,
                                     std::vector<PackageFileEntry> files, int downloadingMaxNumber,
                                     int failedTryAgain, double timeout)
    : PackageOperation(package),
      files(std::move(files)),
      maxConcurrent(std::max(1, downloadingMaxNumber)),
      failedTryAgain(std::max(0, failedTryAgain)),
      timeout(timeout)
{
    for (std::size_t i = 0; i < this->files.size(); ++i)
    {
        totalBytes += static_cast<std::int64_t>(this->files[i].Size);
        waiting.push_back({i, 0, nullptr});
    }
}

void PackageDownloader::BeginDownload()
{
    if (begun)
    {
        return;
    }
    begun = true;
    if (auto* p = Package())
    {
        p->System().StartOperation(shared_from_this());
    }
}

void PackageDownloader::OnUpdate()
{
    auto* p = Package();
    if (!p)
    {
        return;
    }
    for (auto it = running.begin(); it != running.end();)
    {
        if (!it->request->IsDone())
        {
            ++it;
            continue;
        }
        const auto& entry = files[it->file];
        std::string error;
        if (it->request->Status() == EOperationStatus::Succeed &&
            p->StoreDownloaded(entry, it->request->Response().Body, &error))
        {
            ++currentCount;
            currentBytes += static_cast<std::int64_t>(entry.Size);
            if (OnDownloadProgress)
            {
                OnDownloadProgress(TotalDownloadCount(), currentCount, totalBytes, currentBytes);
            }
        }
        else
        {
            if (error.empty())
            {
                error = it->request->Error();
            }
            if (it->tries <= failedTryAgain)
            {
                waiting.push_front({it->file, it->tries, nullptr});
            }
            else
            {
                ++failedCount;
                if (firstError.empty())
                {
                    firstError = "download of " + entry.Path + " failed: " + error;
                }
                if (OnDownloadError)
                {
                    OnDownloadError(entry.Path, error);
                }
            }
        }
        it = running.erase(it);
    }
    while (static_cast<int>(running.size()) < maxConcurrent && !waiting.empty())
    {
        Job job = waiting.front();
        waiting.pop_front();
        const auto& entry = files[job.file];
        HttpRequest request;
        request.Url = p->RemoteUrl(entry.Path, job.tries % 2 == 1);
        request.Timeout = timeout;
        // A reply longer than the file is wrong anyway; stop reading it there.
        request.MaxResponseBytes = std::max<std::size_t>(1, static_cast<std::size_t>(entry.Size));
        ++job.tries;
        job.request = p->System().Http().Send(std::move(request));
        running.push_back(std::move(job));
    }
    SetProgress(totalBytes > 0 ? static_cast<float>(currentBytes) / static_cast<float>(totalBytes) : 0.0f);
    if (running.empty() && waiting.empty())
    {
        Finish(failedCount == 0, firstError);
    }
}

}  // namespace Ostrand::Platform
