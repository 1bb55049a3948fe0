/*
 * Draws tabs of collection rows, each of which can rise once all its items have reached a common
 * level, and handles both the rise and the ads for locked rows. RefBtnStatue is the centre: it
 * picks the rows of a tab, has SetCellData fill one cell per row, notes which cells want attention
 * and has WaitFrame scroll to the first of them. SetCellData ties the cell's buttons to its row,
 * and from there OnIntensify raises the row and redraws that cell, while OnAdReward redraws the
 * whole tab. Drawing and raising both take their target level from NextLevel, so they must keep
 * using it together.
 */
#include "ui/growth/UIPictorialBook.h"

#include <algorithm>
#include <functional>

#include "config/battle/CfgStats.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/illustrated/CfgPictorialBook.h"
#include "config/output/CfgAdConfig.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/util/BigIntegerFormatter.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/Transform.h"
#include "platform/tween/WidgetTweens.h"
#include "progression/DataMgrAd.h"
#include "progression/DataMgrPictorialBook.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UICommAdTip.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Illustrated::CfgPictorialBook;
using Game::BigIntegerFormatter;
using Game::L10nHelper;

namespace
{

constexpr int LevelPrefixTextId = 10001;
constexpr int FrontLockedTextId = 501027;
constexpr int EnhanceSoundPriority = 256;
constexpr int RarityFrames = 7;
constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};

// Null when there is no core, when the core has no data yet, or when it is not this kind of
// manager. Callers then treat levels as 0 and items as not owned.
Game::DataMgrPictorialBook* Book()
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? dynamic_cast<Game::DataMgrPictorialBook*>(core) : nullptr;
}

bool IsBookKind(Cfg::PropsType type)
{
    return type == Cfg::PropsType::Weapon || type == Cfg::PropsType::Armor || type == Cfg::PropsType::Skill ||
           type == Cfg::PropsType::Pet;
}

const Cfg::Global::CfgProps* PropsRow(int id)
{
    auto* table = Cfg::Global::TbProps::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// Without the table this is 0. Each level from 0 up then counts as the maximum, so no row can
// rise.
int PropMaxLevel()
{
    auto* table = Cfg::Global::TbCommon::Instance();
    return table != nullptr ? table->Data().PropMaxLevel : 0;
}

// A row with no lock counts as unlocked even while the player data is absent; other rows need the
// data manager to confirm it.
bool Unlocked(const CfgPictorialBook& row)
{
    const Game::DataMgrPictorialBook* book = Book();
    return row.LockCfg.LockType == Cfg::LockType::None || (book != nullptr && book->IsPictorialBookUnlocked(row.Id));
}

void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

// The object is activated before the dot is shown, and the dot is hidden before the object goes
// off, so Show and Hide both run on an active object if it was active to begin with.
void SetShown(Game::RedPointComps& point, bool shown)
{
    if (shown)
    {
        if (point.mGameObject != nullptr)
        {
            point.mGameObject->SetActive(true);
        }
        point.Show(Game::RedDotType::RedDot, false);
    }
    else
    {
        point.Hide();
        if (point.mGameObject != nullptr)
        {
            point.mGameObject->SetActive(false);
        }
    }
}

// Shows or hides by scale, which leaves the object active, unlike SetShown.
void SetScale(Component* part, bool one)
{
    if (part != nullptr)
    {
        part->GetTransform().SetLocalScale(one ? Vector3{1, 1, 1} : Vector3{0, 0, 0});
    }
}

const CfgPictorialBook* RowById(int id)
{
    auto* table = Cfg::Illustrated::TbPictorialBook::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

std::string RowName(int id)
{
    const CfgPictorialBook* row = RowById(id);
    return row != nullptr ? L10nHelper::GetLanguage(row->Name) : std::string();
}

}  // namespace

void UIPictorialBook::OnCreate()
{
    Arrange();
    // Set only at creation, so a window that is opened again returns to the tab it last showed.
    _index = 0;
    UIPictorialBookComps& c = Comps;
    // The numbers are positions in PropsTypes and also child positions in the tab strip, so the
    // three orders have to agree.
    c.mBtnTabSkill->OnClick().AddListener([this] { RefBtnStatue(0); });
    c.mBtnTabPet->OnClick().AddListener([this] { RefBtnStatue(1); });
    c.mBtnTabEquip->OnClick().AddListener([this] { RefBtnStatue(2); });
    c.mBtnClose->OnClick().AddListener(
        [this]
        {
            // The window is closed from the animation's callback, so it stays open until the
            // closing animation is over.
            UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                            [] { UniWindowHelper::CloseWindow<UIPictorialBook>(); });
        });
}

