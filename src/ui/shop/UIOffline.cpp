/*
 * Runs the idle-reward window: it turns time away into gold and drawn items, shows them, and pays
 * them out when the player closes it. Opening picks a reward row by main stage, caps the seconds
 * away, and tops up the item store in the account data to the number due, so reopening keeps the
 * earlier draws. The cell helpers then draw that store into a four-column grid. A second button
 * offers an extra reward through an ad; its state is worked out afresh on each refresh and also
 * decides whether closing goes on to the ad window. Paying must come before the close animation,
 * and it empties the store and stamps a new start time before saving.
 */
#include "ui/shop/UIOffline.h"

#include <algorithm>
#include <array>

#include "config/EnumTraits.h"
#include "config/battle/CfgSkill.h"
#include "config/enums/AdjustPointType.h"
#include "config/gear/CfgArmor.h"
#include "config/gear/CfgWeapon.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgAdConfig.h"
#include "config/output/CfgOfflineReward.h"
#include "config/pet/CfgPet.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/data/PropsDeltaType.h"
#include "core/events/PropsEvents.h"
#include "core/events/ShopEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/render/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrOffline.h"
#include "sdk/AdjustEventHelp.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UIMain.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UIOfflineAd.h"
#include "ui/shop/UIShopGet.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;
using Cfg::Output::CfgOfflineReward;

