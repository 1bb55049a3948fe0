/*
 * Lists the game's servers in two recycled lists, groups on the left and the chosen group's
 * servers on the right, and moves the player to another server after a confirmation. The static
 * functions turn list positions into groups and servers, while the two list sources hold the
 * reply, the current choice and the maps between cells and positions. Opening stores the reply in
 * both sources before either list is filled, because the fill methods read everything from there.
 * A click on a group refills the right list, and a click on a server leads to the login and then
 * to the restart dialog.
 */
#include "ui/events/UIServerChoose.h"

#include <algorithm>

#include "Protocols.pb.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgService.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "net/NetMgr.h"
#include "platform/Application.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/PooledCells.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

constexpr const char* TypeCellName = "ItemServerType_Types_0";
constexpr const char* InfoCellName = "ItemServerInfo_Infos_0";

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Gives 0 while there is no data manager or no login data, so callers can compare ids without a
// null check.
int LoginServerId()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->LoginData ? core->LoginData->serverid() : 0;
}

// Logs in on the chosen server until it answers, turns the request queue off and asks for the
// restart; every way out of that dialog quits.
Task<void> SwitchServer(int serverId)
{
    Game::NetMgr* net = Game::NetMgr::Instance();
    if (net == nullptr)
    {
        co_return;
    }
    try
    {
        co_await net->Login(true, serverId, true);
    }
    catch (const std::exception& e)
    {
        // A refused login leaves the player on the server they are on.
        Log::Error(Format::Composite("UIServerChoose: the login on server {0} was refused: {1}", serverId, e.what()));
        co_return;
    }
    // The instance is fetched again because the coroutine was suspended during the login, and the
    // pointer taken before it may no longer hold.
    if (Game::NetMgr* after = Game::NetMgr::Instance())
    {
        after->Swtich(false);
    }
    Log::Info(Format::Composite("UIServerChoose: logged in on server {0}; the request queue is off", serverId));
    Game::ShowComfirmTipsEvent::SendEventMessage(
        UIServerChoose::RestartTitleId, UIServerChoose::RestartTipsId, [] { Application::Quit(); }, true, false);
}

}  // namespace

// --- cell arithmetic -----------------------------------------------------------------------------

int UIServerChoose::Limit()
{
    auto* common = Cfg::Global::TbCommon::Instance();
    // The builder refuses a limit below 1; a table without one still gives groups of one.
    return common != nullptr ? std::max(1, common->Data().ServiceNumLimit) : 1;
}

int UIServerChoose::GroupCount(int servers, int limit)
{
    limit = std::max(1, limit);
    // Rounds up so that a partly filled last group counts: 25 servers in groups of 10 give (25 +
    // 9) / 10 = 3.
    return servers <= 0 ? 0 : (servers + limit - 1) / limit;
}

int UIServerChoose::GroupAtPosition(int position, int groups)
{
    // Groups are numbered from the oldest, but the list runs from the newest. With 3 groups,
    // position 1 gives group 2 and position 3 gives group 0.
    return position <= 0 ? -1 : groups - position;
}

std::string UIServerChoose::GroupName(int group, int limit)
{
    if (group < 0)
    {
        return RecentName;
    }
    auto* names = Cfg::Global::TbService::Instance();
    // Table rows are numbered from 1 and groups from 0, hence the added 1.
    if (const Cfg::Global::CfgService* row = names != nullptr ? names->GetOrDefault(group + 1) : nullptr)
    {
        return Game::L10nHelper::GetLanguage(row->Name);
    }
    // The range is that of a full group: group 2 with a limit of 10 reads "21-30" even if only 25
    // servers exist.
    return Format::Composite(GroupNameFormat, group * limit + 1, (group + 1) * limit);
}

