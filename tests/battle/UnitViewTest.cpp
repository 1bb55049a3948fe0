#include "ViewFixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/view/LeaderPause.h"
#include "config/equipment/CfgEquipment.h"
#include "core/events/BattleControlEvents.h"
#include "core/events/BattleEvents.h"
#include "core/events/PropsEvents.h"
#include "core/l10n/L10nHelper.h"
#include "platform/ICamera.h"
#include "platform/Transform.h"
#include "platform/tween/TweenEngine.h"

namespace Ostrand::Battle::Testing
{
namespace
{

using Cfg::StatsType;
using Platform::BigInteger;
using AnimType = UnitAnim::AnimType;

const std::string& Name(AnimType type)
{
    return UnitAnim::AnimTyp2String.at(type);
}

std::string TrackAnim(const UnitView& view, int track)
{
    auto entry = view.Skeleton->Tracks().Current(track);
    return entry ? entry->AnimationName() : std::string();
}

std::string SlotShows(const UnitView& view, const std::string& slot)
{
    const Platform::SkeletonSlot* found = view.Skeleton->GetSkeleton().FindSlot(slot);
    return found != nullptr && found->Attachment ? found->Attachment->Name : std::string();
}

float FillPhase(const UnitView& view)
{
    return view.Renderer->PropertyBlock().GetFloat("_FillPhase").value_or(-1.0f);
}

class UnitViewTest : public ViewBattleTest
{
protected:
    // An enemy of style 2 on its own, with a view from the pool, its skeleton loaded.
    std::shared_ptr<Enemy> ShownEnemy(BattleUnitMgr& units, int hp, int ms)
    {
        auto enemy = std::make_shared<Enemy>();
        enemy->Init(1, Cfg::Battle::TbUnitStyle::Instance()->GetOrDefault(2), nullptr, false, nullptr);
        enemy->SetBaseStats(StatsType::HP, hp, true);
        enemy->SetBaseStats(StatsType::MS, ms, true);
        enemy->SetView(units.CreateUnitView(*enemy, SkeletonPathOf(2), "default"));
        Tick(3);
        return enemy;
    }
};

// The run the game makes: every unit shown by its view, refreshed each step, given back to the pool
// when the unit goes. Read from the state holders the views set.
TEST_F(UnitViewTest, StagesWithViewsBoundShowEveryUnitAndGiveViewsBack)
{
    m_Input.PetIds = {1, 0, 2, 0, 0};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    int checks = 0;
    int hurtShown = 0;
    int loading = 0;
    auto check = [&]
    {
        std::vector<Unit*> shown{units.Leader.get()};
        for (const auto& pet : units.Pets)
        {
            if (pet)
            {
                shown.push_back(pet.get());
            }
        }
        for (const auto& enemy : units.CurEnemies)
        {
            shown.push_back(enemy.get());
        }
        for (Unit* unit : shown)
        {
            ASSERT_NE(unit->View, nullptr);
            const UnitView& view = *unit->View;
            EXPECT_TRUE(view.GetGameObject().ActiveInHierarchy());
            // Made this step: its first request plays with the next frame, when a new kind's skeleton
            // arrives too (a figure bound again to its last kind shows its skeleton at once).
            if (!view.IsSkeletonLoaded() || view.LastAnimType() == AnimType::None)
            {
                EXPECT_EQ(view.LastAnimType(), AnimType::None);
                ++loading;
                continue;
            }
            EXPECT_EQ(view.GetTransform().LocalPosition(),
                      (Platform::Vector3{unit->SPosX / 10000.0f, unit->PosY / 100.0f, 0.0f}));
            EXPECT_EQ(view.LastAnimType(), unit->CurAnimType);
            const AnimType base = UnitAnim::BaseOf(unit->CurAnimType);
            if (base != AnimType::None)
            {
                EXPECT_EQ(TrackAnim(view, UnitView::BaseTrack), Name(base));
            }
            if (dynamic_cast<Pet*>(unit) == nullptr)
            {
                const BigInteger hp = unit->CurHp > 0 ? unit->CurHp : BigInteger();
                EXPECT_EQ(view.ShownHp(), hp);
                const float ratio = hp > 0 ? static_cast<float>(std::exp(hp.Log() - unit->GetStats(StatsType::HP).Log()))
                                           : 0.0f;
                EXPECT_FLOAT_EQ(view.HpRatio(), ratio);
                const UnitHUD& hud = *view.Hud;
                if (ratio > 0)
                {
                    EXPECT_FLOAT_EQ(hud.HpValueMask->GetTransform().LocalScale().x, hud.MaskBaseSize() * ratio);
                }
                hurtShown += SlotShows(view, "hurt1") == "1" ? 1 : 0;
            }
        }
        // The pre-spawned wave has views that are not refreshed.
        for (const auto& enemy : units.PreEnemies)
        {
            ASSERT_NE(enemy->View, nullptr);
            EXPECT_EQ(enemy->View->LastAnimType(), AnimType::None);
        }
        EXPECT_EQ(ViewsOut(), shown.size() + units.PreEnemies.size());
        ++checks;
    };
    auto run = [&](int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            Tick();
            if (i % 30 == 29)
            {
                RunRealTimeCalls();
                m_Cuts.Answer();
                if (units.Leader)
                {
                    check();
                }
            }
        }
    };
    run(60 * 40);
    const int mainKills = battle.Kills();
    EnterDungeonEvent::SendEventMessage(Cfg::StageType::Gem, 1);
    run(60 * 20);
    EnterDungeonEvent::SendEventMessage(Cfg::StageType::Coin, 1);
    run(60 * 20);

