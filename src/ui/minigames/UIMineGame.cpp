/*
 * Runs the mining screen around a scene that loads asynchronously: OnCreate starts the load,
 * OnUpdate polls it, and OnSceneLoaded finds the controller and subscribes to the events. Until
 * then the controller reference is empty, so the handlers check it at each use. Touches travel
 * from the HUD's mine area to the controller, while arriving rewards come back as events that
 * raise the counters and their texts. OnClose restores the camera and hides the scene, OnOpen
 * shows it again, and OnDestroy ends it.
 */
#include "ui/minigames/UIMineGame.h"

#include "core/assets/DefaultPackageLoad.h"
#include "core/data/DataMgrCore.h"
#include "core/events/MineEvents.h"
#include "core/events/PropsEvents.h"
#include "core/util/BigIntegerFormatter.h"
#include "minigames/DataMgrMine.h"
#include "minigames/MineMgr.h"
#include "platform/AssetHandle.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "core/reddot/RedDotMgr.h"
#include "minigames/MineInfoUI.h"
#include "platform/render/SortingGroup.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Button.h"
#include "ui/events/UITaskDayMine.h"
#include "ui/minigames/UIMineVip.h"
#include "ui/shell/UniWindowHelper.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/WindowStack.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;

UIMineGame::~UIMineGame()
{
    // Only the window that is still registered clears the pointers. If another one has run
    // OnCreate since, its registration survives this destructor.
    if (s_Inst == this)
    {
        s_Inst = nullptr;
        SetInst(nullptr);
    }
}

void UIMineGame::OnCreate()
{
    s_Inst = this;
    SetInst(this);
    m_Loading = Game::LoadFromDefaultPackage(Mine::MineMgr::ScenePath, AssetKind::ObjectTemplate);
    if (Comps.mBtnexit)
        Comps.mBtnexit->OnClick().AddListener([this] { OnExit(); });
    if (Comps.mBtnvip)
        Comps.mBtnvip->OnClick().AddListener(
            [] { UniWindowHelper::OpenWindowAsync<UIMineVip>({PropsType::Pickaxe}); });
    if (Comps.mBtnQuest)
        Comps.mBtnQuest->OnClick().AddListener([] { UniWindowHelper::OpenWindowAsync<UITaskDayMine>(); });
    // The rules button has no action of its own: the controller attaches the rules panel to it.
    if (Comps.mBtnvipStop)
        Comps.mBtnvipStop->OnClick().AddListener([this] { StopAuto(); });
    WireRulePages();
    if (Comps.mEventTMineArea)
    {
        // The controller is looked up at each touch, not captured, so these listeners can be added
        // before the scene exists. Touches that come earlier are dropped.
        auto press = [this](Vector2 at) {
            if (Mine::MineMgr* mine = m_MineMgr.Get())
                mine->OnPress(at);
        };
        Comps.mEventTMineArea->OnDown.AddListener([press](PointerEventData& data) { press(data.Position); });
        Comps.mEventTMineArea->OnDragging.AddListener([press](PointerEventData& data) { press(data.Position); });
        Comps.mEventTMineArea->OnUp.AddListener([this](PointerEventData& data) {
            if (Mine::MineMgr* mine = m_MineMgr.Get())
            {
                // The release point goes through OnPress first, so the controller has been given
                // the final position before OnUp even if no drag event reported it.
                mine->OnPress(data.Position);
                mine->OnUp(data.Position);
            }
        });
    }
    if (Comps.mBtnvipStop)
        Comps.mBtnvipStop->GetGameObject().SetActive(false);
    if (Comps.mTransDisableTouch)
        Comps.mTransDisableTouch->GetGameObject().SetActive(false);
    if (Comps.mTransInfo)
        Comps.mTransInfo->GetGameObject().SetActive(false);
}

void UIMineGame::OnUpdate()
{
    if (m_Loading && m_Loading->IsDone())
    {
        // Emptying m_Loading before anything else makes this branch run once per load, also when
        // no scene can be made: the failure is logged and not retried.
        std::shared_ptr<AssetHandle> loaded = std::move(m_Loading);
        m_Loading.reset();
        GameObject* scene = loaded->InstantiateSync(nullptr);
        loaded->Release();
        if (scene == nullptr)
        {
            Log::Error(std::string("The mine scene cannot be made from ") + Mine::MineMgr::ScenePath);
            return;
        }
        m_MineGo = scene;
        OnSceneLoaded();
    }
}

