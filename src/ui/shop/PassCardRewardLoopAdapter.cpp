/*
 * Feeds the pass's reward list: one cell per level with a paid and a free reward, and, when the
 * tables allow it, a last row for the repeatable chest. GetObject and ProvideData both ask
 * IsExtraRow, so an index gets the same kind of row in both. Level cells are copied and pooled,
 * while the chest row is a single object owned by the window. Taps mark the claim in the pass
 * record before paying, then refresh the cells. The constructor reads the tables once, so they
 * must be loaded before it runs.
 */
#include "ui/shop/PassCardRewardLoopAdapter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/purchase/CfgPassCard.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/reward/DropsExt.h"
#include "core/reward/RewardLookup.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/FamilyRef.h"
#include "platform/Color.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Binding.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UIPassCard.h"
#include "ui/shop/UIPassCardPreview.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgPassCard;

namespace
{

constexpr const char* CellName = "ItemPassCardCell";
// Tints the chest both before its level is reached and when no earned chest is left.
const Color ChestGrey{0.5f, 0.5f, 0.5f, 1};

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

Game::DataMgrPassCard* PassMgr()
{
    static Game::FamilyRef<Game::DataMgrPassCard> ref;
    return ref.WithRecord();
}

// An absent list holds nothing.
bool Holds(const std::optional<std::vector<int>>& list, int value)
{
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

bool Bought()
{
    Game::DataMgrPassCard* pass = PassMgr();
    return pass != nullptr && pass->IsBuyPassCard().first;
}

}  // namespace

// The chest row exists when the last table row lies beyond the normal top level: with
// PassCardMaxLv 50 and a last Level of 51 it does, with 50 and 50 it does not. The row pointer is
// kept for the adapter's life, so the table's rows must outlive it.
PassCardRewardLoopAdapter::PassCardRewardLoopAdapter(UIPassCard& window) : _uiPassCard(window)
{
    auto* table = Cfg::Purchase::TbPassCard::Instance();
    _lastCfgPassCard = table != nullptr && !table->DataList().empty() ? table->DataList().back() : nullptr;
    const auto* common = Cfg::Global::TbCommon::Instance();
    _isExtraReward = _lastCfgPassCard != nullptr && common != nullptr &&
                     common->Data().PassCardMaxLv < _lastCfgPassCard->Level;
    Log::Info(Format::Composite("_isExtraReward={0}", _isExtraReward ? "True" : "False"));
}

PassCardRewardLoopAdapter::~PassCardRewardLoopAdapter() = default;

// Indices start at 0 and levels at 1, so a last Level of 51 makes index 50 the chest row.
bool PassCardRewardLoopAdapter::IsExtraRow(int index) const
{
    return _isExtraReward && _lastCfgPassCard != nullptr && index + 1 == _lastCfgPassCard->Level;
}

Transform* PassCardRewardLoopAdapter::GetObject(int index)
{
    Log::Info(Format::Composite("GetObject={0}", index));
    Transform* parent = _uiPassCard.Panel() != nullptr ? &_uiPassCard.Panel()->GetTransform() : nullptr;
    if (IsExtraRow(index))
    {
        Log::Info(Format::Composite("_isExtraReward GetObject={0}", index));
        // Shown in place of a copy. One object is enough because only one index can be the chest
        // row.
        RectTransform* extra = _uiPassCard.Comps.mItemPassCardExtraRewardCompsItemPassCardExtraReward.mGameObject;
        extra->GetGameObject().SetActive(true);
        extra->SetLocalScale(Vector3::One());
        return extra;
    }
    if (!m_Pool_Card.empty())
    {
        Transform* row = m_Pool_Card.back();
        m_Pool_Card.pop_back();
        row->SetLocalScale(Vector3::One());
        row->GetGameObject().SetActive(true);
        return row;
    }
    RectTransform* cellTemplate = _uiPassCard.Comps.mItemPassCardCellCompsItemPassCardCell.mGameObject;
    GameObject& copy = GameObject::Instantiate(cellTemplate->GetGameObject(), parent);
    copy.SetName(CellName);
    copy.GetTransform().SetLocalScale(Vector3::One());
    copy.SetActive(true);
    return &copy.GetTransform();
}

void PassCardRewardLoopAdapter::ReturnObject(Transform& transform)
{
    transform.GetGameObject().SetActive(false);
    if (GameObject* panel = _uiPassCard.Panel())
    {
        transform.SetParent(&panel->GetTransform(), false);
    }
    // The chest row is told apart by its object name, while level cells carry CellName. If it were
    // pooled, it would be handed out as a level cell and destroyed by Dispose, so a rename in the
    // layout must keep this text.
    if (transform.GetGameObject().Name().find("ExtraReward") == std::string::npos)
    {
        m_Pool_Card.push_back(&transform);
    }
}

void PassCardRewardLoopAdapter::ProvideData(Transform& transform, int index)
{
    // The transform is not needed here, since SetExtraReward writes through the window's bound
    // components.
    if (IsExtraRow(index))
    {
        SetExtraReward();
        return;
    }
    FillLevel(transform, index);
}

void PassCardRewardLoopAdapter::RefreshList()
{
    _uiPassCard.Comps.mLVMSRectPassCardScroll->RefreshCells();
}

// The chest row never enters the pool, so it is left to the window.
void PassCardRewardLoopAdapter::Dispose()
{
    for (Transform* row : m_Pool_Card)
    {
        GameObject::Destroy(&row->GetGameObject());
    }
    m_Pool_Card.clear();
}

void PassCardRewardLoopAdapter::FillLevel(Transform& transform, int index)
{
    auto* table = Cfg::Purchase::TbPassCard::Instance();
    Game::DataMgrPassCard* passMgr = PassMgr();
    if (table == nullptr || passMgr == nullptr || index < 0 || index >= int(table->DataList().size()))
    {
        return;
    }
    ItemPassCardCellComps cell;
    if (std::string error = BindHolder(cell, transform.GetGameObject(), CellName); !error.empty())
    {
        Log::Error(error);
        return;
    }
    const CfgPassCard& row = *table->DataList()[std::size_t(index)];
    const Game::PassCardData& pass = passMgr->InitPassCardData();
    const int level = row.Level;
    // Reaching the level is enough: at pass level 5, level 5 is open and level 6 is locked.
    const bool locked = pass.Lv < level;
    cell.mTmptaskLv->SetText(std::to_string(level));
    Show(cell.mTransGrayPg, locked);
    cell.mSliderProgress->SetValueWithoutNotify(locked ? 0.0f : 1.0f);
    // The first row has a longer bar. The size is set on each fill because a cell used for index 0
    // can come back for another level.
    cell.mTransProgress->SetSizeDelta({35, index == 0 ? 600.0f : 240.0f});
    // Left is the paid track and right the free one, each with its own list of received levels.
    SetReward(level, cell.mItemPassCardRewardCompsItemLeft, row.HighReward, true, locked, Holds(pass.IapReward, level));
    SetReward(level, cell.mItemPassCardRewardCompsItemRight, row.NoneReward, false, locked,
              Holds(pass.NoneReward, level));
}

// isPlusLock says that the reward is on the paid track, not that it is locked; isLock says that
// the level is not reached. Cells are reused, so both outcomes of each flag are written.
void PassCardRewardLoopAdapter::SetReward(int lv, ItemPassCardRewardComps& item, const Cfg::Drops& drops,
                                          bool isPlusLock, bool isLock, bool isRec)
{
    const Cfg::Global::CfgProps* prop = Game::RewardLookup::Props(drops.DropsId, "TbPassCard");
    if (prop != nullptr)
    {
        Game::SpriteLoadHelper::LoadOverrideSprite(*item.mImgIcon, prop->Icon, false);
    }
    const bool bought = Bought();
    Show(item.mTransLock, isPlusLock && !bought);
    Show(item.mTransGratBg, isLock);
    Show(item.mTransFreeBg, !isPlusLock && !isLock);
    Show(item.mTransRec, isRec);
    // A single item shows no number.
    item.mTmpNum->SetText(drops.Num == BigInteger(1) ? std::string() : drops.Num.ToString());
    // Shown only on the paid reward of level 1, until it is received or the pass is bought.
    Show(item.mTransbox, isPlusLock && lv == 1 && !isRec && !bought);
    // Covers level and receipt but not the purchase, so an unbought paid reward animates too;
    // OnRewardClick makes the purchase check.
    const bool isAnim = !isLock && !isRec;
    Show(item.mTransflare, isAnim);
    if (isAnim)
    {
        item.mDAnimIcon->Restart();
    }
    else
    {
        item.mDAnimIcon->Pause();
        // Pausing can stop the animation at an in-between scale, so the icon is put back to full
        // size.
        item.mImgIcon->GetTransform().SetLocalScale(Vector3::One());
    }
    UIButtonSuper& button = *item.mGameObject;
    button.OnClick().RemoveAllListeners();
    // The listener keeps its own copy, so it does not depend on the reference passed in.
    const Cfg::Drops reward = drops;
    button.OnClick().AddListener([this, lv, reward, isPlusLock, isAnim, &button]
                                 { OnRewardClick(lv, reward, isPlusLock, isAnim, button); });
}

// Ends in one of three ways: a claim, the leader preview, or an item tip. The purchase is read at
// the tap, but isAnim dates from the last fill, so a second tap can still arrive with it true; the
// result of RecPassCardReward decides whether anything is paid.
void PassCardRewardLoopAdapter::OnRewardClick(int lv, const Cfg::Drops& drops, bool isPlusLock, bool isAnim,
                                              UIButtonSuper& button)
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    if (passMgr == nullptr)
    {
        return;
    }
    const bool bought = passMgr->IsBuyPassCard().first;
    if (isAnim && (!isPlusLock || bought))
    {
        // Marked first: a claim the record refuses pays nothing.
        if (passMgr->RecPassCardReward(lv, isPlusLock))
        {
            Game::DropsExt::HandlerAndFly(drops, &button.GetTransform(),
                                          isPlusLock ? Game::PropsDeltaType::Drop_PassCardsPlus
                                                     : Game::PropsDeltaType::Drop_PassCardsFree);
        }
        // Runs after a refusal too, so an outdated cell catches up with the record. The refresh
        // replaces this button's listeners, and drops refers to the copy held by one of them, so
        // nothing may read it afterwards.
        RefreshList();
        return;
    }
    Log::Info(isAnim ? "没有购买通行证" : "不能领取");
    const Cfg::Global::CfgProps* prop = Game::RewardLookup::Props(drops.DropsId, "TbPassCard");
    if (prop == nullptr)
    {
        return;
    }
    // A leader reward on level 1 opens its own preview; other rewards get the tip below.
    if (lv == 1 && prop->Type == Cfg::PropsType::Leader)
    {
        UniWindowHelper::OpenWindowAsync<UIPassCardPreview>(Platform::UserData{prop->Index});
        return;
    }
    const Transform* panel = _uiPassCard.Panel() != nullptr ? &_uiPassCard.Panel()->GetTransform() : nullptr;
    // The tip is placed in the panel's local space, so the button's world position is converted.
    // Without a panel it falls back to the origin.
    const Vector3 p = panel != nullptr ? panel->InverseTransformPoint(button.GetTransform().Position()) : Vector3{};
    ShopItemExt::OpenResTips({p.x, p.y}, *prop);
}

