/*
 * Turns a granted prop into its effect on the player's data and on the screen. Handler branches on
 * the prop's type: most types go straight to DataMgrCore, while an activity chest is opened
 * through CfgActivityChestExt, which grants and saves by itself. Data changes come before the
 * window or event that shows them, so a grant holds even when no window stack is there.
 */
#include "core/reward/CfgPropsExt.h"

#include "config/output/CfgActivityChest.h"
#include "core/data/DataMgrCore.h"
#include "core/data/DataMgrFeatures.h"
#include "core/events/PropsEvents.h"
#include "core/reward/CfgActivityChestExt.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/WindowStack.h"

#include <algorithm>

namespace Ostrand::Game
{

using namespace Platform;
using Cfg::PropsType;

namespace
{

void OpenWindow(const char* name, UserData userData)
{
    if (WindowStack* stack = WindowStack::Current())
    {
        stack->OpenWindowAsync(name, std::move(userData));
    }
    else
    {
        Log::Warning(std::string("No window stack to open ") + name);
    }
}

// How many times a grant opens its chests: the count when it is sane, else none or the cap.
int ChestOpens(const BigInteger& num)
{
    if (num.Sign() <= 0)
    {
        return 0;
    }
    // The conversion gives no value for a number beyond 64 bits, which is treated like any count
    // above the cap. A count of 3 opens 3 chests, one of 25000 opens 10000.
    const auto count = num.TryToInt64();
    if (!count || *count > CfgPropsExt::MaxChestOpens)
    {
        Log::Error("Too many activity chests granted at once: " + num.ToString() + ", opening " +
                   std::to_string(CfgPropsExt::MaxChestOpens));
        return CfgPropsExt::MaxChestOpens;
    }
    return static_cast<int>(*count);
}

// The prop's Index is the id of the chest row. Each opening grants and saves separately, and the
// results are joined so that one window shows them all.
void OpenActivityChest(const Cfg::Global::CfgProps& props, const BigInteger& num, PropsDeltaType deltaType)
{
    auto* table = Cfg::Output::TbActivityChest::Instance();
    const Cfg::Output::CfgActivityChest* chest = table ? table->GetOrDefault(props.Index) : nullptr;
    if (chest == nullptr)
    {
        Log::Error("Props " + std::to_string(props.Id) + " names activity chest " +
                   std::to_string(props.Index) + ", which TbActivityChest lacks");
        return;
    }
    const int opens = ChestOpens(num);
    // The two branches differ in what the window receives: a Drop chest lists rows with amounts,
    // the other a plain list of rows, each standing for 1.
    if (chest->RollType == Cfg::RollType::Drop)
    {
        RewardList all;
        for (int i = 0; i < opens; ++i)
        {
            RewardList one = CfgActivityChestExt::OpenDropAndHandlerReward(*chest, deltaType);
            all.insert(all.end(), one.begin(), one.end());
        }
        OpenWindow(CfgPropsExt::CommGetWindow, {all});
        return;
    }
    // All types but Drop come here; for DropRand the call throws before it grants anything.
    std::vector<const Cfg::Global::CfgProps*> all;
    for (int i = 0; i < opens; ++i)
    {
        auto one = CfgActivityChestExt::OpenCalAndHandlerReward(*chest, deltaType);
        all.insert(all.end(), one.begin(), one.end());
    }
    OpenWindow(CfgPropsExt::PropChestWindow, {all});
}

}  // namespace

// Leaders, idle gold and activity chests return early, so they send no flying icons even when tf
// is given.
void CfgPropsExt::Handler(const Cfg::Global::CfgProps& props, const BigInteger& num, const Transform* tf,
                          PropsDeltaType deltaType)
{
    DataMgrCore& data = *DataMgrCore::Instance();
    switch (props.Type)
    {
        case PropsType::Leader:
            data.HandlePropsDelta(PropsType::Leader, num, props.Index, false, deltaType);
            OpenWindow(LeaderNewObtainWindow, {props.Index});
            return;
        case PropsType::IdleGold:
            // The idle-gold prop is an amount of hours of idle income, never held itself.
            data.HandlePropsDelta(PropsType::Gold, num * 60 * data.Features().GetOfflineMinuteCoin(), 0, false,
                                  deltaType);
            return;
        case PropsType::ActivityChest:
            OpenActivityChest(props, num, deltaType);
            return;
        default:
            break;
    }
    data.HandlePropsDelta(props.Type, num, props.Index, false, deltaType);
    if (tf != nullptr)
    {
        const Vector2 point = WorldToScreenPoint(Camera::Main(), tf->Position());
        // A count below the cap gives one icon each, so 5 sends 5 and 3000 sends 12. The event
        // also carries the full amount, so the cap affects only the icons.
        const int icons = num < MaxFlyIcons ? num.TryToInt32().value_or(0) : MaxFlyIcons;
        FloatItemEvent::SendEventMessage(props.Type, props.Index, point, icons, num, true);
    }
}

}  // namespace Ostrand::Game
