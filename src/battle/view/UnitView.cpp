/*
 * Shows one battle unit as a figure, with skeleton, shadow and HUD, and can be bound to one unit
 * after another. Init starts a binding and its loads; when they complete, their callbacks go on to
 * ShowSkeleton and PlaceShadow, and OnUpdate then copies the unit's HP, position and animation
 * request to the figure. A callback may outlive its binding, so each first checks that its load
 * handle is still held or that the binding number is unchanged. DeInit belongs between two
 * bindings: only there is the shown shadow put aside for reuse. Skeleton data and loaded assets
 * are also held in lists that all views share.
 */
#include "battle/view/UnitView.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "battle/BattleMgr.h"
#include "battle/BattleUnitMgr.h"
#include "battle/Unit.h"
#include "battle/view/EffectView.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/equipment/CfgEquipment.h"
#include "config/global/CfgCommon.h"
#include "core/events/BattleEvents.h"
#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/render/SkeletonAtlas.h"
#include "platform/render/SkeletonData.h"
#include "platform/tween/TweenEngine.h"

namespace Ostrand::Battle
{

using Platform::AssetHandle;
using Platform::Color;
using Platform::Log;

namespace
{

// Properties of the figure's material: the colour laid over it and how strongly, where a phase of
// 0 shows none of it.
constexpr const char* FillColor = "_FillColor";
constexpr const char* FillPhase = "_FillPhase";
// In the order of UnitView::slots.
constexpr Cfg::EquipmentType SlotTypes[] = {Cfg::EquipmentType::Weapon, Cfg::EquipmentType::Shield,
                                            Cfg::EquipmentType::Necklace, Cfg::EquipmentType::Ring};

// Gives both the name of the skeleton slot for an equipment type and the first part of its atlas
// region names, so the art must use the enum's text in lower case.
std::string LowerName(Cfg::EquipmentType type)
{
    std::string name = Cfg::EnumToString(type);
    for (char& c : name)
    {
        // tolower is undefined for a negative char, hence the cast to unsigned first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name;
}

// Null when there is no asset system; callers then skip the load or the caching.
Platform::AssetPackage* Package()
{
    Platform::AssetPackageSystem* system = Platform::AssetPackageSystem::Current();
    return system != nullptr ? system->DefaultPackage() : nullptr;
}

// The battle's speed now: what animations and tweens made now run at.
float BattleTimeScale()
{
    // A scale of 0 or less counts as 1, so what is made while the logic stands still does not
    // freeze for good.
    const BattleMgr* battle = BattleMgr::Instance();
    return battle != nullptr && battle->LogicTimeScale > 0.0f ? battle->LogicTimeScale : 1.0f;
}

// The skeleton texts and shadow templates of the last bindings, whichever figure showed them: the
// package answers a load of any of them from memory, so a pooled figure bound to another kind of
// unit reads nothing from the disk. Enough for a battle's kinds (leaders, pets, a stage's enemies).
void KeepLoaded(const std::shared_ptr<const void>& asset)
{
    constexpr std::size_t Kept = 24;
    static std::vector<std::shared_ptr<const void>> kept;
    if (!asset)
    {
        // A null entry would take one of the places and push out a real asset.
        return;
    }
    // Most recent last; the oldest goes when the list is full.
    if (auto it = std::find(kept.begin(), kept.end(), asset); it != kept.end())
    {
        // Moves the hit to the end and keeps the order of the rest: with A, B, C kept, a hit on A
        // leaves B, C, A.
        std::rotate(it, it + 1, kept.end());
        return;
    }
    if (kept.size() >= Kept)
    {
        kept.erase(kept.begin());
    }
    kept.reserve(Kept);
    kept.push_back(asset);
}

// The skeleton data of the latest loads by path, whichever figure loaded them, for the package they
// came from: a pooled figure bound to a kind of unit shown lately shows it at once, without a load.
// As many as the texts kept above.
class KeptSkeletons
{
public:
    // A hit also moves the entry to the back of the list; Keep relies on that position.
    Platform::SkeletonDataHandle Find(const Platform::AssetPackage* package, const std::string& path)
    {
        // An expired weak reference locks to null and cannot equal the non-null package, so a new
        // package that happens to get the old one's address does not match its data.
        if (package == nullptr || m_Package.lock().get() != package)
        {
            return nullptr;
        }
        auto it = std::find_if(m_Kept.begin(), m_Kept.end(), [&path](const Entry& kept) { return kept.first == path; });
        if (it == m_Kept.end())
        {
            return nullptr;
        }
        // Most recent last; the oldest goes when the list is full.
        std::rotate(it, it + 1, m_Kept.end());
        return m_Kept.back().second;
    }
    void Keep(Platform::AssetPackage& package, const std::string& path, Platform::SkeletonDataHandle data)
    {
        if (m_Package.lock().get() != &package)
        {
            // Data of another package (an update, another session) is not this one's.
            m_Kept.clear();
            // Held weakly: the cache can tell that the package is gone but does not keep it alive.
            m_Package = package.weak_from_this();
        }
        if (Find(&package, path) != nullptr)
        {
            // Find has just moved this path's entry to the back, so the newer data replaces it
            // there and no path is listed twice.
            m_Kept.back().second = std::move(data);
            return;
        }
        if (m_Kept.size() >= Kept)
        {
            m_Kept.erase(m_Kept.begin());
        }
        m_Kept.reserve(Kept);
        m_Kept.emplace_back(path, std::move(data));
    }

private:
    static constexpr std::size_t Kept = 24;
    using Entry = std::pair<std::string, Platform::SkeletonDataHandle>;
    // The package that all entries of m_Kept came from; one list never mixes two packages.
    std::weak_ptr<const Platform::AssetPackage> m_Package;
    std::vector<Entry> m_Kept;
};

// One cache for all views, made on first use.
KeptSkeletons& Skeletons()
{
    static KeptSkeletons kept;
    return kept;
}

const std::string& AnimName(UnitAnim::AnimType type)
{
    return UnitAnim::AnimTyp2String.at(type);
}

}  // namespace

// A figure bound to the leader registers for its colour changes; any pooled figure may be the next
// leader's.
UnitView::UnitView() { eventGroup.Reserve(1); }

// Hud, Renderer and Skeleton still point into the source until OnCloned remaps them. Members not
// named here start from their defaults, so the copy shares no load, tween, bound unit or kept
// shadow with the source.
UnitView::UnitView(const UnitView& other)
    : Behaviour(other),
      Hud(other.Hud),
      Shadow(nullptr),
      ShadowAnim(nullptr),
      Renderer(other.Renderer),
      Skeleton(other.Skeleton)
{
    eventGroup.Reserve(1);
}

UnitView::~UnitView()
{
    // The leader's colour handler captures a plain pointer to this view, so it must be
    // unregistered before the view goes.
    eventGroup.RemoveAll();
    ReleaseLoads();
}

void UnitView::OnCloned(const Platform::CloneMap& map)
{
    Hud = map.Remap(Hud);
    Renderer = map.Remap(Renderer);
    Skeleton = map.Remap(Skeleton);
}

// Type 0 and any number not listed get the plain shadow.
const char* UnitView::ShadowPath(int shadowType)
{
    switch (shadowType)
    {
        case 1:
            return "Assets/Res/Prefabs/Battle/Unit/ShadowGoldBoss.prefab";
        case 2:
            return "Assets/Res/Prefabs/Battle/Unit/ShadowJump.prefab";
        default:
            return "Assets/Res/Prefabs/Battle/Unit/Shadow.prefab";
    }
}

bool UnitView::IsSkeletonLoaded() const
{
    const Platform::SkeletonView* skeleton = Skeleton.Get();
    return skeleton != nullptr && skeleton->IsValid();
}

// Binds the view to a unit. Loads and events of the former unit go first, so that none of them can
// act on the new one. A skeleton kept from an earlier load is shown at the end of this call;
// otherwise the figure stays empty until the load completes, while HUD and position already work.
void UnitView::Init(Battle::Unit& unit, const std::string& path, const std::string& skin, Platform::Random* random)
{
    ReleaseLoads();
    eventGroup.RemoveAll();
    // Animation callbacks remember the number they were made under; raising it turns those of the
    // former unit into no-ops.
    ++m_Binding;
    Unit = &unit;
    // Settled once here, since UpdateHp asks for it on every update.
    m_IsPet = dynamic_cast<Battle::Pet*>(Unit) != nullptr;
    // Unit is a plain pointer; this weak reference lets OnDestroy find out whether the unit still
    // exists.
    m_UnitRef = unit.weak_from_this();
    // Room for any unit's texts once, so a pooled figure bound to a longer path takes no heap.
    constexpr std::size_t TextRoom = 128;
    if (m_Path.capacity() < TextRoom)
    {
        m_Path.reserve(TextRoom);
        skinName.reserve(TextRoom);
    }
    skinName = skin;
    m_Path = path;
    m_Random = random;
    // Hit and buff effects come and go under the figure.
    GetTransform().ReserveChildren(GetTransform().ChildCount() + EffectRoom);
    if (Platform::SkeletonView* skeleton = Skeleton.Get())
    {
        // Takes the former unit's figure away at once, so it is not seen while the new one loads.
        skeleton->Clear();
        skeleton->Initialize();
    }
    for (EquipmentSlot& slot : slots)
    {
        // Until ShowSkeleton finds the slots again, FindEquipmentSlot returns null and equipment
        // requests are ignored.
        slot.found = false;
    }

    // A figure showed this kind of unit lately: its data is shown again at the end of the binding.
    Platform::AssetPackage* package = Package();
    // An empty path is neither looked up nor loaded and ends in the warning below.
    Platform::SkeletonDataHandle kept = path.empty() ? nullptr : Skeletons().Find(package, path);
    const bool reuseSkeleton = kept != nullptr;
    if (!reuseSkeleton && package != nullptr && !path.empty())
    {
        // The member is set before the callback is added, because the callback compares against
        // it, even if the load should complete at once. In that check the identity test comes
        // first: the raw pointer is dereferenced only when it equals the handle still held.
        m_SkeletonHandle = package->LoadAssetAsync<Platform::TextAsset>(path);
        AssetHandle* handle = m_SkeletonHandle.get();
        Platform::ObjectRef<UnitView> self(this);
        m_SkeletonHandle->AddCompleted(
            [self, handle](Platform::AsyncOperationBase&)
            {
                UnitView* view = self.Get();
                // A release, or a rebinding to another unit, let this load go: it touches nothing.
                if (view != nullptr && view->m_SkeletonHandle.get() == handle && handle->IsValid())
                {
                    view->OnSkeletonLoaded();
                }
            });
    }
    else if (!reuseSkeleton)
    {
        Log::Warning("UnitView: no asset package to load " + path);
    }

    // Makes the unit's first request count as new, even if it equals the last one of the former
    // unit.
    lastAnimType = AnimType::None;
    // The unit's coordinates are scaled integers: SPosX 25000 and PosY 150 give 2.5 and 1.5 in the
    // scene. OnUpdate uses the same divisors, and the two must stay alike or the figure jumps on
    // its first update.
    GetTransform().SetLocalPosition({static_cast<float>(unit.SPosX) / 10000.0f, static_cast<float>(unit.PosY) / 100.0f, 0.0f});
    // With the present HP taken over, UpdateHp sees no change at first and plays no hit effect for
    // the binding itself.
    hp = unit.CurHp;
    m_HpRatio = 1.0f;
    m_TimeScale = BattleTimeScale();
    const Cfg::Battle::CfgUnitStyle* style = unit.CfgUnitStyle;
    if (UnitHUD* hud = Hud.Get())
    {
        // Set before the calls below, as the HUD's tweens take their speed when they are made.
        hud->TweenTimeScale = m_TimeScale;
        hud->Init(style != nullptr ? style->Height : 0, style != nullptr ? style->HpBarType : 0);
        hud->SetHpRatio(1.0f, false);
        hud->SetHpValue(unit.CurHp);
    }
    if (style != nullptr)
    {
        CreateShadow(style->ShadowType, style->ShadowSize, style->Scale);
    }
    // The block only ever holds the two fill properties: setting both anew clears it as a new
    // block would, and keeps its storage.
    SetSpineFillColor(Color::White(), 0.0f);
    if (dynamic_cast<Battle::Leader*>(&unit) != nullptr)
    {
        if (UnitHUD* hud = Hud.Get())
        {
            hud->SwitchBarInvisible(true);
        }
        // The handler goes with RemoveAll in Init, DeInit or the destructor, so a view later bound
        // to another kind of unit no longer follows the leader's colour.
        eventGroup.Add<LeaderChangeColorEvent>([this](LeaderChangeColorEvent& e) { OnLeaderChangeColor(e.Color); });
    }
    extraScale = 1.0f;
    if (reuseSkeleton)
    {
        // Comes last because ShowSkeleton reads the unit, skin and extra scale set above and, for
        // a leader, starts the equipment loads.
        ShowSkeleton(std::move(kept));
    }
}

// Runs while m_SkeletonHandle is still held; the handle is let go later by ReleaseLoads. On
// failure the figure stays empty, but HUD and shadow go on working.
void UnitView::OnSkeletonLoaded()
{
    Platform::SkeletonView* skeleton = Skeleton.Get();
    auto text = m_SkeletonHandle->GetAsset<Platform::TextAsset>();
    // Held by the view as well as by the shared list, so the text outlives its place there while
    // this figure uses it.
    m_KeptSkeletonAsset = text;
    KeepLoaded(m_KeptSkeletonAsset);
    std::string error;
    auto data = Platform::SkeletonData::FromAsset(text, m_Path, &error);
    if (skeleton == nullptr || !data)
    {
        Log::Error("UnitView: cannot show " + m_Path + (error.empty() ? "" : ": " + error));
        return;
    }
    if (Platform::AssetPackage* package = Package())
    {
        // m_Path belongs to this load, since the callback has checked that its handle is the
        // current one. The cache gets a copy of the handle before the original is moved on below.
        Skeletons().Keep(*package, m_Path, data);
    }
    ShowSkeleton(std::move(data));
}

// Both ways lead here, a finished load and a kept skeleton. The order counts: data and pose first,
// then skin, scale and speed, then the setup pose whose attachments are recorded, and only then
// the equipment, which needs those slots.
void UnitView::ShowSkeleton(Platform::SkeletonDataHandle data)
{
    Platform::SkeletonView* skeleton = Skeleton.Get();
    if (skeleton == nullptr)
    {
        return;
    }
    skeleton->SetSkeletonData(std::move(data));
    skeleton->Initialize();
    Platform::Skeleton& pose = skeleton->GetSkeleton();
    // A skin that is missing is reported but does not stop the figure from being shown.
    if (!skinName.empty() && !pose.SetSkin(skinName))
    {
        Log::Warning("UnitView: " + m_Path + " has no skin " + skinName);
    }
    // Earlier calls had no valid skeleton to scale; an extra scale set meanwhile was stored and
    // takes effect now.
    ApplyScale();
    // At the battle's speed: a unit that arrives during a speed-up animates as fast as the others.
    SetAnimTimeScale(BattleTimeScale());
    pose.SetToSetupPose();
    if (skeleton->HasAnimation(AnimName(AnimType::idle)))
    {
        // Something to play until the unit's first request is handled; UpdateAnim lets it run on
        // if that request is idle too.
        skeleton->Tracks().SetAnimation(BaseTrack, AnimName(AnimType::idle), true);
    }
    for (std::size_t i = 0; i < std::size(SlotTypes); ++i)
    {
        const std::string name = LowerName(SlotTypes[i]);
        if (const Platform::SkeletonSlot* slot = pose.FindSlot(name))
        {
            EquipmentSlot& kept = slots[i];
            kept.found = true;
            kept.name = name;
            // What the slot gets back after a skill has hidden it; OnAtlasLoaded replaces it when
            // the worn item's picture arrives.
            kept.attachment = slot->Attachment;
        }
    }
    // Only a leader wears equipment here, and level 0 means that nothing of that type is worn.
    if (Unit != nullptr && Unit->Equipments != nullptr && dynamic_cast<Battle::Leader*>(Unit) != nullptr)
    {
        for (const auto& [type, level] : *Unit->Equipments)
        {
            if (level != 0)
            {
                RefreshEquipments(type, level);
            }
        }
    }
}

// Null for a type outside SlotTypes and for a slot the current skeleton lacks. The result points
// into this view's own array, whose entries change with the next binding.
UnitView::EquipmentSlot* UnitView::FindEquipmentSlot(Cfg::EquipmentType type)
{
    for (std::size_t i = 0; i < std::size(SlotTypes); ++i)
    {
        if (SlotTypes[i] == type)
        {
            return slots[i].found ? &slots[i] : nullptr;
        }
    }
    return nullptr;
}

// Hands the kept shadow over and leaves none kept. One of another type is destroyed, as its
// template differs, and the caller then has to make a new one.
Platform::GameObject* UnitView::TakeKeptShadow(int type)
{
    Platform::GameObject* kept = m_KeptShadow.Get();
    if (kept == nullptr)
    {
        return nullptr;
    }
    m_KeptShadow = nullptr;
    if (m_KeptShadowType != type)
    {
        Platform::GameObject::Destroy(kept);
        return nullptr;
    }
    // As a new one from the template: its own activity and animator speed.
    if (Platform::Animator* animator = kept->GetComponentInChildren<Platform::Animator>(true))
    {
        // UpdateAnim and SetAnimTimeScale write this speed while a shadow is shown, so the last
        // value would otherwise carry over to the next unit.
        animator->Speed = m_ShadowSpeed;
    }
    kept->SetActive(m_ShadowActive);
    return kept;
}

void UnitView::ApplyScale()
{
    Platform::SkeletonView* skeleton = Skeleton.Get();
    if (skeleton == nullptr || !skeleton->IsValid() || Unit == nullptr || Unit->CfgUnitStyle == nullptr)
    {
        return;
    }
    // Speed decides the facing: above 0 the figure stands as drawn, at 0 or below it is mirrored.
    // With Scale 1.5, MS 0 and an extra scale of 2, ScaleX is -3 and ScaleY is 3.
    const std::int32_t ms = Unit->GetStats32(Cfg::StatsType::MS);
    const float dir = ms > 0 ? 1.0f : -1.0f;
    const float scale = Unit->CfgUnitStyle->Scale;
    Platform::Skeleton& pose = skeleton->GetSkeleton();
    pose.ScaleX = scale * dir * extraScale;
    // A negative Scale in the style mirrors the figure sideways; the absolute value keeps it from
    // standing on its head.
    pose.ScaleY = std::fabs(scale) * extraScale;
}

void UnitView::SetExtraScale(float scale)
{
    // Stored first, so it also holds for a skeleton that is not loaded yet.
    extraScale = scale;
    ApplyScale();
}

// Reuses the kept shadow at once if the type fits, else loads the template and places the shadow
// when that arrives. Even then the callback tries the kept one before it instantiates.
void UnitView::CreateShadow(int type, Platform::Vector2 shadowSize, float scale)
{
    // The kept shadow of this type needs no load: its template is still held.
    if (m_KeptShadowAsset != nullptr && m_KeptShadowType == type && m_KeptShadow.Get() != nullptr)
    {
        if (Platform::GameObject* shadow = TakeKeptShadow(type))
        {
            PlaceShadow(*shadow, type, shadowSize, scale);
            return;
        }
    }
    Platform::AssetPackage* package = Package();
    if (package == nullptr)
    {
        return;
    }
    m_ShadowHandle = package->LoadAssetAsync<Platform::TemplateAsset>(ShadowPath(type));
    AssetHandle* handle = m_ShadowHandle.get();
    Platform::ObjectRef<UnitView> self(this);
    m_ShadowHandle->AddCompleted(
        [self, handle, type, shadowSize, scale](Platform::AsyncOperationBase&)
        {
            UnitView* view = self.Get();
            // As with the skeleton, identity is tested before the raw pointer is used, so a load
            // let go by DeInit or a rebinding places nothing.
            if (view == nullptr || view->m_ShadowHandle.get() != handle || !handle->IsValid())
            {
                return;
            }
            // Keeps the template alive after the handle is released below, which is what lets a
            // later binding reuse the shadow without a load.
            view->m_KeptShadowAsset = handle->GetAsset<Platform::TemplateAsset>();
            KeepLoaded(view->m_KeptShadowAsset);
            Platform::GameObject* shadow = view->TakeKeptShadow(type);
            if (shadow == nullptr)
            {
                shadow = handle->InstantiateSync(&view->GetTransform());
                if (shadow != nullptr)
                {
                    // What a reused one is put back to.
                    view->m_ShadowActive = shadow->ActiveSelf();
                    // Read from the fresh instance, before any animation request or speed change
                    // alters it.
                    const Platform::Animator* animator = shadow->GetComponentInChildren<Platform::Animator>(true);
                    view->m_ShadowSpeed = animator != nullptr ? animator->Speed : 1.0f;
                }
            }
            handle->Release();
            // The raw handle may die with this reset, so nothing below may use it.
            view->m_ShadowHandle.reset();
            if (shadow != nullptr)
            {
                view->PlaceShadow(*shadow, type, shadowSize, scale);
            }
        });
}

void UnitView::PlaceShadow(Platform::GameObject& shadow, int type, Platform::Vector2 shadowSize, float scale)
{
    Shadow = &shadow;
    m_ShadowType = type;
    ShadowAnim = shadow.GetComponentInChildren<Platform::Animator>(true);
    // The style's size is in hundredths: 80 by 40 at scale 1.5 becomes 1.2 by 0.6. The value is
    // used only for types 0 and 2; others keep the size of their template.
    const Platform::Vector3 size{shadowSize.x * scale / 100.0f, shadowSize.y * scale / 100.0f, 0.0f};
    if (type == 0)
    {
        shadow.GetTransform().SetLocalScale(size);
    }
    else if (type == 2 && shadow.GetTransform().ChildCount() > 0)
    {
        // For this type the first child takes the size and the root keeps its own.
        shadow.GetTransform().GetChild(0).SetLocalScale(size);
    }
}

void UnitView::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    // DeInit leaves a pooled view without a unit; UpdateHp and UpdateAnim below rely on there
    // being one.
    if (Unit == nullptr)
    {
        return;
    }
    UpdateHp();
    GetTransform().SetLocalPosition(
        {static_cast<float>(Unit->SPosX) / 10000.0f, static_cast<float>(Unit->PosY) / 100.0f, 0.0f});
    UpdateAnim(Unit->CurAnimType);
}

// Brings bar, number, hurt marks and hit effect in line with the unit's HP. Returns early for a
// pet, and when the HP equals what is already shown.
void UnitView::UpdateHp()
{
    if (m_IsPet || Unit->CurHp == hp)
    {
        return;
    }
    // HP below zero is shown as zero, which also skips the logarithm below, as that needs a
    // positive number.
    hp = Unit->CurHp > 0 ? Unit->CurHp : Platform::BigInteger();
    float ratio = 0.0f;
    if (hp > 0)
    {
        // Divides by way of logarithms, because the values themselves may not fit a float: 10^40
        // of 2*10^40 is beyond its range, yet the difference of the logs gives exp(-0.69), about
        // 0.5.
        ratio = static_cast<float>(std::exp(hp.Log() - Unit->GetStats(Cfg::StatsType::HP).Log()));
        // An HP stat of 0 or less gives an infinite or undefined ratio: shown as none.
        if (!std::isfinite(ratio))
        {
            ratio = 0.0f;
        }
    }
    m_HpRatio = ratio;
    if (UnitHUD* hud = Hud.Get())
    {
        hud->SetHpRatio(ratio, true);
        hud->SetHpValue(hp);
    }
    if (Platform::SkeletonView* skeleton = Skeleton.Get(); skeleton != nullptr && skeleton->IsValid())
    {
        Platform::Skeleton& pose = skeleton->GetSkeleton();
        static constexpr std::string_view hurtSlots[HurtSlots] = {"hurt1", "hurt2", "hurt3", "hurt4", "hurt5"};
        // Mark i turns on once i sixths of the HP are lost. At a ratio of 0.6 the limits 0.83 and
        // 0.67 are reached but 0.5 is not, so hurt1 and hurt2 show "1" and the others "0". Writing
        // both values lets marks go off again when HP rises.
        for (int i = 1; i <= HurtSlots; ++i)
        {
            // A skeleton without the slot keeps what it shows: SetAttachment finds no slot.
            pose.SetAttachment(hurtSlots[i - 1], ratio <= 1.0f - static_cast<float>(i) / 6.0f ? "1" : "0");
        }
    }
    const Cfg::Battle::CfgUnitStyle* style = Unit->CfgUnitStyle;
    BattleUnitMgr* units = BattleUnitMgr::Instance();
    if (style != nullptr && !style->HittedEffPath.empty() && units != nullptr)
    {
        // Under the view, at the style's offset.
        units->CreateEffect(style->HittedEffPath,
                            {style->HittedEffPos.x / 100.0f, style->HittedEffPos.y / 100.0f, 0.0f}, {},
                            {1.0f, 1.0f, 1.0f}, &GetTransform(), nullptr);
    }
}

// A request can combine a base animation with skill and hit. Each goes to its own track, so a unit
// can run, strike and flinch at once. A request equal to the last one is ignored, so nothing
// restarts on every update.
void UnitView::UpdateAnim(AnimType request)
{
    Platform::SkeletonView* skeleton = Skeleton.Get();
    if (skeleton == nullptr || !skeleton->IsValid() || request == lastAnimType)
    {
        return;
    }
    // Recorded only after the check for a valid skeleton: a request made during the load stays
    // open and is played once the figure is there.
    lastAnimType = request;
    Platform::AnimationTracks& tracks = skeleton->Tracks();
    const AnimType base = UnitAnim::BaseOf(request);
    if (base != AnimType::None)
    {
        const std::string& name = AnimName(base);
        Platform::TrackEntryHandle current = tracks.Current(BaseTrack);
        // A base animation already playing is left alone, so adding a skill to a run does not set
        // the run back to its start.
        if (skeleton->HasAnimation(name) && !(current && current->AnimationName() == name))
        {
            // Every base animation loops except die, which plays once.
            Platform::TrackEntryHandle entry = tracks.SetAnimation(BaseTrack, name, base != AnimType::die);
            if (entry && base == AnimType::run && m_Random != nullptr)
            {
                // A random starting point keeps figures that set off together from running in
                // step.
                entry->TrackTime = m_Random->Range(0.0f, entry->Duration());
            }
        }
        if (Platform::Animator* shadow = ShadowAnim.Get())
        {
            shadow->Speed = base == AnimType::run ? 1.0f : 0.0f;
        }
    }
    const bool leader = dynamic_cast<Battle::Leader*>(Unit) != nullptr;
    if (UnitAnim::Has(request, AnimType::skill) && skeleton->HasAnimation(AnimName(AnimType::skill)))
    {
        Platform::TrackEntryHandle attack = tracks.SetAnimation(AttackTrack, AnimName(AnimType::skill), false);
        if (attack)
        {
            // Queued to follow when the skill has played through; it blends the track out over
            // AttackMix and gives the pose back to the base track.
            tracks.AddEmptyAnimation(AttackTrack, AttackMix, attack->Duration());
            const EquipmentSlot* weapon = FindEquipmentSlot(Cfg::EquipmentType::Weapon);
            if (leader && weapon != nullptr)
            {
                // The leader's weapon is hidden while the skill plays and put back by the callback
                // below.
                skeleton->GetSkeleton().SetAttachment(weapon->name, std::optional<Platform::SkeletonAttachment>{});
                Platform::ObjectRef<UnitView> self(this);
                const unsigned binding = m_Binding;
                attack->OnComplete(
                    [self, binding](Platform::TrackEntry&)
                    {
                        UnitView* view = self.Get();
                        if (view == nullptr || view->m_Binding != binding)
                        {
                            return;
                        }
                        Platform::SkeletonView* own = view->Skeleton.Get();
                        // Looked up anew when the skill ends instead of being captured: an item
                        // loaded in the meantime is then the one that appears.
                        const EquipmentSlot* slot = view->FindEquipmentSlot(Cfg::EquipmentType::Weapon);
                        if (own != nullptr && slot != nullptr)
                        {
                            own->GetSkeleton().SetAttachment(slot->name, slot->attachment);
                        }
                    });
            }
        }
    }
    if (UnitAnim::Has(request, AnimType::hit))
    {
        const bool enemy = dynamic_cast<Battle::Enemy*>(Unit) != nullptr;
        if (enemy)
        {
            // Only enemies flash. The completion of the empty animation chosen below takes the
            // fill away again.
            SetSpineFillColor(Color::White(), HitPhase);
        }
        Platform::TrackEntryHandle empty;
        if (skeleton->HasAnimation(AnimName(AnimType::hit)))
        {
            Platform::TrackEntryHandle hit = tracks.SetAnimation(HitTrack, AnimName(AnimType::hit), false);
            if (hit)
            {
                // Starts when the hit animation has run its length, so the flash lasts as long as
                // the flinch.
                empty = tracks.AddEmptyAnimation(HitTrack, 0.0f, hit->Duration());
            }
        }
        else if (enemy)
        {
            // Without a hit animation nothing would end the flash: it ends with the next frame.
            empty = tracks.SetEmptyAnimation(HitTrack, 0.0f);
        }
        if (empty && enemy)
        {
            Platform::ObjectRef<UnitView> self(this);
            // Without this number, a flash that ends late could clear the fill of the next unit
            // shown by the view.
            const unsigned binding = m_Binding;
            empty->OnComplete(
                [self, binding](Platform::TrackEntry&)
                {
                    UnitView* view = self.Get();
                    if (view != nullptr && view->m_Binding == binding)
                    {
                        view->SetSpineFillColor(Color::White(), 0.0f);
                    }
                });
        }
    }
}

// Starts loading the atlas with the pictures for a weapon or shield; OnAtlasLoaded does the rest.
// Does nothing until ShowSkeleton has found the slot, for other types, or for a unit that is not a
// leader.
void UnitView::RefreshEquipments(Cfg::EquipmentType type, int level)
{
    if ((type != Cfg::EquipmentType::Weapon && type != Cfg::EquipmentType::Shield) || FindEquipmentSlot(type) == nullptr ||
        dynamic_cast<Battle::Leader*>(Unit) == nullptr)
    {
        return;
    }
    const auto* common = Cfg::Global::TbCommon::Instance();
    // The enum's numeric value is the index into the configured paths, so the order of that list
    // must follow the enum.
    const auto index = static_cast<std::size_t>(type);
    if (common == nullptr || index >= common->Data().LeaderEquipmentsPaths.size())
    {
        return;
    }
    const std::string& path = common->Data().LeaderEquipmentsPaths[index];
    Platform::AssetPackage* package = Package();
    if (path.empty() || package == nullptr)
    {
        return;
    }
    std::shared_ptr<AssetHandle> handle = package->LoadAssetAsync<Platform::TextAsset>(path);
    // Keeps the handle alive and remembers what it was loaded for. The entry must exist before the
    // callback is added, since OnAtlasLoaded treats a handle without one as let go.
    equipmentLoadHandleTuples[handle] = {type, level};
    Platform::ObjectRef<UnitView> self(this);
    AssetHandle* raw = handle.get();
    handle->AddCompleted(
        [self, raw](Platform::AsyncOperationBase&)
        {
            UnitView* view = self.Get();
            if (view != nullptr && raw->IsValid())
            {
                view->OnAtlasLoaded(*raw);
            }
        });
}

void UnitView::OnAtlasLoaded(AssetHandle& handle)
{
    // Searched by address, because the callback has only the raw handle and not the shared pointer
    // used as the key.
    auto it = equipmentLoadHandleTuples.begin();
    while (it != equipmentLoadHandleTuples.end() && it->first.get() != &handle)
    {
        ++it;
    }
    // Let go by DeInit (or a later binding): nothing to show.
    if (it == equipmentLoadHandleTuples.end())
    {
        return;
    }
    const auto [type, level] = it->second;
    auto text = handle.GetAsset<Platform::TextAsset>();
    Platform::SkeletonView* skeleton = Skeleton.Get();
    EquipmentSlot* slot = FindEquipmentSlot(type);
    if (level == 0 || !text || skeleton == nullptr || slot == nullptr)
    {
        return;
    }
    auto* equipment = Cfg::Equipment::TbEquipment::Instance();
    const Cfg::Equipment::CfgEquipment* row = equipment != nullptr ? equipment->GetOrDefault(type, level) : nullptr;
    if (row == nullptr)
    {
        Log::Warning(Platform::Format::Composite("UnitView: TbEquipment has no {0} of level {1}",
                                                 Cfg::EnumToString(type), level));
        return;
    }
    // An Icon of 7 for a weapon gives the region "weapon_1007".
    const std::string region = Platform::Format::Composite("{0}_{1}", LowerName(type), row->Icon + 1000);
    std::string error;
    auto atlas = Platform::SkeletonAtlas::FromJson(text->Text(), &error);
    if (!atlas || atlas->FindRegion(region) == nullptr)
    {
        Log::Warning("UnitView: " + handle.AssetPath() + " has no region " + region +
                     (error.empty() ? "" : ": " + error));
        return;
    }
    // The new picture is derived from the attachment the slot has now, so an empty slot has
    // nothing to start from and stays empty.
    const std::optional<Platform::SkeletonAttachment>& current = slot->attachment;
    if (!current)
    {
        return;
    }
    Platform::SkeletonAttachment remapped = current->RemappedTo(region, AtlasScale);
    skeleton->GetSkeleton().SetAttachment(slot->name, remapped);
    // Remembered so that the end of a skill puts back this item and not the former one.
    slot->attachment = std::move(remapped);
}

// Sets the speed of what is already playing and stores it for tint tweens made later.
void UnitView::SetAnimTimeScale(float timeScale)
{
    m_TimeScale = timeScale;
    if (Platform::SkeletonView* skeleton = Skeleton.Get())
    {
        skeleton->SetTimeScale(timeScale);
    }
    if (Platform::Animator* shadow = ShadowAnim.Get())
    {
        shadow->Speed = timeScale;
    }
    if (UnitHUD* hud = Hud.Get())
    {
        // A scale of 0 stops skeleton and shadow, while HUD tweens made from now on run at normal
        // speed.
        hud->TweenTimeScale = timeScale > 0.0f ? timeScale : 1.0f;
    }
}

void UnitView::SetSpineFillColor(Color color, float ratio)
{
    // The block is filled even without a renderer, and both properties are written together, so no
    // stale colour goes with a new phase.
    mpb.SetColor(FillColor, color);
    mpb.SetFloat(FillPhase, ratio);
    if (Platform::MeshRenderer* renderer = Renderer.Get())
    {
        renderer->SetPropertyBlock(mpb);
    }
}

// Fades the colour in from nothing. Its alpha is the phase reached at the end: alpha 0.4 stops at
// a fill of 0.4, and the tint then stays.
void UnitView::OnLeaderChangeColor(Color color)
{
    SetSpineFillColor(color, 0.0f);
    if (m_TintTween)
    {
        // Otherwise two tweens would write the phase in turn and the fill would flicker between
        // them.
        m_TintTween->Kill();
    }
    // The tween's step reads the colour from here, so it must be set before the tween runs.
    m_Tint = color;
    // Linked to the view, the tween never steps once the view is gone: the plain pointer is safe,
    // and small enough to stay inside the function object.
    m_TintTween = Platform::TweenEngine::Current().Value(0.0f, color.a, TintTween,
                                                         [this](float phase) { SetSpineFillColor(m_Tint, phase); });
    m_TintTween->SetLink(*this);
    m_TintTween->SetTimeScale(m_TimeScale > 0.0f ? m_TimeScale : 1.0f);
}

void UnitView::PlayDialog(int dialogId)
{
    if (UnitHUD* hud = Hud.Get())
    {
        hud->PlayDialog(dialogId);
    }
}

void UnitView::ShowDialogProps(int propsId)
{
    if (UnitHUD* hud = Hud.Get())
    {
        hud->ShowDialogProps(propsId);
    }
}

// Lets go of all loads still held; a second call finds nothing to do. Dropping the handles is also
// what makes late callbacks harmless, since they no longer find their own handle in the view.
void UnitView::ReleaseLoads()
{
    if (m_SkeletonHandle)
    {
        m_SkeletonHandle->Release();
        m_SkeletonHandle.reset();
    }
    if (m_ShadowHandle)
    {
        m_ShadowHandle->Release();
        m_ShadowHandle.reset();
    }
    for (auto& [handle, entry] : equipmentLoadHandleTuples)
    {
        (void)entry;
        if (handle->IsValid())
        {
            handle->Release();
        }
    }
    equipmentLoadHandleTuples.clear();
}

// Ends the binding and leaves the view ready for the next Init. It may run on an unbound view, as
// it does when a pooled one is destroyed: with no shadow shown, the kept one is left as it is.
void UnitView::DeInit()
{
    eventGroup.RemoveAll();
    if (m_TintTween)
    {
        m_TintTween->Kill();
        m_TintTween.reset();
    }
    if (Platform::GameObject* shadow = Shadow.Get())
    {
        // Hidden and kept for the next binding: a wave of the same figures makes no new shadows.
        if (Platform::GameObject* older = m_KeptShadow.Get(); older != nullptr && older != shadow)
        {
            // One shadow at most is kept, and the one shown last wins.
            Platform::GameObject::Destroy(older);
        }
        shadow->SetActive(false);
        m_KeptShadow = shadow;
        // Stored with the shadow, as TakeKeptShadow hands it out only for the same type.
        m_KeptShadowType = m_ShadowType;
    }
    Shadow = nullptr;
    ShadowAnim = nullptr;
    m_ShadowType = -1;
    EndChildEffects();
    ReleaseLoads();
    if (Platform::SkeletonView* skeleton = Skeleton.Get())
    {
        skeleton->Clear();
        skeleton->Initialize();
    }
    if (UnitHUD* hud = Hud.Get())
    {
        hud->OnDeInit();
    }
    // Raised here too, not just in Init, so that callbacks still due while the view is unbound do
    // nothing.
    ++m_Binding;
    Unit = nullptr;
    m_IsPet = false;
    m_UnitRef.reset();
}

void UnitView::EndChildEffects()
{
    // While the view itself is being destroyed, the effects under it are left alone.
    if (!m_Destroying)
    {
        EndEffectsUnder(GetTransform());
    }
}

void UnitView::OnDestroy()
{
    // Destroyed with the scene while still showing a unit: the unit must not keep pointing here.
    if (auto shown = m_UnitRef.lock(); shown && shown->View == this)
    {
        // Reached only if the unit still exists and still names this view; a unit that has been
        // given another view keeps it.
        shown->SetView(nullptr);
    }
    // Must be set before DeInit, whose EndChildEffects reads it.
    m_Destroying = true;
    DeInit();
}

}  // namespace Ostrand::Battle