// A layout built from the holder is flat: the tab strip gets a child per tab with its two looks,
// each box frame a child per rarity, and the rows go into the scroll view's content, stacked.
void UIPictorialBook::Arrange()
{
    UIPictorialBookComps& c = Comps;
    for (PictorialBookCellComps& cell : c.mPictorialBookCellCompsCellList)
    {
        for (Text* label : {cell.mTmpaddition, cell.mTmptitle})
        {
            label->SetRaycastTarget(false);
        }
        cell.mImgWhite->SetRaycastTarget(false);
        cell.mImgMask->SetRaycastTarget(false);
        for (PictorialBookBoxComps& box : cell.mPictorialBookBoxCompsBoxList)
        {
            box.mImgMask->SetRaycastTarget(false);
            box.mTmpLv->SetRaycastTarget(false);
            box.mImgIcon->SetRaycastTarget(false);
            // Starts from the children already there and adds only what is missing up to seven. A
            // frame's position matters: child 0 is shown for rarity 1, child 6 for rarity 7.
            for (size_t i = box.mTransquaily->ChildCount(); i < RarityFrames; ++i)
            {
                GameObject::CreateUI("Rarity" + std::to_string(i + 1), &box.mTransquaily->GetTransform())
                    .GetRectTransform()
                    ->StretchToParent();
            }
        }
    }
    if (!BuiltLayout::IsFlat(*c.mTransbottom, *c.mTransroot))
    {
        return;
    }
    for (size_t i = c.mTransbottom->ChildCount(); i < PropsTypes.size(); ++i)
    {
        GameObject& tab = GameObject::CreateUI("Tab" + std::to_string(i), &c.mTransbottom->GetTransform());
        tab.GetRectTransform()->StretchToParent();
        // The order of these two is relied on, as RefBtnStatue switches child 1 to mark the chosen
        // tab and leaves child 0 alone.
        GameObject::CreateUI("Normal", &tab.GetTransform()).GetRectTransform()->StretchToParent();
        GameObject::CreateUI("Selected", &tab.GetTransform()).GetRectTransform()->StretchToParent();
    }
}

void UIPictorialBook::OnOpen()
{
    AddRed();
    RefBtnStatue(_index);
}

void UIPictorialBook::OnClose()
{
    SubRed();
    // The routine works on this window's cells after a wait, so it must not be left to run once
    // the window is closed. Clearing the handle lets OnClose run a second time, from OnDestroy,
    // without stopping it again.
    if (Engine* engine = Engine::Current(); engine != nullptr && scrollRoutine.IsValid())
    {
        engine->Routines().Stop(scrollRoutine);
    }
    scrollRoutine = {};
}

void UIPictorialBook::OnDestroy() { OnClose(); }

void UIPictorialBook::AddRed()
{
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->AddRedDotNodeView(Game::RedDotMgr::PictorialBookGear, Comps.mRedPointCompsRedPointEquip.mGameObject);
        redDots->AddRedDotNodeView(Game::RedDotMgr::PictorialBookSkill, Comps.mRedPointCompsRedPointSkill.mGameObject);
        redDots->AddRedDotNodeView(Game::RedDotMgr::PictorialBookPet, Comps.mRedPointCompsRedPointPet.mGameObject);
    }
}