    EXPECT_GT(mainKills, 3);
    EXPECT_GT(battle.Kills(), mainKills);
    EXPECT_GT(checks, 100);
    EXPECT_GT(hurtShown, 0);
    EXPECT_LT(loading, checks);
    // The views of units that went came back to the pool (the count out matched the units shown).
    EXPECT_GT(ViewsKept(), 0u);
}

TEST_F(UnitViewTest, FacingSizeAndHpFollowTheUnit)
{
    BattleMgr& battle = MakeBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    struct Case
    {
        int ms;
        int maxHp;
        int curHp;
        float extraScale;
        float scaleX;  // style scale 1 times the facing times the extra scale
        float ratio;
        const char* hurt;  // what hurt1 .. hurt5 show
        bool barShown;
    } cases[] = {
        {-120, 100, 50, 1.0f, -1.0f, 0.5f, "11100", true},
        {0, 100, 0, 1.0f, -1.0f, 0.0f, "11111", false},
        {140, 100, 150, 1.5f, 1.5f, 1.5f, "00000", true},
        {-120, 100, 84, 1.0f, -1.0f, 0.84f, "00000", true},
        {-120, 100, 83, 1.0f, -1.0f, 0.83f, "10000", true},
        // An HP stat of 0: no ratio to show, the bar hides rather than scaling by infinity.
        {-120, 0, 10, 1.0f, -1.0f, 0.0f, "11111", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.ms) + " " + std::to_string(c.curHp) + "/" + std::to_string(c.maxHp));
        auto enemy = ShownEnemy(units, 100, c.ms);
        UnitView& view = *enemy->View;
        ASSERT_TRUE(view.IsSkeletonLoaded());
        enemy->SetBaseStats(StatsType::HP, c.maxHp, false);
        enemy->CurHp = c.curHp;
        view.SetExtraScale(c.extraScale);
        view.OnUpdate(0.0f);
        EXPECT_FLOAT_EQ(view.Skeleton->GetSkeleton().ScaleX, c.scaleX);
        EXPECT_FLOAT_EQ(view.Skeleton->GetSkeleton().ScaleY, c.extraScale);
        EXPECT_FLOAT_EQ(view.HpRatio(), c.ratio);
        std::string hurt;
        for (int i = 1; i <= 5; ++i)
        {
            hurt += SlotShows(view, "hurt" + std::to_string(i));
        }
        EXPECT_EQ(hurt, c.hurt);
        const UnitHUD& hud = *view.Hud;
        EXPECT_EQ(hud.HpValue->GetColor().a, c.barShown ? 1.0f : 0.0f);
        EXPECT_TRUE(std::isfinite(hud.HpValueMask->GetTransform().LocalScale().x));
        units.ReleaseUnitView(*enemy);
    }
}

TEST_F(UnitViewTest, APetsHpIsNeverShown)
{
    m_Input.PetIds = {1, 0, 0, 0, 0};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(3);
    Pet& pet = *battle.UnitMgr()->Pets[0];
    const BigInteger shown = pet.View->ShownHp();
    pet.CurHp = shown + 500;
    pet.View->OnUpdate(0.0f);
    EXPECT_EQ(pet.View->ShownHp(), shown);
    EXPECT_FLOAT_EQ(pet.View->HpRatio(), 1.0f);
}

