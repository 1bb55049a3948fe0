#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Protocols.pb.h"
#include "config/enums/PropsType.h"
#include "core/data/DataMgrFamily.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/PropsEvents.h"
#include "core/record/AccountData.h"
#include "liveops/DataMgrActivity.h"
#include "liveops/DataMgrAssignment.h"
#include "liveops/DataMgrAssignmentBoom.h"
#include "liveops/DataMgrAssignmentDaily.h"
#include "liveops/DataMgrAssignmentMineDaily.h"
#include "liveops/DataMgrChapterGift.h"
#include "liveops/DataMgrDaily7.h"
#include "liveops/DataMgrFirstCharge.h"
#include "liveops/DataMgrIap.h"
#include "liveops/DataMgrMail.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/DataMgrRanking.h"
#include "liveops/DataMgrSecretShop.h"
#include "liveops/DataMgrShop.h"
#include "liveops/DataMgrTotalRecharge.h"
#include "minigames/DataMgrGameMarket.h"
#include "minigames/DataMgrMine.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/Routine.h"
#include "platform/SingletonRegistry.h"
#include "platform/Task.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrEquip.h"
#include "progression/DataMgrEquipmentEnhance.h"
#include "progression/DataMgrLeader.h"
#include "progression/DataMgrMastery.h"
#include "progression/DataMgrOffline.h"
#include "progression/DataMgrPet.h"
#include "progression/DataMgrPictorialBook.h"
#include "progression/DataMgrPlayerDeco.h"
#include "progression/DataMgrReSearch.h"
#include "progression/DataMgrRelic.h"
#include "progression/DataMgrSkill.h"
#include "progression/DataMgrStage.h"
#include "progression/DataMgrStats.h"
#include "progression/DataMgrTrait.h"
#include "progression/DataMgrTurntable.h"

namespace Ostrand::Game
{

// Raised when a login cannot give the player a usable record; the copies it found stay where they are.
class DataLoginError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Owns the player record for the run: loads or creates it at login, initialises every feature in
// a fixed order, saves it on the device a short time after changes and uploads it, masked with the
// login token, to the game server. The feature rules are the families it is made of.
class DataMgr : public Platform::ServiceSingleton<DataMgr>,
                public DataMgrCombine,
                public DataMgrEquipmentEnhance,
                public DataMgrStage,
                public DataMgrLeader,
                public DataMgrPet,
                public DataMgrEquip,
                public DataMgrSkill,
                public DataMgrStats,
                public DataMgrOffline,
                public DataMgrAd,
                public DataMgrPictorialBook,
                public DataMgrReSearch,
                public DataMgrMastery,
                public DataMgrTurntable,
                public DataMgrRelic,
                public DataMgrTrait,
                public DataMgrPlayerDeco,
                public DataMgrIap,
                public DataMgrShop,
                public DataMgrMail,
                public DataMgrAssignment,
                public DataMgrAssignmentDaily,
                public DataMgrAssignmentMineDaily,
                public DataMgrAssignmentBoom,
                public DataMgrDaily7,
                public DataMgrActivity,
                public DataMgrPassCard,
                public DataMgrChapterGift,
                public DataMgrRanking,
                public DataMgrFirstCharge,
                public DataMgrSecretShop,
                public DataMgrTotalRecharge,
                public DataMgrMine,
                public DataMgrGameMarket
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

    DataMgr();
    ~DataMgr() override;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The player record; none before the login.
    AccountData* Data() const { return data.get(); }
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
    // Saves now into the device store and starts an upload when one is due.
    void SyncData();
    // Uploads one record text; retries after the player confirms a failure.
    Platform::Routine SyncData2Net(std::string dataStr);
    // Masks or unmasks in place with the token's UTF-16 units (low 8 bits); the same call both ways.
    // An empty token changes nothing and gives false.
    static bool EnDecrypt(std::string& data, std::string_view token);

    // Logs in to the game server and loads the record. Fails with DataLoginError or RecordJsonError.
    Platform::Task<void> LoginNet();
    void Login(const ProtoBuf::S2CLogin& s2cLogin);
    void Login(int uid, const std::string& text);
    void Init();
    void SetInitialData(int uid);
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
    void InitSystemUnlock() {}
    void SetSystemUnlockInitialData() {}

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
    void HandlePropsDelta(int propsId, const Platform::BigInteger& deltaNum, bool isMultiple,
                          PropsDeltaType deltaType);
    // The same change for every props row of that kind and index, in table order.
    void HandlePropsDelta(Cfg::PropsType type, const Platform::BigInteger& deltaNum, int index,
                          bool isMultiple, PropsDeltaType deltaType);
    // Each entry as one of a batch, then one MultiPropsNumUpdateEvent with the list.
    void HandlePropsDeltaList(const PropsDeltaList& propsDeltaList, PropsDeltaType deltaType);
    void HandlePropsDeltaList(const PropsTypeDeltaList& propsDeltaList, PropsDeltaType deltaType);
    // Moves the displayed gold (true) or gem counter; never above the amount held.
    void SetUIResNum(bool isGoldOrGem, const Platform::BigInteger& deltaNum);
    // Moves the displayed market coin (true) or market point counter; never above the amount held.
    void SetMarketUIResNum(bool isGoldOrGem, const Platform::BigInteger& deltaNum);

    // The day change: at login and at every following day boundary of the day clock, which it arms.
    void LoginCheck();

    // The device-store key of a player's record and of a copy that did not read.
    static std::string RecordKey(int uid) { return std::to_string(uid); }

private:
    void BaseDataMgrUpdate();
    void StartUpload(std::string json);
    void LoginWithRecord(int uid, std::unique_ptr<AccountData> record);
    void OnRegionReply(std::int64_t code, std::string text);

    std::unique_ptr<AccountData> data;
    Setup setup;
    std::vector<Platform::RoutineHandle> routines;

    struct PropsIndex;
    mutable std::unique_ptr<PropsIndex> propsIndex;
};

template <class Family>
DataMgr& DataMgrFamily<Family>::Mgr()
{
    return static_cast<DataMgr&>(static_cast<Family&>(*this));
}

template <class Family>
const DataMgr& DataMgrFamily<Family>::Mgr() const
{
    return static_cast<const DataMgr&>(static_cast<const Family&>(*this));
}

}  // namespace Ostrand::Game
