/*
 * Keeps the player record in memory and moves it between device and server. A login picks the
 * device copy, the server's text or a new record; LoginWithRecord installs it, arms a save and
 * runs Init. SaveData just sets timers: CoreUpdate counts them and calls SyncData, which writes
 * the record to the device store, and PollRecordWrite passes a stored text to OnRecordStored for
 * upload. Uploads run one at a time. Settings, guides, prop amounts and the region work on the
 * same record, and CoreDestroy drops the listeners and stops the routines.
 */
#include "core/data/DataMgrCore.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <utility>

#include "Protocols.pb.h"
#include "config/enums/SoundGroupType.h"
#include "config/global/CfgInitial.h"
#include "config/global/CfgProps.h"
#include "core/data/LocalDataKeys.h"
#include "core/data/LocalDataMgr.h"
#include "core/data/PropsDeltaRecordMgr.h"
#include "core/events/BattleControlEvents.h"
#include "core/record/RecordJson.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "net/NetMgr.h"
#include "net/TokenMask.h"
#include "net/TimeMgr.h"
#include "platform/Engine.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Utf8.h"
#include "platform/audio/AudioMixer.h"

namespace Ostrand::Game
{

using Platform::BigInteger;
using Platform::Log;

// Lookup from (kind, index) to row id, together with the table it was built from, so that
// FindPropsId can tell when it has to be rebuilt.
struct DataMgrCore::PropsIndex
{
    const Cfg::Global::TbProps* table = nullptr;
    std::map<std::pair<Cfg::PropsType, int>, int> firstRow;
};

namespace
{

// The region text as stored: rich-text tags removed, at most `limit` characters, malformed UTF-8
// replaced.
std::string CleanRegion(std::string_view text, std::size_t limit)
{
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size() && characters < limit;)
    {
        // Tags do not count towards the limit: "<b>Lyon</b>" gives "Lyon" and uses 4 characters. A
        // '<' that is never closed drops the rest of the text, so no half tag is stored.
        if (text[i] == '<')
        {
            std::size_t close = text.find('>', i);
            if (close == std::string_view::npos)
            {
                break;
            }
            i = close + 1;
            continue;
        }
        const Platform::Utf8::Decoded decoded = Platform::Utf8::DecodeOne(text.substr(i));
        if (decoded.Valid)
        {
            out.append(text.substr(i, decoded.Length));
        }
        else
        {
            // A malformed sequence becomes one replacement character and counts as one, so the
            // limit is in characters, not bytes.
            Platform::Utf8::Append(out, Platform::Utf8::Replacement);
        }
        i += decoded.Length;
        ++characters;
    }
    return out;
}

// Moves the global-scope text under `key` to the first free "<key><suffix>", "<key><suffix>-1", ...
std::string KeepAside(LocalDataMgr& local, const std::string& key, const char* suffix,
                      const std::string& text)
{
    std::string aside = key + suffix;
    // Earlier copies are not overwritten: for key "42" and suffix ".corrupt" the names tried are
    // "42.corrupt", "42.corrupt-1", "42.corrupt-2" and so on, until one holds no value.
    for (int n = 1; local.GetString(aside, std::nullopt, true); ++n)
    {
        aside = key + suffix + "-" + std::to_string(n);
    }
    // Written under the new name before the old key is deleted, so the text is under at least one
    // key throughout.
    local.SetString(aside, text, true);
    local.DeleteKey(key, true);
    return aside;
}

}  // namespace

DataMgrCore::DataMgrCore()
{
    current = this;
}

DataMgrCore::~DataMgrCore()
{
    // Cleared only while it still points here, so destroying an older instance does not unregister
    // a newer one.
    if (current == this)
    {
        current = nullptr;
    }
}

// A parameter of another type, or an empty one, leaves m_Setup as it was.
void DataMgrCore::CoreCreate(const std::any& createParam)
{
    // The record codecs (big integers as decimal text, pairs as {"key","value"}) are built into the
    // record serialiser, so there is nothing to register here.
    if (const auto* given = std::any_cast<Setup>(&createParam))
    {
        m_Setup = *given;
    }
}

void DataMgrCore::CoreUpdate()
{
    BaseDataMgrUpdate();
}

void DataMgrCore::CoreDestroy()
{
    eventGroup.RemoveAll();
    if (Platform::Engine* engine = Platform::Engine::Current())
    {
        // The upload coroutine and the region callback both use this object, so their routines
        // must be stopped before it goes away. Handles of routines that have already ended may
        // still be in the list.
        for (Platform::RoutineHandle handle : m_Routines)
        {
            engine->Routines().Stop(handle);
        }
    }
    m_Routines.clear();
}