void UIPictorialBook::SubRed()
{
    if (Game::RedDotMgr* redDots = Game::RedDotMgr::Instance())
    {
        redDots->RemoveRedDotView(Game::RedDotMgr::PictorialBookGear);
        redDots->RemoveRedDotView(Game::RedDotMgr::PictorialBookSkill);
        redDots->RemoveRedDotView(Game::RedDotMgr::PictorialBookPet);
    }
}

void UIPictorialBook::RefBtnStatue(int index)
{
    UIPictorialBookComps& c = Comps;
    // Both lists hold cell positions of the tab on show, not row ids, and mean nothing for another
    // tab. They are therefore emptied before anything else.
    _rewardIds.clear();
    _rewardAdIds.clear();
    if (index < 0 || index >= static_cast<int>(PropsTypes.size()))
    {
        return;
    }
    _index = index;
    const Cfg::PropsType kind = PropsTypes[static_cast<size_t>(index)];
    Transform& strip = c.mTransbottom->GetTransform();
    for (size_t i = 0; i < PropsTypes.size() && i < strip.ChildCount(); ++i)
    {
        Transform& tab = strip.GetChild(i);
        // A tab with fewer than two children has no selected look to switch and is passed over.
        if (tab.ChildCount() > 1)
        {
            tab.GetChild(1).GetGameObject().SetActive(static_cast<int>(i) == index);
        }
    }
    _rows.clear();
    if (auto* table = Cfg::Illustrated::TbPictorialBook::Instance())
    {
        for (const CfgPictorialBook* row : table->DataList())
        {
            if (row->PropsType == kind)
            {
                _rows.push_back(row);
            }
        }
    }
    // Walks the cells and not the rows: spare cells are switched off, and rows beyond the last
    // cell are not shown. With 4 rows and 6 cells, cells 4 and 5 go off.
    for (int i = 0; i < static_cast<int>(c.mPictorialBookCellCompsCellList.size()); ++i)
    {
        PictorialBookCellComps& cell = c.mPictorialBookCellCompsCellList[static_cast<size_t>(i)];
        const bool has = i < static_cast<int>(_rows.size());
        cell.mGameObject->SetActive(has);
        if (!has)
        {
            continue;
        }
        const CfgPictorialBook& row = *_rows[static_cast<size_t>(i)];
        const bool up = SetCellData(i, cell, row);
        if (Unlocked(row))
        {
            if (up)
            {
                _rewardIds.push_back(i);
            }
        }
        else
        {
            _rewardAdIds.push_back(i);
        }
    }
    // Rows that can rise come before locked ones. If row 0 is locked, rows 1 and 3 can rise and
    // row 2 can do neither, the list becomes 1, 3, 0 and the view scrolls to row 1.
    _rewardIds.insert(_rewardIds.end(), _rewardAdIds.begin(), _rewardAdIds.end());
    if (!_rewardIds.empty())
    {
        WaitFrame(_rewardIds.front());
    }
    else
    {
        c.mSRectScroll->SetVerticalNormalizedPosition(1);
    }
}

// The level a row would reach with one press. At row level 2 with items at 5, 4 and 7 it is max(3,
// 4) = 4, so the row skips a level. With items at 5, 2 and 7 it is max(3, 2) = 3, which the second
// item has not reached. An item not owned gives -1, so the target is simply the next level.
int UIPictorialBook::NextLevel(const Row& row)
{
    const Game::DataMgrPictorialBook* book = Book();
    const int level = book != nullptr ? book->GetPictorialBookLevel(row.Id) : 0;
    return std::max(level + 1, GetMaxUpGradleId(row.Ids));
}