TEST_F(UnitViewTest, OneStepFlagsPlayTheirOverlaysOnce)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    auto enemy = ShownEnemy(units, 100, -100);
    UnitView& view = *enemy->View;
    view.UpdateAnim(AnimType::idle);
    auto idle = view.Skeleton->Tracks().Current(UnitView::BaseTrack);
    ASSERT_TRUE(idle);

    // A hit flashes the enemy and plays once on track 2; the flash ends with the empty entry after it.
    view.UpdateAnim(UnitAnim::With(AnimType::idle, AnimType::hit));
    EXPECT_EQ(TrackAnim(view, UnitView::HitTrack), Name(AnimType::hit));
    EXPECT_FLOAT_EQ(FillPhase(view), UnitView::HitPhase);
    view.UpdateAnim(AnimType::idle);
    EXPECT_EQ(view.Skeleton->Tracks().Current(UnitView::BaseTrack), idle);  // idle goes on, not restarted
    Tick(30);
    EXPECT_EQ(TrackAnim(view, UnitView::HitTrack), "");
    EXPECT_FLOAT_EQ(FillPhase(view), 0.0f);
    // The same request again changes nothing.
    view.UpdateAnim(AnimType::idle);
    EXPECT_EQ(view.Skeleton->Tracks().Current(UnitView::BaseTrack), idle);

    // run starts at a time drawn from the presentation's stream.
    m_Presentation.PushFloat(0.25f);
    view.UpdateAnim(AnimType::run);
    EXPECT_EQ(TrackAnim(view, UnitView::BaseTrack), Name(AnimType::run));
    EXPECT_FLOAT_EQ(view.Skeleton->Tracks().Current(UnitView::BaseTrack)->TrackTime, 0.25f);
    // die does not loop and wins over run.
    view.UpdateAnim(UnitAnim::With(AnimType::run, AnimType::die));
    EXPECT_EQ(TrackAnim(view, UnitView::BaseTrack), Name(AnimType::die));
    EXPECT_FALSE(view.Skeleton->Tracks().Current(UnitView::BaseTrack)->Loop);

    // A skeleton without a hit animation still ends the flash, with the next frame.
    Platform::SkeletonData plain;
    plain.Animations = {{"idle", 1.0f}};
    view.Skeleton->SetSkeletonData(std::make_shared<const Platform::SkeletonData>(plain));
    view.UpdateAnim(UnitAnim::With(AnimType::idle, AnimType::hit));
    EXPECT_FLOAT_EQ(FillPhase(view), UnitView::HitPhase);
    Tick(2);
    EXPECT_FLOAT_EQ(FillPhase(view), 0.0f);
}

TEST_F(UnitViewTest, TheLeadersWeaponShowsItsLevelAndHidesWhileItAttacks)
{
    m_Input.Equipments[Cfg::EquipmentType::Weapon] = 3;
    m_Input.Equipments[Cfg::EquipmentType::Shield] = 0;
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(5);
    BattleRunSwitchEvent::SendEventMessage(false);  // the leader's own attacks stay out of it
    UnitView& view = *battle.UnitMgr()->Leader->View;
    const auto* row = Cfg::Equipment::TbEquipment::Instance()->GetOrDefault(Cfg::EquipmentType::Weapon, 3);
    ASSERT_NE(row, nullptr);
    const Platform::SkeletonSlot* weapon = view.Skeleton->GetSkeleton().FindSlot("weapon");
    ASSERT_TRUE(weapon && weapon->Attachment);
    EXPECT_EQ(weapon->Attachment->Region, "weapon_" + std::to_string(row->Icon + 1000));
    EXPECT_FLOAT_EQ(weapon->Attachment->Scale, UnitView::AtlasScale);
    EXPECT_FLOAT_EQ(weapon->Attachment->Width, 64.0f);  // the size it had before
    // Level 0 keeps the skeleton's own shield.
    EXPECT_EQ(view.Skeleton->GetSkeleton().FindSlot("shield")->Attachment->Region, "shield_1001");

    view.UpdateAnim(UnitAnim::With(AnimType::idle, AnimType::skill));
    EXPECT_EQ(TrackAnim(view, UnitView::AttackTrack), Name(AnimType::skill));
    EXPECT_FALSE(view.Skeleton->GetSkeleton().FindSlot("weapon")->Attachment.has_value());
    Tick(30);
    ASSERT_TRUE(view.Skeleton->GetSkeleton().FindSlot("weapon")->Attachment.has_value());
    EXPECT_EQ(view.Skeleton->GetSkeleton().FindSlot("weapon")->Attachment->Region,
              "weapon_" + std::to_string(row->Icon + 1000));

    // A later change of the gear shows the new level.
    const auto* better = Cfg::Equipment::TbEquipment::Instance()->GetOrDefault(Cfg::EquipmentType::Weapon, 5);
    ASSERT_NE(better, nullptr);
    battle.UnitMgr()->Leader->ReplaceEquipments(Cfg::EquipmentType::Weapon, 5);
    Tick(3);
    EXPECT_EQ(view.Skeleton->GetSkeleton().FindSlot("weapon")->Attachment->Region,
              "weapon_" + std::to_string(better->Icon + 1000));
}

