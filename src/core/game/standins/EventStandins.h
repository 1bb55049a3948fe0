/*
 * Defines plain event messages, each carrying its own data and a static SendEventMessage that
 * fills the struct and hands it to the current EventBus. The caller names no receiver; whoever
 * listens for that struct type on the bus gets it. The message is a local of the sending call, so
 * a listener that needs a text or callback later should copy it out of the message.
 */
#pragma once

// Stand-ins for the event messages the start-up states send and hear, with the fields of the event
// catalogue, until the catalogue itself is in place.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "config/enums/SoundType.h"
#include "core/game/standins/TextStandins.h"
#include "platform/EventBus.h"

namespace Ostrand::Game
{

struct ShowComfirmTipsEvent
{
    std::string Title;
    std::string Tips;
    std::function<void()> OnConfirm;
    bool MaskIsConfirm = false;
    bool ShowClose = false;

    static void SendEventMessage(std::string title, std::string tips, std::function<void()> onConfirm,
                                 bool maskIsConfirm, bool showClose)
    {
        // Brace initialisation goes by position, so the arguments must follow the order in which
        // the fields are declared; Title and Tips are both strings, and swapping them would still
        // compile.
        ShowComfirmTipsEvent message{std::move(title), std::move(tips), std::move(onConfirm), maskIsConfirm,
                                     showClose};
        Platform::EventBus::Current().Send(message);
    }
    static void SendEventMessage(int titleId, int tipsId, std::function<void()> onConfirm, bool maskIsConfirm,
                                 bool showClose)
    {
        // Resolves both ids to texts first, so listeners receive finished strings and never see an
        // id.
        SendEventMessage(L10nHelper::GetLanguage(titleId), L10nHelper::GetLanguage(tipsId),
                         std::move(onConfirm), maskIsConfirm, showClose);
    }
};

struct ShowCommonTipsEvent
{
    std::string Tips;

    static void SendEventMessage(std::string tips)
    {
        ShowCommonTipsEvent message{std::move(tips)};
        Platform::EventBus::Current().Send(message);
    }
};

struct UILoadingUpdateTipsEvent
{
    // A start of -1 lies outside the bar's 0 to 1 span, so it can mean "go on from where the bar
    // is"; UILoading reads it that way.
    float StartProgress = -1;
    float EndProgress = 1;
    float ProgressTime = 0;
    std::function<void()> OnProgressOver;
    // An id of -1 leaves the tip that is shown now in place.
    int UpTipsId = -1;
    int DownTipsId = -1;

    static void SendEventMessage(float startProgress, float endProgress, float progressTime,
                                 std::function<void()> onProgressOver, int upTipsId, int downTipsId)
    {
        // The two tip ids are both ints filled by position: the upper one comes first, then the
        // lower one.
        UILoadingUpdateTipsEvent message{startProgress, endProgress, progressTime, std::move(onProgressOver),
                                         upTipsId,      downTipsId};
        Platform::EventBus::Current().Send(message);
    }
};

struct SounndPlayEvent
{
    Cfg::SoundType SoundType = Cfg::SoundType::None;
    int Priority = 128;
    bool Loop = false;
    std::function<void(bool)> OnOver;

    static void SendEventMessage(Cfg::SoundType soundType, int priority, bool loop,
                                 std::function<void(bool)> onOver)
    {
        SounndPlayEvent message{soundType, priority, loop, std::move(onOver)};
        Platform::EventBus::Current().Send(message);
    }
};

struct SoundStopEvent
{
    Cfg::SoundType SoundType = Cfg::SoundType::None;

    static void SendEventMessage(Cfg::SoundType soundType)
    {
        SoundStopEvent message{soundType};
        Platform::EventBus::Current().Send(message);
    }
};

struct UIMainCutAnimEvent
{
    enum class CutAnimType
    {
        FadeShow = 0,
        FadeHide = 1,
        ChallengeBoss = 2,
    };
    CutAnimType Type = CutAnimType::FadeShow;
    bool BeginOrEnd = false;
    std::function<void()> OnOver;
    std::vector<std::any> Parms;

    // Parms may be left out, in which case listeners get an empty vector and must check its size
    // before reading an element.
    static void SendEventMessage(CutAnimType type, bool beginOrEnd, std::function<void()> onOver,
                                 std::vector<std::any> parms = {})
    {
        UIMainCutAnimEvent message{type, beginOrEnd, std::move(onOver), std::move(parms)};
        Platform::EventBus::Current().Send(message);
    }
};

// The button-sound message of the shell's buttons: a SoundType member name or number.
struct ButtongSoundPlayEvent
{
    // This is text, not the Cfg::SoundType of the other sound messages, so a listener has to turn
    // it into an enum value itself.
    std::string SoundType = "CommonTouch";

    static void SendEventMessage(std::string soundType)
    {
        ButtongSoundPlayEvent message{std::move(soundType)};
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