// Fills one cell from the current data and returns whether the row can rise now. It can be called
// again for the same cell at any time, since it sets the visibility of the parts and replaces the
// click listeners.
bool UIPictorialBook::SetCellData(int index, PictorialBookCellComps& cell, const Row& row)
{
    Game::DataMgrPictorialBook* book = Book();
    SetShown(cell.mImgWhite, false);
    const int level = book != nullptr ? book->GetPictorialBookLevel(row.Id) : 0;
    const bool isMaxLv = level >= PropMaxLevel();
    const int nextLv = NextLevel(row);
    cell.mTmptitle->SetText(L10nHelper::GetLanguage(row.Name) +
                            Format::Composite("  {0}.{1}", {L10nHelper::GetLanguage(LevelPrefixTextId), level}));
    int owned = 0, reached = 0;
    const int items = static_cast<int>(row.Ids.size());
    for (int j = 0; j < static_cast<int>(cell.mPictorialBookBoxCompsBoxList.size()); ++j)
    {
        PictorialBookBoxComps& box = cell.mPictorialBookBoxCompsBoxList[static_cast<size_t>(j)];
        box.mGameObject->SetActive(j < items);
        if (j >= items)
        {
            continue;
        }
        const int propsId = row.Ids[static_cast<size_t>(j)];
        const Cfg::Global::CfgProps* props = PropsRow(propsId);
        if (props == nullptr || !IsBookKind(props->Type))
        {
            // The item is skipped in both counts but still belongs to items, so a row with such an
            // item cannot rise and stays masked.
            Log::Error(Format::Composite("未处理ID={0}", propsId));
            continue;
        }
        const std::optional<int> itemLevel = book != nullptr ? book->GetPictorialBookItemLevel(propsId) : std::nullopt;
        const int rarity = static_cast<int>(props->Rarity);
        if (itemLevel)
        {
            // An owned item counts as reached only at nextLv or above, the same test that
            // OnIntensify repeats before raising the row.
            SetPictorialBookBoxCompsIcon(box, rarity, props->Icon, *itemLevel, nextLv, isMaxLv);
            ++owned;
            if (*itemLevel >= nextLv)
            {
                ++reached;
            }
        }
        else
        {
            SetPictorialBookBoxCompsIcon(box, rarity, props->Icon, 0, nextLv, isMaxLv);
        }
    }
    // All the items must have reached the target, and a row at the maximum level does not rise
    // even if they have.
    const bool up = reached >= items && !isMaxLv;
    const bool locked = !Unlocked(row);
    bool allowAd = false;
    if (locked)
    {
        // A FrontId of 0 means that no other row has to be opened first. Otherwise the ad is
        // offered only once that front row is unlocked.
        allowAd = row.LockCfg.FrontId == 0 || (book != nullptr && book->IsPictorialBookUnlocked(row.LockCfg.FrontId));
    }
    SetShown(cell.mTransAdGray, !allowAd);
    SetShown(cell.mBtnAd, locked);
    SetShown(cell.mBtnIntensify, !locked);
    const Row* rowRef = &row;
    // Cells are reused for other rows when the tab changes and are redrawn after each rise.
    // Without the removal the listeners would pile up, and one click would also act on the rows
    // shown before.
    cell.mBtnAd->OnClick().RemoveAllListeners();
    cell.mBtnAd->OnClick().AddListener([this, rowRef, allowAd] { OnAdClicked(*rowRef, allowAd); });
    SetShown(cell.mImgMask, locked || owned < items);

    // The text gives the bonus at the present level and, if the row can rise, what the rise would
    // add. With values of 10 at level 2 and 18 at level 4, a rise from 2 to 4 shows +10 followed
    // by +8 in green.
    const BigInteger value(row.UpgradeValue.GetValue(level));
    auto* stats = Cfg::Battle::TbStats::Instance();
    const Cfg::Battle::CfgStats* stat = stats != nullptr ? stats->GetByStatsType(row.StatsType) : nullptr;
    std::string text = (stat != nullptr ? L10nHelper::GetLanguage(stat->Name) : std::string()) + "+";
    const BigInteger gain = BigInteger(row.UpgradeValue.GetValue(nextLv)) - value;
    if (row.IsRatio)
    {
        text += BigIntegerFormatter::AAFormatPercent(value) + "%";
        if (up)
        {
            text += "  <color=green>+" + BigIntegerFormatter::AAFormatPercent(gain) + "%</color>";
        }
    }
    else
    {
        text += BigIntegerFormatter::AAFormat(value);
        if (up)
        {
            text += "  <color=green>+" + BigIntegerFormatter::AAFormat(gain) + "</color>";
        }
    }
    cell.mTmpaddition->SetText(text);
    SetShown(cell.mTransMaxLv, isMaxLv);
    SetShown(cell.mTransBtnIntensifyGray, !up);
    cell.mBtnIntensify->SetInteractable(up);
    SetShown(cell.mTransarrow, up);
    SetShown(cell.mRedPointCompsRedPoint, up);
    PictorialBookCellComps* target = &cell;
    cell.mBtnIntensify->OnClick().RemoveAllListeners();
    // The target level is worked out again at the press, not captured here, because items may have
    // gained levels since the cell was drawn.
    cell.mBtnIntensify->OnClick().AddListener([this, index, target, rowRef] {
        OnIntensify(index, *target, *rowRef, NextLevel(*rowRef));
    });
    return up;
}