int UIServerChoose::CellCount(const ProtoBuf::S2CGetServerData& data, int group, int limit)
{
    if (group < 0)
    {
        return data.infos_size();
    }
    limit = std::max(1, limit);
    const int servers = data.serverdatas_size();
    // With 25 servers and a limit of 10, group 0 has 25 left and is cut to 10, and group 2 has 5.
    // A group past the end comes out negative and is raised to 0.
    return std::clamp(servers - group * limit, 0, limit);
}

// Works on the reply alone, so it needs no open window. A position outside the group gives the
// default cell: id 0, not full, no power.
UIServerChoose::ServerCell UIServerChoose::CellAt(const ProtoBuf::S2CGetServerData& data, int group, int i, int limit)
{
    ServerCell cell;
    limit = std::max(1, limit);
    if (group < 0)
    {
        if (i < 0 || i >= data.infos_size())
        {
            return cell;
        }
        // Reads the entries from the back, so the last one in the reply takes position 0.
        const ProtoBuf::UserServerInfo& info = data.infos(data.infos_size() - 1 - i);
        cell.ServerId = info.serverid();
        cell.Power = info.power();
        // A recent server missing from the list has no state of its own: it shows as not full.
        for (const ProtoBuf::ServerData& server : data.serverdatas())
        {
            if (server.serverid() == cell.ServerId)
            {
                cell.IsFull = server.isfull();
            }
        }
        return cell;
    }
    const int servers = data.serverdatas_size();
    // The group's highest index, held to the end of the list. With 25 servers and a limit of 10,
    // group 2 starts at min(24, 29) = 24 and counts down to 20.
    const int newest = std::min(servers - 1, (group + 1) * limit - 1);
    const int index = newest - i;
    // The lower bound keeps a position from running into the next older group: in group 2 of that
    // example, position 5 would be index 19, below 20.
    if (index < group * limit || index < 0 || index >= servers)
    {
        return cell;
    }
    const ProtoBuf::ServerData& server = data.serverdatas(index);
    cell.ServerId = server.serverid();
    cell.IsFull = server.isfull();
    // Power stays empty when no entry matches, and FillInfo takes that as having no character on
    // the server.
    for (const ProtoBuf::UserServerInfo& info : data.infos())
    {
        if (info.serverid() == cell.ServerId)
        {
            cell.Power = info.power();
        }
    }
    return cell;
}

// --- list sources --------------------------------------------------------------------------------

Transform* UIServerChoose::ServerTypeLoopRectSource::GetObject(int)
{
    return PooledCells::Take<ServerTypeComps>(TypeCellPath, TypePoolMax, TypeCellName,
                                              m_Window.Comps.mLVSRectServerTypes);
}

void UIServerChoose::ServerTypeLoopRectSource::ReturnObject(Transform& cell)
{
    // Both maps must forget the cell before the pool gets it back. Otherwise a later click could
    // clear the mark on a cell that by then shows another group.
    if (auto it = cellGroups.find(&cell); it != cellGroups.end())
    {
        groupCells.erase(it->second);
        cellGroups.erase(it);
    }
    PooledCells::Return(TypeCellPath, cell);
}

void UIServerChoose::ServerTypeLoopRectSource::ProvideData(Transform& cell, int idx)
{
    m_Window.FillType(cell, idx);
}

Transform* UIServerChoose::ServerInfoLoopRectSource::GetObject(int)
{
    return PooledCells::Take<ServerInfoComps>(InfoCellPath, InfoPoolMax, InfoCellName,
                                              m_Window.Comps.mLVSRectServersInfos);
}

void UIServerChoose::ServerInfoLoopRectSource::ReturnObject(Transform& cell)
{
    if (auto it = cellItems.find(&cell); it != cellItems.end())
    {
        itemCells.erase(it->second);
        cellItems.erase(it);
    }
    PooledCells::Return(InfoCellPath, cell);
}

void UIServerChoose::ServerInfoLoopRectSource::ProvideData(Transform& cell, int idx)
{
    m_Window.FillInfo(cell, idx);
}

