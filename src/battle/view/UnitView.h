#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/UnitAnim.h"
#include "battle/view/UnitHUD.h"
#include "config/enums/EquipmentType.h"
#include "platform/BigInteger.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/EventBus.h"
#include "platform/Object.h"
#include "platform/render/Animator.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/Tweener.h"

namespace Ostrand::Platform
{
class AssetHandle;
class GameObject;
class Random;
}  // namespace Ostrand::Platform

namespace Ostrand::Battle
{

class Unit;
class EffectView;

// Shows one battle unit: its skeleton (loaded from the style's path, with the style's skin,
// mirrored to its facing) on three tracks (base state, attack, hit), a shadow, the HUD, the
// damage-state attachments, the leader's weapon and shield and the fill colour of hits and tints.
// It reads its unit and never changes the battle. Pooled: Init binds it, DeInit lets it go.
class UnitView : public Platform::Behaviour
{
    OSTRAND_COMPONENT(UnitView)
public:
    using AnimType = UnitAnim::AnimType;

    static constexpr int BaseTrack = 0;
    static constexpr int AttackTrack = 1;
    static constexpr int HitTrack = 2;
    static constexpr float AttackMix = 0.15f;
    static constexpr float TintTween = 0.3f;
    static constexpr int HurtSlots = 5;
    // Children a figure keeps room for beyond its own parts: the effects shown on it at once.
    static constexpr std::size_t EffectRoom = 16;
    static constexpr float HitPhase = 0.5f;
    static constexpr float AtlasScale = 0.01f;

    UnitView();
    // A copy (a template instantiated) holds no unit and no loads.
    UnitView(const UnitView& other);
    ~UnitView() override;

    Platform::ObjectRef<UnitHUD> Hud;
    Platform::ObjectRef<Platform::GameObject> Shadow;
    Platform::ObjectRef<Platform::Animator> ShadowAnim;
    // The shadow of the last binding, hidden under the view, for the next binding of the same
    // shadow type (none, or the shown one while bound).
    const Platform::GameObject* KeptShadow() const { return m_KeptShadow.Get(); }
    Platform::ObjectRef<Platform::MeshRenderer> Renderer;
    Platform::ObjectRef<Platform::SkeletonView> Skeleton;
    Battle::Unit* Unit = nullptr;

    // `random` gives the random start of run (the presentation's stream); none starts it at 0.
    void Init(Battle::Unit& unit, const std::string& path, const std::string& skin, Platform::Random* random);
    void OnUpdate(float deltaTime);
    void UpdateHp();
    void UpdateAnim(AnimType request);
    void RefreshEquipments(Cfg::EquipmentType type, int level);
    void SetAnimTimeScale(float timeScale);
    void AnimPause() { SetAnimTimeScale(0.0f); }
    void SetSpineFillColor(Platform::Color color, float ratio);
    float ExtraScale() const { return extraScale; }
    void SetExtraScale(float scale);
    void PlayDialog(int dialogId);
    void ShowDialogProps(int propsId);
    void DeInit();
    void OnDestroy() override;

    AnimType LastAnimType() const { return lastAnimType; }
    const Platform::BigInteger& ShownHp() const { return hp; }
    const Platform::MaterialPropertyBlock& PropertyBlock() const { return mpb; }
    bool IsSkeletonLoaded() const;
    bool LoadsPending() const { return m_SkeletonHandle != nullptr || !equipmentLoadHandleTuples.empty(); }
    // The ratio last given to the HUD.
    float HpRatio() const { return m_HpRatio; }
    float AnimTimeScale() const { return m_TimeScale; }

    // The shadow template of a shadow type.
    static const char* ShadowPath(int shadowType);

    void OnCloned(const Platform::CloneMap& map) override;

private:
    void OnSkeletonLoaded();
    // Shows the skeleton data on the figure: skin, scale, speed, idle pose, equipment slots.
    void ShowSkeleton(Platform::SkeletonDataHandle data);
    void OnAtlasLoaded(Platform::AssetHandle& handle);
    void CreateShadow(int type, Platform::Vector2 shadowSize, float scale);
    void PlaceShadow(Platform::GameObject& shadow, int type, Platform::Vector2 shadowSize, float scale);
    // The kept shadow when it is of this type (else it goes), set back as the template made it.
    Platform::GameObject* TakeKeptShadow(int type);
    void ApplyScale();
    void ReleaseLoads();
    void OnLeaderChangeColor(Platform::Color color);
    // Ends the effects shown under the figure (its hit flashes), so they go back to their pool
    // instead of waiting, frozen, for the figure's next unit.
    void EndChildEffects();

    AnimType lastAnimType = AnimType::None;
    Platform::BigInteger hp;
    Platform::MaterialPropertyBlock mpb;
    Platform::ListenerGroup eventGroup;
    std::string skinName;
    std::string m_Path;
    std::shared_ptr<Platform::AssetHandle> m_SkeletonHandle;
    std::shared_ptr<Platform::AssetHandle> m_ShadowHandle;
    // The skeleton text and shadow template of the last loads, held past the binding: the package
    // answers the next binding's loads of the same paths from memory instead of the disk.
    std::shared_ptr<const void> m_KeptSkeletonAsset;
    std::shared_ptr<const void> m_KeptShadowAsset;
    std::map<std::shared_ptr<Platform::AssetHandle>, std::pair<Cfg::EquipmentType, int>> equipmentLoadHandleTuples;
    // The equipment slots the figure's skeleton has (weapon, shield, necklace, ring), with the
    // attachment each shows. Kept in place between bindings: a new binding marks them unfound and
    // the loaded skeleton fills them again without making new entries.
    struct EquipmentSlot
    {
        bool found = false;
        std::string name;
        std::optional<Platform::SkeletonAttachment> attachment;
    };
    std::array<EquipmentSlot, 4> slots;
    EquipmentSlot* FindEquipmentSlot(Cfg::EquipmentType type);
    float extraScale = 1.0f;
    float m_HpRatio = 1.0f;
    float m_TimeScale = 1.0f;
    Platform::Random* m_Random = nullptr;
    // The unit shown, to unhook it when the scene destroys this view first.
    std::weak_ptr<Battle::Unit> m_UnitRef;
    Platform::TweenerHandle<float> m_TintTween;
    Platform::Color m_Tint;
    // The shadow kept from the last binding, its type, and the state a new one would start with.
    Platform::ObjectRef<Platform::GameObject> m_KeptShadow;
    int m_ShadowType = -1;
    int m_KeptShadowType = -1;
    bool m_ShadowActive = true;
    float m_ShadowSpeed = 1.0f;
    // Counts bindings: a load or a call-back of an earlier binding finds another number and does nothing.
    unsigned m_Binding = 0;
    // Whether Unit is a pet, learnt when it is bound rather than asked every frame.
    bool m_IsPet = false;
    // Set while the scene destroys the figure: its children go with it.
    bool m_Destroying = false;
};

}  // namespace Ostrand::Battle
