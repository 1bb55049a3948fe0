/*
 * Steps a package download once per OnUpdate call, moving jobs between a waiting queue and a
 * running list. BeginDownload hands the object to the package's system to be run. A pass first
 * collects finished requests, storing the body or queueing another try, then fills the free slots
 * and reports progress. It finishes when both lists are empty, as failed if a file used up its
 * tries.
 */
#include "platform/PackageDownloader.h"

#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/HttpClient.h"

#include <algorithm>

namespace Ostrand::Platform
{

// The limit is raised to at least 1, since with 0 the fill loop in OnUpdate would start nothing
// and waiting files would keep the operation from ending.
PackageDownloader::PackageDownloader(const std::shared_ptr<AssetPackage>& package,
                                     std::vector<PackageFileEntry> files, int downloadingMaxNumber,
                                     int failedTryAgain, double timeout)
    : PackageOperation(package),
      m_Files(std::move(files)),
      m_MaxConcurrent(std::max(1, downloadingMaxNumber)),
      m_FailedTryAgain(std::max(0, failedTryAgain)),
      m_Timeout(timeout)
{
    for (std::size_t i = 0; i < this->m_Files.size(); ++i)
    {
        m_TotalBytes += static_cast<std::int64_t>(this->m_Files[i].Size);
        m_Waiting.push_back({i, 0, nullptr});
    }
}

void PackageDownloader::BeginDownload()
{
    if (m_Begun)
    {
        return;
    }
    m_Begun = true;
    if (auto* p = Package())
    {
        // shared_from_this needs the downloader to be owned by a shared_ptr already.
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
    for (auto it = m_Running.begin(); it != m_Running.end();)
    {
        if (!it->request->IsDone())
        {
            ++it;
            continue;
        }
        const auto& entry = m_Files[it->file];
        std::string error;
        if (it->request->Status() == EOperationStatus::Succeed &&
            p->StoreDownloaded(entry, it->request->Response().Body, &error))
        {
            ++m_CurrentCount;
            m_CurrentBytes += static_cast<std::int64_t>(entry.Size);
            if (OnDownloadProgress)
            {
                OnDownloadProgress(TotalDownloadCount(), m_CurrentCount, m_TotalBytes, m_CurrentBytes);
            }
        }
        else
        {
            // When the request itself failed, StoreDownloaded was not called and error is still
            // empty.
            if (error.empty())
            {
                error = it->request->Error();
            }
            // tries was raised when the request was sent. With failedTryAgain = 2, failures 1 and
            // 2 go back to the queue and the third is final. A retry goes to the front, ahead of
            // files not yet started.
            if (it->tries <= m_FailedTryAgain)
            {
                m_Waiting.push_front({it->file, it->tries, nullptr});
            }
            else
            {
                ++m_FailedCount;
                if (m_FirstError.empty())
                {
                    m_FirstError = "download of " + entry.Path + " failed: " + error;
                }
                if (OnDownloadError)
                {
                    OnDownloadError(entry.Path, error);
                }
            }
        }
        it = m_Running.erase(it);
    }
    while (static_cast<int>(m_Running.size()) < m_MaxConcurrent && !m_Waiting.empty())
    {
        Job job = m_Waiting.front();
        m_Waiting.pop_front();
        const auto& entry = m_Files[job.file];
        HttpRequest request;
        // tries still counts the earlier sends here: 0 passes false, 1 passes true, 2 passes false
        // again.
        request.Url = p->RemoteUrl(entry.Path, job.tries % 2 == 1);
        request.Timeout = m_Timeout;
        // A reply longer than the file is wrong anyway; stop reading it there.
        request.MaxResponseBytes = std::max<std::size_t>(1, static_cast<std::size_t>(entry.Size));
        ++job.tries;
        job.request = p->System().Http().Send(std::move(request));
        m_Running.push_back(std::move(job));
    }
    SetProgress(m_TotalBytes > 0 ? static_cast<float>(m_CurrentBytes) / static_cast<float>(m_TotalBytes)
                                 : 0.0f);
    // An empty file list ends here on the first pass, with m_FailedCount still 0.
    if (m_Running.empty() && m_Waiting.empty())
    {
        Finish(m_FailedCount == 0, m_FirstError);
    }
}

}  // namespace Ostrand::Platform
