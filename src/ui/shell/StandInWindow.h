#pragma once

// A window of the UI shell that is not built yet: it opens with the real full type name, layer and
// full-screen flag, shows nothing, and says once in the log that it is a stand-in.

#include "platform/StandIn.h"
#include "platform/ui/UIWindow.h"

#define OSTRAND_STANDIN_WINDOW(Name, LayerValue, FullScreenValue)  \
    class Name final : public ::Ostrand::Platform::UIWindow         \
    {                                                               \
    public:                                                         \
        static constexpr int Layer = LayerValue;                    \
        static constexpr bool FullScreen = FullScreenValue;         \
                                                                    \
    protected:                                                      \
        void OnOpen() override { ::Ostrand::Platform::StandIn(#Name); } \
    };
