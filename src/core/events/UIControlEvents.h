#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/enums/PropsType.h"
#include "config/enums/SoundType.h"
#include "core/l10n/SystemLanguage.h"
#include "core/record/MailData.h"
#include "platform/BigInteger.h"
#include "core/events/EventMessage.h"
#include "platform/EventBus.h"
#include "platform/ui/UIWindow.h"

namespace Ostrand::Game
{

// Events of tips, dialogs, loading, sound, language and screen control.

// A short floating tip.
struct ShowCommonTipsEvent
{
    std::string Tips;

    static void SendEventMessage(std::string tips);
    // The text of a text id in the player's language.
    static void SendEventMessage(int languageId);
    // Shows the not-enough tip (text 30001 with the prop's name) when fewer than `requiredNum` of the
    // prop (kind, index) are held; true when it did.
    static bool CheckPropsNumThenSendTips(::Cfg::PropsType propsType, int index,
                                          const Platform::BigInteger& requiredNum);
    // The same tip for prop `propsId` when fewer than `requiredNum` are held, or always for -1.
    static bool CheckPropsAndSendEventMessage(int propsId, int requiredNum);
};

// A confirm dialog. MaskIsConfirm: a tap on the mask confirms; ShowClose: it has a close button.
struct ShowComfirmTipsEvent
{
    std::string Title;
    std::string Tips;
    std::function<void()> OnConfirm;
    bool MaskIsConfirm = false;
    bool ShowClose = false;

    // Both texts by text id in the player's language.
    static void SendEventMessage(int titleId, int tipsId, std::function<void()> onConfirm, bool maskIsConfirm,
                                 bool showClose);
    static void SendEventMessage(std::string title, std::string tips, std::function<void()> onConfirm,
                                 bool maskIsConfirm, bool showClose);
};

// Moves the loading bar from StartProgress to EndProgress over ProgressTime seconds and sets its tip texts
// (ids).
struct UILoadingUpdateTipsEvent : EventMessage<UILoadingUpdateTipsEvent>
{
    float StartProgress = 0.0f;
    float EndProgress = 0.0f;
    float ProgressTime = 0.0f;
    std::function<void()> OnProgressOver;
    int UpTipsId = 0;
    int DownTipsId = 0;
};

// Plays a sound; OnOver gets whether it played to its end.
struct SounndPlayEvent : EventMessage<SounndPlayEvent>
{
    ::Cfg::SoundType SoundType{};
    int Priority = 0;
    bool Loop = false;
    std::function<void(bool)> OnOver;
};

// Stops a sound.
struct SoundStopEvent : EventMessage<SoundStopEvent>
{
    ::Cfg::SoundType SoundType{};
};

// The player chose another language.
struct L10nLanguageChangeEvent : EventMessage<L10nLanguageChangeEvent>
{
    SystemLanguage Language{};
};

// Plays a cut animation of the main screen.
struct UIMainCutAnimEvent : EventMessage<UIMainCutAnimEvent>
{
    enum class CutAnimType : std::int32_t
    {
        FadeShow = 0,
        FadeHide = 1,
        ChallengeBoss = 2,
    };

    CutAnimType Type{};
    bool BeginOrEnd = false;
    std::function<void()> OnOver;
    std::vector<std::any> Parms;
};

// Opens a tab of the main screen.
struct OpenMainTabUIEvent : EventMessage<OpenMainTabUIEvent>
{
    int Index = 0;
    int SubIndex = 0;
    std::any Obj;
};

// A window closed.
struct UICloseEvent : EventMessage<UICloseEvent>
{
    Platform::UIWindow* UniWindow = nullptr;
};

// Jumps to a dungeon of the dungeon screen.
struct UIDungeonJumpEvent : EventMessage<UIDungeonJumpEvent>
{
    int Index = 0;
};

// Power saving switched on or off.
struct PowerModeEvent : EventMessage<PowerModeEvent>
{
    bool IsOpen = false;
};

// A red dot was shown or hidden.
struct RedPointChangeEvent : EventMessage<RedPointChangeEvent>
{
    std::string Target;
    bool IsShow = false;
};

// The mails changed.
struct MailChangeEvent : EventMessage<MailChangeEvent>
{
};

// A mail made on the device, to be added to the player's mails.
struct SendClientMailEvent : EventMessage<SendClientMailEvent>
{
    std::shared_ptr<CMailData> MailData;
};

}  // namespace Ostrand::Game