void DataMgrCore::SaveData(bool delaySync)
{
    // A delayed save starts a countdown only when none is pending, so a steady flow of changes
    // cannot push the write back for ever. An immediate save overrides a running countdown.
    if (delaySync)
    {
        if (syncTimer != TimerIdle)
        {
            return;
        }
        syncTimer = 0.0f;
    }
    else
    {
        syncTimer = TimerNow;
    }
    // The upload countdown starts at the first change and later changes do not restart it. While a
    // failed upload waits for the player it stays blocked, and the change is just noted so that
    // SyncData2Net can arm the timer afterwards.
    if (syncNetTimer == TimerIdle)
    {
        syncNetTimer = 0.0f;
    }
    else if (syncNetTimer == TimerBlocked)
    {
        m_ChangedWhileBlocked = true;
    }
}

void DataMgrCore::BaseDataMgrUpdate()
{
    const auto dt = static_cast<float>(Platform::Time::DeltaTime());
    // Polled before the timers, so a write that has finished is handled first and no longer holds
    // back the upload check below.
    PollRecordWrite();
    if (syncTimer >= 0.0f)
    {
        // Values from 0 up are a running countdown and negative ones are states. With a syncTime
        // of 5, a timer at 4.99 and a frame of 0.02 gives 5.01, and the save runs in that frame.
        syncTimer += dt;
        if (syncTimer > syncTime)
        {
            syncTimer = TimerIdle;
            SyncData();
        }
    }
    else if (syncTimer < TimerIdle)
    {
        syncTimer = TimerIdle;
        SyncData();
    }
    if (syncNetTimer >= 0.0f)
    {
        syncNetTimer += dt;
        // The window passed with a change not uploaded yet: upload now rather than wait for a
        // later save that may never come. A pending save runs first; else the last saved text goes.
        if (syncNetTimer > syncNetTime && m_Data && !IsUploading() && !m_RecordWrite)
        {
            // The upload timer is left past its limit here, so once the save is stored
            // OnRecordStored finds the upload due and starts it.
            if (syncTimer != TimerIdle)
            {
                SyncData();
            }
            else if (!m_UnsentText.empty())
            {
                // Without a waiting text the timer stays past its limit, and the next stored
                // record goes up at once. The exchange empties m_UnsentText, so the same text is
                // not sent twice.
                syncNetTimer = TimerIdle;
                StartUpload(std::exchange(m_UnsentText, std::string()));
            }
        }
    }
}

bool DataMgrCore::IsUploading() const
{
    Platform::Engine* engine = Platform::Engine::Current();
    // The default handle means that no upload was started yet; a handle whose routine has ended
    // counts as not uploading.
    return engine && m_Upload != Platform::RoutineHandle() && engine->Routines().IsRunning(m_Upload);
}

void DataMgrCore::SyncData()
{
    if (!m_Data)
    {
        return;
    }
    syncTimer = TimerIdle;
    std::string json = RecordJson::ToJson(*m_Data);
    LocalDataMgr* local = LocalDataMgr::Instance();
    if (!local)
    {
        // Without a device store there is no write to wait for, so the text goes straight on to
        // the upload step.
        OnRecordStored(std::move(json));
        return;
    }
    local->SetString(RecordKey(m_Data->UId), json, true);
    // The device copy wins at the next login, so it must never be older than the server's: the text
    // goes up only once the store says it is durable (a newer save replaces a text still waiting).
    m_RecordWrite = local->SaveGlobalData();
    // Holds exactly the text that was written, since the record may change again before the write
    // is done. The poll right after handles a write that has already finished.
    m_StoringText = std::move(json);
    PollRecordWrite();
}

void DataMgrCore::PollRecordWrite()
{
    if (!m_RecordWrite || !m_RecordWrite->Done.load())
    {
        return;
    }
    // The result is read only after Done is seen true, and before the request is let go.
    const bool stored = m_RecordWrite->Ok;
    m_RecordWrite.reset();
    if (!stored)
    {
        m_StoringText.clear();
        Log::Error("The record of player " + RecordKey(m_Data ? m_Data->UId : 0) +
                   " was not stored on the device; its upload waits for the next save");
        // The failed text is dropped and a delayed save armed; that save serialises the record
        // afresh, so it includes changes made in the meantime.
        SaveData(true);
        return;
    }
    OnRecordStored(std::exchange(m_StoringText, std::string()));
}