namespace
{

// The same four kinds are handled by Owns and both switches below. A new drawable kind needs an
// entry in each of them, or it is never drawn, has no rarity, or shows no badge.
constexpr PropsType BadgeKinds[] = {PropsType::Weapon, PropsType::Armor, PropsType::Skill, PropsType::Pet};
constexpr int GridColumns = 4;

void Show(const Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

// Gives the core manager only once its account data exists, so callers test one pointer and may
// then dereference Data() freely.
Game::DataMgrCore* Core()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core : nullptr;
}

Game::DataMgrOffline* Offline()
{
    static Game::FamilyRef<Game::DataMgrOffline> ref;
    return ref.WithRecord();
}

Game::DataMgrAd* Ads()
{
    static Game::FamilyRef<Game::DataMgrAd> ref;
    return ref.WithRecord();
}

void Adjust(Cfg::AdjustPointType point)
{
    if (Game::AdjustEventHelp* adjust = Game::AdjustEventHelp::Instance())
    {
        adjust->AdjustEvent(point);
    }
}

// A missing part gives the screen origin, so a reward still flies, only from a corner.
Vector2 ScreenOf(const Component* part)
{
    return part != nullptr ? WorldToScreenPoint(Camera::Main(), part->GetTransform().Position()) : Vector2{0, 0};
}

const Cfg::Global::CfgProps* PropsRow(int id)
{
    auto* table = Cfg::Global::TbProps::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// An item counts as owned when its level map has a key for the row's Index, whatever the level
// stored there. Index numbers within a kind, unlike the Id used as key in the reward stores. Kinds
// outside these four, gold for one, return false and so can't be drawn as items.
bool Owns(const Game::AccountData& data, const Cfg::Global::CfgProps& row)
{
    switch (row.Type)
    {
        case PropsType::Armor:
            return data.EquipData && data.EquipData->ArmorsLevel.contains(row.Index);
        case PropsType::Weapon:
            return data.EquipData && data.EquipData->WeaponsLevel.contains(row.Index);
        case PropsType::Pet:
            return data.PetData && data.PetData->PetsLevel.contains(row.Index);
        case PropsType::Skill:
            return data.SkillData && data.SkillData->SkillsLevel.contains(row.Index);
        default:
            return false;
    }
}

struct ItemLook
{
    int Rarity = 0;
    // Points into the config row, not at a copy, so it must not be kept longer than the table
    // stays loaded. Null means no gear row was found.
    const std::string* IconPath = nullptr;
};

// Rarity and icon come from the kind's own table. An unknown index gives rarity 0 and a null path,
// which the cell code reads as no rarity mark and the general props icon.
template <class Table>
ItemLook LookOf(int index)
{
    auto* table = Table::Instance();
    const auto* row = table != nullptr ? table->GetOrDefault(index) : nullptr;
    return row != nullptr ? ItemLook{static_cast<int>(row->Rarity), &row->IconPath} : ItemLook{};
}

ItemLook LookOf(const Cfg::Global::CfgProps& row)
{
    switch (row.Type)
    {
        case PropsType::Weapon:
            return LookOf<Cfg::Gear::TbWeapon>(row.Index);
        case PropsType::Armor:
            return LookOf<Cfg::Gear::TbArmor>(row.Index);
        case PropsType::Skill:
            return LookOf<Cfg::Battle::TbSkill>(row.Index);
        case PropsType::Pet:
            return LookOf<Cfg::Pet::TbPet>(row.Index);
        default:
            return {};
    }
}

// Adds up the copies, not the kinds: a store of {11: 2, 14: 3} gives 5. A null store counts as 0.
int StoredCount(const OrderedMap<int, int>* store)
{
    int sum = 0;
    if (store != nullptr)
    {
        for (const auto& [id, count] : *store)
        {
            sum += count;
        }
    }
    return sum;
}

}  // namespace

// --- item cells ---------------------------------------------------------------------------------

void OfflineRewardPropCompsExt::InitQuaily(OfflineRewardPropComps& comps, int rarity)
{
    if (comps.mTransquaily == nullptr)
    {
        return;
    }
    // The marks are picked by position, not by name: rarity 3 shows child 2 and shrinks the others
    // to zero. Rarity 0 matches no child, so every mark is hidden. Reordering the children would
    // change which mark stands for which rarity.
    Transform& marks = comps.mTransquaily->GetTransform();
    for (size_t i = 0; i < marks.ChildCount(); ++i)
    {
        marks.GetChild(i).SetLocalScale(static_cast<int>(i) + 1 == rarity ? Vector3::One() : Vector3{});
    }
}

void OfflineRewardPropCompsExt::InitSmallEquipIcon(OfflineRewardPropComps& comps, PropsType propsType)
{
    if (comps.mTranssmallEquipIcon == nullptr)
    {
        return;
    }
    // Badges are matched by object name, so a child must be named exactly as the enum's text for
    // its kind. A kind without such a child hides them all.
    const std::string name = Cfg::EnumToString(propsType);
    Transform& badges = comps.mTranssmallEquipIcon->GetTransform();
    for (size_t i = 0; i < badges.ChildCount(); ++i)
    {
        Transform& badge = badges.GetChild(i);
        badge.SetLocalScale(badge.GetGameObject().Name() == name ? Vector3{BadgeScale, BadgeScale, 0} : Vector3{});
    }
}

void OfflineRewardPropCompsExt::InitIcon(OfflineRewardPropComps& comps, const std::string& resPath)
{
    if (comps.mImgicon != nullptr)
    {
        // Cells are reused for different items, so the former sprite is dropped before the new one
        // is requested; otherwise a load that brings nothing would leave the wrong icon on show.
        comps.mImgicon->SetSprite(nullptr);
        Game::SpriteLoadHelper::LoadSprite(*comps.mImgicon, resPath, false);
    }
}

// Builds the marks and badges only where a container has no children, so parts that came with the
// layout are kept and a second call adds nothing. Rarity marks are created in enum order without
// None, which is what lets InitQuaily find them by position; badges carry the enum names that
// InitSmallEquipIcon compares.
void OfflineRewardPropCompsExt::EnsureParts(OfflineRewardPropComps& comps)
{
    if (comps.mTransquaily != nullptr && comps.mTransquaily->ChildCount() == 0)
    {
        for (Cfg::RarityType rarity : Cfg::EnumValues<Cfg::RarityType>)
        {
            if (rarity != Cfg::RarityType::None)
            {
                GameObject::CreateUI(Cfg::EnumToString(rarity), comps.mTransquaily).GetRectTransform()->StretchToParent();
            }
        }
    }
    if (comps.mTranssmallEquipIcon != nullptr && comps.mTranssmallEquipIcon->ChildCount() == 0)
    {
        for (PropsType kind : BadgeKinds)
        {
            GameObject::CreateUI(Cfg::EnumToString(kind), comps.mTranssmallEquipIcon)
                .GetRectTransform()
                ->StretchToParent();
        }
    }
}

void OfflineRewardPropCompsExt::ArrangeGrid(std::vector<OfflineRewardPropComps>& cells, RectTransform& grid,
                                            RectTransform& root)
{
    // Rounds up to whole rows: 9 cells give (9 + 3) / 4 = 3.
    const int rows = (static_cast<int>(cells.size()) + GridColumns - 1) / GridColumns;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        OfflineRewardPropComps& cell = cells[i];
        EnsureParts(cell);
        // Only cells still lying flat under the root are moved into the grid; others keep their
        // place. Their parts were ensured above in either case.
        if (cell.mBtnInfo == nullptr || !BuiltLayout::IsFlat(*cell.mBtnInfo, root))
        {
            continue;
        }
        const int column = static_cast<int>(i) % GridColumns;
        const int row = static_cast<int>(i) / GridColumns;
        const float w = 1.0f / GridColumns;
        const float h = 1.0f / static_cast<float>(std::max(rows, 1));
        // Anchors count y from the bottom while rows count from the top, hence the 1 - terms. With
        // 9 cells, cell 5 is column 1, row 1, and spans x 0.25 to 0.5 and y 1/3 to 2/3.
        BuiltLayout::Nest(*cell.mBtnInfo, grid, {column * w, 1 - (row + 1) * h}, {(column + 1) * w, 1 - row * h});
    }
}

