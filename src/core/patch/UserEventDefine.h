/*
 * Declares payload-free events for the player's answers during the hot update, where the type
 * alone tells listeners which answer was given. A sender calls the event's static method, which
 * passes an empty value of that type to the current event bus.
 */
#pragma once

#include "platform/EventBus.h"

namespace Ostrand::Boot
{

// The player's answers to the hot update; the operation moves to the state each one names.
struct UserEventDefine
{
    struct UserTryCheckAppVersion
    {
        // Looks the bus up on each call, so no event type keeps a bus between sends.
        static void SendEventMessage() { Platform::EventBus::Current().Send(UserTryCheckAppVersion{}); }
    };
    struct UserTryInitialize
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(UserTryInitialize{}); }
    };
    struct UserBeginDownloadWebFiles
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(UserBeginDownloadWebFiles{}); }
    };
    struct UserTryUpdatePackageVersion
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(UserTryUpdatePackageVersion{}); }
    };
    struct UserTryUpdatePatchManifest
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(UserTryUpdatePatchManifest{}); }
    };
    struct UserTryDownloadWebFiles
    {
        static void SendEventMessage() { Platform::EventBus::Current().Send(UserTryDownloadWebFiles{}); }
    };
};

}  // namespace Ostrand::Boot
