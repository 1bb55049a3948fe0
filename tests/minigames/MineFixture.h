/*
 * Builds a playable mine for tests from the package's own tables and layout file, and records what
 * the mine does to its surroundings. MineTest prepares the scene, frame loop, resolution, random
 * seed, camera and HUD; OpenMine then instantiates the layout and runs one frame, after which Tap,
 * At and Run work on the board through the returned MineMgr. TestMineHud registers itself as the
 * HUD instance and notes the calls it gets. A MineEventLog counts messages only from its own
 * construction on, so a test has to create it before the action it wants to measure.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../core/PropsFixture.h"
#include "core/events/MineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "minigames/MineLayout.h"
#include "minigames/MineMgr.h"
#include "minigames/UIMineGameComps.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SceneLoop.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutBuilder.h"
#include "platform/ui/LayoutJson.h"

namespace Ostrand::Game::Testing
{

inline std::filesystem::path DataDir()
{
    return std::filesystem::path(OSTRAND_TEST_SOURCE_DIR) / ".." / ".." / "data";
}

inline std::string ReadText(const std::filesystem::path& file)
{
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string and no error, so the failure shows up only where the text is used.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every design-data source of the default package.
inline std::map<std::string, std::string> DefaultPackageSources()
{
    std::map<std::string, std::string> sources;
    for (const auto& entry : std::filesystem::directory_iterator(DataDir() / "tables"))
    {
        if (entry.path().extension() == ".json")
        {
            // The key is the file name without its extension: gameplay_tbmine.json is stored under
            // "gameplay_tbmine".
            sources[entry.path().stem().string()] = ReadText(entry.path());
        }
    }
    return sources;
}

// The mining screen's controls, synthesized from its binding list, with the counter handler noting
// what it was handed.
class TestMineHud final : public UI::UIMineGameHud
{
public:
    TestMineHud()
    {
        m_Root = &Platform::LayoutBuilder::Build(Platform::DeclarationOf<UI::UIMineGameComps>(), "UIMineGame",
                                                 nullptr);
        const std::string error = Platform::BindHolder(m_Comps, *m_Root, "UIMineGame");
        EXPECT_TRUE(error.empty()) << error;
        m_Comps.mTransInfo->GetGameObject().SetActive(false);
        m_Comps.mTransDisableTouch->GetGameObject().SetActive(false);
        // Registered last, once the controls are bound, so code that reaches the HUD through the
        // instance finds them in place. The destructor clears the instance again, so it does not
        // point at a destroyed object.
        SetInst(this);
    }
    ~TestMineHud() override { SetInst(nullptr); }

    UI::UIMineGameComps& HudComps() override { return m_Comps; }
    void OnFloatItemArriveEvent(FloatItemArriveEvent& message) override { arrivals.push_back(message); }
    void RefreshPropsNum() override { ++refreshes; }
    void AttachMine(Mine::MineMgr* mineMgr) override { attached = mineMgr; }

    bool Blocked() const { return m_Comps.mTransDisableTouch->GetGameObject().ActiveSelf(); }

    std::vector<FloatItemArriveEvent> arrivals;
    int refreshes = 0;
    Mine::MineMgr* attached = nullptr;

private:
    Platform::GameObject* m_Root = nullptr;
    UI::UIMineGameComps m_Comps;
};

// Counts of the mine's messages and the tips shown.
struct MineEventLog
{
    // The handlers capture this, so the log has to stay at one address for as long as the group is
    // listening.
    MineEventLog()
    {
        group.Add<MineTileEvent>([this](MineTileEvent&) { ++tiles; });
        group.Add<MinePickaxeEvent>([this](MinePickaxeEvent&) { ++pickaxes; });
        group.Add<MineDrillEvent>([this](MineDrillEvent&) { ++drills; });
        group.Add<MineBoomEvent>([this](MineBoomEvent&) { ++bombs; });
        // Adds up rows, not messages: one message of 1 row and one of 2 rows make depthRows 3.
        group.Add<MineDepthAddEvent>([this](MineDepthAddEvent& m) { depthRows += m.Row; });
        group.Add<ShowCommonTipsEvent>([this](ShowCommonTipsEvent& m) { tips.push_back(m.Tips); });
        group.Add<PropsDeltaRecordEvent>([this](PropsDeltaRecordEvent& m) { records.push_back(m); });
        group.Add<UnloadMineSceneInvoke>([this](UnloadMineSceneInvoke&) { ++unloads; });
    }
    // Deltas keep their sign, so two records of -1 give -2. A type without records gives 0.
    int Spent(PropsDeltaType type) const
    {
        int total = 0;
        for (const auto& r : records)
            if (r.Type == type)
                total += r.DeltaNum.ToInt32();
        return total;
    }

    Platform::ListenerGroup group;
    int tiles = 0, pickaxes = 0, drills = 0, bombs = 0, depthRows = 0, unloads = 0;
    std::vector<std::string> tips;
    std::vector<PropsDeltaRecordEvent> records;
};

// A new player on the default package's tables with the mine scene made from its layout file.
class MineTest : public PropsTest
{
protected:
    static constexpr double Tick = 0.02;

    std::map<std::string, std::string> Sources() const override
    {
        // Static, so the table files are read once per process and each later call only copies the
        // map.
        static const auto sources = DefaultPackageSources();
        return sources;
    }

    void SetUp() override
    {
        PropsTest::SetUp();
        m_World = std::make_unique<Platform::Scene>("Mine");
        m_Loop = std::make_unique<Platform::SceneLoop>(*m_Engine, *m_World);
        Platform::Screen::SetResolution(1080, 1920);
        Platform::Random::Global().Seed(31);
        Mine::RegisterMineLayoutKinds();
        Platform::GameObject& camera = Platform::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<Platform::Camera>();
        m_Hud = std::make_unique<TestMineHud>();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the HUD goes first, then the loop, which was built on the scene,
        // then the scene, and the base fixture last because the loop also used its engine.
        m_Hud.reset();
        m_Loop.reset();
        m_World.reset();
        PropsTest::TearDown();
    }

    // Makes the scene from the package's layout file; the controller starts on the next frame.
    Mine::MineMgr& OpenMine()
    {
        const std::string text =
            ReadText(DataDir() / "assets" / "Assets/Res/Prefabs/UI/UIMineGame/2d.prefab");
        std::string error;
        m_Scene = Platform::LayoutJson::Instantiate(text, nullptr, &error);
        EXPECT_NE(m_Scene, nullptr) << error;
        Mine::MineMgr* mgr = m_Scene->GetComponent<Mine::MineMgr>();
        EXPECT_NE(mgr, nullptr);
        // The controller sets itself up on this frame, so the returned reference is ready for taps
        // and board access.
        Step(Tick);
        return *mgr;
    }
    void CloseMine()
    {
        // The reference that OpenMine returned must not be used after this.
        Platform::GameObject::Destroy(m_Scene);
        m_Scene = nullptr;
        Step(Tick);
    }
    // Runs the engine for a while in short frames.
    void Run(double seconds)
    {
        // Time is rounded up to whole frames: Run(0.05) steps at 0, 0.02 and 0.04, which is 0.06
        // seconds in all.
        for (double t = 0; t < seconds; t += Tick)
            Step(Tick);
    }
    void Tap(Mine::MineMgr& mgr, Platform::Vector3Int cell)
    {
        const Platform::Vector2 at = mgr.CellToScreen(cell);
        // Press and release hit the same point with no frame between them; work that takes time
        // needs a Run afterwards.
        mgr.OnPress(at);
        mgr.OnUp(at);
    }
    int Held(Cfg::PropsType kind) { return m_Data->GetPropsNum(kind, 0).ToInt32(); }
    // Gives a reference into the live board, so a test can change a tile in place. Indices are not
    // checked, column comes first, and a negative one turns into a huge unsigned index.
    TileData& At(Mine::MineMgr& mgr, int column, int index)
    {
        return mgr.Board()->DataList[static_cast<std::size_t>(column)][static_cast<std::size_t>(index)];
    }

    std::unique_ptr<Platform::Scene> m_World;
    std::unique_ptr<Platform::SceneLoop> m_Loop;
    std::unique_ptr<TestMineHud> m_Hud;
    Platform::GameObject* m_Scene = nullptr;
};

}  // namespace Ostrand::Game::Testing