// Draws the store into the cells in the store's order, one kind a cell, and hides the cells left
// over; a null store hides them all. The click listeners keep a reference to window, so it must
// outlive them.
void OfflineRewardPropCompsExt::FillCells(std::vector<OfflineRewardPropComps>& cells,
                                          const OrderedMap<int, int>* store, Transform& window)
{
    size_t i = 0;
    if (store != nullptr)
    {
        for (const auto& [id, count] : *store)
        {
            if (i >= cells.size())
            {
                // More kinds than cells affects the display only: the kinds not shown stay in the
                // store and are paid with the rest.
                Log::Error(Format::Composite("OfflineRewardPropCompsExt: {0} drawn kinds, {1} cells", store->size(),
                                             cells.size()));
                break;
            }
            const Cfg::Global::CfgProps* row = PropsRow(id);
            if (row == nullptr)
            {
                Log::Error(Format::Composite("OfflineRewardPropCompsExt: no props row {0}", id));
                // The cell index is not advanced here, so an unknown id leaves no gap in the grid.
                continue;
            }
            OfflineRewardPropComps& cell = cells[i];
            Show(cell.mBtnInfo, true);
            const ItemLook look = LookOf(*row);
            if (cell.mTmpcnt != nullptr)
            {
                cell.mTmpcnt->SetText("x" + std::to_string(count));
            }
            InitQuaily(cell, look.Rarity);
            InitSmallEquipIcon(cell, row->Type);
            InitIcon(cell, look.IconPath != nullptr ? *look.IconPath : row->Icon);
            if (UIButtonSuper* button = cell.mBtnInfo)
            {
                Transform& t = button->GetTransform();
                // A refill may come while the last pop-in still runs on this cell. It is killed by
                // the transform's address before the scale is set to zero, or the two tweens would
                // fight over it.
                TweenEngine::Current().Kill(TweenId(&t));
                t.SetLocalScale(Vector3{});
                // Cells pop in one after another: cell 0 starts after 0.25 s, cell 4 after 0.25 +
                // 0.05 * 4 = 0.45 s.
                Tweens::Scale(t, 1.0f, 0.1)
                    ->SetEase(Ease::Linear)
                    .SetDelay(0.25 + 0.05 * static_cast<double>(i))
                    .SetId(TweenId(&t));
                // Without this, each refill would stack another listener, and one click would open
                // the tips of earlier items as well.
                button->OnClick().RemoveAllListeners();
                // The id is copied and its row looked up again at the click, so the listener holds
                // no reference into the store, which may be cleared by then.
                const int propsId = id;
                button->OnClick().AddListener(
                    [button, propsId, &window]
                    {
                        if (const Cfg::Global::CfgProps* props = PropsRow(propsId))
                        {
                            // The tips are placed in the window's local space, so the button's
                            // world position is converted first.
                            const Vector3 local = window.InverseTransformPoint(button->GetTransform().Position());
                            ShopItemExt::OpenResTips({local.x, local.y}, *props);
                        }
                    });
            }
            ++i;
        }
    }
    for (; i < cells.size(); ++i)
    {
        Show(cells[i].mBtnInfo, false);
    }
}