void UIMineGame::OnSceneLoaded()
{
    GameObject* scene = m_MineGo.Get();
    if (Camera::Main() == nullptr)
    {
        // Without a main camera (a headless run draws nothing) the mine brings its own, under its
        // scene, so the board still meets the screen's touches; it goes with the scene.
        GameObject& own = GameObject::Create("Main Camera", &scene->GetTransform());
        own.SetTag("MainCamera");
        own.AddComponent<Camera>();
        Log::Info("UIMineGame: no main camera; the mine scene brings its own");
    }
    m_MineMgr = scene->GetComponentInChildren<Mine::MineMgr>();
    if (Camera* camera = Camera::Main())
    {
        // OnClose writes these values back. They are taken once, at load, so each later close
        // returns the camera to this same view.
        m_MainOrthographicSize = camera->OrthographicSize;
        m_TransformLocalPosition = camera->GetTransform().LocalPosition();
    }
    // The controller takes the SDK's rewarded notice itself when it starts and lets it go when it
    // goes, so the notice is held once and never outlives the scene.
    m_Events.Add<Game::FloatItemArriveEvent>([this](Game::FloatItemArriveEvent& m) { OnFloatItemArriveEvent(m); });
    // The auto-dig picker sends this event with the chosen rows and tool. A count of zero or less
    // is ignored.
    m_Events.Add<Game::MineVipEvent>([this](Game::MineVipEvent& m) {
        if (m.Line > 0)
            if (Mine::MineMgr* mine = m_MineMgr.Get())
                mine->AutoWork(m.Line, m.PropsType);
    });
    RefreshPropsNum();
    SortScene();
}

// The scene draws just below the effect canvas, so flying rewards pass over the board.
void UIMineGame::SortScene()
{
    GameObject* scene = m_MineGo.Get();
    // Called both after loading and at each open: an open that comes before the scene is ready
    // returns here, and the load then does the sorting. With an effect canvas at order 10 the
    // scene gets 9.
    if (scene == nullptr || Comps.mCanvasCanvasEffect == nullptr)
        return;
    scene->GetOrAddComponent<SortingGroup>().SortingOrder = Comps.mCanvasCanvasEffect->EffectiveSortingOrder() - 1;
}

// The rules panel's pages turn on a tap: the first shows the second, the second closes the panel.
void UIMineGame::WireRulePages()
{
    if (Comps.mTransInfo == nullptr)
        return;
    ObjectRef<RectTransform> panel(Comps.mTransInfo);
    auto page = [panel](RectTransform* node, bool first) {
        Button* button = node ? node->GetGameObject().GetComponent<Button>() : nullptr;
        if (button == nullptr)
            return;
        // MineInfoUI is fetched at click time, so it need not be on the panel yet when the pages
        // are wired. A click without it does nothing.
        button->OnClick().AddListener([panel, first] {
            RectTransform* shown = panel.Get();
            Mine::MineInfoUI* info = shown ? shown->GetGameObject().GetComponent<Mine::MineInfoUI>() : nullptr;
            if (info == nullptr)
                return;
            if (first)
                info->OnPage1Click();
            else
                info->OnPage2Click();
        });
    };
    page(Comps.mTransnode1, true);
    page(Comps.mTransnode2, false);
}

void UIMineGame::OnOpen()
{
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
        redDots->AddRedDotNodeView(Game::RedDotMgr::MineTaskDay, Comps.mRedPointCompsQuest.mGameObject);
    if (Comps.mTransvipGray)
        Comps.mTransvipGray->GetGameObject().SetActive(false);
    GameObject* scene = m_MineGo.Get();
    SortScene();
    // True only for a scene that an earlier OnClose has hidden. A freshly loaded one is active and
    // got its counters in OnSceneLoaded.
    if (scene && !scene->ActiveSelf())
    {
        scene->SetActive(true);
        if (Mine::MineMgr* mine = m_MineMgr.Get())
        {
            mine->RefPropText();
            mine->CameraAuto();
        }
        // Starts the counters again from the stored amounts, which may have changed while the
        // screen was closed.
        RefreshPropsNum();
    }
}

