/*
 * Keeps two key-value scopes in memory and mirrors each to the device store as one JSON text.
 * Setting an ordinary key changes a map and raises the scope's flag; OnUpdate turns a raised flag
 * into a write at the next trigger, and PollWrites raises it again if that write fails. The
 * account scope exists only after LoadAccountData; until then its setters drop the value and its
 * getters return the default. Without a store everything still works, but in memory only.
 */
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

LocalDataMgr::LocalDataMgr() : m_Saver(std::make_unique<DataSaver>()) {}

// Defined here because the header only forward-declares DataSaver, and unique_ptr needs the
// complete type to delete it.
LocalDataMgr::~LocalDataMgr() = default;

void LocalDataMgr::OnCreate(const std::any& createParam)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a missing
    // Setup leaves m_Store null. The store must be set before LoadGlobalData reads through it.
    if (const auto* setup = std::any_cast<Setup>(&createParam))
    {
        m_Store = setup->Store;
    }
    LoadGlobalData();
}

void LocalDataMgr::OnUpdate()
{
    // Polled before the trigger, so a failure found in this frame can be retried in the same
    // frame.
    PollWrites();
    // The timer stands first in the condition so that it advances every frame, changed or not.
    if (m_SaveTimer.Update(static_cast<float>(Platform::Time::DeltaTime())) && IsChanged())
    {
        if (m_GlobalChanged)
        {
            SaveGlobalData();
        }
        if (m_AccountChanged)
        {
            m_AccountChanged = false;
            SaveAccountData();
        }
    }
}

void LocalDataMgr::OnDestroy() {}

void LocalDataMgr::PollWrites()
{
    std::erase_if(m_Writes,
                  [this](const Write& write)
                  {
                      // Ok and Error are read only once Done is true, as the writer thread may
                      // still be setting them before that.
                      if (!write.Handle->Done.load())
                      {
                          return false;
                      }
                      if (write.Handle->Ok)
                      {
                          m_WriteFailureReported = false;
                          return true;
                      }
                      // One line per run of failures: a broken disk is retried every half second.
                      if (!m_WriteFailureReported)
                      {
                          m_WriteFailureReported = true;
                          Log::Error("Device store write failed (" + write.Handle->Error + "); retrying");
                      }
                      // Only the flag is raised, so the retry writes the scope as it is then, not
                      // the text that failed.
                      MarkChanged(write.IsGlobal);
                      return true;
                  });
}

LocalData LocalDataMgr::ReadScope(const std::string& key)
{
    LocalData scope;
    if (!m_Store)
    {
        return scope;
    }
    std::string text = m_Store->GetString(key);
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
        // A fresh scope rather than the local one, which the failed parse may have filled in part.
        return LocalData{};
    }
    return scope;
}

std::string LocalDataMgr::MoveAside(const std::string& key, const std::string& text)
{
    if (!m_Store)
    {
        return {};
    }
    // Takes the first free number, so earlier copies are never overwritten: with
    // GlobalData.corrupt-1 present, the text goes to GlobalData.corrupt-2.
    for (int n = 1;; ++n)
    {
        std::string aside = key + ".corrupt-" + std::to_string(n);
        if (!m_Store->HasKey(aside))
        {
            m_Store->SetString(aside, text);
            return aside;
        }
    }
}

void LocalDataMgr::LoadGlobalData()
{
    m_GlobalData = ReadScope(m_GlobalDataKey);
    // A credential in the text comes from an older save: move it to the protected entry once.
    if (auto it = m_GlobalData.StringDatas.find(Constants::AuthKey); it != m_GlobalData.StringDatas.end())
    {
        // Stays true when no move is needed: for an empty value, or when a protected credential
        // already exists, which wins over the text. A refused SetCredential leaves the value in
        // the text, to be tried again at the next load.
        bool moved = true;
        if (m_Store && !it->second.empty() && m_Store->GetCredential().empty())
        {
            moved = m_Store->SetCredential(it->second);
        }
        if (moved)
        {
            m_GlobalData.StringDatas.erase(Constants::AuthKey);
            SaveGlobalData();
        }
    }
}

void LocalDataMgr::LoadAccountData(const std::string& account)
{
    m_AccountDataKey = account;
    m_AccountData = std::make_unique<LocalData>(ReadScope(account));
}

LocalData* LocalDataMgr::Scope(bool isGlobal)
{
    return isGlobal ? &m_GlobalData : m_AccountData.get();
}