// Describes the last level's free reward, which is what the chest pays. It answers taps when no
// chest can be opened.
void PassCardRewardLoopAdapter::OpenChestTip(UIButtonSuper& button)
{
    if (_lastCfgPassCard == nullptr)
    {
        return;
    }
    const Cfg::Global::CfgProps* chest = Game::RewardLookup::Props(_lastCfgPassCard->NoneReward.DropsId, "TbPassCard");
    if (chest == nullptr)
    {
        return;
    }
    const Transform* panel = _uiPassCard.Panel() != nullptr ? &_uiPassCard.Panel()->GetTransform() : nullptr;
    const Vector3 p = panel != nullptr ? panel->InverseTransformPoint(button.GetTransform().Position()) : Vector3{};
    ShopItemExt::OpenResTips({p.x, p.y}, *chest);
}

void PassCardRewardLoopAdapter::SetExtraReward()
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    if (_lastCfgPassCard == nullptr || passMgr == nullptr)
    {
        return;
    }
    ItemPassCardExtraRewardComps& row = _uiPassCard.Comps.mItemPassCardExtraRewardCompsItemPassCardExtraReward;
    UIButtonSuper& button = *row.mBtnChest;
    // Cleared before either branch adds its own, so a fill leaves one listener and a tap acts
    // once.
    button.OnClick().RemoveAllListeners();
    const Game::PassCardData& pass = passMgr->InitPassCardData();
    // On the last table row, Exp is the crystal price of one chest.
    const int cost = _lastCfgPassCard->Exp;
    const int top = _lastCfgPassCard->Level;
    if (const Cfg::Global::CfgProps* chest = Game::RewardLookup::Props(_lastCfgPassCard->NoneReward.DropsId, "TbPassCard"))
    {
        Game::SpriteLoadHelper::LoadSprite(*row.mImgChest, chest->Icon, false);
    }
    // With a last Level of 51, pass levels below 50 get the locked look: an empty bar, "0/cost",
    // the configured chest limit on both sides of the counter, and a tap that only shows the tip.
    // From level 50 on, the live numbers follow.
    if (pass.Lv < top - 1)
    {
        const auto* common = Cfg::Global::TbCommon::Instance();
        const int cap = common != nullptr ? common->Data().PassCardMaxLvChestNum : 0;
        row.mSliderLv->SetValueWithoutNotify(0);
        row.mTmptaskProgress->SetText(Format::Composite("{0}/{1}", 0, cost));
        row.mTmpChestNum->SetText(Format::Composite("({0}/{1})", cap, cap));
        row.mImgChest->SetColor(ChestGrey);
        button.OnClick().AddListener([this, &button] { OpenChestTip(button); });
        return;
    }
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const BigInteger heldNum = core != nullptr ? core->GetPropsNum(Cfg::PropsType::DragonCrystal, 0) : BigInteger(0);
    // Negative holdings count as 0, and amounts too large for an int become its maximum.
    const int crystals = heldNum.Sign() <= 0 ? 0 : heldNum.TryToInt32().value_or(std::numeric_limits<int>::max());
    // With a cost of 200, 150 crystals fill 0.75 of the bar; 500 fill it completely while the text
    // still reads "500/200". A cost of 0 or less gives a full bar instead of a division by zero.
    row.mSliderLv->SetValueWithoutNotify(cost > 0 ? std::min(float(crystals) / float(cost), 1.0f) : 1.0f);
    row.mTmptaskProgress->SetText(Format::Composite("{0}/{1}", crystals, cost));
    row.mTmpChestNum->SetText(Format::Composite("({0}/{1})", pass.LvChestConsumeNum, pass.LvChestNum));
    // LvChestConsumeNum counts opened chests and LvChestNum earned ones: 2 of 3 can open another,
    // 3 of 3 cannot.
    const bool canOpen = pass.LvChestConsumeNum < pass.LvChestNum;
    row.mImgChest->SetColor(canOpen ? Color::White() : ChestGrey);
    button.OnClick().AddListener(
        [this, canOpen, &button]
        {
            // Fetched again at the tap, because the manager and record seen during the fill may no
            // longer be current.
            Game::DataMgrPassCard* data = PassMgr();
            if (!canOpen || data == nullptr)
            {
                OpenChestTip(button);
                return;
            }
            Game::PassCardData& record = data->InitPassCardData();
            // The earned count as of the fill, checked again: two taps in one frame open one chest.
            if (record.LvChestConsumeNum >= record.LvChestNum)
            {
                OpenChestTip(button);
                return;
            }
            ++record.LvChestConsumeNum;
            Game::DropsExt::HandlerAndFly(_lastCfgPassCard->NoneReward, &button.GetTransform(),
                                          Game::PropsDeltaType::Drop_PassCardsExtra);
            if (Game::DataMgrCore* dataCore = Game::DataMgrCore::Instance())
            {
                // Saved after the count is raised and the payout requested, so the save follows
                // both changes.
                dataCore->SaveData(false);
            }
            // Has to come last: it fills the chest row again, which removes the listener now
            // running.
            RefreshList();
        });
}

}  // namespace Ostrand::UI