// The smallest level among the items, -1 as soon as one is not owned.
int UIPictorialBook::GetMaxUpGradleId(const std::vector<int>& ids)
{
    // A member used as scratch space, so it has to be emptied on each call or levels of another
    // row would lower the result.
    _cacheMaxIds.clear();
    const Game::DataMgrPictorialBook* book = Book();
    for (int id : ids)
    {
        const Cfg::Global::CfgProps* props = PropsRow(id);
        if (props == nullptr || !IsBookKind(props->Type))
        {
            Log::Error(Format::Composite("未处理ID={0}", id));
            continue;
        }
        const std::optional<int> level = book != nullptr ? book->GetPictorialBookItemLevel(id) : std::nullopt;
        if (!level)
        {
            // Ends the search at once: with levels 5, none and 3 the result is -1, and the third
            // item is not looked at.
            return -1;
        }
        _cacheMaxIds.push_back(*level);
    }
    // The minimum of an empty range cannot be read, so a list without usable items gives 0.
    return _cacheMaxIds.empty() ? 0 : *std::min_element(_cacheMaxIds.begin(), _cacheMaxIds.end());
}

void UIPictorialBook::SetPictorialBookBoxCompsIcon(PictorialBookBoxComps& box, int rarity, const std::string& icon,
                                                   int currLv, int conditionLv, bool isMaxLv)
{
    // Rarity counts from 1 and the frames from 0, so rarity 3 keeps child 2 at full size and
    // shrinks the others to nothing. A rarity with no matching frame shows none.
    Transform& frames = box.mTransquaily->GetTransform();
    for (size_t i = 0; i < frames.ChildCount(); ++i)
    {
        frames.GetChild(i).SetLocalScale(rarity == static_cast<int>(i) + 1 ? Vector3{1, 1, 1} : Vector3{0, 0, 0});
    }
    Game::SpriteLoadHelper::LoadSprite(*box.mImgIcon, icon, false);
    const std::string prefix = L10nHelper::GetLanguage(LevelPrefixTextId);
    // At the maximum there is no further target, so the item's own level stands on both sides of
    // the slash, in white and without the mask.
    if (isMaxLv)
    {
        box.mTmpLv->SetText(Format::Composite("{0}.{1}/{2}", {prefix, currLv, currLv}));
        box.mTmpLv->SetColor(White);
        SetScale(box.mImgMask, false);
        return;
    }
    box.mTmpLv->SetText(Format::Composite("{0}.{1}/{2}", {prefix, currLv, conditionLv}));
    box.mTmpLv->SetColor(currLv >= conditionLv ? White : Red);
    // An item at 3 with a target of 5 reads 3/5 in red under the mask at alpha 0.5. At level 0,
    // which is also what an item not owned is given, the mask is darker at 0.65.
    SetScale(box.mImgMask, currLv < conditionLv);
    Color mask = box.mImgMask->GetColor();
    mask.a = currLv == 0 ? 0.65f : 0.5f;
    box.mImgMask->SetColor(mask);
}