const LocalData* LocalDataMgr::Scope(bool isGlobal) const
{
    return isGlobal ? &m_GlobalData : m_AccountData.get();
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
        MarkChanged(isGlobal);
    }
}

void LocalDataMgr::SetFloat(const std::string& key, float value, bool isGlobal)
{
    if (LocalData* scope = Scope(isGlobal))
    {
        scope->FloatDatas[key] = value;
        MarkChanged(isGlobal);
    }
}

void LocalDataMgr::SetString(const std::string& key, const std::string& value, bool isGlobal)
{
    if (IsCredential(key, isGlobal))
    {
        if (m_Store)
        {
            m_Store->SetCredential(value);
        }
        return;
    }
    if (LocalData* scope = Scope(isGlobal))
    {
        scope->StringDatas[key] = value;
        MarkChanged(isGlobal);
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
        std::string credential = m_Store ? m_Store->GetCredential() : std::string();
        // An empty credential counts as absent, so the caller gets its default.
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
    if (IsCredential(key, isGlobal) && m_Store)
    {
        m_Store->ClearCredential();
    }
    LocalData* scope = Scope(isGlobal);
    if (!scope)
    {
        return;
    }
    bool had = scope->IntDatas.erase(key) > 0;
    // erase stands before "|| had" so that it runs even after an earlier hit: a key held as both
    // int and string leaves both maps.
    had = scope->FloatDatas.erase(key) > 0 || had;
    had = scope->StringDatas.erase(key) > 0 || had;
    if (had)
    {
        MarkChanged(isGlobal);
    }
}

void LocalDataMgr::Save()
{
    // SaveAccountData does not clear this flag itself. It is cleared before the write, so that a
    // failure found by PollWrites below can raise it again.
    m_AccountChanged = false;
    SaveGlobalData();
    SaveAccountData();
    if (m_Store)
    {
        m_Store->WaitForWrites();
        PollWrites();
        m_Store->Flush();
    }
}

LocalDataMgr::WriteHandle LocalDataMgr::SaveGlobalData()
{
    m_GlobalChanged = false;
    WriteHandle write = SaveData(m_GlobalDataKey, m_GlobalData);
    m_Writes.push_back({true, write});
    return write;
}

bool LocalDataMgr::SaveGlobalDataNow()
{
    // Holds its own reference, because PollWrites drops the entry from m_Writes before Ok is read.
    // After a failure the scope is also marked changed, so the next trigger tries again.
    const WriteHandle write = SaveGlobalData();
    if (m_Store)
    {
        m_Store->WaitForWrites();
    }
    PollWrites();
    return write->Ok;
}

void LocalDataMgr::SaveAccountData(const std::optional<std::string>& account)
{
    if (account)
    {
        // Only the key changes here: the scope already in memory is written under the new key, and
        // nothing is loaded.
        m_AccountDataKey = account;
    }
    SaveAccountData();
}

void LocalDataMgr::SaveAccountData()
{
    if (m_AccountDataKey && !m_AccountDataKey->empty())
    {
        static const LocalData empty;
        m_Writes.push_back({false, SaveData(*m_AccountDataKey, m_AccountData ? *m_AccountData : empty)});
    }
}

LocalDataMgr::WriteHandle LocalDataMgr::SaveData(const std::string& key, const LocalData& data)
{
    Log::Info("Save Data, Key: " + key);
    if (m_Store)
    {
        // Each write of the store is its own durable transaction: a crash keeps the old text or the new.
        return m_Store->SetStringLater(key, RecordJson::ToJson(data));
    }
    // Without a store every save shares this finished, successful handle, so SaveGlobalDataNow
    // returns true and PollWrites forgets the entry without a retry.
    static const WriteHandle kept = []
    {
        auto write = std::make_shared<Platform::PendingWrite>();
        write->Ok = true;
        write->Done.store(true);
        return write;
    }();
    return kept;
}

void LocalDataMgr::DeleteAllGlobalData()
{
    m_GlobalData = LocalData{};
    if (m_Store)
    {
        m_Store->ClearCredential();
    }
    SaveGlobalData();
}

void LocalDataMgr::DeleteAllAccountData()
{
    // The account key stays set, so later values still go to the same account; with no key,
    // nothing is cleared or written.
    if (m_AccountDataKey)
    {
        if (m_AccountData)
        {
            *m_AccountData = LocalData{};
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
