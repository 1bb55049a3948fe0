/*
 * Shows bullets in the scene by copying their logic state onto transforms, with 100 logic units to
 * one scene unit. Init stores the bullet and calls OnInit, which sets up the flight; OnUpdate then
 * follows the bullet. The root stands at the bullet's ground position, while flying images are
 * lifted and turned on a separate transform. Views are pooled and reused, so OnInit has to undo
 * what the last flight left behind, and callbacks from earlier flights or loads must be recognised
 * and dropped.
 */
#include "battle/view/BulletViews.h"

#include <utility>

#include "battle/BattleMgr.h"
#include "battle/view/ViewMath.h"
#include "config/battle/CfgBullet.h"
#include "config/enums/EquipmentType.h"
#include "config/equipment/CfgEquipment.h"
#include "config/global/CfgCommon.h"
#include "platform/Asset.h"
#include "platform/AssetHandle.h"
#include "platform/AssetPackage.h"
#include "platform/AssetPackageSystem.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/SkeletonAtlas.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/render/SpriteRenderer.h"

namespace Ostrand::Battle
{

using Platform::Vector3;

void SceneBulletView::Init(Battle::Bullet& bullet)
{
    // Stored before OnInit, because PlaceAtBullet reads this pointer and not the argument.
    Bullet = &bullet;
    OnInit(bullet);
}

void SceneBulletView::SetScale(float scale)
{
    GetTransform().SetLocalScale({scale, scale, scale});
}

// Nothing to show by default; BulletViewTroops overrides it.
void SceneBulletView::OnHit(const HitUnits*) {}

void SceneBulletView::OnInit(Battle::Bullet&)
{
    PlaceAtBullet();
}

void SceneBulletView::OnUpdate(float)
{
    PlaceAtBullet();
}

void SceneBulletView::PlaceAtBullet()
{
    // Without a bullet, as after the view's return to the pool, it stays where it is. With one at
    // PosX 250 and PosY 40 it goes to (2.5, 0.4).
    if (Bullet != nullptr)
    {
        GetTransform().SetLocalPosition(
            {static_cast<float>(Bullet->PosX) / 100.0f, static_cast<float>(Bullet->PosY) / 100.0f, 0.0f});
    }
}

namespace
{

// The flight's direction as the image shows it: level and arc shots from start to end, drops from
// the raised start; none for other kinds.
bool FlightDirection(const Bullet& bullet, int flyType, Vector3& dir)
{
    // The difference is left unnormalised: from (100, 50) to (400, 50) gives (300, 0).
    if (flyType == 0 || flyType == 1)
    {
        dir = {bullet.EndPos.x - bullet.StartPos.x, bullet.EndPos.y - bullet.StartPos.y, 0.0f};
        return true;
    }
    // The height is added to the start, so a drop points downwards. From (100, 50) at StartHeight
    // 600 to (100, 50), the direction is (0, 50 - 650) = (0, -600).
    if (flyType == 2)
    {
        dir = {bullet.EndPos.x - bullet.StartPos.x,
               bullet.EndPos.y - (bullet.StartPos.y + static_cast<float>(bullet.StartHeight)), 0.0f};
        return true;
    }
    // dir is left untouched here, so a caller must heed the result unless it passes a kind handled
    // above.
    return false;
}

// Height goes on the image alone, so the root keeps marking the ground point: a Height of 150
// lifts the image by 1.5. The image's own x and z offsets are overwritten with 0.
void RaiseImage(Platform::Transform& image, const Bullet& bullet)
{
    image.SetLocalPosition({0.0f, static_cast<float>(bullet.Height) / 100.0f, 0.0f});
}

}  // namespace

void NormalBulletView::OnInit(Battle::Bullet& bullet)
{
    SceneBulletView::OnInit(bullet);
    Platform::Transform& self = GetTransform();
    // The first child is taken as the image. A template without children still moves, but has
    // nothing to lift or turn.
    BulletImg = self.ChildCount() > 0 ? &self.GetChild(0) : nullptr;
    if (Platform::Transform* image = BulletImg.Get())
    {
        // The template's turn must be read before SetRight first changes it, and just once. A
        // reused view would otherwise record the previous flight's turn as its own.
        if (!m_TemplateTurnKnown)
        {
            m_TemplateTurn = image->LocalEulerAngles();
            m_TemplateTurnKnown = true;
        }
        RaiseImage(*image, bullet);
        Vector3 dir;
        // A bullet without a config row counts as fly type 0, a level shot.
        if (FlightDirection(bullet, bullet.Cfg != nullptr ? bullet.Cfg->FlyType : 0, dir))
        {
            SetRight(*image, dir);
        }
        else
        {
            // Undoes the turn a previous flight may have left on this pooled image.
            image->SetLocalEulerAngles(m_TemplateTurn);
        }
    }
    PlaceAtBullet();
}

// Refreshes height and position but not the turn, so an arc shot keeps the direction it was given
// in OnInit.
void NormalBulletView::OnUpdate(float)
{
    if (Platform::Transform* image = BulletImg.Get(); image != nullptr && Bullet != nullptr)
    {
        RaiseImage(*image, *Bullet);
    }
    PlaceAtBullet();
}

// Copies the image reference but not the load handle or its callback id. A clone sharing them
// could cancel or release a load that belongs to the source.
WeaponBulletView::WeaponBulletView(const WeaponBulletView& other) : SceneBulletView(other), BulletImg(other.BulletImg)
{
}

WeaponBulletView::~WeaponBulletView()
{
    CancelLoad();
}

void WeaponBulletView::OnCloned(const Platform::CloneMap& map)
{
    // The copied reference still names the source's renderer; the map turns it into the clone's
    // counterpart.
    BulletImg = map.Remap(BulletImg);
}

Platform::Transform* WeaponBulletView::Image() const
{
    Platform::SpriteRenderer* renderer = BulletImg.Get();
    return renderer != nullptr ? &renderer->GetTransform() : nullptr;
}

void WeaponBulletView::OnInit(Battle::Bullet& bullet)
{
    SceneBulletView::OnInit(bullet);
    if (!BulletImg)
    {
        BulletImg = GetGameObject().GetComponentInChildren<Platform::SpriteRenderer>(true);
    }
    if (Platform::Transform* image = Image())
    {
        RaiseImage(*image, bullet);
        Vector3 dir;
        // The result can be ignored because kind 2 gives a direction in every case. Weapon bullets
        // are shown as drops whatever their config says.
        FlightDirection(bullet, 2, dir);
        SetRight(*image, dir);
    }
    // A view reused before its last load arrived starts afresh.
    CancelLoad();
    const auto* common = Cfg::Global::TbCommon::Instance();
    Platform::AssetPackageSystem* system = Platform::AssetPackageSystem::Current();
    Platform::AssetPackage* package = system != nullptr ? system->DefaultPackage() : nullptr;
    // If the config, the package or the path list is missing, no load starts and the image keeps
    // its present sprite. Of the list, just the first path is used.
    if (common != nullptr && package != nullptr && !common->Data().LeaderEquipmentsPaths.empty())
    {
        handle = package->LoadAssetAsync<Platform::TextAsset>(common->Data().LeaderEquipmentsPaths[0]);
        // The load may finish after the view is destroyed; the ObjectRef then yields null and the
        // callback does nothing.
        Platform::ObjectRef<WeaponBulletView> self(this);
        m_CompletedId = handle->AddCompleted(
            [self](Platform::AsyncOperationBase& operation)
            {
                if (WeaponBulletView* view = self.Get())
                {
                    view->OnCompleted(static_cast<Platform::AssetHandle&>(operation));
                }
            });
    }
    PlaceAtBullet();
}

void WeaponBulletView::OnCompleted(Platform::AssetHandle& load)
{
    // Compares identity: a load that is no longer the current one must not change the sprite or
    // clear the newer handle.
    if (handle.get() != &load)
    {
        return;  // an earlier flight's load
    }
    // The local share keeps the load object alive to the end of this method, while the member is
    // already empty, so a later CancelLoad will not release it a second time.
    std::shared_ptr<Platform::AssetHandle> held = std::move(handle);
    handle.reset();
    m_CompletedId = 0;
    auto text = load.GetAsset<Platform::TextAsset>();
    // The error text and the path are fetched before Release, while the handle still holds its
    // asset.
    std::string error = text ? "" : "cannot load it: " + load.Error();
    const std::string path = load.AssetPath();
    load.Release();
    auto atlas = text ? Platform::SkeletonAtlas::FromJson(text->Text(), &error) : std::nullopt;
    if (!atlas)
    {
        // Not an atlas: the design data is wrong; the image keeps the sprite it has.
        Platform::Log::Error("WeaponBulletView: " + path + ": " + error);
        return;
    }
    // The weapon equipped now, as the battle reads the player.
    BattleMgr* battle = BattleMgr::Instance();
    // Each missing link in this chain, as well as having no weapon equipped, leads to level 0. If
    // the table has no row for that level, the sprite stays unchanged.
    BattleInput* input = battle != nullptr ? battle->Input() : nullptr;
    const BattleInput::EquipmentLevels* levels = input != nullptr ? input->GetAllUsingEquipments() : nullptr;
    int level = 0;
    if (levels != nullptr)
    {
        auto it = levels->find(Cfg::EquipmentType::Weapon);
        level = it != levels->end() ? it->second : 0;
    }
    auto* table = Cfg::Equipment::TbEquipment::Instance();
    const auto* row = table != nullptr ? table->GetOrDefault(Cfg::EquipmentType::Weapon, level) : nullptr;
    Platform::SpriteRenderer* renderer = BulletImg.Get();
    if (row == nullptr || renderer == nullptr)
    {
        return;
    }
    // An Icon of 7 looks for the region "weapon_1007".
    const std::string name = Platform::Format::Composite("weapon_{0}", row->Icon + 1000);
    const Platform::SkeletonAtlasRegion* region = atlas->FindRegion(name);
    if (region == nullptr)
    {
        return;  // no such picture: the image stays as it is
    }
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->Path = path;
    sprite->Name = name;
    sprite->Size = {region->Width, region->Height};
    // Matches the scale of the positions: a region 120 by 80 pixels covers 1.2 by 0.8 scene units.
    sprite->PixelsPerUnit = 100.0f;
    renderer->SetSprite(std::move(sprite));
}

// The callback is removed before the handle is released, so the dropped load cannot call back into
// this view. Calling it again does nothing, as the handle is then empty.
void WeaponBulletView::CancelLoad()
{
    if (handle && handle->IsValid())
    {
        handle->RemoveCompleted(m_CompletedId);
        handle->Release();
    }
    handle.reset();
    m_CompletedId = 0;
}

// Switching the object off drops a pending load, so a view that is not in use holds no asset.
void WeaponBulletView::OnDisable()
{
    CancelLoad();
}

void WeaponBulletView::OnUpdate(float)
{
    if (Platform::Transform* image = Image(); image != nullptr && Bullet != nullptr)
    {
        RaiseImage(*image, *Bullet);
    }
    PlaceAtBullet();
}

void BulletLighteningView::OnCloned(const Platform::CloneMap& map)
{
    Lightening = map.Remap(Lightening);
}

void BulletLighteningView::OnInit(Battle::Bullet& bullet)
{
    // Falls back to the first child, or to the view's own transform, so the dereference below has
    // a target.
    if (!Lightening)
    {
        Platform::Transform& self = GetTransform();
        Lightening = self.ChildCount() > 0 ? &self.GetChild(0) : &self;
    }
    // From (100, 0) to (400, 300) this is (300, 300), which becomes a scale of (3, 3, 0). The base
    // OnInit is not called: the view stands at the flight's end, not at the bullet.
    const Platform::Vector2 d{bullet.EndPos.x - bullet.StartPos.x, bullet.EndPos.y - bullet.StartPos.y};
    Platform::Transform& bolt = *Lightening.Get();
    SetRight(bolt, {d.x, d.y, 0.0f});
    bolt.SetLocalScale({d.x / 100.0f, d.y / 100.0f, 0.0f});
    // In scene units like every view, so the first frame shows it where the next steps keep it.
    GetTransform().SetLocalPosition({bullet.EndPos.x / 100.0f, bullet.EndPos.y / 100.0f, 0.0f});
}

void BulletViewTroops::OnCloned(const Platform::CloneMap& map)
{
    Anim = map.Remap(Anim);
}

void BulletViewTroops::OnInit(Battle::Bullet&)
{
    // Numbers the flights of a reused view. If the "appear" of flight 3 completes after flight 4
    // began, 3 no longer equals m_Flight and the callback is ignored.
    const unsigned flight = ++m_Flight;
    if (!Anim)
    {
        Anim = GetGameObject().GetComponentInChildren<Platform::SkeletonComponent>(true);
    }
    Platform::SkeletonComponent* skeleton = Anim.Get();
    if (skeleton != nullptr && skeleton->HasAnimation("appear"))
    {
        if (auto entry = skeleton->Tracks().SetAnimation(0, "appear", false))
        {
            Platform::ObjectRef<BulletViewTroops> self(this);
            entry->OnComplete(
                [self, flight](Platform::TrackEntry&)
                {
                    if (BulletViewTroops* view = self.Get(); view != nullptr && view->m_Flight == flight)
                    {
                        view->OnApearOver();
                    }
                });
            // "run" waits for "appear" to complete. With no skeleton, no such animation or no
            // track entry, the code falls through and asks for "run" at once.
            return;
        }
    }
    OnApearOver();
}

void BulletViewTroops::OnApearOver()
{
    if (Platform::SkeletonComponent* skeleton = Anim.Get(); skeleton != nullptr && skeleton->HasAnimation("run"))
    {
        skeleton->Tracks().SetAnimation(0, "run", true);
    }
}

// Loops "skill" on the same track 0, replacing what plays there, until a later SetAnimation takes
// over. A skeleton without "skill" carries on as it was.
void BulletViewTroops::OnHit(const HitUnits*)
{
    if (Platform::SkeletonComponent* skeleton = Anim.Get(); skeleton != nullptr && skeleton->HasAnimation("skill"))
    {
        skeleton->Tracks().SetAnimation(0, "skill", true);
    }
}

}  // namespace Ostrand::Battle