// --- window --------------------------------------------------------------------------------------

UIServerChoose::UIServerChoose() = default;
UIServerChoose::~UIServerChoose() = default;

// The two pointer types are distinct to the lookup, so a reply passed as pointer to const needs
// its own try. Gives null when the first user datum is neither.
std::shared_ptr<const ProtoBuf::S2CGetServerData> UIServerChoose::s2cGetServerData() const
{
    if (const auto* reply = UserDatas().GetIf<std::shared_ptr<ProtoBuf::S2CGetServerData>>(0))
    {
        return *reply;
    }
    if (const auto* reply = UserDatas().GetIf<std::shared_ptr<const ProtoBuf::S2CGetServerData>>(0))
    {
        return *reply;
    }
    return nullptr;
}

void UIServerChoose::OnCreate()
{
    RectTransform* root = Comps.mTransPanel;
    if (root != nullptr && BuiltLayout::IsFlat(*Comps.mLVSRectServerTypes, *root))
    {
        BuiltLayout::Nest(*Comps.mLVSRectServerTypes, *root, {0, 0}, {0.35f, 0.9f});
        BuiltLayout::Nest(*Comps.mLVSRectServersInfos, *root, {0.35f, 0}, {1, 0.9f});
        BuiltLayout::Nest(*Comps.mBtnClose, *root, {0.85f, 0.9f}, {1, 1});
    }
    // The window owns the sources and the lists receive plain pointers to them, so the sources
    // have to exist before they are handed over.
    typeSource = std::make_unique<ServerTypeLoopRectSource>(*this);
    infoSource = std::make_unique<ServerInfoLoopRectSource>(*this);
    Comps.mLVSRectServerTypes->SetPrefabSource(typeSource.get());
    Comps.mLVSRectServerTypes->SetDataSource(typeSource.get());
    Comps.mLVSRectServersInfos->SetPrefabSource(infoSource.get());
    Comps.mLVSRectServersInfos->SetDataSource(infoSource.get());
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
}

void UIServerChoose::OnOpen()
{
    std::shared_ptr<const ProtoBuf::S2CGetServerData> data = s2cGetServerData();
    if (data == nullptr)
    {
        Log::Error("UIServerChoose: opened without a server list");
        // An empty reply lets the rest of the opening run unchanged: the left list then holds just
        // the recent entry and the right one nothing.
        data = std::make_shared<const ProtoBuf::S2CGetServerData>();
    }
    infoSource->data = data;
    infoSource->setIdx = -1;
    typeSource->serverDatas = data;
    typeSource->onSelected = [this](int g) { OnServerTypeClicked(g); };
    // Set before the left list is filled, since FillType compares each group with it to decide
    // which cell carries the mark.
    typeSource->selectedSetIndex = -1;
    OnServerTypeClicked(-1);
    // The extra position is the recent entry at the top: 25 servers in groups of 10 make 3 + 1 = 4
    // cells.
    Comps.mLVSRectServerTypes->SetTotalCount(GroupCount(data->serverdatas_size(), Limit()) + 1);
    Comps.mLVSRectServerTypes->RefillCells(0);
}

void UIServerChoose::OnClose()
{
    Comps.mLVSRectServersInfos->ClearCells();
    Comps.mLVSRectServerTypes->ClearCells();
}

void UIServerChoose::OnServerTypeClicked(int serverSetIdx)
{
    // The group has to be stored before the refill, because FillInfo reads it to work out which
    // server a position stands for.
    infoSource->setIdx = serverSetIdx;
    const int count = infoSource->data != nullptr ? CellCount(*infoSource->data, serverSetIdx, Limit()) : 0;
    Comps.mLVSRectServersInfos->SetTotalCount(count);
    Comps.mLVSRectServersInfos->RefillCells(0);
}

