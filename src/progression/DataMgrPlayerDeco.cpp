/*
 * Stores the head, head box and title in use and the list of decorations still marked as new, and
 * mirrors those marks as red dots. A props change for a decoration adds its mark; one for a leader
 * grants the head tied to that leader if it is not owned yet. InitPlayerDeco adds the dot nodes
 * before the first refresh, because the refresh addresses them by name. The marks live in the
 * account record, so the dots can be rebuilt from them at any time.
 */
#include "progression/DataMgrPlayerDeco.h"

#include <algorithm>

#include "config/global/CfgHead.h"
#include "config/global/CfgInitial.h"
#include "core/events/GrowthEvents.h"
#include "core/reddot/RedDotMgr.h"

namespace Ostrand::Game
{

using Cfg::PropsType;
using Platform::BigInteger;

namespace
{

bool IsDeco(PropsType type)
{
    return type == PropsType::Head || type == PropsType::HeadBox || type == PropsType::PlayerTitle;
}

// The first head row a leader grants; none when the leader has no head.
const Cfg::Global::CfgHead* LeaderHead(int leaderId)
{
    auto* heads = Cfg::Global::TbHead::Instance();
    if (heads == nullptr)
    {
        return nullptr;
    }
    for (const Cfg::Global::CfgHead* row : heads->DataList())
    {
        if (row->UnlockLeadId == leaderId)
        {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

// Makes the decoration data on first use, even from a const getter, so callers need no test for a
// record without it.
PlayerDecoData& DataMgrPlayerDeco::Deco() const
{
    auto& deco = Core().Data()->PlayerDecoData;
    if (!deco)
    {
        deco.emplace();
    }
    return *deco;
}

bool DataMgrPlayerDeco::IsPlayerDecoOwned(int id) const
{
    return Core().GetPropsNum(id) > 0;
}

// The id is stored before the event, so a listener that asks GetUsingHead gets the new head.
// Ownership is not tested here.
void DataMgrPlayerDeco::ChangeUsingHead(int id)
{
    Deco().UsingHeadId = id;
    Core().SaveData(false);
    UsingHeadChangeEvent::SendEventMessage(id);
}

void DataMgrPlayerDeco::ChangeUsingHeadBox(int id)
{
    Deco().UsingHeadBoxId = id;
    Core().SaveData(false);
    UsingHeadChangeEvent::SendEventMessage(id);
}

void DataMgrPlayerDeco::ChangeUsingPlayerTitle(int id)
{
    Deco().UsingPlayerTitleId = id;
    Core().SaveData(false);
    UsingHeadChangeEvent::SendEventMessage(id);
}

int DataMgrPlayerDeco::GetUsingHead() const
{
    return Deco().UsingHeadId;
}

int DataMgrPlayerDeco::GetUsingHeadBox() const
{
    return Deco().UsingHeadBoxId;
}

int DataMgrPlayerDeco::GetUsingPlayerTitle() const
{
    return Deco().UsingPlayerTitleId;
}

void DataMgrPlayerDeco::CheckPlayerDecoRedDot(const Cfg::Global::CfgProps& cfg)
{
    auto& marks = Deco().NewPlayerDecos;
    // Removes each occurrence of the id; an id without a mark leaves the list as it was.
    marks.erase(std::remove(marks.begin(), marks.end(), cfg.Id), marks.end());
    RefreshPlayerDecoRedDots();
}

void DataMgrPlayerDeco::AddPlayerDecoRedDots()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    auto* props = Cfg::Global::TbProps::Instance();
    if (dots == nullptr || props == nullptr)
    {
        return;
    }
    // Each kind takes its own walk through the props table, which puts its nodes under the parent
    // of that kind.
    for (auto [type, parent] : {std::pair{PropsType::Head, RedDotMgr::PlayerHead},
                                std::pair{PropsType::HeadBox, RedDotMgr::PlayerHeadBox},
                                std::pair{PropsType::PlayerTitle, RedDotMgr::PlayerTitle}})
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
        {
            if (row->Type == type)
            {
                dots->AddRedDotNode(parent, RedDotMgr::GetPropsRedDotName(*row));
            }
        }
    }
}

void DataMgrPlayerDeco::RefreshPlayerDecoRedDots()
{
    RedDotMgr* dots = RedDotMgr::Instance();
    auto* props = Cfg::Global::TbProps::Instance();
    if (dots == nullptr || props == nullptr)
    {
        return;
    }
    const auto& marks = Deco().NewPlayerDecos;
    for (const Cfg::Global::CfgProps* row : props->DataList())
    {
        if (!IsDeco(row->Type))
        {
            continue;
        }
        const std::string node = RedDotMgr::GetPropsRedDotName(*row);
        // Each decoration node is hidden first and shown again only if its mark is still in the
        // list; that is how a mark removed by CheckPlayerDecoRedDot clears its dot.
        dots->HideRedDotNode(node);
        if (std::find(marks.begin(), marks.end(), row->Id) != marks.end())
        {
            dots->ShowRedDotNode(node);
        }
    }
}

void DataMgrPlayerDeco::InitPlayerDeco()
{
    Core().eventGroup.Add<PropsNumUpdateEvent>([this](PropsNumUpdateEvent& m) { OnPlayerDecoMgrHandleMessage(m); });
    AddPlayerDecoRedDots();
    RefreshPlayerDecoRedDots();
}

void DataMgrPlayerDeco::SetPlayerDecoInitialData()
{
    // Taken before the table test, so the decoration data exists even when the initial table is
    // missing.
    PlayerDecoData& deco = Deco();
    const auto* initial = Cfg::Global::TbInitial::Instance();
    if (initial == nullptr)
    {
        return;
    }
    if (const Cfg::Global::CfgHead* head = LeaderHead(initial->Data().InitialLeaderId))
    {
        Core().HandlePropsDelta(head->Id, BigInteger(1), false, PropsDeltaType::None);
        // Set directly and not through ChangeUsingHead, so this line neither saves nor sends the
        // change event. When the first leader has no head row, the head in use stays as it was.
        deco.UsingHeadId = head->Id;
    }
}

void DataMgrPlayerDeco::OnPlayerDecoMgrHandleMessage(const PropsNumUpdateEvent& message)
{
    if (message.Cfg == nullptr)
    {
        return;
    }
    if (IsDeco(message.Cfg->Type))
    {
        auto& marks = Deco().NewPlayerDecos;
        // Keeps one mark per id: a further change of a decoration already marked adds nothing and
        // skips the refresh.
        if (std::find(marks.begin(), marks.end(), message.Cfg->Id) == marks.end())
        {
            marks.push_back(message.Cfg->Id);
            RefreshPlayerDecoRedDots();
        }
    }
    else if (message.Cfg->Type == PropsType::Leader)
    {
        // The leader's Index, not its props id, is what the head rows refer to in UnlockLeadId.
        const Cfg::Global::CfgHead* head = LeaderHead(message.Cfg->Index);
        // Later changes of the same leader find the head owned and do not grant it again.
        if (head != nullptr && !IsPlayerDecoOwned(head->Id))
        {
            Core().HandlePropsDelta(head->Id, BigInteger(1), false, PropsDeltaType::Drop_DecoHead);
        }
    }
}

}  // namespace Ostrand::Game
