#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/PropsType.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/PropsEvents.h"
#include "core/record/AccountData.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/Routine.h"
#include "platform/StoreWriter.h"
#include "platform/Task.h"

namespace ProtoBuf
{
class LoginData;
class S2CLogin;
}  // namespace ProtoBuf

namespace Ostrand::Game
{

class DataMgrFeatures;

// Raised when a login cannot give the player a usable record; the copies it found stay where they are.
class DataLoginError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The part of the data manager every feature family stands on: owns the player record for the run,
// loads or creates it at login, saves it on the device a short time after changes and uploads it,
// masked with the login token, to the game server; applies prop changes; keeps the settings, the
// guide lists and the region. The game's data manager is made of this core and the families, and
// answers Init and the first record of a new player with all of them.
class DataMgrCore
{
public:
    // The create parameter.
    struct Setup
    {
        // The IP-region web service (HTTP GET, JSON reply holding "data"."city"); empty: no lookup.
        std::string RegionServiceUrl;
    };

    // Timer values: idle, and (save timer only) save at the next frame / (upload timer) blocked
    // while a failed upload waits for the player.
    static constexpr float TimerIdle = -1.0f;
    static constexpr float TimerNow = -2.0f;
    static constexpr float TimerBlocked = -2.0f;
    // The region reply is untrusted outside text: bounded before it is read and stored.
    static constexpr std::size_t MaxRegionReplyBytes = 16 * 1024;
    static constexpr std::size_t MaxRegionLength = 64;
    static constexpr int NetFailedTitleId = 20101;
    static constexpr int NetFailedTipsId = 20102;
    // The server refused this device's login: the player may start a new account.
    static constexpr int LoginRefusedTitleId = 20106;
    static constexpr int LoginRefusedTipsId = 20107;

    DataMgrCore(const DataMgrCore&) = delete;
    DataMgrCore& operator=(const DataMgrCore&) = delete;
    virtual ~DataMgrCore();

    // The game's data manager while it exists.
    static DataMgrCore* Instance() { return current; }
    // Tells managers apart that were made at one address one after the other.
    std::uint64_t Serial() const { return m_Serial; }

    // The player record; none before the login.
    AccountData* Data() const { return m_Data.get(); }
    // The login data of the last login reply.
    std::shared_ptr<ProtoBuf::LoginData> LoginData;
    // Every listener of the data manager and its families.
    Platform::ListenerGroup eventGroup;
    // The resource-bar values: lowered at once by costs, raised by gains when their icons arrive.
    Platform::BigInteger UIGoldNum;
    Platform::BigInteger UIGemNum;
    Platform::BigInteger UIMarketCoin;
    Platform::BigInteger UIMarketPoint;

    float syncTimer = 0.0f;
    float syncTime = 5.0f;
    float syncNetTimer = 0.0f;
    float syncNetTime = 5.0f;

    // Marks the record changed: delayed (save after syncTime, a pending save is not pushed back) or
    // at the next frame.
    void SaveData(bool delaySync);
    // Saves now into the device store (durably: an upload only ever sends a stored text) and starts
    // an upload when one is due. A change waits at most one upload window: when the window passes
    // with the saved text not yet uploaded, its upload starts then, so a run without later changes
    // still reaches the server. At most one upload is in flight; one that comes due meanwhile starts
    // when it ends.
    void SyncData();
    // An upload is being sent or waits for the player after a failure.
    bool IsUploading() const;
    // An upload is in flight, or a saved text waits for its window.
    bool IsUploadPending() const { return IsUploading() || !m_UnsentText.empty() || m_RecordWrite != nullptr; }
    // Record uploads the server accepted in this run.
    int UploadsAccepted() const { return m_UploadsAccepted; }
    // Uploads one record text; retries after the player confirms a failure.
    Platform::Routine SyncData2Net(std::string dataStr);
    // Masks or unmasks in place with the token's UTF-16 units (low 8 bits); the same call both ways.
    // An empty token changes nothing and gives false.
    static bool EnDecrypt(std::string& data, std::string_view token);

    // Logs in to the game server and loads the record. Fails with DataLoginError or RecordJsonError.
    Platform::Task<void> LoginNet();
    void Login(const ProtoBuf::S2CLogin& s2cLogin);
    void Login(int uid, const std::string& text);
    // Every feature's start on a loaded record, in the game's fixed order.
    virtual void Init() = 0;
    // A new player's record: the core's starting values, then every feature's.
    virtual void SetInitialData(int uid) = 0;
    void RefreshRegion();