void UIMineGame::OnClose()
{
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
        redDots->RemoveRedDotView(Game::RedDotMgr::MineTaskDay);
    StopAuto();
    // The scene check matters because the saved orthographic size is 0 until OnSceneLoaded has
    // run. Closing during the load would otherwise write that 0 to the main camera.
    if (Camera* camera = Camera::Main(); camera && m_MineGo.Get())
    {
        // A roll under way would carry the camera on past its return.
        TweenEngine::Current().Kill(TweenId(Mine::MineMgr::CameraTweenId));
        camera->OrthographicSize = m_MainOrthographicSize;
        camera->GetTransform().SetLocalPosition(m_TransformLocalPosition);
    }
    if (GameObject* scene = m_MineGo.Get())
        scene->SetActive(false);
    // The controller outlives a close together with its hidden scene, so its timer is stopped
    // explicitly.
    if (Mine::MineMgr* mine = m_MineMgr.Get())
        mine->StopRecveryTimer();
}

void UIMineGame::OnDestroy()
{
    if (GameObject* scene = m_MineGo.Get())
        GameObject::Destroy(scene);
    m_MineGo = nullptr;
    m_MineMgr = nullptr;
    // The listeners capture this window, so they have to be gone before it is.
    m_Events.RemoveAll();
    if (s_Inst == this)
    {
        s_Inst = nullptr;
        SetInst(nullptr);
    }
}

// Shared by the stop button and OnClose. It also works without a controller, when it just hides
// the button.
void UIMineGame::StopAuto()
{
    if (Mine::MineMgr* mine = m_MineMgr.Get())
        mine->StopAutoWork();
    if (Comps.mBtnvipStop)
        Comps.mBtnvipStop->GetGameObject().SetActive(false);
}

void UIMineGame::OnExit()
{
    Mine::MineMgr* mine = m_MineMgr.Get();
    // Leaving is refused while the controller reports a roll. Before the scene has loaded there is
    // no controller, and the exit works at once.
    if (mine && mine->IsRoll())
        return;
    if (WindowStack* stack = WindowStack::Current())
        stack->CloseWindow(WindowName());
}

void UIMineGame::AttachMine(Mine::MineMgr* mineMgr)
{
    m_MineMgr = mineMgr;
}

// Overwrites the counters with the stored amounts and leaves the HUD texts alone. Without a data
// manager the old values stay.
void UIMineGame::RefreshPropsNum()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    if (core == nullptr)
        return;
    PickCnt = core->GetPropsNum(PropsType::Pickaxe, 0);
    DrillCnt = core->GetPropsNum(PropsType::Drill, 0);
    BmobCnt = core->GetPropsNum(PropsType::Bomb, 0);
    MineCnt = core->GetPropsNum(PropsType::OreCube, 0);
}

// Adds the arrived amount to the screen's own counter instead of reading the stored one, so the
// number rises with each arrival. With PickCnt at 12, a DeltaNum of 3 and a maximum of 50, the
// pickaxe texts become "X15" and "15 / 50". Item types without a case change nothing.
void UIMineGame::OnFloatItemArriveEvent(Game::FloatItemArriveEvent& message)
{
    Mine::MineMgr* mine = m_MineMgr.Get();
    auto show = [](Text* text, const BigInteger& value) {
        if (text)
            text->SetText(Format::Composite(CountText, value.ToString()));
    };
    switch (message.Type)
    {
    case PropsType::OreCube:
        MineCnt += message.DeltaNum;
        // 999999 is still written in full; from 1000000 on the short format is used.
        if (Comps.mTmpBarMineText)
            Comps.mTmpBarMineText->SetText(MineCnt > BigInteger(999999) ? Game::BigIntegerFormatter::AAFormat(MineCnt)
                                                                        : MineCnt.ToString());
        break;
    case PropsType::Pickaxe:
    {
        PickCnt += message.DeltaNum;
        show(Comps.mTmpBtnPickMaxText, PickCnt);
        // If the data manager is absent or not a DataMgrMine, the maximum is shown as 0.
        auto* mineData = dynamic_cast<Game::DataMgrMine*>(Game::DataMgrCore::Instance());
        if (Comps.mTmpBarPickaxText)
            Comps.mTmpBarPickaxText->SetText(
                Format::Composite("{0} / {1}", PickCnt.ToString(), mineData ? mineData->GetMineMaxPickax() : 0));
        if (mine)
            mine->RefPickBtnStatus();
        break;
    }
    case PropsType::Drill:
        DrillCnt += message.DeltaNum;
        show(Comps.mTmpBtnDrillText, DrillCnt);
        if (mine)
            mine->RefDrillBtnStatus();
        break;
    case PropsType::Bomb:
        BmobCnt += message.DeltaNum;
        show(Comps.mTmpBtnBmobText, BmobCnt);
        if (mine)
            mine->RefBombBtnStatus();
        break;
    default:
        break;
    }
}

}  // namespace Ostrand::UI
