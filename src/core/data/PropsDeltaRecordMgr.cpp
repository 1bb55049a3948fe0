/*
 * Collects the cost records of prop changes and uploads them until the server accepts them. An
 * event that passes IsCost joins DeltaRecordEvents, and the whole list is stored in the account
 * scope after each change; the timer sends all that is pending. Init must run after the account
 * scope is loaded, or it reads an empty text and leaves the list as it is.
 */
#include "core/data/PropsDeltaRecordMgr.h"

#include <algorithm>
#include <unordered_set>

#include "Protocols.pb.h"
#include "core/data/LocalDataMgr.h"
#include "core/record/RecordJson.h"
#include "net/NetMgr.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Ostrand::Game
{

namespace
{

bool Contains(const std::vector<std::string>& list, const std::string& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void PropsDeltaRecordMgr::OnCreate(const std::any& /*createParam*/)
{
    eventGroup.Add<PropsDeltaRecordEvent>([this](PropsDeltaRecordEvent& message)
                                          { OnHandleEventMessage(message); });
}

void PropsDeltaRecordMgr::OnUpdate()
{
    if (updateTimer.Update(static_cast<float>(Platform::Time::DeltaTime())))
    {
        // Nothing waits for the request, so a slow one may still be in flight when the next
        // trigger sends the same records again.
        UpdateRecordDatas().Forget();
    }
}

void PropsDeltaRecordMgr::Init()
{
    LocalDataMgr* local = LocalDataMgr::Instance();
    if (local == nullptr)
    {
        return;
    }
    const std::string text = local->GetString(costRecordsKey, "", false);
    if (text.empty())
    {
        return;
    }
    // Parsed into a local list, so a failed parse leaves DeltaRecordEvents untouched.
    std::vector<PropsDeltaRecordEvent> stored;
    std::string error;
    if (!RecordJson::TryFromJson(text, stored, &error))
    {
        // Kept aside rather than dropped: they are costs the server has not been told of.
        const std::string aside =
            local->MoveAside(local->AccountDataKey().value_or("") + "." + costRecordsKey, text);
        // The text now has its own store entry, such as 1001.CostRecords.corrupt-1 for account
        // 1001; removing the key keeps the next login from failing on it again.
        local->DeleteKey(costRecordsKey, false);
        Platform::Log::Error("CostRecords unreadable, kept under " + aside + ": " + error);
        return;
    }
    DeltaRecordEvents = std::move(stored);
}

void PropsDeltaRecordMgr::OnHandleEventMessage(const PropsDeltaRecordEvent& message)
{
    if (!IsCost(message.Type))
    {
        return;
    }
    DeltaRecordEvents.push_back(message);
    SaveRecord2Local();
}

void PropsDeltaRecordMgr::SaveRecord2Local()
{
    if (LocalDataMgr* local = LocalDataMgr::Instance())
    {
        local->SetString(costRecordsKey, RecordJson::ToJson(DeltaRecordEvents), false);
    }
}

std::string PropsDeltaRecordMgr::CostText(const Platform::BigInteger& deltaNum)
{
    return deltaNum.ToString();
}

Platform::Task<void> PropsDeltaRecordMgr::UpdateRecordDatas()
{
    NetMgr* net = NetMgr::Instance();
    if (DeltaRecordEvents.empty() || net == nullptr)
    {
        co_return;
    }
    ProtoBuf::C2SPropsCostUpdate request;
    // Only the records of this request leave the list when it is accepted: a record that joined a
    // later request still in flight stays until that one is accepted.
    std::unordered_set<std::string> sent;
    for (const PropsDeltaRecordEvent& record : DeltaRecordEvents)
    {
        ProtoBuf::PropsCostData* cost = request.add_costdatas();
        cost->set_guid(record.Guid);
        cost->set_time(record.Time);
        cost->set_event(Cfg::EnumToString(record.Type));
        cost->set_id(record.PropsId);
        cost->set_cost(CostText(record.DeltaNum));
        // insert comes first so that sent takes every GUID, even one already in flight. With A in
        // flight and B new, sent holds both while updatingReacordGuids gains only B.
        if (sent.insert(record.Guid).second && !Contains(updatingReacordGuids, record.Guid))
        {
            updatingReacordGuids.push_back(record.Guid);
        }
    }
    auto operation = net->Request<ProtoBuf::S2CPropsCostUpdate>(ProtoBuf::Msg_C2S_PropsCostUpdate, request);
    co_await *operation;
    // The singleton may have been replaced during the wait, so this is checked before any member
    // is touched. On an error the records stay listed and the next trigger sends them again.
    if (PropsDeltaRecordMgr::Instance() != this || operation->Result().first != ProtoBuf::ErrorCode_None)
    {
        co_return;
    }
    std::erase_if(DeltaRecordEvents,
                  [&sent](const PropsDeltaRecordEvent& record) { return sent.contains(record.Guid); });
    std::erase_if(updatingReacordGuids, [&sent](const std::string& guid) { return sent.contains(guid); });
    SaveRecord2Local();
}

}  // namespace Ostrand::Game
