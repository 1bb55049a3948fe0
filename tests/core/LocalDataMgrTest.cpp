// The device store's two scopes over the real SQLite store.
#include "DataFixture.h"

namespace Ostrand::Game
{
namespace
{

using namespace Testing;
using Platform::LogType;

// Uses the log as the witness of writes: a save leaves a line with its key, so a test can tell a
// write from a value that merely sits in memory.
class LocalDataMgrTest : public DataTest
{
protected:
    // Count matches part of a line, so an empty key counts the saves of every scope, and "7" would
    // also count a key that begins with 7.
    int Writes(const std::string& key) const { return m_Logs.Count(LogType::Log, "Save Data, Key: " + key); }

    // The singleton made again over the same store, as at the next start.
    void Restart()
    {
        // The old manager goes first and m_Local is then pointed at the new one. Values read
        // afterwards come from the store; the account scope has to be loaded again.
        m_Engine->Singletons().DestroySingleton<LocalDataMgr>();
        m_Local = m_Engine->Singletons().CreateSingleton<LocalDataMgr>(0, LocalDataMgr::Setup{m_Store.get()});
    }

    LogCapture m_Logs;
};

TEST_F(LocalDataMgrTest, ChangesAreWrittenOnceAtTheNextTrigger)
{
    m_Local->LoadAccountData("7");
    m_Local->SetInt("a", 1, true);
    m_Local->SetString("b", "x", false);
    // The first step writes nothing and the second writes both scopes. The eight steps after that
    // add no write, because nothing has changed since.
    Step();
    EXPECT_EQ(Writes("GlobalData"), 0);
    Step();
    EXPECT_EQ(Writes("GlobalData"), 1);
    EXPECT_EQ(Writes("7"), 1);
    Steps(8);
    EXPECT_EQ(Writes("GlobalData"), 1);
    // Each scope is one JSON text with three typed maps. The global one lies under "GlobalData",
    // the account's under its id.
    EXPECT_EQ(m_Store->GetString("GlobalData"), R"({"IntDatas":{"a":1},"FloatDatas":{},"StringDatas":{}})");
    EXPECT_EQ(m_Store->GetString("7"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{"b":"x"}})");

    Restart();
    m_Local->LoadAccountData("7");
    EXPECT_EQ(m_Local->GetInt("a", 0, true), 1);
    EXPECT_EQ(m_Local->GetString("b", "", false), "x");
}

TEST_F(LocalDataMgrTest, TypedMapsAndScopesAreSeparate)
{
    EXPECT_EQ(m_Local->GetInt("SelectGemStageIdKey", 1, false), 1);  // no account scope yet
    m_Local->SetInt("k", 5, false);                                  // dropped: no account scope
    m_Local->LoadAccountData("9");
    EXPECT_EQ(m_Local->GetInt("k", -1, false), -1);
    // The same name holds a string and a float side by side, and the int map still answers with
    // the default.
    m_Local->SetString("k", "text", false);
    m_Local->SetFloat("k", 2.5f, false);
    EXPECT_EQ(m_Local->GetInt("k", -1, false), -1);
    EXPECT_EQ(m_Local->GetFloat("k", 0, false), 2.5f);
    EXPECT_EQ(m_Local->GetString("k", "", true), "");
    // An absent key hands back the caller's default as it is, so nullopt tells "absent" apart from
    // an empty text.
    EXPECT_EQ(m_Local->GetString("absent", std::nullopt, false), std::nullopt);
    // One delete takes the name out of the string map and the float map of this scope.
    m_Local->DeleteKey("k", false);
    EXPECT_EQ(m_Local->GetString("k", "gone", false), "gone");
    EXPECT_EQ(m_Local->GetFloat("k", 0, false), 0.0f);
}

TEST_F(LocalDataMgrTest, AccountWritesNeedAnAccount)
{
    // Without an account there is no key to write under, so the call is dropped. The empty key in
    // Writes shows that no scope was saved at all.
    m_Local->SaveAccountData(std::nullopt);
    EXPECT_EQ(Writes(""), 0);
    // Save writes the global scope although nothing in it was set here. One save line in total
    // means that no account text was written with it.
    m_Local->Save();
    EXPECT_EQ(Writes("GlobalData"), 1);
    EXPECT_EQ(m_Logs.Count(LogType::Log, "Save Data, Key: "), 1);
    m_Local->SaveAccountData(std::string("12"));
    EXPECT_EQ(m_Store->GetString("12"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{}})");
}

TEST_F(LocalDataMgrTest, DeleteAllEmptiesBothScopes)
{
    m_Local->LoadAccountData("3");
    m_Local->SetInt("a", 1, true);
    m_Local->SetString("AuthKey", "cred", true);
    m_Local->SetInt("b", 1, false);
    // Both texts are rewritten at once, with no step needed. The keys stay in the store with empty
    // maps, and the credential is emptied too.
    m_Local->DeleteAll();
    EXPECT_EQ(m_Store->GetString("GlobalData"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{}})");
    EXPECT_EQ(m_Store->GetString("3"), R"({"IntDatas":{},"FloatDatas":{},"StringDatas":{}})");
    EXPECT_EQ(m_Local->GetString("AuthKey", "", true), "");
}

TEST_F(LocalDataMgrTest, CredentialNeverEntersTheScopeText)
{
    m_Local->SetString("AuthKey", "cred-1", true);
    m_Local->SetString("AuthKey", "cred-2", false);  // an account-scope key of that name is a plain value
    m_Local->LoadAccountData("4");
    m_Local->SetString("AuthKey", "plain", false);
    m_Local->Save();
    EXPECT_EQ(m_Store->GetCredential(), "cred-1");
    EXPECT_EQ(m_Store->GetString("GlobalData").find("cred-1"), std::string::npos);
    EXPECT_EQ(m_Local->GetString("AuthKey", "", false), "plain");
    // The credential must not leak through the log either, so each captured line is searched.
    for (const auto& line : m_Logs.Lines)
    {
        EXPECT_EQ(line.Text.find("cred-1"), std::string::npos);
    }
    m_Local->DeleteKey("AuthKey", true);
    EXPECT_EQ(m_Store->GetCredential(), "");
}

TEST_F(LocalDataMgrTest, CredentialOfAnOlderTextMovesToTheProtectedEntry)
{
    // An older text still holds the credential among its strings. Making the manager moves it out
    // and rewrites the text without it, while the other entries stay.
    m_Store->SetString(
        "GlobalData",
        R"({"IntDatas":{"UidKey":5},"FloatDatas":{},"StringDatas":{"AuthKey":"old","42":"{}"}})");
    Restart();
    EXPECT_EQ(m_Store->GetCredential(), "old");
    EXPECT_EQ(m_Local->GetString("AuthKey", "", true), "old");
    EXPECT_EQ(m_Store->GetString("GlobalData"),
              R"({"IntDatas":{"UidKey":5},"FloatDatas":{},"StringDatas":{"42":"{}"}})");
}

TEST_F(LocalDataMgrTest, BrokenScopeIsKeptAsideAndStartsEmpty)
{
    // This one is valid JSON with a wrong value type, and "{{{" is no JSON at all; both count as
    // not parsing.
    const std::string broken = R"({"IntDatas":{"a":"not a number"}})";
    m_Store->SetString("GlobalData", broken);
    m_Store->SetString("8", "{{{");
    // The global scope is read when the manager is made, the account's when it is loaded, which
    // gives the two errors counted below. Each original text is kept under its key with
    // ".corrupt-1" added.
    Restart();
    m_Local->LoadAccountData("8");
    EXPECT_TRUE(m_Local->GlobalData().IntDatas.empty());
    ASSERT_NE(m_Local->AccountData(), nullptr);
    EXPECT_EQ(m_Store->GetString("GlobalData.corrupt-1"), broken);
    EXPECT_EQ(m_Store->GetString("8.corrupt-1"), "{{{");
    EXPECT_EQ(m_Logs.Count(LogType::Error, "does not parse"), 2);
}

}  // namespace
}  // namespace Ostrand::Game