// A row rises only while the window still finds it able to: the items may have changed since the
// row was drawn.
void UIPictorialBook::OnIntensify(int index, PictorialBookCellComps& cell, const Row& row, int nextLv)
{
    Game::DataMgrPictorialBook* book = Book();
    if (book == nullptr)
    {
        return;
    }
    const int level = book->GetPictorialBookLevel(row.Id);
    if (level >= PropMaxLevel())
    {
        return;
    }
    for (int id : row.Ids)
    {
        const std::optional<int> itemLevel = book->GetPictorialBookItemLevel(id);
        // One item that is missing or short is enough to refuse, and this comes before the sound,
        // the flash and the change of data, so a refused press leaves no trace.
        if (!itemLevel || *itemLevel < nextLv)
        {
            return;
        }
    }
    Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonEnhanceAll, EnhanceSoundPriority, false,
                                            std::function<void(bool)>{});
    SetShown(cell.mImgWhite, true);
    // The level is changed before the flash starts, not at its end, so the redraw in the callback
    // reads the new level.
    book->UpgradePictorialBookLevel(row.Id, nextLv);
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        events->PictorialBook(row.Id, nextLv);
    }
    Image& white = *cell.mImgWhite;
    PictorialBookCellComps* target = &cell;
    const Row* rowRef = &row;
    // Two loops with Yoyo run the fade up and back down again, 0.2 each way. The cell keeps its
    // old texts until then.
    Tweens::Fade(white, 1, 0.2)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(
            [this, index, target, rowRef]
            {
                SetShown(target->mImgWhite, false);
                SetCellData(index, *target, *rowRef);
                // The raised row has used up its items' levels: it now stands at the lowest of
                // them and its next target is one higher. Its position is dropped, and the view
                // moves on to the next one waiting.
                std::erase(_rewardIds, index);
                if (!_rewardIds.empty())
                {
                    WaitFrame(_rewardIds.front());
                }
            });
}

void UIPictorialBook::OnAdClicked(const Row& row, bool allowAd)
{
    if (!allowAd)
    {
        Log::Info("不允许看广告");
        // Forgets the row of an earlier prompt, so that an ad reward arriving after this refusal
        // opens nothing.
        _seeAdId = -1;
        Game::ShowCommonTipsEvent::SendEventMessage(
            Format::Composite(L10nHelper::GetLanguage(FrontLockedTextId), {RowName(row.LockCfg.FrontId)}));
        return;
    }
    // Remembered before the prompt opens, because the reward callback brings only the ad type and
    // not the row.
    _seeAdId = row.Id;
    auto* ads = dynamic_cast<Game::DataMgrAd*>(Game::DataMgrCore::Instance());
    const Cfg::Output::CfgAdConfig* ad = nullptr;
    int day = 0, total = 0, next = 0;
    // The first lock parameter is the id of the ad. The list is tested before front() is called,
    // since front() on an empty vector is undefined.
    if (ads == nullptr || row.LockCfg.LockParams.empty() ||
        !ads->GetAd(row.LockCfg.LockParams.front(), ad, day, total, next) || ad == nullptr)
    {
        Log::Error(Format::Composite("UIPictorialBook: row {0} names no ad configuration", row.Id));
        return;
    }
    // Converted to the interface first, so the user data holds an IAdAction pointer and not one to
    // this window's own class.
    IAdAction* action = this;
    UniWindowHelper::OpenWindowAsync<UICommAdTip>(Platform::UserData{
        action, ad, Format::Composite(L10nHelper::GetLanguage(ad->AdText), {L10nHelper::GetLanguage(row.Name)})});
}

// Only the book's own ads open rows, and only for the row whose prompt is open.
void UIPictorialBook::OnAdReward(Cfg::AdType adType)
{
    if (adType != Cfg::AdType::Atlas || _seeAdId <= 0)
    {
        return;
    }
    const CfgPictorialBook* row = RowById(_seeAdId);
    Game::DataMgrPictorialBook* book = Book();
    if (row == nullptr || book == nullptr || row->LockCfg.LockParams.empty())
    {
        return;
    }
    if (auto* ads = dynamic_cast<Game::DataMgrAd*>(Game::DataMgrCore::Instance()))
    {
        // Counted before the red points and the tab are refreshed, because the refresh asks again
        // which rows are unlocked.
        ads->AddAdCount(row->LockCfg.LockParams.front(), false);
    }
    book->RefPictorialBookRedPoint();
    RefBtnStatue(_index);
}