TEST_F(UnitViewTest, LoadsThatArriveAfterAReleaseTouchNothing)
{
    BattleMgr& battle = MakeBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    auto first = std::make_shared<Enemy>();
    first->Init(1, Cfg::Battle::TbUnitStyle::Instance()->GetOrDefault(2), nullptr, false, nullptr);
    first->SetView(units.CreateUnitView(*first, SkeletonPathOf(2), "default"));
    UnitView* view = first->View;
    ASSERT_NE(view, nullptr);
    units.ReleaseUnitView(*first);
    EXPECT_EQ(first->View, nullptr);
    EXPECT_FALSE(view->LoadsPending());

    // The pooled view shows the next unit before the first load could have arrived.
    auto second = std::make_shared<Enemy>();
    second->Init(2, Cfg::Battle::TbUnitStyle::Instance()->GetOrDefault(1), nullptr, false, nullptr);
    second->SetView(units.CreateUnitView(*second, SkeletonPathOf(1), "default"));
    ASSERT_EQ(second->View, view);
    Tick(5);
    EXPECT_EQ(view->Skeleton->SkeletonDataPath(), SkeletonPathOf(1));
    EXPECT_EQ(view->Unit, second.get());

    // Released while loading and left in the pool: the late load brings nothing back.
    auto third = std::make_shared<Enemy>();
    third->Init(3, Cfg::Battle::TbUnitStyle::Instance()->GetOrDefault(2), nullptr, false, nullptr);
    units.ReleaseUnitView(*second);
    third->SetView(units.CreateUnitView(*third, SkeletonPathOf(2), "default"));
    ASSERT_EQ(third->View, view);
    units.ReleaseUnitView(*third);
    Tick(5);
    EXPECT_FALSE(view->IsSkeletonLoaded());
    EXPECT_EQ(view->Unit, nullptr);
}

// A wave of one kind of enemy rebinds pooled figures to what they showed last: no load, no frame
// without a picture; another kind still loads.
TEST_F(UnitViewTest, AFigureBoundAgainToItsLastKindShowsItAtOnce)
{
    BattleMgr& battle = MakeBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    const auto* style = Cfg::Battle::TbUnitStyle::Instance()->GetOrDefault(2);
    auto first = std::make_shared<Enemy>();
    first->Init(1, style, nullptr, false, nullptr);
    first->SetView(units.CreateUnitView(*first, SkeletonPathOf(2), "default"));
    UnitView* view = first->View;
    ASSERT_NE(view, nullptr);
    Tick(3);
    ASSERT_TRUE(view->IsSkeletonLoaded());
    ASSERT_NE(view->Shadow.Get(), nullptr);
    units.ReleaseUnitView(*first);
    EXPECT_FALSE(view->IsSkeletonLoaded());

    auto second = std::make_shared<Enemy>();
    second->Init(2, style, nullptr, false, nullptr);
    second->SetView(units.CreateUnitView(*second, SkeletonPathOf(2), "default"));
    ASSERT_EQ(second->View, view);
    EXPECT_TRUE(view->IsSkeletonLoaded());
    EXPECT_FALSE(view->LoadsPending());
    EXPECT_EQ(view->Skeleton->SkeletonDataPath(), SkeletonPathOf(2));
    EXPECT_NE(view->Shadow.Get(), nullptr);

    units.ReleaseUnitView(*second);
    auto third = std::make_shared<Enemy>();
    third->Init(3, Cfg::Battle::TbUnitStyle::Instance()->GetOrDefault(1), nullptr, false, nullptr);
    third->SetView(units.CreateUnitView(*third, SkeletonPathOf(1), "default"));
    ASSERT_EQ(third->View, view);
    EXPECT_FALSE(view->IsSkeletonLoaded());
    Tick(3);
    EXPECT_EQ(view->Skeleton->SkeletonDataPath(), SkeletonPathOf(1));
}

