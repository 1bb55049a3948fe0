#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/LocalData.h"
#include "platform/SingletonRegistry.h"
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

    void Save();
    // Writes the global scope now, one durable transaction; false when the store refused it (the
    // scope stays marked changed, so the next trigger tries again).
    bool SaveGlobalData();
    // A given account becomes the account key; writes nothing while no key is set.
    void SaveAccountData(const std::optional<std::string>& account);
    // Writes the account scope under the current account key.
    void SaveAccountData();
    bool SaveData(const std::string& key, const LocalData& data);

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

    std::string m_GlobalDataKey = "GlobalData";
    LocalData m_GlobalData;
    std::optional<std::string> m_AccountDataKey;
    std::unique_ptr<LocalData> m_AccountData;
    bool m_GlobalChanged = false;
    bool m_AccountChanged = false;
    Platform::Timer m_SaveTimer = Platform::Timer::Repeating(0.0f, SaveInterval);

    Platform::DeviceStore* m_Store = nullptr;
    std::unique_ptr<DataSaver> m_Saver;
};

}  // namespace Ostrand::Game