void UIPictorialBook::WaitFrame(int scrollIndex)
{
    if (Engine* engine = Engine::Current())
    {
        // One scroll at a time: a newer request replaces one that is still waiting, so the view
        // does not head for two rows.
        if (scrollRoutine.IsValid())
        {
            engine->Routines().Stop(scrollRoutine);
        }
        scrollRoutine = engine->Routines().Start(ScrollAfterLayout(scrollIndex));
    }
}

Routine UIPictorialBook::ScrollAfterLayout(int scrollIndex)
{
    // The cells were switched on or off just before, and their positions are not reliable until
    // the layout has run. Scrolling at once would aim at the old places.
    co_await EndOfFrame();
    // The routine is past its only wait, so the handle is cleared and a later WaitFrame or OnClose
    // has nothing to stop.
    scrollRoutine = {};
    auto& cells = Comps.mPictorialBookCellCompsCellList;
    if (scrollIndex >= 0 && scrollIndex < static_cast<int>(cells.size()))
    {
        if (const RectTransform* rect = cells[static_cast<size_t>(scrollIndex)].mGameObject->GetRectTransform())
        {
            Nevigate(*rect);
        }
    }
}

// Scrolls so that the item's centre meets the viewport's centre, as far as the ends of the content
// allow. Both centres are brought into the scroll view's own space, and their distance is turned
// into a share of the scrollable length.
void UIPictorialBook::Nevigate(const RectTransform& item)
{
    ScrollRect& scroll = *Comps.mSRectScroll;
    const RectTransform* own = scroll.GetGameObject().GetRectTransform();
    const RectTransform* viewport = scroll.Viewport();
    const RectTransform* content = scroll.Content();
    if (own == nullptr || viewport == nullptr || content == nullptr)
    {
        return;
    }
    // The local position is that of the pivot, so half the size is added and the pivot's part
    // taken off. With a pivot of 1 and a height of 100, the centre lies (0.5 - 1) * 100 = -50 from
    // it. The parent's transform then takes the point out of local space.
    auto centre = [](const RectTransform& rect)
    {
        const Vector3 local = rect.LocalPosition();
        const Vector2 size = rect.Size();
        const Vector2 pivot = rect.Pivot();
        const Vector3 point{local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, 0};
        const Transform* parent = rect.Parent();
        return parent != nullptr ? parent->TransformPoint(point) : point;
    };
    // Transformed as vectors, which ignores the scroll view's own position. Only the difference
    // between the two is used, so the missing offset cancels out.
    const Vector3 itemPoint = own->InverseTransformVector(centre(item));
    const Vector3 view = own->InverseTransformVector(centre(*viewport));
    Vector2 target = scroll.NormalizedPosition();
    const float w = content->Size().x - viewport->Size().x;
    const float h = content->Size().y - viewport->Size().y;
    // Content exactly as wide as the viewport has nothing to scroll and would divide by zero, so
    // that axis keeps its position. The height is treated the same way.
    if (w != 0)
    {
        target.x = std::clamp(target.x - (view.x - itemPoint.x) / w, 0.0f, 1.0f);
    }
    if (h != 0)
    {
        // Vertical position 1 is the top. With content 1500 high in a viewport of 500, h is 1000;
        // an item centre 300 below the view's centre takes the position from 1 to 1 - 300 / 1000 =
        // 0.7. The clamp stops items near either end from pulling the view past the content.
        target.y = std::clamp(target.y - (view.y - itemPoint.y) / h, 0.0f, 1.0f);
    }
    Tweens::NormalizedPosition(scroll, target, 0.1);
}

}  // namespace Ostrand::UI