TEST_F(UnitViewTest, AReboundViewReusesItsShadowAsNewAndOnlyForTheSameType)
{
    BattleMgr& battle = MakeBattle();
    BattleUnitMgr& units = *battle.UnitMgr();
    auto first = ShownEnemy(units, 1000, -100);
    UnitView* view = first->View;
    ASSERT_NE(view, nullptr);
    Platform::GameObject* shadow = view->Shadow.Get();
    ASSERT_NE(shadow, nullptr);
    ASSERT_NE(view->ShadowAnim.Get(), nullptr);
    const float newSpeed = view->ShadowAnim->Speed;
    const Platform::Vector3 newScale = shadow->GetTransform().LocalScale();
    view->ShadowAnim->Speed = newSpeed + 0.5f;
    shadow->GetTransform().SetLocalScale({9, 9, 9});

    units.ReleaseUnitView(*first);
    EXPECT_EQ(view->KeptShadow(), shadow);
    EXPECT_FALSE(shadow->ActiveSelf());
    EXPECT_EQ(view->Shadow.Get(), nullptr);

    // The same figure again: the kept shadow comes back when the load answers, as a new one would.
    auto second = ShownEnemy(units, 1000, -100);
    ASSERT_EQ(second->View, view);
    EXPECT_EQ(view->Shadow.Get(), shadow);
    EXPECT_EQ(view->KeptShadow(), nullptr);
    EXPECT_TRUE(shadow->ActiveSelf());
    EXPECT_EQ(view->ShadowAnim->Speed, newSpeed);
    EXPECT_EQ(shadow->GetTransform().LocalScale(), newScale);
    std::size_t shadows = 0;
    for (Platform::Transform* child : view->GetTransform().Children())
    {
        shadows += child->GetGameObject().Name() == shadow->Name() ? 1 : 0;
    }
    EXPECT_EQ(shadows, 1u);  // none made beside it

    // A figure with another shadow type gets a new one; the kept one goes.
    units.ReleaseUnitView(*second);
    Cfg::Battle::CfgUnitStyle other = *Cfg::Battle::TbUnitStyle::Instance()->GetOrDefault(2);
    other.ShadowType = (other.ShadowType + 1) % 3;
    auto third = std::make_shared<Enemy>();
    third->Init(3, &other, nullptr, false, nullptr);
    third->SetView(units.CreateUnitView(*third, SkeletonPathOf(2), "default"));
    ASSERT_EQ(third->View, view);
    Platform::ObjectRef<Platform::GameObject> old(shadow);
    Tick(3);
    ASSERT_NE(view->Shadow.Get(), nullptr);
    EXPECT_NE(view->Shadow.Get(), shadow);
    EXPECT_TRUE(old.Get() == nullptr || old->IsDestroying());
    units.ReleaseUnitView(*third);
}

