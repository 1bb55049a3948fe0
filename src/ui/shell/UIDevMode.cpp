/*
 * Lists the battle scenes by id and loads the chosen one into the current battle. While the scroll
 * toggle is on, each frame also advances a position that moves the camera and then the scene.
 * Dropdown options and table rows share one order, so the option index that OnCreate sets up is
 * the row index that OnSceneChosen reads.
 */
#include "ui/shell/UIDevMode.h"

#include <string>
#include <vector>

#include "battle/BattleMgr.h"
#include "config/battle/CfgScene.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Ostrand::UI
{

using namespace Platform;

void UIDevMode::OnCreate()
{
    Dropdown& scenes = *Comps.mTmpDdScene;
    scenes.ClearOptions();
    std::vector<std::string> options;
    if (auto* table = Cfg::Battle::TbScene::Instance())
    {
        for (const Cfg::Battle::CfgScene* row : table->DataList())
        {
            options.push_back(std::to_string(row->Id));
        }
    }
    scenes.AddOptions(options);
    scenes.OnValueChanged().AddListener([this](int index) { OnSceneChosen(index); });
    // Shows the first option without raising the change signal, so opening the panel does not
    // reload the scene.
    scenes.SetValueWithoutNotify(0);
    Comps.mTglSceneScroll->OnValueChanged().AddListener([this](bool on) { scrollTest = on; });
}

void UIDevMode::OnSceneChosen(int index)
{
    auto* table = Cfg::Battle::TbScene::Instance();
    Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    // A negative index must be refused before the cast to size_t below, which would turn it into a
    // huge one.
    if (table == nullptr || battle == nullptr || index < 0 || index >= static_cast<int>(table->DataList().size()))
    {
        Log::Warning("UIDevMode: no battle or no scene at option " + std::to_string(index));
        return;
    }
    battle->Scene().Init(*table->DataList()[static_cast<size_t>(index)]);
}

void UIDevMode::OnUpdate()
{
    if (!scrollTest)
    {
        return;
    }
    const float dt = static_cast<float>(Time::DeltaTime());
    // The position moves in whole units, so a frame of 0.05 s adds 15. It advances even when there
    // is no battle.
    mainPos += static_cast<int>(dt * ScrollSpeed);
    Battle::BattleMgr* battle = Battle::BattleMgr::Instance();
    if (battle == nullptr)
    {
        return;
    }
    battle->Camera().UpdateCameraPos(mainPos, dt);
    // Reads the camera position that the line above has just updated, so the camera must move
    // first.
    battle->Scene().UpdateSceneByPos(battle->Camera().PosX, false);
    // The test runs on from where it was and never starts over: past a few steps the camera and
    // the scene go back to their start every frame.
    if (mainPos > ResetAbove)
    {
        battle->Camera().ResetPos();
        battle->Scene().ResetPos();
    }
}

}  // namespace Ostrand::UI