void UIServerChoose::FillType(Transform& transform, int idx)
{
    ServerTypeComps cell;
    if (typeSource->serverDatas == nullptr || !PooledCells::Bind(cell, transform, TypeCellName))
    {
        return;
    }
    const int limit = Limit();
    const int group = GroupAtPosition(idx, GroupCount(typeSource->serverDatas->serverdatas_size(), limit));
    // A cell can be filled again without having been returned, so the entry of the group it showed
    // before is dropped first.
    if (auto old = typeSource->cellGroups.find(&transform); old != typeSource->cellGroups.end())
    {
        typeSource->groupCells.erase(old->second);
    }
    typeSource->cellGroups[&transform] = group;
    typeSource->groupCells[group] = &transform;
    cell.mTmpTypeName->SetText(GroupName(group, limit));
    Show(cell.mTransSelected, group == typeSource->selectedSetIndex);
    ServerTypeLoopRectSource* source = typeSource.get();
    Transform* self = &transform;
    // Cells are reused, and without this a click would also run the listeners of groups the cell
    // showed earlier.
    cell.mBtnSelect->OnClick().RemoveAllListeners();
    cell.mBtnSelect->OnClick().AddListener(
        [source, self, group]
        {
            // The old mark is cleared before the new one is set, so a click on the group already
            // chosen leaves it marked. If the old group has scrolled out of view there is no cell
            // to clear, and FillType decides the mark when it is shown again.
            if (auto prev = source->groupCells.find(source->selectedSetIndex); prev != source->groupCells.end())
            {
                ServerTypeComps old;
                if (PooledCells::Bind(old, *prev->second, TypeCellName))
                {
                    Show(old.mTransSelected, false);
                }
            }
            source->selectedSetIndex = group;
            ServerTypeComps mine;
            if (PooledCells::Bind(mine, *self, TypeCellName))
            {
                Show(mine.mTransSelected, true);
            }
            if (source->onSelected)
            {
                source->onSelected(group);
            }
        });
}

void UIServerChoose::FillInfo(Transform& transform, int idx)
{
    ServerInfoComps cell;
    if (infoSource->data == nullptr || !PooledCells::Bind(cell, transform, InfoCellName))
    {
        return;
    }
    if (auto old = infoSource->cellItems.find(&transform); old != infoSource->cellItems.end())
    {
        infoSource->itemCells.erase(old->second);
    }
    infoSource->cellItems[&transform] = idx;
    infoSource->itemCells[idx] = &transform;
    const ServerCell shown = CellAt(*infoSource->data, infoSource->setIdx, idx, Limit());
    Show(cell.mTransCur, shown.ServerId == LoginServerId());
    cell.mTmpName->SetText(Format::Composite(ServerNameFormat, shown.ServerId));
    Show(cell.mTransTagNew, !shown.IsFull);
    Show(cell.mTransTagFull, shown.IsFull);
    // The no-character text and the power text exclude each other; both follow from whether the
    // power string is empty.
    Show(cell.mTmpNoRole, shown.Power.empty());
    Show(cell.mTmpPower, !shown.Power.empty());
    cell.mTmpPower->SetText(shown.Power);
    const int serverId = shown.ServerId;
    cell.mBtnSelect->OnClick().RemoveAllListeners();
    cell.mBtnSelect->OnClick().AddListener([this, serverId] { OnServerClicked(serverId); });
}

void UIServerChoose::OnServerClicked(int serverId)
{
    if (serverId == LoginServerId())
    {
        Game::ShowCommonTipsEvent::SendEventMessage(CurrentServerTextId);
        return;
    }
    // The login starts only from the dialog's callback. It captures the id alone, so it does not
    // depend on this window still being open, and nothing waits for the task.
    Game::ShowComfirmTipsEvent::SendEventMessage(
        SwitchTitleId, SwitchTipsId, [serverId] { SwitchServer(serverId).Forget(); }, false, true);
}

}  // namespace Ostrand::UI