void DataMgrCore::OnRecordStored(std::string json)
{
    // One upload at a time, so an older text never lands after a newer one; the timer stays due.
    if (syncNetTimer > syncNetTime && !IsUploading())
    {
        syncNetTimer = TimerIdle;
        m_UnsentText.clear();
        StartUpload(std::move(json));
        return;
    }
    m_UnsentText = std::move(json);
}

void DataMgrCore::StartUpload(std::string json)
{
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine)
    {
        return;
    }
    // Handles of ended routines are removed at each upload, so the list does not grow with every
    // upload of a long run.
    std::erase_if(m_Routines,
                  [engine](Platform::RoutineHandle h) { return !engine->Routines().IsRunning(h); });
    // Kept twice: m_Upload lets IsUploading ask about this one routine, and the list lets
    // CoreDestroy stop it.
    m_Upload = engine->Routines().Start(SyncData2Net(std::move(json)));
    m_Routines.push_back(m_Upload);
}

// The text is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle once the routine is suspended. Without a text, a client or a token it
// ends at once.
Platform::Routine DataMgrCore::SyncData2Net(std::string dataStr)
{
    NetMgr* net = NetMgr::Instance();
    if (dataStr.empty() || !net || net->Token().empty())
    {
        co_return;
    }
    Log::Info("Sync: " + dataStr);
    ProtoBuf::C2SUploadData request;
    std::string masked = std::move(dataStr);
    // Masked once, outside the loop: masking again with the same token would undo it, and every
    // retry sends the same request.
    EnDecrypt(masked, net->Token());
    request.set_data(std::move(masked));
    while (true)
    {
        auto operation = net->Request<ProtoBuf::S2CUploadData>(ProtoBuf::Msg_C2S_UploadData, request);
        co_await *operation;
        const ProtoBuf::ErrorCode code = operation->ResultCode();
        if (code == ProtoBuf::ErrorCode_None)
        {
            ++m_UploadsAccepted;
            // Undoes the pause of an earlier failed pass; after a first pass that succeeds it just
            // repeats the running state.
            net->enable = true;
            BattleRunSwitchEvent::SendEventMessage(true);
            // After a failure the timer was blocked; without this no later change would upload again.
            // A change made while the player was asked is armed now: this text predates it.
            if (syncNetTimer == TimerBlocked)
            {
                syncNetTimer = m_ChangedWhileBlocked ? 0.0f : TimerIdle;
            }
            m_ChangedWhileBlocked = false;
            co_return;
        }
        INetPresenter* presenter = net->Presenter();
        if (code == ProtoBuf::ErrorCode_Token_Error || !presenter)
        {
            // Without a token no retry can pass (the client shows its own quit dialog), and without
            // a screen nobody can confirm one: give up this upload, the next change arms another.
            syncNetTimer = TimerIdle;
            co_return;
        }
        // The blocked value is negative, so CoreUpdate does not count it and OnRecordStored does
        // not see an upload as due; changes made now go through m_ChangedWhileBlocked.
        syncNetTimer = TimerBlocked;
        net->enable = false;
        BattleRunSwitchEvent::SendEventMessage(false);
        // Joins the dialog to this coroutine: the confirm callback completes it, and the loop then
        // sends the request again. The battle stays switched off until an upload is accepted.
        Platform::CompletionSource<void> confirmed;
        presenter->ShowComfirmTips({NetFailedTitleId, NetFailedTipsId,
                                    [confirmed, net]() mutable
                                    {
                                        net->enable = true;
                                        confirmed.TrySetResult();
                                    },
                                    true, false});
        co_await confirmed;
    }
}

bool DataMgrCore::EnDecrypt(std::string& bytes, std::string_view token)
{
    return MaskWithToken(bytes, token);
}

Platform::Task<void> DataMgrCore::LoginNet()
{
    NetMgr* net = NetMgr::Instance();
    if (!net)
    {
        throw DataLoginError("no game-server client");
    }
    std::shared_ptr<ProtoBuf::S2CLogin> reply = co_await net->Login(true, 0, true);
    if (!reply)
    {
        throw DataLoginError("the login gave no reply");
    }
    // Stored before Login, which arms a save: the upload that follows it needs the token and would
    // end at once without one.
    net->SetToken(reply->logindata().token());
    Login(*reply);
}