TEST_F(UnitViewTest, TheHudBarBySizeTypeAndItsCutFollowingALoss)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(3);
    UnitHUD& hud = *battle.UnitMgr()->Leader->View->Hud;
    const auto& common = Cfg::Global::TbCommon::Instance()->Data();
    struct Case
    {
        int type;
        bool bar;
        bool number;
        float alpha;
        Platform::Vector2 size;
    } cases[] = {
        {1, true, true, 1.0f, common.LongHpSize},
        {0, true, false, 0.0f, common.ShortHpSize},
        {3, true, false, 0.0f, common.ShortHpSize},
        {2, false, false, 0.0f, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        hud.OnDeInit();
        hud.Init(140, c.type);
        EXPECT_EQ(hud.HpBar->GetGameObject().ActiveSelf(), c.bar);
        EXPECT_FLOAT_EQ(hud.DialogGo->GetTransform().LocalPosition().y, hud.HpBar->LocalPosition().y + 0.2f);
        EXPECT_EQ(hud.DialogGo->GetTransform().LocalScale(), (Platform::Vector3{0, 0, 0}));
        if (!c.bar)
        {
            continue;
        }
        EXPECT_EQ(hud.TxtHpValue->GetGameObject().ActiveSelf(), c.number);
        EXPECT_FLOAT_EQ(hud.HpBg->GetColor().a, c.alpha);
        EXPECT_EQ(hud.HpBg->Size, (Platform::Vector2{c.size.x / 100, c.size.y / 100}));
        EXPECT_FLOAT_EQ(hud.MaskBaseSize(), (c.size.x / 100 - 0.16f) * 100 / 45);
        EXPECT_FLOAT_EQ(hud.HpBar->LocalPosition().y, 1.4f);
        hud.SetHpRatio(0.9f, false);
        EXPECT_FLOAT_EQ(hud.HpBg->GetColor().a, c.alpha);  // a quiet change shows nothing new
        hud.SetHpRatio(0.5f, true);
        EXPECT_FLOAT_EQ(hud.HpBg->GetColor().a, 1.0f);
        // The value drops at once; the cut follows within 0.2 s.
        EXPECT_FLOAT_EQ(hud.HpValueMask->GetTransform().LocalScale().x, hud.MaskBaseSize() * 0.5f);
        Tick(15);
        EXPECT_NEAR(hud.HpCutMask->GetTransform().LocalScale().x, hud.MaskBaseSize() * 0.5f, 1e-4);
        hud.SetHpRatio(0.0f, true);
        EXPECT_FLOAT_EQ(hud.HpBg->GetColor().a, 0.0f);
        hud.SetHpRatio(std::nanf(""), true);
        EXPECT_FLOAT_EQ(hud.LastHpRatio(), 0.0f);
    }
}

TEST_F(UnitViewTest, BubblesOpenStayAndCloseAndASecondLineStartsAgain)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(3);
    UnitHUD& hud = *battle.UnitMgr()->Leader->View->Hud;
    const int line = Cfg::Global::TbCommon::Instance()->Data().LeaderDialogs.at(0);
    hud.PlayDialog(line);
    Platform::Transform& bubble = hud.DialogGo->GetTransform();
    Tick(20);
    EXPECT_EQ(bubble.LocalScale(), (Platform::Vector3{1, 1, 1}));
    const Platform::Vector2 text = hud.DialogTextSize();
    EXPECT_LE(text.x, UnitHUD::MaxLineWidth);
    EXPECT_FLOAT_EQ(hud.DialogBg->Size.x, text.x + UnitHUD::BubbleBorder);
    EXPECT_FLOAT_EQ(hud.DialogBg->Size.y, text.y + UnitHUD::BubbleBorder);
    Tick(40);
    hud.PlayDialog(line);  // a second line 1 s later restarts from closed
    EXPECT_EQ(bubble.LocalScale(), (Platform::Vector3{0, 0, 0}));
    Tick(60 * 2 + 30);
    EXPECT_EQ(bubble.LocalScale(), (Platform::Vector3{1, 1, 1}));  // its own 2.5 s
    Tick(40);
    EXPECT_EQ(bubble.LocalScale(), (Platform::Vector3{0, 0, 0}));
    const std::string shown = Game::L10nHelper::GetLanguage(line);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(hud.DialogText->GetText(), shown);

    // Wrapping: a line wider than 2.0 breaks into lines of 2.0.
    const Platform::Vector2 wide = UnitHUD::PreferredTextSize(std::string(30, 'x'), UnitHUD::MaxLineWidth);
    EXPECT_FLOAT_EQ(wide.x, UnitHUD::MaxLineWidth);
    EXPECT_FLOAT_EQ(wide.y, 2 * UnitHUD::LineHeight);

    // A prop bubble stays open with the prop's icon and no text.
    hud.ShowDialogProps(PropsWithIcon);
    Tick(60 * 4);
    EXPECT_EQ(bubble.LocalScale(), (Platform::Vector3{1, 1, 1}));
    EXPECT_TRUE(hud.DialogPropsIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(hud.DialogText->GetText(), "");
    ASSERT_NE(hud.DialogPropsIcon->GetSprite(), nullptr);
    const Platform::Vector2 iconSize = hud.DialogPropsIcon->GetSprite()->Size;
    EXPECT_FLOAT_EQ(hud.DialogPropsIcon->GetTransform().LocalScale().x, UnitHUD::IconPixels / iconSize.x);

    // An icon that arrives after the HUD went to the next unit shows nothing there.
    hud.DialogPropsIcon->SetSprite(nullptr);
    hud.ShowDialogProps(PropsWithIcon);
    hud.Init(140, UnitHUD::LongBar);
    Tick(5);
    EXPECT_EQ(hud.DialogPropsIcon->GetSprite(), nullptr);

    // The label's kept storage shows a line again exactly, after the prop bubble emptied it.
    hud.PlayDialog(line);
    EXPECT_EQ(hud.DialogText->GetText(), shown);
}

