// The unit manager's short-lived pictures: pooled effects, death and upgrade flashes, and the
// floating damage numbers. None of them changes the battle.

#include <algorithm>
#include <utility>

#include "battle/BattleUnitMgr.h"
#include "battle/view/EffectView.h"
#include "battle/view/UnitView.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/enums/SoundType.h"
#include "core/events/BattleEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/util/AnimationCallBack.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/Text.h"

namespace Ostrand::Battle
{

using Platform::GameObject;
using Platform::Transform;
using Platform::Vector3;

namespace
{

// The pooled object of path under its parent, with its effect view; none (and nothing taken) when
// the pool has none or the template lacks the view.
EffectView* TakeEffect(IEffectObjectSource* source, const std::string& path, Transform* parent)
{
    if (source == nullptr || path.empty())
    {
        return nullptr;
    }
    GameObject* go = source->GetEffectObject(path, BattleUnitMgr::EffectPoolMax);
    if (go == nullptr)
    {
        return nullptr;
    }
    auto* view = go->GetComponent<EffectView>();
    if (view == nullptr)
    {
        // Nothing would ever end it: it goes back at once.
        Platform::Log::Error("The effect " + path + " has no EffectView");
        source->ReturnEffectObject(path, go);
        return nullptr;
    }
    go->GetTransform().SetParent(parent, false);
    return view;
}

}  // namespace

void BattleUnitMgr::CreateEffect(const std::string& path, Vector3 pos, Vector3 dir, Vector3 scale, Transform* parent,
                                 std::function<void()> onOver, std::span<const std::any> param)
{
    EffectView* view = TakeEffect(m_Effects, path, parent != nullptr ? parent : UnitParent.Get());
    if (view == nullptr)
    {
        return;
    }
    GameObject& go = view->GetGameObject();
    view->ReturnTo(m_Effects, path);
    view->Init(pos, dir, scale, std::move(onOver), param);
    go.SetActive(true);
    ++m_EffectsShown;
}

void BattleUnitMgr::CreateEffect(const std::string& path, Transform& target, Vector3 dir, Vector3 scale,
                                 Transform* parent, std::function<void()> onOver, std::span<const std::any> param)
{
    EffectView* view = TakeEffect(m_Effects, path, parent != nullptr ? parent : UnitParent.Get());
    if (view == nullptr)
    {
        return;
    }
    GameObject& go = view->GetGameObject();
    view->ReturnTo(m_Effects, path);
    view->Init(target, dir, scale, std::move(onOver), param);
    go.SetActive(true);
    ++m_EffectsShown;
}

void BattleUnitMgr::CreateDeathEff(bool isEnemy, float posX, float posY, const std::string& effPath)
{
    static const std::string enemyPath = EnemyDeathPath;
    static const std::string leaderPath = LeaderDeathPath;
    const std::string& path = !effPath.empty() ? effPath : (isEnemy ? enemyPath : leaderPath);
    CreateEffect(path, Vector3{posX / 100.0f, posY / 100.0f, 0.0f}, Vector3::Zero(), Vector3::Zero(), nullptr,
                 nullptr);
}

void BattleUnitMgr::CreateLeaderUpgradeEff()
{
    if (!Leader)
    {
        return;
    }
    // On the leader's figure, so the flash walks along with it; a leader without one gets it where
    // it stands.
    if (Leader->View != nullptr)
    {
        CreateEffect(LeaderUpgradePath, Leader->View->GetTransform(), Vector3::Zero(), Vector3::Zero(), nullptr,
                     nullptr);
    }
    else
    {
        CreateEffect(LeaderUpgradePath,
                     Vector3{Leader->PosX() / 100.0f, static_cast<float>(Leader->PosY) / 100.0f, 0.0f},
                     Vector3::Zero(), Vector3::Zero(), nullptr, nullptr);
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CharacterUpgrade, 256, false, nullptr);
}

void BattleUnitMgr::CreateDamage(float posX, float posY, const Platform::BigInteger& deltaHp, bool isCrit)
{
    GameObject* go = m_Effects != nullptr ? m_Effects->GetDamageObject() : nullptr;
    if (go == nullptr)
    {
        return;  // no number while the template loads, and no punch without one
    }
    damages.emplace_back(go);
    ++m_DamagesShown;
    Transform& transform = go->GetTransform();
    transform.SetParent(UnitParent.Get(), false);
    transform.SetLocalPosition({posX / 100.0f, posY / 100.0f, 0.0f});
    Platform::Text* text =
        transform.ChildCount() > 0 ? transform.GetChild(0).GetGameObject().GetComponent<Platform::Text>() : nullptr;
    if (text != nullptr)
    {
        text->SetText(Game::BigIntegerFormatter::AAFormat(deltaHp.Abs()));
        text->SetColor(isCrit ? Platform::Color{1.0f, 0.0f, 0.0f, 1.0f} : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (isCrit)
    {
        CameraPunchEvent::SendEventMessage();
    }
    if (auto* relay = go->GetComponent<Game::AnimationCallBack>())
    {
        relay->CallbackWithGo1 = [this](GameObject* number) { OnDamageFloatOver(number); };
    }
    else
    {
        Platform::Log::Error("The damage number has no AnimationCallBack: it would never go back");
    }
}

void BattleUnitMgr::OnDamageFloatOver(GameObject* go)
{
    // Only a number still shown goes back: one that Clear returned is not returned twice.
    auto it = std::find_if(damages.begin(), damages.end(), [go](const auto& held) { return held.Get() == go; });
    if (go == nullptr || it == damages.end())
    {
        return;
    }
    damages.erase(it);
    if (m_Effects != nullptr)
    {
        m_Effects->ReturnDamageObject(go);
    }
}

void BattleUnitMgr::ClearDamages()
{
    while (!damages.empty())
    {
        GameObject* go = damages.back().Get();
        damages.pop_back();
        if (go == nullptr)
        {
            continue;
        }
        if (auto* relay = go->GetComponent<Game::AnimationCallBack>())
        {
            relay->CallbackWithGo1 = nullptr;
        }
        if (m_Effects != nullptr)
        {
            m_Effects->ReturnDamageObject(go);
        }
    }
}

void BattleUnitMgr::RebaseViews(int deltaPosX)
{
    // Unit and bullet views take their places from the logic at the next refresh, and an effect that
    // follows a transform goes with it; what stands at a point of the unit layer is moved here.
    Transform* layer = UnitParent.Get();
    if (layer == nullptr)
    {
        return;
    }
    const float shift = static_cast<float>(deltaPosX) / 100.0f;
    auto moveBack = [shift](Transform& transform)
    {
        Vector3 pos = transform.LocalPosition();
        pos.x -= shift;
        transform.SetLocalPosition(pos);
    };
    for (Transform* child : layer->Children())
    {
        const auto* effect = child->GetGameObject().GetComponent<EffectView>();
        if (effect != nullptr && effect->IsPlaying() && effect->target.Get() == nullptr)
        {
            moveBack(*child);
        }
    }
    for (const auto& number : damages)
    {
        if (GameObject* go = number.Get())
        {
            moveBack(go->GetTransform());
        }
    }
}

void BattleUnitMgr::UpdateBulletViews(float deltaTime)
{
    for (std::size_t i = 0; i < bullets.size(); ++i)
    {
        if (BulletView* view = bullets[i]->View)
        {
            view->DoUpdate(deltaTime);
        }
    }
}

}  // namespace Ostrand::Battle
