#pragma once

#include "platform/AssetPackageOperations.h"
#include "platform/PackageManifest.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ostrand::Platform
{

class HttpOperation;

// Downloads the files a package still lacks into its cache: at most `downloadingMaxNumber` at once,
// each tried again up to `failedTryAgain` times (alternating main and fallback address), every file
// checked against the manifest's size and CRC-32 before it is kept. Fails when any file failed.
class PackageDownloader final : public PackageOperation
{
public:
    using ErrorCallback = std::function<void(const std::string& fileName, const std::string& error)>;
    using ProgressCallback =
        std::function<void(int totalDownloadCount, int currentDownloadCount, std::int64_t totalDownloadBytes,
                           std::int64_t currentDownloadBytes)>;

    PackageDownloader(const std::shared_ptr<AssetPackage>& package, std::vector<PackageFileEntry> files,
                      int downloadingMaxNumber, int failedTryAgain, double timeout);

    int TotalDownloadCount() const { return static_cast<int>(m_Files.size()); }
    std::int64_t TotalDownloadBytes() const { return m_TotalBytes; }
    int CurrentDownloadCount() const { return m_CurrentCount; }
    std::int64_t CurrentDownloadBytes() const { return m_CurrentBytes; }
    const std::vector<PackageFileEntry>& Files() const { return m_Files; }

    // Called once for each file that failed all its tries.
    ErrorCallback OnDownloadError;
    // Called after each file that was stored.
    ProgressCallback OnDownloadProgress;

    // Starts the download on the package system; later calls do nothing.
    void BeginDownload();

protected:
    void OnUpdate() override;

private:
    struct Job
    {
        std::size_t file;
        int tries = 0;
        std::shared_ptr<HttpOperation> request;
    };

    std::vector<PackageFileEntry> m_Files;
    int m_MaxConcurrent;
    int m_FailedTryAgain;
    double m_Timeout;
    std::int64_t m_TotalBytes = 0;
    int m_CurrentCount = 0;
    std::int64_t m_CurrentBytes = 0;
    std::deque<Job> m_Waiting;
    std::vector<Job> m_Running;
    int m_FailedCount = 0;
    std::string m_FirstError;
    bool m_Begun = false;
};

}  // namespace Ostrand::Platform