TEST_F(UnitViewTest, DialogPicksCountOccupiedPetSlotsAndCurrentEnemies)
{
    m_Input.PetIds = {1, 0, 2, 3, 4};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(3);
    BattleUnitMgr& units = *battle.UnitMgr();
    auto speaking = [](const Unit* unit)
    {
        return unit != nullptr && unit->View != nullptr &&
               Platform::TweenEngine::Current().IsTweening(&unit->View->Hud->DialogGo->GetTransform());
    };
    auto quiet = [&]
    {
        for (auto& pet : units.Pets)
        {
            if (pet)
            {
                Platform::TweenEngine::Current().Kill(&pet->View->Hud->DialogGo->GetTransform());
            }
        }
        for (auto& enemy : units.CurEnemies)
        {
            Platform::TweenEngine::Current().Kill(&enemy->View->Hud->DialogGo->GetTransform());
        }
    };
    // n counts occupied slots from 1: n = 2 is the pet of slot 2; n = 0 is nobody.
    for (auto [n, slot] : {std::pair{2, 2}, {4, 4}, {1, 0}, {0, -1}})
    {
        quiet();
        m_Presentation.PushInt(0);  // the line
        m_Presentation.PushInt(n);
        units.PlayPetDialog();
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_EQ(speaking(units.Pets[static_cast<std::size_t>(i)].get()), i == slot) << n << " " << i;
        }
    }
    ASSERT_EQ(units.CurEnemies.size(), 3u);
    for (auto [n, index] : {std::pair{2, 1}, {0, -1}})
    {
        quiet();
        m_Presentation.PushInt(0);
        m_Presentation.PushInt(n);
        units.PlayEnemyDialog();
        int i = 0;
        for (auto& enemy : units.CurEnemies)
        {
            EXPECT_EQ(speaking(enemy.get()), i == index) << n << " " << i;
            ++i;
        }
    }
}

TEST_F(UnitViewTest, TheFlyingGoldStartsWhereTheEnemyIsShown)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(3);
    BattleUnitMgr& units = *battle.UnitMgr();
    Heard<Game::FloatItemEvent> gold;
    for (bool withView : {true, false})
    {
        SCOPED_TRACE(withView);
        ASSERT_FALSE(units.CurEnemies.empty());
        Enemy& enemy = *units.CurEnemies.front();
        if (!withView)
        {
            units.ReleaseUnitView(enemy);
        }
        const Platform::Vector3 world =
            withView ? enemy.View->GetTransform().Position()
                     : units.CurEnemies.front()->View == nullptr ? units.UnitWorldPoint(enemy) : Platform::Vector3{};
        const Platform::Vector2 expected = Platform::WorldToScreenPoint(battle.Camera().Camera.Get(), world);
        units.DoUnitDeltaHp(units.Leader.get(), &enemy, BigInteger(-100000), false);
        ASSERT_FALSE(gold.all.empty());
        EXPECT_EQ(gold.all.back().ScreenPos, expected);
        EXPECT_NE(gold.all.back().ScreenPos, (Platform::Vector2{}));
    }
}

