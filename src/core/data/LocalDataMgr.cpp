#include "core/data/LocalDataMgr.h"

#include "core/data/DataSaver.h"
#include "core/data/LocalDataKeys.h"
#include "core/record/RecordJson.h"
#include "platform/DeviceStore.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Ostrand::Game
{

using Platform::Log;

LocalDataMgr::LocalDataMgr() : saver(std::make_unique<DataSaver>()) {}

LocalDataMgr::~LocalDataMgr() = default;

void LocalDataMgr::OnCreate(const std::any& createParam)
{
    if (const auto* setup = std::any_cast<Setup>(&createParam))
    {
        store = setup->Store;
    }
    LoadGlobalData();
}

void LocalDataMgr::OnUpdate()
{
    if (saveTimer.Update(static_cast<float>(Platform::Time::DeltaTime())) && changed)
    {
        changed = false;
        SaveGlobalData();
        SaveAccountData();
    }
}

void LocalDataMgr::OnDestroy() {}

LocalData LocalDataMgr::ReadScope(const std::string& key)
{
    LocalData scope;
    if (!store)
    {
        return scope;
    }
    std::string text = store->GetString(key);
    if (text.empty())
    {
        return scope;
    }
    std::string error;
    if (!RecordJson::TryFromJson(text, scope, &error))
    {
        std::string aside = MoveAside(key, text);
        Log::Error("Local data of key " + key + " does not parse (" + error + "); kept as " + aside +
                   ", starting empty");
        return LocalData{};
    }
    return scope;
}

std::string LocalDataMgr::MoveAside(const std::string& key, const std::string& text)
{
    if (!store)
    {
        return {};
    }
    for (int n = 1;; ++n)
    {
        std::string aside = key + ".corrupt-" + std::to_string(n);
        if (!store->HasKey(aside))
        {
            store->SetString(aside, text);
            return aside;
        }
    }
}

void LocalDataMgr::LoadGlobalData()
{
    globalData = ReadScope(globalDataKey);
    // A credential in the text comes from an older save: move it to the protected entry once.
    if (auto it = globalData.StringDatas.find(Constants::AuthKey); it != globalData.StringDatas.end())
    {
        bool moved = true;
        if (store && !it->second.empty() && store->GetCredential().empty())
        {
            moved = store->SetCredential(it->second);
        }
        if (moved)
        {
            globalData.StringDatas.erase(Constants::AuthKey);
            SaveGlobalData();
        }
    }
}

void LocalDataMgr::LoadAccountData(const std::string& account)
{
    accountDataKey = account;
    accountData = std::make_unique<LocalData>(ReadScope(account));
}

LocalData* LocalDataMgr::Scope(bool isGlobal)
{
    return isGlobal ? &globalData : accountData.get();
}

const LocalData* LocalDataMgr::Scope(bool isGlobal) const
{
    return isGlobal ? &globalData : accountData.get();
}

bool LocalDataMgr::IsCredential(const std::string& key, bool isGlobal) const
{
    return isGlobal && key == Constants::AuthKey;
}

void LocalDataMgr::SetInt(const std::string& key, int value, bool isGlobal)
{
    if (LocalData* scope = Scope(isGlobal))
    {
        scope->IntDatas[key] = value;
        changed = true;
    }
}

void LocalDataMgr::SetFloat(const std::string& key, float value, bool isGlobal)
{
    if (LocalData* scope = Scope(isGlobal))
    {
        scope->FloatDatas[key] = value;
        changed = true;
    }
}

void LocalDataMgr::SetString(const std::string& key, const std::string& value, bool isGlobal)
{
    if (IsCredential(key, isGlobal))
    {
        if (store)
        {
            store->SetCredential(value);
        }
        return;
    }
    if (LocalData* scope = Scope(isGlobal))
    {
        scope->StringDatas[key] = value;
        changed = true;
    }
}

int LocalDataMgr::GetInt(const std::string& key, int defaultValue, bool isGlobal) const
{
    const LocalData* scope = Scope(isGlobal);
    if (!scope)
    {
        return defaultValue;
    }
    auto it = scope->IntDatas.find(key);
    return it == scope->IntDatas.end() ? defaultValue : it->second;
}

float LocalDataMgr::GetFloat(const std::string& key, float defaultValue, bool isGlobal) const
{
    const LocalData* scope = Scope(isGlobal);
    if (!scope)
    {
        return defaultValue;
    }
    auto it = scope->FloatDatas.find(key);
    return it == scope->FloatDatas.end() ? defaultValue : it->second;
}

std::optional<std::string> LocalDataMgr::GetString(const std::string& key,
                                                   std::optional<std::string> defaultValue,
                                                   bool isGlobal) const
{
    if (IsCredential(key, isGlobal))
    {
        std::string credential = store ? store->GetCredential() : std::string();
        return credential.empty() ? defaultValue : std::optional<std::string>(std::move(credential));
    }
    const LocalData* scope = Scope(isGlobal);
    if (!scope)
    {
        return defaultValue;
    }
    auto it = scope->StringDatas.find(key);
    return it == scope->StringDatas.end() ? defaultValue : std::optional<std::string>(it->second);
}

std::string LocalDataMgr::GetString(const std::string& key, const char* defaultValue, bool isGlobal) const
{
    return GetString(key, std::optional<std::string>(defaultValue ? defaultValue : ""), isGlobal)
        .value_or("");
}

void LocalDataMgr::DeleteKey(const std::string& key, bool isGlobal)
{
    if (IsCredential(key, isGlobal) && store)
    {
        store->ClearCredential();
    }
    LocalData* scope = Scope(isGlobal);
    if (!scope)
    {
        return;
    }
    bool had = scope->IntDatas.erase(key) > 0;
    had = scope->FloatDatas.erase(key) > 0 || had;
    had = scope->StringDatas.erase(key) > 0 || had;
    if (had)
    {
        changed = true;
    }
}

void LocalDataMgr::Save()
{
    changed = false;
    SaveGlobalData();
    SaveAccountData();
    if (store)
    {
        store->Flush();
    }
}

void LocalDataMgr::SaveGlobalData()
{
    SaveData(globalDataKey, globalData);
}

void LocalDataMgr::SaveAccountData(const std::optional<std::string>& account)
{
    if (account)
    {
        accountDataKey = account;
    }
    SaveAccountData();
}

void LocalDataMgr::SaveAccountData()
{
    if (accountDataKey && !accountDataKey->empty())
    {
        static const LocalData empty;
        SaveData(*accountDataKey, accountData ? *accountData : empty);
    }
}

void LocalDataMgr::SaveData(const std::string& key, const LocalData& data)
{
    if (store)
    {
        // Each write of the store is its own durable transaction: a crash keeps the old text or the new.
        store->SetString(key, RecordJson::ToJson(data));
    }
    Log::Info("Save Data, Key: " + key);
}

void LocalDataMgr::DeleteAllGlobalData()
{
    globalData = LocalData{};
    if (store)
    {
        store->ClearCredential();
    }
    SaveGlobalData();
}

void LocalDataMgr::DeleteAllAccountData()
{
    if (accountDataKey)
    {
        if (accountData)
        {
            *accountData = LocalData{};
        }
        SaveAccountData();
    }
}

void LocalDataMgr::DeleteAll()
{
    DeleteAllGlobalData();
    DeleteAllAccountData();
}

}  // namespace Ostrand::Game
