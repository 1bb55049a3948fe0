#include "MoveTable.h"

#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "core/patch/PatchOperation.h"
#include "core/patch/PatchWindow.h"
#include "core/startup/Boot.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "platform/TypeName.h"
#include "platform/ui/TestPointer.h"
#include "ui/shell/UIMainTab.h"
#include "ui/shell/UITips.h"
#include "ui/shop/UIShopGet.h"
#include "ui/shop/UITurntable.h"

namespace Ostrand::App
{

using namespace Platform;

namespace
{

// The popup layers of the top-window order; below them are the main pages, which are not closed.
constexpr int LowestPopupLayer = 5000;

GameObject* FindByName(Transform& root, std::string_view name)
{
    if (root.GetGameObject().Name() == name)
    {
        return &root.GetGameObject();
    }
    for (Transform* child : root.Children())
    {
        if (GameObject* found = FindByName(*child, name))
        {
            return found;
        }
    }
    return nullptr;
}

const Text* ShownText(const UIWindow& window, std::string_view name, NodeCache& cache)
{
    GameObject* node = FindShownNode(window, name, cache);
    return node != nullptr ? node->GetComponent<Text>() : nullptr;
}

// The hot update's failure boxes: the newest lies on top; its only button goes on (or quits).
bool FindMessageBox(const UIWindow*, MoveNodes&, MoveTarget& target)
{
    const Boot::Boot* boot = Boot::Boot::Current();
    if (boot == nullptr || !boot->Patch())
    {
        return false;
    }
    const auto* window = boot->Patch()->Machine().GetBlackboard<ObjectRef<GameObject>>("PatchWindow");
    const GameObject* object = window ? window->Get() : nullptr;
    const Boot::PatchWindow* patch = object ? object->GetComponent<Boot::PatchWindow>() : nullptr;
    if (patch == nullptr)
    {
        return false;
    }
    for (auto it = patch->MessageBoxes().rbegin(); it != patch->MessageBoxes().rend(); ++it)
    {
        const Boot::PatchWindow::MessageBox& box = **it;
        Button* ok = box.ButtonOK();
        if (box.ActiveSelf() && ok != nullptr)
        {
            target.Node = &ok->GetGameObject();
            target.SayPrefix = "message box: ";
            target.Text = box.Content();
            target.IsDialog = true;
            return true;
        }
    }
    return false;
}

// The login's server-state question when the request got no reply (FsmLogin::ServerStateTips).
constexpr int ServerNoAnswerTipsId = 20103;

// A failed exchange's retry question: the network-failure title, or the server-state question of a
// request that got no reply (it has no title).
bool IsRetryQuestion(const std::string& title, const std::string& tips)
{
    using Game::L10nHelper;
    return (!title.empty() && title == L10nHelper::GetLanguage(Game::DataMgrCore::NetFailedTitleId)) ||
           (title.empty() && !tips.empty() && tips == L10nHelper::GetLanguage(ServerNoAnswerTipsId));
}

// The confirm dialog of the tips window: its confirm button, once the dialog's root shows.
bool FindConfirm(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (window == nullptr)
    {
        return false;
    }
    if (FindShownNode(*window, "mTransConfirmTips", nodes[0]) != nullptr)
    {
        GameObject* button = FindShownNode(*window, "mBtnConfirmTipsConfirm", nodes[1]);
        if (button == nullptr)
        {
            return false;
        }
        const Text* tips = ShownText(*window, "mTmpConfirmTips", nodes[2]);
        const Text* title = ShownText(*window, "mTmpConfirmTipsTitle", nodes[3]);
        target.Node = button;
        target.SayPrefix = "confirm: ";
        target.Text = tips != nullptr ? tips->GetText() : std::string();
        target.IsDialog = true;
        target.HoldsRealTime = IsRetryQuestion(title != nullptr ? title->GetText() : std::string(), target.Text);
        return true;
    }
    return false;
}

// A move that taps one node of its window, found by name, while it shows.
template <const char* Node>
bool TapShown(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    target.Node = window != nullptr ? FindShownNode(*window, Node, nodes[0]) : nullptr;
    return target.Node != nullptr;
}

// The prop tooltip closes on its full-window backdrop.
constexpr char TooltipBackdrop[] = "mOBtnClose";

// The flying chest's popup is taken by ad: its get button, while it shows.
constexpr char FlyChestGetButton[] = "mBtnGet";

// A popup on top that no other move plays in is closed with its close button. The tab bar is the
// main screen's, not a popup: going back to the main page stops at it.
bool FindClose(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    static const std::string tabBar = TypeName<UI::UIMainTab>();
    if (window == nullptr || window->WindowLayer() < LowestPopupLayer || window->WindowName() == tabBar)
    {
        return false;
    }
    target.Node = FindShownNode(*window, "mBtnClose", nodes[0]);
    return target.Node != nullptr;
}

// The reward popup is left only by its claim button, which shows once the rewards have appeared.
constexpr char RewardClaimButton[] = "mBtngetReward";

// The ad prompt is answered by taking the ad, as a player who pressed an ad button means to.
constexpr char AdPromptGetButton[] = "mBtnGet";

// The stage-failed hints are read, then closed.
constexpr char FailedTipsCloseButton[] = "mBtnClose";

// A point of a UI node's rectangle on screen, (0, 0) its lower left and (1, 1) its upper right.
std::optional<Vector2> ScreenPointOf(const GameObject& node, Vector2 at)
{
    const RectTransform* rect = node.GetRectTransform();
    if (rect == nullptr || !node.ActiveInHierarchy())
    {
        return std::nullopt;
    }
    const ICamera* camera = nullptr;
    for (const Transform* t = rect; t != nullptr; t = t->Parent())
    {
        if (const Canvas* canvas = t->GetGameObject().GetComponent<Canvas>(); canvas && canvas->Enabled())
        {
            camera = canvas->EventCamera();
            break;
        }
    }
    const Rect area = rect->GetRect();
    const Vector3 world = rect->TransformPoint(Vector3(area.x + area.width * at.x, area.y + area.height * at.y, 0));
    return camera != nullptr ? camera->WorldToScreenPoint(world).XY() : world.XY();
}

// Power saving is left by dragging the bar's handle past the bar's right end.
bool FindPowerSliderDrag(const UIWindow* window, MoveNodes& nodes, MoveTarget& target)
{
    if (window == nullptr)
    {
        return false;
    }
    GameObject* bar = FindShownNode(*window, "mSliderProgress", nodes[0]);
    GameObject* handle = bar != nullptr ? FindShownNode(*window, "mTransSliderHandle", nodes[1]) : nullptr;
    const std::optional<Vector2> from = handle != nullptr ? TestPointer::ScreenCenter(*handle) : std::nullopt;
    const std::optional<Vector2> to = bar != nullptr ? ScreenPointOf(*bar, {1.05f, 0.5f}) : std::nullopt;
    if (!from || !to)
    {
        return false;
    }
    target.Node = bar;
    target.Drag = true;
    target.DragFrom = *from;
    target.DragTo = *to;
    return true;
}

// The summon result window: once a reveal is over, one draw again with the smaller button, then one
// auto cycle (stopped while its first reveal runs), then close. Each step is skipped when it cannot
// be paid. The steps are counted per opening of the window.
struct SummonSteps
{
    int Open = -1;
    int DrawsAtOpen = 0;
    bool AutoSeen = false;
};
SummonSteps& StepsOf(const UI::UIShopGet& window)
{
    static SummonSteps steps;
    if (steps.Open != window.Opens())
    {
        steps = {window.Opens(), window.Draws(), false};
    }
    steps.AutoSeen = steps.AutoSeen || window.IsLoop();
    return steps;
}
const UI::UIShopGet* SummonWindow(const UIWindow* window)
{
    return dynamic_cast<const UI::UIShopGet*>(window);
}
GameObject* ShownButton(const Component* button)
{
    return button != nullptr && button->GetGameObject().ActiveInHierarchy() ? &button->GetGameObject() : nullptr;
}

bool FindSummonAgain(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShopGet* summon = SummonWindow(window);
    if (summon == nullptr || !summon->IsComplete() || summon->IsLoop())
    {
        return false;
    }
    const SummonSteps& steps = StepsOf(*summon);
    const auto& button = summon->Comps.mItemShopGreenBtnGet11;
    if (summon->Draws() != steps.DrawsAtOpen || !button.IsAllowConsume())
    {
        return false;
    }
    target.Node = ShownButton(button.mBtnRoot);
    return target.Node != nullptr;
}

bool FindSummonAuto(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShopGet* summon = SummonWindow(window);
    if (summon == nullptr || !summon->IsComplete() || summon->IsLoop() || StepsOf(*summon).AutoSeen ||
        !summon->Comps.mItemShopGreenBtnGet35.IsAllowConsume())
    {
        return false;
    }
    target.Node = ShownButton(summon->Comps.mBtnGet35Auto);
    return target.Node != nullptr;
}

bool FindSummonStop(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShopGet* summon = SummonWindow(window);
    if (summon == nullptr || !summon->IsLoop())
    {
        return false;
    }
    StepsOf(*summon);
    target.Node = ShownButton(summon->Comps.mBtnStop);
    return target.Node != nullptr;
}

bool FindSummonClose(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const UI::UIShopGet* summon = SummonWindow(window);
    if (summon == nullptr || !summon->IsComplete() || summon->IsLoop())
    {
        return false;
    }
    target.Node = ShownButton(summon->Comps.mBtnClose);
    return target.Node != nullptr;
}

// The wheel is spun while a free spin is ready: its button takes taps and no spin runs.
bool FindFreeSpin(const UIWindow* window, MoveNodes&, MoveTarget& target)
{
    const auto* wheel = dynamic_cast<const UI::UITurntable*>(window);
    if (wheel == nullptr || wheel->Comps.mOBtnFull->GetGameObject().ActiveSelf() ||
        !wheel->Comps.mBtnturn->Interactable() || wheel->Comps.mTransturnFreeGray->GetGameObject().ActiveSelf())
    {
        return false;
    }
    target.Node = ShownButton(wheel->Comps.mBtnturn);
    return target.Node != nullptr;
}

constexpr PlayerMove Moves[] = {
    {PatchWindowMoves, "message_box", &FindMessageBox},
    {"UITips", "confirm", &FindConfirm},
    {"UIBoxResTip", "tooltip_backdrop", &TapShown<TooltipBackdrop>},
    {"UIFlyChest", "fly_chest_ad", &TapShown<FlyChestGetButton>},
    {"UICommGet", "claim_reward", &TapShown<RewardClaimButton>},
    {"UICommAdTip", "get_ad", &TapShown<AdPromptGetButton>},
    {"UIStageFailedTips", "close_failed_tips", &TapShown<FailedTipsCloseButton>},
    {"UIPowerModel", "leave_power_saving", &FindPowerSliderDrag},
    {"UIShopGet", "summon_again", &FindSummonAgain},
    {"UIShopGet", "summon_auto_cycle", &FindSummonAuto},
    {"UIShopGet", "summon_stop", &FindSummonStop},
    {"UIShopGet", "summon_close", &FindSummonClose},
    {"UITurntable", "wheel_free_spin", &FindFreeSpin},
    {AnyPopup, "close", &FindClose},
};

}  // namespace

std::span<const PlayerMove> MoveTable()
{
    return Moves;
}

GameObject* FindShownNode(const UIWindow& window, std::string_view name, NodeCache& cache)
{
    GameObject* panel = window.Panel();
    if (panel == nullptr)
    {
        return nullptr;
    }
    GameObject* node = cache.Node.Get();
    // A miss is looked for again only on another panel: a window's named nodes come with its layout.
    if (cache.Panel.Get() != panel || (cache.Found && node == nullptr))
    {
        node = FindByName(panel->GetTransform(), name);
        cache.Panel = panel;
        cache.Node = node;
        cache.Found = node != nullptr;
    }
    return node != nullptr && node->ActiveInHierarchy() ? node : nullptr;
}

}  // namespace Ostrand::App