TEST_F(UnitViewTest, SpeedUpScalesAnimationsAndTheLeadersDeathFreezesTheOthers)
{
    m_Input.PetIds = {1, 0, 0, 0, 0};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(3);
    BattleUnitMgr& units = *battle.UnitMgr();
    BattleSpeedChangeEvent::SendEventMessage(true);
    EXPECT_FLOAT_EQ(units.Leader->View->AnimTimeScale(), battle.LogicTimeScale);
    EXPECT_FLOAT_EQ(units.Pets[0]->View->Skeleton->TimeScale(), battle.LogicTimeScale);
    EXPECT_FLOAT_EQ(units.CurEnemies.front()->View->Skeleton->TimeScale(), battle.LogicTimeScale);
    // A unit that comes during the speed-up runs at it too, its bar's tweens included.
    auto late = ShownEnemy(units, 100, -100);
    EXPECT_FLOAT_EQ(late->View->Skeleton->TimeScale(), battle.LogicTimeScale);
    EXPECT_FLOAT_EQ(late->View->Hud->TweenTimeScale, battle.LogicTimeScale);
    units.ReleaseUnitView(*late);
    BattleSpeedChangeEvent::SendEventMessage(false);
    EXPECT_FLOAT_EQ(units.Leader->View->AnimTimeScale(), 1.0f);

    units.DoUnitDeltaHp(nullptr, units.Leader.get(), BigInteger(-1000000), false);
    RunRealTimeCalls();  // 0.25 s and 0.7 s: freeze, then the leader goes
    EXPECT_FLOAT_EQ(units.Pets[0]->View->Skeleton->TimeScale(), 0.0f);
    EXPECT_FLOAT_EQ(units.CurEnemies.front()->View->Skeleton->TimeScale(), 0.0f);
    EXPECT_EQ(units.Leader, nullptr);
}

// The figure-scale relic of the default data (SacredNecklace, Params[0] 11000) on the leader's view,
// applied before its skeleton arrives and kept when it does.
TEST_F(UnitViewTest, TheSacredNecklaceEnlargesTheLeadersFigure)
{
    m_Input.RelicIds = {5, 0, 0, 0, 0, 0, 0};
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(3);
    const UnitView& view = *battle.UnitMgr()->Leader->View;
    EXPECT_FLOAT_EQ(view.ExtraScale(), 1.1f);
    EXPECT_FLOAT_EQ(view.Skeleton->GetSkeleton().ScaleX, 1.1f);
    EXPECT_FLOAT_EQ(view.Skeleton->GetSkeleton().ScaleY, 1.1f);
}

// The pet-figure relic of the default data (ChickenCushion: Dryads, Params[1] 12000) enlarges the
// Dryad's figure only, and a Dryad put back in its slot is enlarged once, not twice.
TEST_F(UnitViewTest, TheChickenCushionEnlargesOnlyTheDryadsFigure)
{
    m_Input.RelicIds = {19, 0, 0, 0, 0, 0, 0};
    m_Input.PetIds = {2, 1, 0, 0, 0};  // pet 2 is a Dryad, pet 1 is not
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    BattleUnitMgr& units = *battle.UnitMgr();
    struct Case
    {
        const char* name;
        int slot0Pet;
        float slot0Scale;
    };
    const Case cases[] = {{"at the start", 2, 1.2f}, {"replaced", 1, 1.0f}, {"put back", 2, 1.2f}};
    for (const Case& c : cases)
    {
        if (units.Pets[0]->CfgId != c.slot0Pet)
        {
            units.SetPet(0, c.slot0Pet);
        }
        Tick(3);
        const UnitView& dryad = *units.Pets[0]->View;
        const UnitView& other = *units.Pets[1]->View;
        EXPECT_FLOAT_EQ(dryad.ExtraScale(), c.slot0Scale) << c.name;
        EXPECT_FLOAT_EQ(dryad.Skeleton->GetSkeleton().ScaleY,
                        std::abs(units.Pets[0]->CfgUnitStyle->Scale) * c.slot0Scale)
            << c.name;
        EXPECT_FLOAT_EQ(other.ExtraScale(), 1.0f) << c.name;
    }
}

// A skill's hold takes the leader's figure off the road until it is let go; meanwhile the figure
// keeps following the leader, so it comes back where the leader is.
TEST_F(UnitViewTest, AHoldOnTheLeaderHidesItsFigureUntilLetGo)
{
    BattleMgr& battle = MakeBattle();
    battle.EnterCurrentMainStage();
    Tick(3);
    Leader& leader = *battle.UnitMgr()->Leader;
    const UnitView& view = *leader.View;
    ASSERT_TRUE(view.GetGameObject().ActiveSelf());
    const int block = 0;
    LeaderPause::Hold(&block, leader, false);
    EXPECT_TRUE(leader.ShootPause);
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    Tick(30);
    EXPECT_FLOAT_EQ(view.GetTransform().LocalPosition().x, static_cast<float>(leader.SPosX) / 10000.0f);
    LeaderPause::Release(&block);
    EXPECT_FALSE(leader.ShootPause);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Ostrand::Battle::Testing