void DataMgrCore::Login(const ProtoBuf::S2CLogin& s2cLogin)
{
    LoginData = std::make_shared<ProtoBuf::LoginData>(s2cLogin.logindata());
    LocalDataMgr* local = LocalDataMgr::Instance();
    if (local)
    {
        local->SetString(Constants::AuthKey, LoginData->auth(), true);
    }
    // The clock is set before the record is installed, so the Init that LoginWithRecord runs
    // already sees server time.
    if (TimeMgr* time = TimeMgr::Instance())
    {
        time->InitServerTime(LoginData->servertime());
    }
    const int uid = LoginData->uid();
    const std::string key = RecordKey(uid);

    std::optional<std::string> device = local ? local->GetString(key, std::nullopt, true) : std::nullopt;
    if (device && !device->empty() && LoginData->isnew())
    {
        // The server made this account just now, so a copy under its uid belongs to an account of
        // another server or of a data dir since replaced: kept aside, never taken for this one.
        const std::string aside = KeepAside(*local, key, ".other", *device);
        Log::Warning("The device holds a record under uid " + key + " but the account is new; kept as \"" +
                     aside + "\"");
        device.reset();
    }
    if (device && !device->empty())
    {
        // The device copy wins over the server's, but only when it reads: a broken one is kept
        // aside for recovery and the server's copy is used instead.
        auto record = std::make_unique<AccountData>();
        std::string error;
        // Parsed into a record of its own, so a copy that does not read leaves m_Data untouched.
        if (RecordJson::TryFromJson(*device, *record, &error))
        {
            Log::Info("AccountData: " + *device);
            LoginWithRecord(uid, std::move(record));
            return;
        }
        const std::string aside = KeepAside(*local, key, ".corrupt", *device);
        Log::Error("The device copy of the record of player " + key + " does not read (" + error +
                   "); kept as \"" + aside + "\", using the server's copy");
    }

    std::string text = s2cLogin.data();
    // An empty text means the server holds no record and needs no token; it goes on to Login(uid,
    // text), which then creates a new player.
    if (!text.empty() && !EnDecrypt(text, LoginData->token()))
    {
        throw DataLoginError("the login reply carries a record but no token to unmask it");
    }
    Log::Info("AccountData: " + text);
    Login(uid, text);
}

void DataMgrCore::Login(int uid, const std::string& text)
{
    if (text.empty())
    {
        SetInitialData(uid);
        // SetInitialData fills m_Data, which is handed over and put back, so new players pass
        // through the same steps as loaded ones.
        LoginWithRecord(uid, std::move(m_Data));
        return;
    }
    // The text is parsed before m_Data is replaced, so a parse that throws leaves the earlier
    // record in place.
    LoginWithRecord(uid, std::make_unique<AccountData>(RecordJson::FromJson<AccountData>(text)));
}

void DataMgrCore::LoginWithRecord(int uid, std::unique_ptr<AccountData> record)
{
    m_Data = std::move(record);
    // The uid of the login overrides the one in the text, because SyncData takes the store key
    // from it.
    m_Data->UId = uid;
    // Only sets the timer: the write happens in a later CoreUpdate, so it also holds what Init has
    // changed by then.
    SaveData(false);
    Init();
    Log::Info("AccountD:" + RecordJson::ToJson(*m_Data));
}

// Needs the record, as its UId names the account data to load. That data comes first, before the
// unlock and prop-record managers start; a manager that does not exist is skipped.
void DataMgrCore::InitCore()
{
    assert(m_Data && "Init runs after the record is loaded");
    if (LocalDataMgr* local = LocalDataMgr::Instance())
    {
        local->LoadAccountData(RecordKey(m_Data->UId));
    }
    if (SystemUnLockMgr* unlocks = SystemUnLockMgr::Instance())
    {
        unlocks->Init();
    }
    if (PropsDeltaRecordMgr* records = PropsDeltaRecordMgr::Instance())
    {
        records->Init();
    }
}

void DataMgrCore::SetCoreInitialData(int uid)
{
    m_Data = std::make_unique<AccountData>();
    m_Data->UId = uid;
    // The starting guide, leader and props of the initial-data table; props are set, not added, so
    // a later entry of the same id replaces an earlier one.
    if (const Cfg::Global::TbInitial* table = Cfg::Global::TbInitial::Instance())
    {
        const Cfg::Global::CfgInitial& initial = table->Data();
        m_Data->DoingGuides.push_back(initial.InitialGuide);
        m_Data->LeaderId = initial.InitialLeaderId;
        // Entries (5, 100) and then (5, 30) leave 30 of prop 5, not 130.
        for (const Cfg::Item& item : initial.InitialResources)
        {
            m_Data->PropsPackage[item.Id] = item.Num;
        }
    }
    else
    {
        Log::Warning("Global.TbInitial is not loaded: the new player starts with no guide, leader or props");
    }
    m_Data->DayResetTime = 0;
    m_Data->MainStageWaveIndex = 0;
    // Stage ids start at 1, while the wave index within a stage starts at 0.
    m_Data->MaxMainStageId = 1;
    m_Data->MainStageId = 1;
    m_Data->MaxGemStageId = 1;
    m_Data->MaxCoinStageId = 1;
    m_Data->MaxRelicStageId = 1;
    // Does not wait for the answer: the record is used without a region until OnRegionReply fills
    // it in.
    RefreshRegion();
}

