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
struct UILoadingUpdateTipsEvent
{
    float StartProgress = 0.0f;
    float EndProgress = 0.0f;
    float ProgressTime = 0.0f;
    std::function<void()> OnProgressOver;
    int UpTipsId = 0;
    int DownTipsId = 0;

    static void SendEventMessage(float startProgress, float endProgress, float progressTime,
                                 std::function<void()> onProgressOver, int upTipsId, int downTipsId)
    {
        UILoadingUpdateTipsEvent message;
        message.StartProgress = startProgress;
        message.EndProgress = endProgress;
        message.ProgressTime = progressTime;
        message.OnProgressOver = std::move(onProgressOver);
        message.UpTipsId = upTipsId;
        message.DownTipsId = downTipsId;
        Platform::EventBus::Current().Send(message);
    }
};

// Plays a sound; OnOver gets whether it played to its end.
struct SounndPlayEvent
{
    ::Cfg::SoundType SoundType{};
    int Priority = 0;
    bool Loop = false;
    std::function<void(bool)> OnOver;

    static void SendEventMessage(::Cfg::SoundType soundType, int priority, bool loop,
                                 std::function<void(bool)> onOver)
    {
        SounndPlayEvent message;
        message.SoundType = soundType;
        message.Priority = priority;
        message.Loop = loop;
        message.OnOver = std::move(onOver);
        Platform::EventBus::Current().Send(message);
    }
};

// Stops a sound.
struct SoundStopEvent
{
    ::Cfg::SoundType SoundType{};

    static void SendEventMessage(::Cfg::SoundType soundType)
    {
        SoundStopEvent message;
        message.SoundType = soundType;
        Platform::EventBus::Current().Send(message);
    }
};

// The player chose another language.
struct L10nLanguageChangeEvent
{
    SystemLanguage Language{};

    static void SendEventMessage(SystemLanguage language)
    {
        L10nLanguageChangeEvent message;
        message.Language = language;
        Platform::EventBus::Current().Send(message);
    }
};

// Plays a cut animation of the main screen.
struct UIMainCutAnimEvent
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

    static void SendEventMessage(CutAnimType type, bool beginOrEnd, std::function<void()> onOver,
                                 std::vector<std::any> parms)
    {
        UIMainCutAnimEvent message;
        message.Type = type;
        message.BeginOrEnd = beginOrEnd;
        message.OnOver = std::move(onOver);
        message.Parms = std::move(parms);
        Platform::EventBus::Current().Send(message);
    }
};

// Opens a tab of the main screen.
struct OpenMainTabUIEvent
{
    int Index = 0;
    int SubIndex = 0;
    std::any Obj;

    static void SendEventMessage(int index, int subIndex, std::any obj)
    {
        OpenMainTabUIEvent message;
        message.Index = index;
        message.SubIndex = subIndex;
        message.Obj = std::move(obj);
        Platform::EventBus::Current().Send(message);
    }
};

// A window closed.
struct UICloseEvent
{
    Platform::UIWindow* UniWindow = nullptr;

    static void SendEventMessage(Platform::UIWindow* uniWindow)
    {
        UICloseEvent message;
        message.UniWindow = uniWindow;
        Platform::EventBus::Current().Send(message);
    }
};

// Jumps to a dungeon of the dungeon screen.
struct UIDungeonJumpEvent
{
    int Index = 0;

    static void SendEventMessage(int index)
    {
        UIDungeonJumpEvent message;
        message.Index = index;
        Platform::EventBus::Current().Send(message);
    }
};

// Power saving switched on or off.
struct PowerModeEvent
{
    bool IsOpen = false;

    static void SendEventMessage(bool isOpen)
    {
        PowerModeEvent message;
        message.IsOpen = isOpen;
        Platform::EventBus::Current().Send(message);
    }
};

// A red dot was shown or hidden.
struct RedPointChangeEvent
{
    std::string Target;
    bool IsShow = false;

    static void SendEventMessage(std::string target, bool isShow)
    {
        RedPointChangeEvent message;
        message.Target = std::move(target);
        message.IsShow = isShow;
        Platform::EventBus::Current().Send(message);
    }
};

// The mails changed.
struct MailChangeEvent
{
    static void SendEventMessage()
    {
        MailChangeEvent message;
        Platform::EventBus::Current().Send(message);
    }
};

// A mail made on the device, to be added to the player's mails.
struct SendClientMailEvent
{
    std::shared_ptr<CMailData> MailData;

    static void SendEventMessage(std::shared_ptr<CMailData> mailData)
    {
        SendClientMailEvent message;
        message.MailData = std::move(mailData);
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
