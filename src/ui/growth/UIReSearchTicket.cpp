/*
 * Turns a ticket count, typed or stepped into an input field, into a shorter wait for the running
 * research. RefUI works out how many tickets the time left can use and presets the field; the step
 * buttons write through SetInput, and OnInputChange corrects the text and shows the time it is
 * worth. The field itself holds the chosen count, so confirming parses it again and checks it
 * before paying. Payment comes first, and the start time moves only when it succeeds.
 */
#include "ui/growth/UIReSearchTicket.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "config/global/CfgCommon.h"
#include "config/research/CfgReSearch.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/events/GrowthEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/growth/ReSearchShared.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UIShopResPop.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::TimeHelper;

namespace
{

// A missing table gives 0, which CalMaxTicket treats as no usable tickets, so it does not divide
// by it.
std::int32_t TicketSecond()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? table->Data().ResearchTicketSecond : 0;
}

std::int32_t TicketNum() { return static_cast<std::int32_t>(TicketsHeld().ToInt64()); }

// A count as the field reads it: a 32-bit integer, nothing else.
std::optional<std::int32_t> ParseCount(const std::string& text)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a minus sign but no leading plus, so the plus is stepped over here and
    // "+5" reads as 5.
    if (begin != end && *begin == '+')
    {
        ++begin;
    }
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The whole text has to be consumed: "12a" stops early and gives nullopt, as do an empty
    // field, a lone "+" and "3000000000", which does not fit 32 bits.
    if (error != std::errc() || stop != end || begin == end)
    {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::int32_t UIReSearchTicket::GetInputNum() const
{
    return ParseCount(Comps.mInputNum->GetText()).value_or(0);
}

void UIReSearchTicket::OnCreate()
{
    UIReSearchTicketComps& c = Comps;
    c.mInputNum->OnValueChanged().AddListener([this](const std::string& text) { OnInputChange(text); });
    c.mBtnclose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UIReSearchTicket>(); });
    c.mBtnresearch->OnClick().AddListener([this] { OnBtnresearchClicked(); });
    // Going below zero needs no check here: from 0 this writes "-1", which OnInputChange turns
    // back into "0".
    c.mBtnSub1->OnClick().AddListener([this] { SetInput(std::int64_t(GetInputNum()) - 1); });
    c.mBtnSub10->OnClick().AddListener([this] { SetInput(0); });
    // The step stops at the smaller of the useful tickets and those held: with 3 useful and 10
    // held, a count of 3 stays 3. Adding in 64 bits keeps the step itself from overflowing.
    c.mBtnAdd1->OnClick().AddListener(
        [this] { SetInput(std::min<std::int64_t>(std::int64_t(GetInputNum()) + 1, std::min(maxUseTicket, TicketNum()))); });
    c.mBtnAdd10->OnClick().AddListener([this] { SetInput(std::min(maxUseTicket, TicketNum())); });
    c.mTmppropName->SetRaycastTarget(false);
    c.mTmpownTicket->SetRaycastTarget(false);
    c.mTmptotalTime->SetRaycastTarget(false);
}

void UIReSearchTicket::OnOpen()
{
    // Clearing first keeps a single set of listeners however often the window is opened.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::ReSearchUpgradeEvent>([](Game::ReSearchUpgradeEvent&)
                                               { UniWindowHelper::CloseWindow<UIReSearchTicket>(); });
    eventGroup.Add<Game::ShopItemBuySuccessEvent>([this](Game::ShopItemBuySuccessEvent&) { RefUI(); });
    if (const Cfg::Global::CfgProps* props = FirstPropsOf(Cfg::PropsType::ResearchScroll))
    {
        Comps.mTmppropName->SetText(Game::L10nHelper::GetLanguage(props->Name));
        Game::SpriteLoadHelper::LoadRarityBg(*Comps.mImgpropRarity, props->Rarity);
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgpropIcon, props->Icon, false);
    }
    RefUI();
}

void UIReSearchTicket::OnClose() { eventGroup.RemoveAll(); }