void DataMgrCore::RefreshRegion()
{
    NetMgr* net = NetMgr::Instance();
    Platform::Engine* engine = Platform::Engine::Current();
    if (m_Setup.RegionServiceUrl.empty() || !net || !engine)
    {
        return;
    }
    // The callback captures this object, so the handle goes into the list that CoreDestroy stops.
    m_Routines.push_back(engine->Routines().Start(
        net->RequestUrl(m_Setup.RegionServiceUrl, [this](std::int64_t code, std::string text)
                        { OnRegionReply(code, std::move(text)); })));
}

void DataMgrCore::OnRegionReply(std::int64_t code, std::string text)
{
    // The size is checked before parsing, and the record again because it may not exist when the
    // reply arrives. A failed lookup keeps the region as it was.
    if (code != 200 || !m_Data || text.size() > MaxRegionReplyBytes)
    {
        return;
    }
    auto json = Platform::Json::Parse(text);
    if (!json)
    {
        return;
    }
    // A reply of {"data":{"city":"Lyon"}} gives "Lyon"; one without that path changes nothing.
    std::optional<std::string> city = Platform::Json::FindString(*json, {"data", "city"});
    if (!city)
    {
        return;
    }
    m_Data->Region = CleanRegion(*city, MaxRegionLength);
    SaveData(false);
}

bool DataMgrCore::IsShake() const
{
    // Like the three below it, false without a record or settings; a stored value other than 1
    // also counts as off.
    return m_Data && m_Data->SettingData && m_Data->SettingData->Shake == 1;
}

bool DataMgrCore::IsPlayMusic() const
{
    return m_Data && m_Data->SettingData && m_Data->SettingData->Music == 1;
}

bool DataMgrCore::IsPlaySound() const
{
    return m_Data && m_Data->SettingData && m_Data->SettingData->Sound == 1;
}

bool DataMgrCore::IsPower() const
{
    return m_Data && m_Data->SettingData && m_Data->SettingData->Power == 1;
}

// The setters mark an immediate save so that a setting is never lost with the run.
void DataMgrCore::SetShake(bool value)
{
    if (!m_Data || !m_Data->SettingData)
    {
        return;
    }
    m_Data->SettingData->Shake = value ? 1 : 0;
    CameraPunchSwitchEvent::SendEventMessage(IsShake());
    SaveData(false);
}

void DataMgrCore::SetPower(bool value)
{
    if (!m_Data || !m_Data->SettingData)
    {
        return;
    }
    m_Data->SettingData->Power = value ? 1 : 0;
    SaveData(false);
}

void DataMgrCore::SetPlayMusic(bool value)
{
    if (!m_Data || !m_Data->SettingData)
    {
        return;
    }
    // Stored before RefreshSoundMute, which reads the value back through IsPlayMusic.
    m_Data->SettingData->Music = value ? 1 : 0;
    RefreshSoundMute();
    SaveData(false);
}

void DataMgrCore::SetPlaySound(bool value)
{
    if (!m_Data || !m_Data->SettingData)
    {
        return;
    }
    m_Data->SettingData->Sound = value ? 1 : 0;
    RefreshSoundMute();
    SaveData(false);
}

void DataMgrCore::RefreshCameraPunch()
{
    CameraPunchSwitchEvent::SendEventMessage(IsShake());
}

void DataMgrCore::RefreshSoundMute()
{
    Platform::AudioMixer* mixer = Platform::AudioMixer::CurrentIfAny();
    if (!mixer)
    {
        return;
    }
    // Music drives one mixer group and sound the other three: Music 1 with Sound 0 leaves Bgm
    // audible and mutes UI and both battle groups. Without a record both read as off, so all four
    // are muted.
    const bool music = IsPlayMusic();
    const bool sound = IsPlaySound();
    mixer->SetMute(Cfg::EnumToString(Cfg::SoundGroupType::Bgm), !music);
    mixer->SetMute(Cfg::EnumToString(Cfg::SoundGroupType::UI), !sound);
    mixer->SetMute(Cfg::EnumToString(Cfg::SoundGroupType::BattleNormal), !sound);
    mixer->SetMute(Cfg::EnumToString(Cfg::SoundGroupType::BattleStress), !sound);
}

