#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/LocalData.h"
#include <vector>

#include "platform/SingletonRegistry.h"
#include "platform/StoreWriter.h"
#include "platform/Timer.h"

namespace Ostrand::Platform
{
class DeviceStore;
}

namespace Ostrand::Game
{

class DataSaver;

// Small values kept on the device in two scopes: the global scope (every player's record text, the
// login credential) under "GlobalData", and the logged-in player's scope under the player id. Values
// live in memory; a changed scope is written at the next 0.5 s trigger, once for any number of changes.
// Scope texts go to the store's writer thread, so no frame waits for a disk sync; a write that fails
// marks its scope changed again, so the next trigger retries it.
// "AuthKey" of the global scope goes to the store's protected credential entry instead of the text.
class LocalDataMgr : public Platform::ServiceSingleton<LocalDataMgr>
{
public:
    // The create parameter: the device store, which outlives the singleton.
    struct Setup
    {
        Platform::DeviceStore* Store = nullptr;
    };

    static constexpr float SaveInterval = 0.5f;
    // Says when a scope text handed to the store is durable.
    using WriteHandle = std::shared_ptr<const Platform::PendingWrite>;

    LocalDataMgr();
    ~LocalDataMgr() override;

    void OnCreate(const std::any& createParam) override;
    void OnUpdate() override;
    void OnDestroy() override;

    void LoadGlobalData();
    void LoadAccountData(const std::string& account);

    void SetInt(const std::string& key, int value, bool isGlobal);
    void SetFloat(const std::string& key, float value, bool isGlobal);
    void SetString(const std::string& key, const std::string& value, bool isGlobal);
    int GetInt(const std::string& key, int defaultValue, bool isGlobal) const;
    float GetFloat(const std::string& key, float defaultValue, bool isGlobal) const;
    // Null (nullopt) default and result stand for an absent text.
    std::optional<std::string> GetString(const std::string& key, std::optional<std::string> defaultValue,
                                         bool isGlobal) const;
    std::string GetString(const std::string& key, const char* defaultValue, bool isGlobal) const;
    void DeleteKey(const std::string& key, bool isGlobal);

    // Writes both scopes and waits until they are durable (pause and quit).
    void Save();
    // Hands the global scope to the store now.
    WriteHandle SaveGlobalData();
    // Writes the global scope and waits until it is durable, for what must be on the device before
    // the server hears of it; false (logged) when the store refused it.
    bool SaveGlobalDataNow();
    // A given account becomes the account key; writes nothing while no key is set.
    void SaveAccountData(const std::optional<std::string>& account);
    // Writes the account scope under the current account key.
    void SaveAccountData();
    WriteHandle SaveData(const std::string& key, const LocalData& data);

    void DeleteAllGlobalData();
    void DeleteAllAccountData();
    void DeleteAll();

    // Moves a stored text aside under "<key>.corrupt-<n>" so a broken value is kept for recovery while
    // the key is freed. Returns the new key, or empty when nothing was stored under `key`.
    std::string MoveAside(const std::string& key, const std::string& text);

    bool IsChanged() const { return m_GlobalChanged || m_AccountChanged; }
    const LocalData& GlobalData() const { return m_GlobalData; }
    const LocalData* AccountData() const { return m_AccountData.get(); }
    const std::optional<std::string>& AccountDataKey() const { return m_AccountDataKey; }
    const std::string& GlobalDataKey() const { return m_GlobalDataKey; }
    Platform::DeviceStore* Store() const { return m_Store; }
    // Lives as long as this singleton: pause and quit save through it.
    DataSaver& Saver() const { return *m_Saver; }

private:
    LocalData* Scope(bool isGlobal);
    const LocalData* Scope(bool isGlobal) const;
    // Reads a stored scope; a text that does not parse is moved aside with an error log and an empty
    // scope is used, so one broken write never stops every later start.
    LocalData ReadScope(const std::string& key);
    bool IsCredential(const std::string& key, bool isGlobal) const;
    void MarkChanged(bool isGlobal) { (isGlobal ? m_GlobalChanged : m_AccountChanged) = true; }
    // Forgets the writes that ended; a failed one is logged and its scope marked changed again.
    void PollWrites();

    struct Write
    {
        bool IsGlobal = false;
        WriteHandle Handle;
    };

    std::string m_GlobalDataKey = "GlobalData";
    LocalData m_GlobalData;
    std::optional<std::string> m_AccountDataKey;
    std::unique_ptr<LocalData> m_AccountData;
    bool m_GlobalChanged = false;
    bool m_AccountChanged = false;
    std::vector<Write> m_Writes;
    bool m_WriteFailureReported = false;
    Platform::Timer m_SaveTimer = Platform::Timer::Repeating(0.0f, SaveInterval);

    Platform::DeviceStore* m_Store = nullptr;
    std::unique_ptr<DataSaver> m_Saver;
};

}  // namespace Ostrand::Game