// --- the draw -----------------------------------------------------------------------------------

const CfgOfflineReward* UIOffline::GetCfgOfflineReward()
{
    auto* table = Cfg::Output::TbOfflineReward::Instance();
    const Game::DataMgrCore* core = Core();
    if (table == nullptr || table->DataList().empty())
    {
        return nullptr;
    }
    const int stage = core != nullptr ? core->Data()->MainStageId : 0;
    // Takes the first row whose Id reaches the stage, so each row covers the stages up to its Id
    // and the table must be in ascending order. With rows 10, 20 and 30, stage 12 gets row 20.
    // Without account data the stage is 0. The result is null only when the table is missing or
    // empty.
    for (const CfgOfflineReward* row : table->DataList())
    {
        if (row->Id >= stage)
        {
            return row;
        }
    }
    Log::Error(Format::Composite("没有找到符合 的配置 stageId={0}", stage));
    return table->DataList().front();
}

BigInteger UIOffline::GetMinuteCoin(const CfgOfflineReward& cfg)
{
    // GoldCollectNum is earned over GoldCollectTime seconds: 1000 coins in 600 s make 100 a
    // minute. Both divisions drop the remainder, and a time below 60 s gives 0 rather than
    // dividing by zero.
    const int minutes = cfg.GoldCollectTime / 60;
    return minutes > 0 ? cfg.GoldCollectNum / minutes : BigInteger(0);
}