void UIReSearchTicket::CalMaxTicket()
{
    // Reset before the early return, so without a running research or a ticket length the limit is
    // 0 and not the result of an earlier call.
    maxUseTicket = 0;
    Game::DataMgrReSearch* research = ReSearch();
    const Game::AccountData* record = ReSearchRecord();
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    const auto* running = research != nullptr && table != nullptr ? table->GetOrDefault(record->ReSearchIngId) : nullptr;
    const std::int32_t t = TicketSecond();
    if (running == nullptr || t <= 0)
    {
        return;
    }
    // The research is timed by the cost of the level it leads to, one above the present level, as
    // adjusted by GetReSearchAdditionTime.
    const std::int64_t duration =
        research->GetReSearchAdditionTime(running->TimeCost.GetValue(research->GetReSearchLevel(running->Id) + 1));
    const auto now = static_cast<std::int32_t>(TimeHelper::GetTimeStamp());
    const auto left = static_cast<std::int32_t>(duration + record->ReSearchIngStarTime - now);
    // Rounds up so that a partly used last ticket covers the remainder: 130 seconds left at 60 a
    // ticket gives 2 + 1 = 3, while 120 gives exactly 2.
    maxUseTicket = left / t + (left % t != 0 ? 1 : 0);
}

void UIReSearchTicket::RefUI()
{
    CalMaxTicket();
    const std::int32_t held = TicketNum();
    Comps.mTmpownTicket->SetText(Format::Composite("(当前拥有{0})", {held}));
    SetInput(std::max(0, std::min(maxUseTicket, held)));
}

void UIReSearchTicket::SetInput(std::int64_t value)
{
    Comps.mInputNum->SetText(std::to_string(value));
}

// Typed counts are cut to the tickets held, while maxUseTicket bounds only the preset and the plus
// buttons. Corrections are written without notifying, since a notifying write would call this
// listener again from inside itself.
void UIReSearchTicket::OnInputChange(const std::string& text)
{
    InputField& input = *Comps.mInputNum;
    Comps.mTmptotalTime->SetText("可加速时间:0分钟");
    if (const std::optional<std::int32_t> parsed = ParseCount(text); parsed && *parsed > 0)
    {
        std::int32_t v = *parsed;
        const std::int32_t held = TicketNum();
        if (held < v)
        {
            v = held;
        }
        Comps.mTmptotalTime->SetText("可加速时间:" + TimeHelper::Seconds2MaxUnit(TicketSecond() * v));
        input.SetTextWithoutNotify(std::to_string(v));
        return;
    }
    input.SetTextWithoutNotify("0");
}

// The count is checked against the tickets held once more here: the field may hold a count typed
// before tickets were spent elsewhere, and the start time moves only for tickets paid.
void UIReSearchTicket::OnBtnresearchClicked()
{
    const std::int32_t v = GetInputNum();
    const Cfg::Global::CfgProps* props = FirstPropsOf(Cfg::PropsType::ResearchScroll);
    // With no tickets the window stays open behind the shop popup, so a purchase there can refresh
    // it through ShopItemBuySuccessEvent.
    if (TicketsHeld() <= BigInteger(0))
    {
        UniWindowHelper::OpenWindowAsync<UIShopResPop>(Platform::UserData{props});
        Game::ShowCommonTipsEvent::SendEventMessage(std::string("道具不足！"));
        return;
    }
    Game::AccountData* record = ReSearchRecord();
    if (v > 0)
    {
        // The comparison runs first, so HandlePropsDelta is not asked for more than is held. If
        // either step fails, the start time stays as it was and RefUI presets a count that fits
        // the present holdings.
        if (TicketsHeld() < BigInteger(v) ||
            !Game::DataMgrCore::Instance()->HandlePropsDelta(Cfg::PropsType::ResearchScroll, -BigInteger(v), 0, false,
                                                             Game::PropsDeltaType::Cost_ResearchSpeedUp))
        {
            Log::Info(Format::Composite("UIReSearchTicket: {0} tickets asked, {1} held; nothing spent", v,
                                         TicketsHeld().ToString()));
            RefUI();
            return;
        }
        // Time left is duration plus start minus now, so an earlier start shortens it: 2 tickets
        // of 60 seconds take 120 off.
        record->ReSearchIngStarTime -= v * TicketSecond();
    }
    Game::ReSearchSpeedEvent::SendEventMessage();
    UniWindowHelper::CloseWindow<UIReSearchTicket>();
}

}  // namespace Ostrand::UI