    bool IsShake() const;
    bool IsPlayMusic() const;
    bool IsPlaySound() const;
    bool IsPower() const;
    void SetShake(bool value);
    void SetPower(bool value);
    void SetPlayMusic(bool value);
    void SetPlaySound(bool value);
    void RefreshCameraPunch();
    void RefreshSoundMute();
    void InitSetting();
    void SetSettingData();

    void AddDoingGuides(int id);
    void RemoveDoingGuides(int id);
    void SetCompletedGuide(int id);
    void SetCustomName(const std::string& name);

    // The amount held of a prop id, 0 without an entry.
    Platform::BigInteger GetPropsNum(int propsId) const;
    // The amount of the first props row, in table order, of that kind and index.
    Platform::BigInteger GetPropsNum(Cfg::PropsType type, int index) const;
    // The first props row id of (kind, index); none when the props table has no such row.
    std::optional<int> FindPropsId(Cfg::PropsType type, int index) const;
    void InitUIResNum();

    // Every gain or cost of a prop: refuses a change that would leave a negative amount (and an id
    // the props table lacks), stores the new amount, marks a delayed save, lowers the displayed
    // counter of a cost and announces the change (prop-number event, then the prop-change record).
    // True when the change was applied.
    bool HandlePropsDelta(int propsId, const Platform::BigInteger& deltaNum, bool isMultiple,
                          PropsDeltaType deltaType);
    // The same change for every props row of that kind and index, in table order; true when there
    // was such a row and every change was applied.
    bool HandlePropsDelta(Cfg::PropsType type, const Platform::BigInteger& deltaNum, int index,
                          bool isMultiple, PropsDeltaType deltaType);
    // Each entry as one of a batch, then one MultiPropsNumUpdateEvent with the list.
    void HandlePropsDeltaList(const PropsDeltaList& propsDeltaList, PropsDeltaType deltaType);
    void HandlePropsDeltaList(const PropsTypeDeltaList& propsDeltaList, PropsDeltaType deltaType);
    // Moves the displayed gold (true) or gem counter; never above the amount held.
    void SetUIResNum(bool isGoldOrGem, const Platform::BigInteger& deltaNum);
    // Moves the displayed market coin (true) or market point counter; never above the amount held.
    void SetMarketUIResNum(bool isGoldOrGem, const Platform::BigInteger& deltaNum);

    // What the core's own services read of the feature families.
    virtual DataMgrFeatures& Features() = 0;
    virtual const DataMgrFeatures& Features() const = 0;

    // The device-store key of a player's record and of a copy that did not read.
    static std::string RecordKey(int uid) { return std::to_string(uid); }

protected:
    DataMgrCore();

    // The singleton hooks of the game's data manager, for the part that is the core's.
    void CoreCreate(const std::any& createParam);
    void CoreUpdate();
    void CoreDestroy();

    // The core's part of a new player's record: the initial-data table's guide, leader and props,
    // the first stages, the region lookup and the default settings.
    void SetCoreInitialData(int uid);
    // The core's part of Init before the families: the account's device scope, the feature unlocks
    // and the spending records.
    void InitCore();
    // A record made by SetInitialData, handed over by the aggregate.
    std::unique_ptr<AccountData>& MutableRecord() { return m_Data; }

private:
    void BaseDataMgrUpdate();
    void StartUpload(std::string json);
    // The saved text is durable on the device: it may go up now.
    void OnRecordStored(std::string json);
    // Takes the device write of the last saved text once it ended.
    void PollRecordWrite();
    void LoginWithRecord(int uid, std::unique_ptr<AccountData> record);
    void OnRegionReply(std::int64_t code, std::string text);

    inline static DataMgrCore* current = nullptr;
    inline static std::uint64_t made = 0;  // main thread
    std::uint64_t m_Serial = ++made;

    std::unique_ptr<AccountData> m_Data;
    Setup m_Setup;
    std::vector<Platform::RoutineHandle> m_Routines;
    Platform::RoutineHandle m_Upload;
    // The last saved text while its upload waits for the window or for the upload in flight.
    std::string m_UnsentText;
    // The last saved text while the device store writes it; nothing goes up before it is durable.
    std::string m_StoringText;
    std::shared_ptr<const Platform::PendingWrite> m_RecordWrite;
    // A change came while a failed upload waited for the player: its retry carries the older text.
    bool m_ChangedWhileBlocked = false;
    int m_UploadsAccepted = 0;

    struct PropsIndex;
    mutable std::unique_ptr<PropsIndex> m_PropsIndex;
};

}  // namespace Ostrand::Game