// Draws count items into the saved store, the ad store or the normal one as isAd says. Each draw
// picks a rarity by the row's weights, then an owned item of that rarity with equal chance. A
// count of zero or less does nothing, which InitData relies on when the store already holds
// enough.
void UIOffline::AddItem(const CfgOfflineReward& cfg, int count, bool isAd)
{
    Game::DataMgrCore* core = Core();
    if (count <= 0 || core == nullptr)
    {
        return;
    }
    Game::AccountData& data = *core->Data();
    auto* props = Cfg::Global::TbProps::Instance();
    // Candidates by rarity, each group in table order.
    std::array<std::vector<int>, 8> groups;
    bool any = false;
    if (props != nullptr)
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
        {
            const int rarity = static_cast<int>(row->Rarity);
            // The rarity is used as an index into groups, so values outside 1 to 7 are left out
            // along with items the player lacks.
            if (rarity <= 0 || rarity >= static_cast<int>(groups.size()) || !Owns(data, *row))
            {
                continue;
            }
            // A rarity without positive weight can't be drawn, so its items must not count as
            // candidates; otherwise any could be true while no draw could ever land.
            const bool weighted = std::any_of(cfg.SummonPossibilities.begin(), cfg.SummonPossibilities.end(),
                                              [&](const Cfg::SummonPossibility& s)
                                              { return s.Rarity == row->Rarity && s.Possibility > 0; });
            if (weighted)
            {
                groups[static_cast<size_t>(rarity)].push_back(row->Id);
                any = true;
            }
        }
    }
    if (!any)
    {
        Log::Error("装备，技能，宠物都没有解锁！！！");
        return;
    }
    if (!data.OfflineData)
    {
        if (Game::DataMgrOffline* offline = Offline())
        {
            offline->SetOfflineInitialData();
        }
    }
    if (!data.OfflineData)
    {
        return;
    }
    std::optional<OrderedMap<int, int>>& slot = isAd ? data.OfflineData->adWeapons : data.OfflineData->weapons;
    // The store is created on first use, so callers holding a null store pointer from before this
    // call must fetch it again.
    OrderedMap<int, int>& store = slot ? *slot : slot.emplace();
    Random& random = Random::Global();
    // Draws can be rejected, so the loop needs a bound or it might not end, for example when the
    // store is full and none of its kinds can be drawn. Widening to long long first keeps the
    // product from overflowing int.
    const long long tries = static_cast<long long>(count) * DrawTriesPerItem;
    int placed = 0;
    for (long long draw = 0; placed < count && draw < tries; ++draw)
    {
        const int pick = UIShopGet::RandomByWeight(cfg.SummonPossibilities);
        if (pick < 0)
        {
            continue;
        }
        const int rarity = static_cast<int>(cfg.SummonPossibilities[static_cast<size_t>(pick)].Rarity);
        // A drawn rarity of which the player owns nothing is thrown back and drawn again, so its
        // share falls to the other rarities.
        if (rarity <= 0 || rarity >= static_cast<int>(groups.size()) || groups[static_cast<size_t>(rarity)].empty())
        {
            continue;
        }
        const std::vector<int>& group = groups[static_cast<size_t>(rarity)];
        const int id = group[static_cast<size_t>(random.Range(0, static_cast<int>(group.size())))];
        // MaxTypeCount limits different kinds, not copies. With a limit of 2 and a store of {11:
        // 2, 14: 1}, drawing 14 raises it to 2, while drawing 20 is rejected and uses up one try.
        if (auto it = store.find(id); it != store.end())
        {
            it.value() += 1;
        }
        else if (static_cast<int>(store.size()) < cfg.MaxTypeCount)
        {
            store.emplace(id, 1);
        }
        else
        {
            continue;
        }
        ++placed;
    }
    if (placed < count)
    {
        Log::Error(Format::Composite("UIOffline.AddItem: placed {0} of {1} items, the draws found no room", placed,
                                     count));
    }
    // Saved at once, even if fewer were placed, so the items shown now are the ones found at the
    // next opening.
    core->SaveData(false);
}

// --- window -------------------------------------------------------------------------------------

void UIOffline::OnCreate()
{
    UIOfflineComps& c = Comps;
    OfflineRewardPropCompsExt::ArrangeGrid(c.mOfflineRewardPropCompsItemList, *c.mGGroupItems, *c.mTransroot);
    // The extra button's parts go with it.
    if (BuiltLayout::IsFlat(*c.mTransrewardGray, *c.mTransroot))
    {
        BuiltLayout::Nest(*c.mTmpRewardNormal, *c.mBtnReward, {0, 0.5f}, {1, 1});
        BuiltLayout::Nest(*c.mTmpRewardTime, *c.mBtnReward, {0, 0}, {1, 0.5f});
        BuiltLayout::Stretch(*c.mTransrewardGray, *c.mBtnReward);
    }
    c.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    c.mBtnReward->OnClick().AddListener([this] { OnBtnRewardClicked(); });
}