void DataMgrCore::InitSetting()
{
    assert(m_Data);
    // Existing settings are kept and missing ones get their defaults; either way the camera and
    // the mixer are then told the current state.
    if (!m_Data->SettingData)
    {
        m_Data->SettingData.emplace();
    }
    CameraPunchSwitchEvent::SendEventMessage(IsShake());
    RefreshSoundMute();
}

void DataMgrCore::SetSettingData()
{
    assert(m_Data);
    m_Data->SettingData = Game::SettingData{};
}

void DataMgrCore::AddDoingGuides(int id)
{
    assert(m_Data);
    // An id already in the list is neither added again nor saved, so each guide is in progress at
    // most once.
    if (std::find(m_Data->DoingGuides.begin(), m_Data->DoingGuides.end(), id) != m_Data->DoingGuides.end())
    {
        return;
    }
    m_Data->DoingGuides.push_back(id);
    SaveData(false);
}

void DataMgrCore::RemoveDoingGuides(int id)
{
    assert(m_Data);
    auto it = std::find(m_Data->DoingGuides.begin(), m_Data->DoingGuides.end(), id);
    if (it != m_Data->DoingGuides.end())
    {
        m_Data->DoingGuides.erase(it);
    }
    // The save is marked even when the id was not in the list.
    SaveData(false);
}

void DataMgrCore::SetCompletedGuide(int id)
{
    assert(m_Data);
    // Touches DoneGuides alone; taking the id out of DoingGuides is a separate call to
    // RemoveDoingGuides.
    if (std::find(m_Data->DoneGuides.begin(), m_Data->DoneGuides.end(), id) != m_Data->DoneGuides.end())
    {
        return;
    }
    m_Data->DoneGuides.push_back(id);
    SaveData(false);
}

void DataMgrCore::SetCustomName(const std::string& name)
{
    assert(m_Data);
    m_Data->NickName = name;
}

BigInteger DataMgrCore::GetPropsNum(int propsId) const
{
    if (!m_Data)
    {
        return {};
    }
    // Looked up with find, so asking for an amount adds no empty entry to the record.
    auto it = m_Data->PropsPackage.find(propsId);
    return it == m_Data->PropsPackage.end() ? BigInteger() : it->second;
}

std::optional<int> DataMgrCore::FindPropsId(Cfg::PropsType type, int index) const
{
    auto* table = Cfg::Global::TbProps::Instance();
    if (!table)
    {
        return std::nullopt;
    }
    // Indexed once per table: the first row in table order wins for a (kind, index) pair.
    if (!m_PropsIndex || m_PropsIndex->table != table)
    {
        m_PropsIndex = std::make_unique<PropsIndex>();
        m_PropsIndex->table = table;
        for (const Cfg::Global::CfgProps* row : table->DataList())
        {
            // try_emplace keeps the entry already there: if rows 7 and 9 share a kind and index
            // and 7 comes first, the result is 7.
            m_PropsIndex->firstRow.try_emplace({row->Type, row->Index}, row->Id);
        }
    }
    auto it = m_PropsIndex->firstRow.find({type, index});
    if (it == m_PropsIndex->firstRow.end())
    {
        return std::nullopt;
    }
    return it->second;
}

BigInteger DataMgrCore::GetPropsNum(Cfg::PropsType type, int index) const
{
    std::optional<int> id = FindPropsId(type, index);
    if (!id)
    {
        // A table that is not loaded gives 0 quietly, while a loaded table without such a row also
        // logs an error.
        if (!Cfg::Global::TbProps::Instance())
        {
            return {};
        }
        Log::Error("No props row of type " + Cfg::EnumToString(type) + " index " + std::to_string(index));
        return {};
    }
    return GetPropsNum(*id);
}

void DataMgrCore::InitUIResNum()
{
    // Sets the displayed counters to the amounts held, so this must run after the record is in
    // place; without one both show 0.
    UIGoldNum = GetPropsNum(Cfg::PropsType::Gold, 0);
    UIGemNum = GetPropsNum(Cfg::PropsType::Gem, 0);
}

}  // namespace Ostrand::Game
