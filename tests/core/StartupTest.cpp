// Start-up: the scene singleton, the settings, the culture and the exception report.
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>

#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "core/startup/Boot.h"
#include "core/startup/FirstScene.h"
#include "core/startup/GlobalSetting.h"
#include "sdk/OpenIdSdkMgr.h"
#include "sdk/SdkMgr.h"
#include "platform/GameObject.h"

namespace Ostrand::Game::Testing
{
namespace
{

using Base::GlobalSetting;
using Platform::GameObject;
using Platform::LogType;

// Works on the fixture's fresh engine, log and data directory. Tests that need the SDK managers
// step one frame after MakeFirstScene before they ask for them.
class StartupTest : public StartupFixture
{
protected:
    // The analytics events of the milestone -1.
    std::vector<nlohmann::ordered_json> ExceptionReports() const
    {
        // Reads the analytics file again on each call, so a count taken later includes the events
        // written since.
        std::vector<nlohmann::ordered_json> reports;
        for (const auto& event : Analytics())
        {
            // An event without an id reads as 0 and is passed over.
            if (event["params"].value("game_event_id", 0) == -1)
            {
                reports.push_back(event["params"]);
            }
        }
        return reports;
    }
};

TEST_F(StartupTest, ASecondGlobalSettingRemovesItselfAndTheFirstStays)
{
    GameObject& first = GameObject::Create("Settings");
    GlobalSetting& kept = first.AddComponent<GlobalSetting>();
    GameObject& second = GameObject::Create("Copy");
    second.AddComponent<GlobalSetting>();
    // The duplicate takes its whole game object with it, which is checked after a frame has run.
    Step();

    EXPECT_EQ(GlobalSetting::Instance(), &kept);
    EXPECT_EQ(m_Log.Texts(LogType::Error),
              std::vector<std::string>{"Duplicate Instance: Ostrand.Base.GlobalSetting Go:Copy"});
    EXPECT_EQ(GameObject::Find("Copy"), nullptr);
    // The instance is cleared within the call, with no frame in between, so no pointer to the
    // destroyed component is left behind.
    GameObject::DestroyImmediate(&first);
    EXPECT_EQ(GlobalSetting::Instance(), nullptr);
}

TEST_F(StartupTest, GlobalSettingKeepsItsOwnDefaults)
{
    GlobalSetting& setting = GameObject::Create("Settings").AddComponent<GlobalSetting>();
    EXPECT_FALSE(setting.IsDevMode);
    EXPECT_EQ(setting.PackageName, "MainPackage");
    EXPECT_EQ(setting.VersionFileName, "Version");
    // Empty until the boot fills it in from the version text.
    EXPECT_EQ(setting.AppVersion, "");
    EXPECT_FALSE(setting.DontDestroy());
}

TEST_F(StartupTest, BootReadsTheVersionAndKeepsOnlyWarningsAndAboveInTheLog)
{
    // The expected text comes from the resource file itself, so a new version number needs no
    // change here. It is compared whole, including a line end if the file has one.
    std::ifstream versionFile(m_Settings.ResourcesRoot / "Version.txt");
    const std::string version((std::istreambuf_iterator<char>(versionFile)),
                              std::istreambuf_iterator<char>());
    // An empty text would equal the default AppVersion, and the check below would then pass
    // without the boot having read anything.
    ASSERT_FALSE(version.empty());
    // No frame is stepped: all the values below must be in place when the call returns.
    Boot::MakeFirstScene(m_Settings);
    EXPECT_EQ(GlobalSetting::Instance()->AppVersion, version);
    EXPECT_EQ(Platform::Log::Filter(), LogType::Warning);
    EXPECT_EQ(Platform::Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Platform::Application::RunInBackground());
    EXPECT_FALSE(Platform::Application::MultiTouchEnabled());
    EXPECT_EQ(Platform::TweenEngine::Current().TweenCapacity(), 500);
    EXPECT_EQ(Platform::TweenEngine::Current().SequenceCapacity(), 50);
}

TEST_F(StartupTest, BootStopsTheRunWhenTheVersionTextIsMissing)
{
    // The name goes without its extension; the file read by the test above is Version.txt.
    m_Settings.VersionFileName = "NoSuchVersion";
    Boot::MakeFirstScene(m_Settings);
    Step();
    EXPECT_TRUE(Platform::Application::IsQuitRequested());
    EXPECT_EQ(Platform::Application::ExitCode(), Boot::Boot::StartFailedExitCode);
    // The failed start ends before the SDK manager is made, so no later step can count on it.
    EXPECT_EQ(SdkMgr::Instance(), nullptr);
}

// A device language writing numbers with a comma.
struct CommaDecimals : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

TEST_F(StartupTest, NumbersUseAPointWhateverTheDeviceLanguage)
{
    // The global locale belongs to the whole process, so the old one is kept and put back at the
    // end, or later tests would write commas. The new locale owns the facet and deletes it.
    const std::locale device = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    std::ostringstream before;
    before << 1.5;
    EXPECT_EQ(before.str(), "1,5");

    Boot::MakeFirstScene(m_Settings);
    // A stream takes the global locale when it is constructed. The one made before the boot would
    // go on writing commas, so a new one is needed.
    std::ostringstream after;
    after << 1.5;
    EXPECT_EQ(after.str(), "1.5");
    double parsed = 0;
    // Reading is checked as well as writing: with a decimal comma the number would end at the
    // point and come out as 2.
    std::istringstream("2.25") >> parsed;
    EXPECT_EQ(parsed, 2.25);
    std::locale::global(device);
}

TEST_F(StartupTest, OnlyExceptionsAreReportedOnceWithTheirStackTrace)
{
    // Before the SDK exists nothing is sent.
    Boot::Boot::ApplicationOnLogMessageReceived("early", "at start", LogType::Exception);

    Boot::MakeFirstScene(m_Settings);
    Step();
    ASSERT_NE(SdkMgr::Instance(), nullptr);
    // These two lines reach the log but must add no report; only the exception after them does.
    Platform::Log::Error("an error line");
    Platform::Log::Warning("a warning line");
    Platform::Log::Exception("boom", "at Game.Run()");

    const auto reports = ExceptionReports();
    ASSERT_EQ(reports.size(), 1u);
    // Message and stack trace are joined by a line break into one parameter.
    EXPECT_EQ(reports[0]["msg"], "boom\nat Game.Run()");
    // Milestone 1000 goes out during the start, before the exception's -1. The early exception has
    // left no entry here either.
    EXPECT_EQ(Milestones::Sent(), (std::vector<int>{1000, -1}));

    // Once the singletons are gone, nothing is sent any more.
    m_Engine.Singletons().DestroyAll();
    Platform::Log::Exception("late", "at end");
    EXPECT_EQ(ExceptionReports().size(), 1u);
}

TEST_F(StartupTest, TheOpenIdServiceEndpointComesFromTheSettings)
{
    std::string error;
    // The settings are applied before the first scene is made, since the boot hands them on from
    // there.
    ASSERT_TRUE(m_Settings.Apply(*Platform::Json::Parse(R"({"OpenIdService": "https://id.example:8443/"})"), &error))
        << error;
    Boot::MakeFirstScene(m_Settings);
    Step();
    ASSERT_NE(OpenIdSdkMgr::Instance(), nullptr);
    EXPECT_EQ(OpenIdSdkMgr::Instance()->Endpoint(), "https://id.example:8443/");
}

TEST_F(StartupTest, TheRegionServiceComesFromTheSettings)
{
    std::string error;
    ASSERT_TRUE(m_Settings.Apply(*Platform::Json::Parse(R"({"RegionService": "http://127.0.0.1:9/region"})"), &error))
        << error;
    Boot::MakeFirstScene(m_Settings);
    Step();
    // The boot object exists once the first frame has run, and its environment carries the address
    // unchanged.
    ASSERT_NE(Boot::Boot::Current(), nullptr);
    EXPECT_EQ(Boot::Boot::Current()->Environment().RegionServiceUrl, "http://127.0.0.1:9/region");
}

TEST_F(StartupTest, SettingsFileEntriesAreCheckedBeforeAnyIsTaken)
{
    struct Case
    {
        const char* json;
        // Compared with the whole message, so a change of wording has to be made here too. Names
        // are case-sensitive: "CDN" is accepted and "Cdn" is unknown.
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {R"({"IsDevMode": true, "CDN": "http://cdn", "PlayMode": 2, "Seed": 9, "DataDir": "d"})", ""},
        {R"({"PlayMode": 4})", "the play mode must be 0, 1, 2 or 3, not 4"},
        {R"({"PlayMode": "2"})", "setting \"PlayMode\" must be an integer"},
        {R"({"IsDevMode": 1})", "setting \"IsDevMode\" must be true or false"},
        {R"({"Seed": -1})", "setting \"Seed\" must be a whole number of 0 or more"},
        {R"({"Cdn": "x"})", "unknown setting \"Cdn\""},
        {R"([1])", "the settings are not a JSON object"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.json);
        // New settings for each case, so the checks after a refusal see the defaults and not
        // values taken from the accepted file.
        Boot::StartupSettings read;
        std::string error;
        const bool ok = read.Apply(*Platform::Json::Parse(c.json), &error);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(ok, std::string(c.error).empty());
        if (ok)
        {
            EXPECT_TRUE(read.IsDevMode);
            EXPECT_EQ(read.CDN, "http://cdn");
            EXPECT_EQ(read.PlayMode, 2);
            EXPECT_EQ(read.Seed, 9u);
            EXPECT_EQ(read.DataDir, "d");
        }
        else
        {
            // 1 is the default play mode, so neither the refused 4 nor the text "2" got through.
            EXPECT_EQ(read.PlayMode, 1) << "a refused file changes nothing";
            EXPECT_FALSE(read.IsDevMode);
        }
    }
}

TEST_F(StartupTest, ASettingsFileThatIsNoJsonIsNamedInTheError)
{
    std::ofstream(m_Dir / "settings.json") << "{ not json";
    Boot::StartupSettings read;
    std::string error;
    EXPECT_FALSE(read.LoadFile(m_Dir / "settings.json", &error));
    // Searches for a part of the message, which leaves room for the directory. A file that cannot
    // be read and one that cannot be parsed give different errors.
    EXPECT_NE(error.find("settings.json is not JSON"), std::string::npos) << error;
    EXPECT_FALSE(read.LoadFile(m_Dir / "missing.json", &error));
    EXPECT_NE(error.find("cannot read the settings file"), std::string::npos) << error;
}

}  // namespace
}  // namespace Ostrand::Game::Testing