void UIOffline::OnOpen()
{
    // Closing leaves the flag set, so it must be cleared here or a window opened again could not
    // be closed.
    _closing = false;
    // Clearing first keeps the listeners single if the window is opened again.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::AdRewardEvent>([this](Game::AdRewardEvent&) { RefAdBtnStatue(); });
    eventGroup.Add<Game::AdResetEvent>([this](Game::AdResetEvent&) { RefAdBtnStatue(); });
    // The extra payout counts the placement's use after it announces itself: look again a frame on.
    eventGroup.Add<Game::OfflineReceiveEvent>(
        [this](Game::OfflineReceiveEvent& m)
        {
            if (m.IsAd)
            {
                const TweenId id(static_cast<const void*>(&_isRewardClick));
                // Several events within one frame collapse into a single pending refresh. The
                // address of _isRewardClick serves as an id of this window's own, which KillAdTime
                // uses too.
                TweenEngine::Current().Kill(id);
                TweenEngine::Current().DelayedCall(0, [this] { RefAdBtnStatue(); }, true)->SetId(id);
            }
        });
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    InitData();
}

void UIOffline::OnClose()
{
    eventGroup.RemoveAll();
    KillAdTime();
}

void UIOffline::OnDestroy()
{
    eventGroup.RemoveAll();
    KillAdTime();
}

// Stops the countdown and the pending refresh, whose callbacks use this window and its label and
// must not run once it is closed or destroyed. CurrentIfAny is used because the tween engine may
// already be gone at that point.
void UIOffline::KillAdTime()
{
    if (TweenEngine* tweens = TweenEngine::CurrentIfAny())
    {
        tweens->Kill(TweenId(AdTimeTweenId));
        tweens->Kill(TweenId(static_cast<const void*>(&_isRewardClick)));
    }
}

void UIOffline::InitData()
{
    UIOfflineComps& c = Comps;
    // The main screen passes itself; a caller holding it as a window may pass that.
    UIMain* const* main = UserDatas().GetIf<UIMain*>(0);
    UIWindow* const* window = UserDatas().GetIf<UIWindow*>(0);
    // A window of another type makes the cast give null, which is allowed: the main screen's
    // button is then simply not refreshed after the payout.
    _uiMain = main != nullptr ? *main : window != nullptr ? dynamic_cast<UIMain*>(*window) : nullptr;
    _cfgOfflineReward = GetCfgOfflineReward();
    // The totals are reset before the early return below, so a failed opening can't pay gold left
    // over from the one before.
    _totalGold = 0;
    _totalGem = 0;
    Game::DataMgrCore* core = Core();
    if (_cfgOfflineReward == nullptr || core == nullptr)
    {
        Log::Error("UIOffline: no idle reward row");
        OfflineRewardPropCompsExt::FillCells(c.mOfflineRewardPropCompsItemList, nullptr, Panel()->GetTransform());
        RefAdBtnStatue();
        return;
    }
    const CfgOfflineReward& cfg = *_cfgOfflineReward;
    Game::DataMgrOffline* offline = Offline();
    // A clock behind the idle clock's start counts as no time away.
    int seconds = std::max(offline != nullptr ? offline->GetOfflineTime() : 0, 0);
    const int addition = offline != nullptr ? offline->GetOfflineAdditionSecond() : 0;
    // Time away is capped at TimeMax plus the player's addition, and a negative cap becomes 0.
    // With 28800 + 3600, being away 40000 s counts as 32400 s, or 540 minutes.
    seconds = std::min(seconds, std::max(cfg.TimeMax + addition, 0));
    const int minutes = seconds / 60;
    const BigInteger rate = GetMinuteCoin(cfg);
    // Gold is paid for whole minutes only, so it always equals the displayed rate times the
    // displayed minutes.
    _totalGold = rate * BigInteger(minutes);
    _totalGem = cfg.FreeGem;
    c.mTmpminReward->SetText(Game::BigIntegerFormatter::AAFormat(rate) + "/m");
    c.mTmptotalGold->SetText(Game::BigIntegerFormatter::AAFormat(_totalGold));
    c.mTmptotalGem->SetText(_totalGem.ToString());
    c.mTmptotalTime->SetText(Format::Composite(Game::L10nHelper::GetLanguage(TotalTimeTextId), minutes));

    Game::AccountData& data = *core->Data();
    if (!data.OfflineData && offline != nullptr)
    {
        offline->SetOfflineInitialData();
    }
    const OrderedMap<int, int>* store =
        data.OfflineData && data.OfflineData->weapons ? &*data.OfflineData->weapons : nullptr;
    // Only the shortfall is drawn: 32400 s at one item per 1800 s makes 18, and with 5 already
    // stored 13 are due. A store holding more than that gives a negative number, which AddItem
    // ignores. A collect time of 0 or less turns the item draw off.
    const int due = cfg.ItemCollectTime > 0 ? seconds / cfg.ItemCollectTime - StoredCount(store) : 0;
    AddItem(cfg, due, false);
    // Fetched again, because AddItem may just have created the store.
    store = data.OfflineData && data.OfflineData->weapons ? &*data.OfflineData->weapons : nullptr;
    OfflineRewardPropCompsExt::FillCells(c.mOfflineRewardPropCompsItemList, store, Panel()->GetTransform());
    RefAdBtnStatue();
}

