/*
 * Declares the update's messages as separate types, each with a static sender that builds the
 * message and passes it to the current event bus. Listeners tell messages apart by type, so the
 * ones without fields still say which step failed or what is required. Senders with text take it
 * by value and move it into the message.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/EventBus.h"

namespace Ostrand::Boot
{

// The messages of the hot update to its window. Each SendEventMessage fills a new message and
// sends it on the event bus at once.
struct PatchEventDefine
{
    struct CheckVersionFailed
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(CheckVersionFailed{}); }
    };

    struct MustUpdateApplication
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(MustUpdateApplication{}); }
    };

    struct InitializeFailed
    {
        std::string Error;
        static void SendEventMessage(std::string error)
        {
            // Brace initialization here relies on the struct staying an aggregate; a user-declared
            // constructor would change what these braces mean.
            Platform::EventBus::Current().Send(InitializeFailed{std::move(error)});
        }
    };

    struct PatchStatesChange
    {
        enum class PatchState
        {
            Init = 0,
            GetLatestVer = 1,
            UpdateManifest = 2,
            UpdateInit = 3,
            UpdateRes = 4,
            ClearCache = 5,
            Over = 6,
        };
        PatchState State = PatchState::Init;
        std::string Tips;
        static void SendEventMessage(PatchState state, std::string tips)
        {
            Platform::EventBus::Current().Send(PatchStatesChange{state, std::move(tips)});
        }
    };

    // Sizes are 64-bit because a 32-bit int ends at 2,147,483,647 bytes, just under 2 GiB.
    struct FoundUpdateFiles
    {
        int TotalCount = 0;
        std::int64_t TotalSizeBytes = 0;
        static void SendEventMessage(int totalCount, std::int64_t totalSizeBytes)
        {
            Platform::EventBus::Current().Send(FoundUpdateFiles{totalCount, totalSizeBytes});
        }
    };

    struct DownloadProgressUpdate
    {
        int TotalDownloadCount = 0;
        int CurrentDownloadCount = 0;
        std::int64_t TotalDownloadSizeBytes = 0;
        std::int64_t CurrentDownloadSizeBytes = 0;
        // The total comes before the current value in both pairs: (10, 3, 5000, 1200) means 3 of
        // 10 and 1200 of 5000 bytes. The braces fill the fields in declaration order, so
        // reordering fields of the same type would swap values without a compile error.
        static void SendEventMessage(int totalDownloadCount, int currentDownloadCount,
                                     std::int64_t totalDownloadSizeBytes,
                                     std::int64_t currentDownloadSizeBytes)
        {
            Platform::EventBus::Current().Send(DownloadProgressUpdate{
                totalDownloadCount, currentDownloadCount, totalDownloadSizeBytes, currentDownloadSizeBytes});
        }
    };

    struct PackageVersionUpdateFailed
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(PackageVersionUpdateFailed{}); }
    };

    struct PatchManifestUpdateFailed
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(PatchManifestUpdateFailed{}); }
    };

    // Both fields are strings, so the compiler cannot catch a swapped name and error.
    struct WebFileDownloadFailed
    {
        std::string FileName;
        std::string Error;
        static void SendEventMessage(std::string fileName, std::string error)
        {
            Platform::EventBus::Current().Send(WebFileDownloadFailed{std::move(fileName), std::move(error)});
        }
    };
};

}  // namespace Ostrand::Boot
