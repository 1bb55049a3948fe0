/*
 * Applies gains and costs to the record's prop amounts and keeps the displayed resource counters
 * in step. The overload by kind and index and both list forms funnel into the overload by id,
 * which checks, stores, marks the save and sends the events. Costs move the displayed counter from
 * there, while gains leave it for a separate SetUIResNum or SetMarketUIResNum call. Those setters
 * compare against the stored amount, so the record has to change first.
 */
#include <cassert>
#include <string_view>

#include "config/global/CfgProps.h"
#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

using Platform::BigInteger;

namespace
{

// Clamps a displayed counter to the amount held and announces it.
template <class Event>
void MoveDisplayed(BigInteger& displayed, const BigInteger& deltaNum, const BigInteger& real, bool isCoin,
                   std::string_view errorFormat)
{
    // With 100 held and 95 displayed, a delta of 10 gives 105, which is logged and cut to 100. The
    // event still carries the full delta of 10, so displayed and delta need not add up for a
    // listener.
    displayed += deltaNum;
    if (displayed > real)
    {
        Platform::Log::Error(Platform::Format::Composite(errorFormat, displayed, real));
        displayed = real;
    }
    Event::SendEventMessage(isCoin, displayed, deltaNum);
}

}  // namespace

bool DataMgrCore::HandlePropsDelta(int propsId, const BigInteger& deltaNum, bool isMultiple,
                               PropsDeltaType deltaType)
{
    assert(m_Data && "props change before the record is loaded");
    // An id the props table lacks is refused before anything is stored, so a change is all or nothing.
    auto* table = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* cfg = table != nullptr ? table->GetOrDefault(propsId) : nullptr;
    // A missing table ends here too, as cfg is then null.
    if (cfg == nullptr)
    {
        Platform::Log::Error(
            Platform::Format::Composite("Props Id Error! Id:{0} is no row of TbProps", propsId));
        return false;
    }
    BigInteger& stored = m_Data->PropsPackage[propsId];
    BigInteger newNum = stored + deltaNum;
    // Spending down to exactly zero passes: with 30 held, -30 leaves 0, while -31 is refused and
    // the stored amount stays 30.
    if (newNum.Sign() < 0)
    {
        Platform::Log::Error(Platform::Format::Composite("Props Num Error! Id:{0} Num{1}", propsId, newNum));
        return false;
    }
    stored = newNum;
    SaveData(true);
    PropsNumUpdateEvent::SendEventMessage(cfg, std::move(newNum), deltaNum, isMultiple);
    // Runs after the store because the setters clamp to the new amount. With 100 held but 80
    // displayed, a cost of 30 stores 70 and displays 50, leaving the 20 still to be shown.
    if (deltaNum.Sign() < 0)
    {
        switch (cfg->Type)
        {
            case Cfg::PropsType::Gold:
                SetUIResNum(true, deltaNum);
                break;
            case Cfg::PropsType::Gem:
                SetUIResNum(false, deltaNum);
                break;
            case Cfg::PropsType::MarketCoin:
                SetMarketUIResNum(true, deltaNum);
                break;
            case Cfg::PropsType::MarketPoint:
                SetMarketUIResNum(false, deltaNum);
                break;
            default:
                break;
        }
    }
    PropsDeltaRecordEvent::SendEventMessage(deltaType, propsId, deltaNum);
    return true;
}

bool DataMgrCore::HandlePropsDelta(Cfg::PropsType type, const BigInteger& deltaNum, int index, bool isMultiple,
                               PropsDeltaType deltaType)
{
    auto* table = Cfg::Global::TbProps::Instance();
    bool found = false;
    bool applied = true;
    if (table != nullptr)
    {
        for (const Cfg::Global::CfgProps* row : table->DataList())
        {
            if (row->Type == type && row->Index == index)
            {
                found = true;
                // The call stands left of && so that a refusal does not skip later rows. For
                // matching rows holding 5 and 20, a delta of -10 is refused on the first, leaves
                // 10 on the second, and the result is false.
                applied = HandlePropsDelta(row->Id, deltaNum, isMultiple, deltaType) && applied;
            }
        }
    }
    if (!found)
    {
        Platform::Log::Error(Platform::Format::Composite(
            "Props Id Error! No row of TbProps for Type:{0} Index:{1}", Cfg::EnumToString(type), index));
    }
    return found && applied;
}

void DataMgrCore::HandlePropsDeltaList(const PropsDeltaList& propsDeltaList, PropsDeltaType deltaType)
{
    // Entries apply in list order, each on the amount the previous ones left: with 10 held, +5
    // then -12 ends at 3, but -12 first is refused.
    for (const auto& [propsId, delta] : propsDeltaList)
    {
        HandlePropsDelta(propsId, delta, true, deltaType);
    }
    MultiPropsNumUpdateEvent::SendEventMessage(propsDeltaList);
}

void DataMgrCore::HandlePropsDeltaList(const PropsTypeDeltaList& propsDeltaList, PropsDeltaType deltaType)
{
    for (const auto& [type, index, delta] : propsDeltaList)
    {
        HandlePropsDelta(type, delta, index, true, deltaType);
    }
    MultiPropsNumUpdateEvent::SendEventMessage(propsDeltaList);
}

void DataMgrCore::SetUIResNum(bool isGoldOrGem, const BigInteger& deltaNum)
{
    if (isGoldOrGem)
    {
        MoveDisplayed<UIResBarNumUpdateEvent>(UIGoldNum, deltaNum, GetPropsNum(Cfg::PropsType::Gold, 0), true,
                                              "Error UIResNum! 1 {0}:{1}");
    }
    else
    {
        MoveDisplayed<UIResBarNumUpdateEvent>(UIGemNum, deltaNum, GetPropsNum(Cfg::PropsType::Gem, 0), false,
                                              "Error UIResNum! 2 {0}:{1}");
    }
}

void DataMgrCore::SetMarketUIResNum(bool isGoldOrGem, const BigInteger& deltaNum)
{
    if (isGoldOrGem)
    {
        MoveDisplayed<UIMarketResBarNumUpdateEvent>(UIMarketCoin, deltaNum,
                                                    GetPropsNum(Cfg::PropsType::MarketCoin, 0), true,
                                                    "Error UIMarketResNum! 1 {0}:{1}");
    }
    else
    {
        MoveDisplayed<UIMarketResBarNumUpdateEvent>(UIMarketPoint, deltaNum,
                                                    GetPropsNum(Cfg::PropsType::MarketPoint, 0), false,
                                                    "Error UIMarketResNum! 2 {0}:{1}");
    }
}

}  // namespace Ostrand::Game