// Starts from a blank state, with labels, cover and red point hidden and the old countdown killed,
// then shows exactly what the ad record allows. If there is no record, the button ends up covered
// and not clickable. It can be called at any time while the window is open.
void UIOffline::RefAdBtnStatue()
{
    UIOfflineComps& c = Comps;
    _isRewardClick = false;
    Show(c.mTmpRewardNormal, false);
    Show(c.mTmpRewardTime, false);
    Show(c.mTransrewardGray, false);
    c.mRedPointCompsRewaredRedPoint.Hide();
    TweenEngine::Current().Kill(TweenId(AdTimeTweenId));

    const Cfg::Output::CfgAdConfig* cfg = nullptr;
    int dayCnt = 0;
    int totalCnt = 0;
    int nextTime = 0;
    Game::DataMgrAd* ads = Ads();
    bool available = false;
    if (ads != nullptr && ads->GetAd(Cfg::AdType::OfflineReward, cfg, dayCnt, totalCnt, nextTime) && cfg != nullptr)
    {
        // A limit of 0 or less means no daily cap, so only the waiting time counts.
        if (cfg->AdTimesLimit <= 0)
        {
            available = nextTime <= 0;
            Show(available ? c.mTmpRewardNormal : c.mTmpRewardTime, true);
            if (!available)
            {
                c.mTmpRewardTime->SetText(Game::TimeHelper::Seconds2ClockTime(nextTime));
            }
        }
        else
        {
            // With a cap, both the wait must be over and a use must be left today: at a limit of
            // 3, the third use closes the offer even when no wait runs.
            available = nextTime <= 0 && dayCnt < cfg->AdTimesLimit;
            if (available)
            {
                Show(c.mTmpRewardNormal, true);
            }
            else
            {
                Show(c.mTmpRewardTime, true);
                Text* label = c.mTmpRewardTime;
                label->SetText(Game::TimeHelper::Seconds2ClockTime(std::max(nextTime, 0)));
                // Today's uses are gone and no wait runs: nothing to count down until the day
                // changes (the day's reset sends AdResetEvent).
                if (nextTime > 0)
                {
                    // Running linearly from nextTime to 0 over nextTime seconds lowers the label
                    // by one each second. At the end the state is read again rather than assumed
                    // to be available.
                    TweenEngine::Current()
                        .Value(nextTime, 0, static_cast<double>(nextTime),
                               [label](int v) { label->SetText(Game::TimeHelper::Seconds2ClockTime(v)); })
                        ->SetEase(Ease::Linear)
                        .SetId(TweenId(AdTimeTweenId))
                        .OnComplete([this] { RefAdBtnStatue(); });
                }
            }
        }
        if (available)
        {
            Adjust(Cfg::AdjustPointType::T2_idlereward_video_ad_imp);
        }
    }
    _isRewardClick = available;
    Show(c.mTransrewardGray, !available);
}

