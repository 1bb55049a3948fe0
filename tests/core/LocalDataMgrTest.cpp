// The device store's two scopes over the real SQLite store.
#include "DataFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Platform::LogType;

class LocalDataMgrTest : public DataTest
{
protected:
    int Writes(const std::string& key) const { return logs.Count(LogType::Log, "Save Data, Key: " + key); }

    // The singleton made again over the same store, as at the next start.
    void Restart()
    {
        engine->Singletons().DestroySingleton<LocalDataMgr>();
        local = engine->Singletons().CreateSingleton<LocalDataMgr>(0, LocalDataMgr::Setup{store.get()});
    }

    LogCapture logs;
};

TEST_F(LocalDataMgrTest, ChangesAreWrittenOnceAtTheNextTrigger)
{
    local->LoadAccountData("7");
    local->SetInt("a", 1, true);
    local->SetString("b", "x", false);
    Step();
    EXPECT_EQ(Writes("GlobalData"), 0);
    Step();
    EXPECT_EQ(Writes("GlobalData"), 1);
    EXPECT_EQ(Writes("7"), 1);
    Steps(8);
    EXPECT_EQ(Writes("GlobalData"), 1);
    EXPECT_EQ(store->GetString("GlobalData"), R"({"IntDatas":{"a":1},"FloatDatas":{},"StringDatas":{}})");
    EXPECT_EQ(store->GetString("7"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{"b":"x"}})");

    Restart();
    local->LoadAccountData("7");
    EXPECT_EQ(local->GetInt("a", 0, true), 1);
    EXPECT_EQ(local->GetString("b", "", false), "x");
}

TEST_F(LocalDataMgrTest, TypedMapsAndScopesAreSeparate)
{
    EXPECT_EQ(local->GetInt("SelectGemStageIdKey", 1, false), 1);  // no account scope yet
    local->SetInt("k", 5, false);                                  // dropped: no account scope
    local->LoadAccountData("9");
    EXPECT_EQ(local->GetInt("k", -1, false), -1);
    local->SetString("k", "text", false);
    local->SetFloat("k", 2.5f, false);
    EXPECT_EQ(local->GetInt("k", -1, false), -1);
    EXPECT_EQ(local->GetFloat("k", 0, false), 2.5f);
    EXPECT_EQ(local->GetString("k", "", true), "");
    EXPECT_EQ(local->GetString("absent", std::nullopt, false), std::nullopt);
    local->DeleteKey("k", false);
    EXPECT_EQ(local->GetString("k", "gone", false), "gone");
    EXPECT_EQ(local->GetFloat("k", 0, false), 0.0f);
}

TEST_F(LocalDataMgrTest, AccountWritesNeedAnAccount)
{
    local->SaveAccountData(std::nullopt);
    EXPECT_EQ(Writes(""), 0);
    local->Save();
    EXPECT_EQ(Writes("GlobalData"), 1);
    EXPECT_EQ(logs.Count(LogType::Log, "Save Data, Key: "), 1);
    local->SaveAccountData(std::string("12"));
    EXPECT_EQ(store->GetString("12"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{}})");
}

TEST_F(LocalDataMgrTest, DeleteAllEmptiesBothScopes)
{
    local->LoadAccountData("3");
    local->SetInt("a", 1, true);
    local->SetString("AuthKey", "cred", true);
    local->SetInt("b", 1, false);
    local->DeleteAll();
    EXPECT_EQ(store->GetString("GlobalData"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{}})");
    EXPECT_EQ(store->GetString("3"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{}})");
    EXPECT_EQ(local->GetString("AuthKey", "", true), "");
}

TEST_F(LocalDataMgrTest, CredentialNeverEntersTheScopeText)
{
    local->SetString("AuthKey", "cred-1", true);
    local->SetString("AuthKey", "cred-2", false);  // an account-scope key of that name is a plain value
    local->LoadAccountData("4");
    local->SetString("AuthKey", "plain", false);
    local->Save();
    EXPECT_EQ(store->GetCredential(), "cred-1");
    EXPECT_EQ(store->GetString("GlobalData").find("cred-1"), std::string::npos);
    EXPECT_EQ(local->GetString("AuthKey", "", false), "plain");
    for (const auto& line : logs.Lines)
    {
        EXPECT_EQ(line.Text.find("cred-1"), std::string::npos);
    }
    local->DeleteKey("AuthKey", true);
    EXPECT_EQ(store->GetCredential(), "");
}

TEST_F(LocalDataMgrTest, CredentialOfAnOlderTextMovesToTheProtectedEntry)
{
    store->SetString(
        "GlobalData",
        R"({"IntDatas":{"UidKey":5},"FloatDatas":{},"StringDatas":{"AuthKey":"old","42":"{}"}})");
    Restart();
    EXPECT_EQ(store->GetCredential(), "old");
    EXPECT_EQ(local->GetString("AuthKey", "", true), "old");
    EXPECT_EQ(store->GetString("GlobalData"),
              R"({"IntDatas":{"UidKey":5},"FloatDatas":{},"StringDatas":{"42":"{}"}})");
}

TEST_F(LocalDataMgrTest, BrokenScopeIsKeptAsideAndStartsEmpty)
{
    const std::string broken = R"({"IntDatas":{"a":"not a number"}})";
    store->SetString("GlobalData", broken);
    store->SetString("8", "{{{");
    Restart();
    local->LoadAccountData("8");
    EXPECT_TRUE(local->GlobalData().IntDatas.empty());
    ASSERT_NE(local->AccountData(), nullptr);
    EXPECT_EQ(store->GetString("GlobalData.corrupt-1"), broken);
    EXPECT_EQ(store->GetString("8.corrupt-1"), "{{{");
    EXPECT_EQ(logs.Count(LogType::Error, "does not parse"), 2);
}

}  // namespace
}  // namespace Ostrand::Game