// Pays the shown gold and the items in the normal store, then resets both. Without core data it
// returns before anything changes. The ad store is left untouched.
void UIOffline::OnReceiveReward()
{
    Game::DataMgrCore* core = Core();
    if (core == nullptr)
    {
        return;
    }
    // Sent with false, so this window's own listener does not treat it as an ad payout.
    Game::OfflineReceiveEvent::SendEventMessage(false);
    if (Game::SdkEventHelp* sdk = Game::SdkEventHelp::Instance())
    {
        sdk->Offline(2, 0);
    }
    core->HandlePropsDelta(PropsType::Gold, _totalGold, 0, false, Game::PropsDeltaType::None);
    Game::FloatItemEvent::SendEventMessage(PropsType::Gold, 0, ScreenOf(Comps.mTmptotalGold), FlyImages, _totalGold,
                                           true);
    Game::AccountData& data = *core->Data();
    if (data.OfflineData && data.OfflineData->weapons)
    {
        // The items are collected first and handed over in one call, and the store is cleared only
        // after the loop that reads it.
        Game::PropsTypeDeltaList list;
        list.reserve(data.OfflineData->weapons->size());
        for (const auto& [id, count] : *data.OfflineData->weapons)
        {
            const Cfg::Global::CfgProps* row = PropsRow(id);
            if (row == nullptr)
            {
                Log::Error(Format::Composite("UIOffline: drawn item {0} has no props row", id));
                continue;
            }
            list.emplace_back(row->Type, row->Index, BigInteger(count));
            Game::FloatItemEvent::SendEventMessage(row->Type, row->Index, ScreenOf(Comps.mSRectScroll), count,
                                                   BigInteger(count), true);
        }
        if (!list.empty())
        {
            core->HandlePropsDeltaList(list, Game::PropsDeltaType::Drop_Offline);
        }
        data.OfflineData->weapons->clear();
    }
    // Zeroed after paying, so a second call would add no gold.
    _totalGold = 0;
    if (!data.OfflineData)
    {
        if (Game::DataMgrOffline* offline = Offline())
        {
            offline->SetOfflineInitialData();
        }
    }
    if (data.OfflineData)
    {
        data.OfflineData->recoveryTime = static_cast<int>(Game::TimeHelper::GetTimeStamp());
        data.OfflineData->receiveCnt += 1;
    }
    core->SaveData(false);
    // The pointer was stored at opening and that window may be gone since. It is used only if it
    // is still the registered main window.
    if (_uiMain != nullptr && UniWindowHelper::GetWindow<UIMain>() == _uiMain)
    {
        _uiMain->RefOfflineButton();
    }
}

// Runs from the button and from closing. The flag is checked here because the button's click still
// arrives while the gray state is shown.
void UIOffline::OnBtnRewardClicked()
{
    if (!_isRewardClick)
    {
        Log::Info("不可领取");
        return;
    }
    Adjust(Cfg::AdjustPointType::T2_idlereward_video_ad_click);
    UniWindowHelper::OpenWindowAsync<UIOfflineAd>();
}

void UIOffline::OnBtnCloseClicked()
{
    // The window stays clickable during its closing animation, so the flag keeps a second click
    // from running the payout and the ad offer again.
    if (_closing)
    {
        return;
    }
    _closing = true;
    OnReceiveReward();
    if (_isRewardClick)
    {
        OnBtnRewardClicked();
    }
    // The window is closed only when the animation has ended; by then the reward is already paid
    // and saved.
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                    [this] { UniWindowHelper::CloseWindow(WindowName()); });
}

}  // namespace Ostrand::UI
