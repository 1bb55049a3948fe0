/*
 * Shows milestone rewards grouped by chapter, with a row of chapter tabs, a list of the chosen
 * chapter's rewards and a button for that chapter's pack. Creation groups the table rows by
 * chapter; opening waits for the cell templates, then selects the first chapter. From there
 * RefillTab drives each change: tabs first, then rewards, then the buy button. Both lists draw
 * pooled cells through small sources that call back into FillTab and FillReward. The selected key,
 * tab index, highest reached stage and scroll position are shared by these steps, so their order
 * matters.
 */
#include "ui/shop/UIChapterGift.h"

#include <algorithm>

#include "config/battle/CfgMainStage.h"
#include "config/global/CfgProps.h"
#include "config/output/CfgDogAdvGuide.h"
#include "config/purchase/CfgShopItem.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/DropsExt.h"
#include "core/unlock/SystemUnLockMgr.h"
#include "liveops/DataMgrChapterGift.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/PooledCells.h"
#include "ui/shop/ShopItemExt.h"
#include "ui/shop/UIChapterGiftReward.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Output::CfgDogAdvGuide;
using Cfg::Purchase::CfgShopItem;

namespace
{

// Each name goes both to PooledCells::Take and to PooledCells::Bind, so a cell is bound under the
// name it was taken with.
constexpr const char* TabCellName = "ItemChapterGiftTabCell";
constexpr const char* RewardCellName = "ItemChapterGiftRewardCell";
// About 0.86. Layers two and three and the dog picture get this alpha; the other colour lists keep
// the alpha they were parsed with.
constexpr float LayerAlpha = 220.0f / 255.0f;

// The six tables run in step: position n in each belongs to the tab at position n. A seventh
// colour set needs an entry in every table and a higher limit in ColorIndex.
const char* const BgColors[] = {"#706C8F", "#015000", "#002E60", "#6C0065", "#6B5700", "#004D5D"};
const char* const TitleColors[] = {"#FFFEFF", "#C2F45D", "#04CAE7", "#FF01FF", "#FF8C00", "#06FCBD"};
const char* const imgColorL1str[] = {"#525064", "#123702", "#03254b", "#450344", "#534600", "#033540"};
const char* const imgColorL2str[] = {"#625f80", "#174f00", "#043264", "#620061", "#6e5e00", "#004b5b"};
const char* const imgColorL3str[] = {"#918eb3", "#419102", "#026ba3", "#9d02b2", "#bc911c", "#029b9e"};
const char* const dogColorstr[] = {"#777399", "#1f6a00", "#004289", "#850084", "#867200", "#006f86"};

// Parsed colours; a text that does not parse is skipped. With `alpha`, every colour takes it.
template <std::size_t N>
std::vector<Color> Parse(const char* const (&texts)[N], std::optional<float> alpha = std::nullopt)
{
    std::vector<Color> colors;
    for (const char* text : texts)
    {
        // A skipped text moves the later colours one place forward, so the list can be shorter
        // than its table.
        if (std::optional<Color> c = Color::ParseHtml(text))
        {
            if (alpha)
            {
                c->a = *alpha;
            }
            colors.push_back(*c);
        }
    }
    return colors;
}

// Entry `idx` of a colour list; outside the list entry 0 (no colour at all: white).
Color At(const std::vector<Color>& colors, int idx)
{
    if (colors.empty())
    {
        return Color::White();
    }
    // Two guards in a row: ColorIndex turns a position such as 7 into 0, and the size test catches
    // a list left short by skipped texts. With five colours parsed, position 5 gives entry 0.
    return colors[UIChapterGift::ColorIndex(idx) < colors.size() ? UIChapterGift::ColorIndex(idx) : 0];
}

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// The reference is kept in a static, so it is set up once and reused by later calls. Callers test
// the result for null and then treat nothing as claimable.
Game::DataMgrChapterGift* Gifts()
{
    static Game::FamilyRef<Game::DataMgrChapterGift> ref;
    return ref.WithRecord();
}

// Gives 0 without account data, so milestones with a positive stage id then count as not reached.
int MaxMainStage()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core->Data()->MaxMainStageId : 0;
}

// The old count has to be read before SetTotalCount replaces it: a list that already had entries
// is refreshed, and one that was empty is filled.
void RefreshOrRefill(LoopScrollRect& list, int count, const char* name)
{
    const bool had = list.TotalCount() > 0;
    list.SetTotalCount(count);
    if (had)
    {
        Log::Info(std::string(name) + " RefreshCells");
        list.RefreshCells();
    }
    else
    {
        Log::Info(std::string(name) + " RefillCells");
        list.RefillCells();
    }
}

}  // namespace

// Maps a tab position to a colour set: 0 to 5 stay as they are, anything else, negative values
// included, becomes 0. The limit is the length of the colour tables.
std::size_t UIChapterGift::ColorIndex(int position)
{
    return position >= 0 && position < 6 ? std::size_t(position) : 0;
}

// --- list sources ---------------------------------------------------------------------------

Transform* UIChapterGift::TabLoopRectSource::GetObject(int)
{
    // The index is ignored because all tabs share one template; FillTab gives the cell its content
    // later. ReturnObject uses the same path, so the cell goes back where it was taken from.
    return PooledCells::Take<ItemChapterGiftTabCellComps>(ITEM_TAB_PATH, PoolMax, TabCellName,
                                                          m_Window.Comps.mLHSRectTab);
}

void UIChapterGift::TabLoopRectSource::ReturnObject(Transform& cell)
{
    PooledCells::Return(ITEM_TAB_PATH, cell);
}

void UIChapterGift::TabLoopRectSource::ProvideData(Transform& cell, int idx)
{
    m_Window.FillTab(cell, idx);
}

Transform* UIChapterGift::RewardLoopRectSource::GetObject(int)
{
    return PooledCells::Take<ItemChapterGiftRewardCellComps>(ITEM_REWARD_PATH, PoolMax, RewardCellName,
                                                             m_Window.Comps.mLVSRectReward);
}

void UIChapterGift::RewardLoopRectSource::ReturnObject(Transform& cell)
{
    PooledCells::Return(ITEM_REWARD_PATH, cell);
}

void UIChapterGift::RewardLoopRectSource::ProvideData(Transform& cell, int idx)
{
    m_Window.FillReward(cell, idx);
}

// --- window ---------------------------------------------------------------------------------

UIChapterGift::UIChapterGift() = default;
UIChapterGift::~UIChapterGift() = default;

void UIChapterGift::OnCreate()
{
    Arrange();
    bgColors = Parse(BgColors);
    titleColors = Parse(TitleColors);
    imgColorL1s = Parse(imgColorL1str);
    imgColorL2s = Parse(imgColorL2str, LayerAlpha);
    imgColorL3s = Parse(imgColorL3str, LayerAlpha);
    dogColors = Parse(dogColorstr, LayerAlpha);
    // The window owns both sources while the lists are given plain pointers to them, and each
    // source refers back to the window. They are made once here and must exist as long as the
    // lists may ask for cells.
    tabSource = std::make_unique<TabLoopRectSource>(*this);
    rewardSource = std::make_unique<RewardLoopRectSource>(*this);
    Comps.mLHSRectTab->SetDirection(LoopScrollRect::Direction::Horizontal);
    Comps.mLHSRectTab->SetPrefabSource(tabSource.get());
    Comps.mLHSRectTab->SetDataSource(tabSource.get());
    Comps.mLVSRectReward->SetPrefabSource(rewardSource.get());
    Comps.mLVSRectReward->SetDataSource(rewardSource.get());
    if (auto* table = Cfg::Output::TbDogAdvGuide::Instance())
    {
        for (const CfgDogAdvGuide* row : table->DataList())
        {
            // Groups the rows by chapter name. cfgKeys records a name when it is first met, so the
            // tabs follow table order: rows named 5, 5, 7 give two tabs, the first with two
            // milestones. The lists hold pointers to the table's rows, not copies.
            auto [it, inserted] = cfgDict.try_emplace(row->ChapterName);
            if (inserted)
            {
                cfgKeys.push_back(row->ChapterName);
            }
            it->second.push_back(row);
        }
    }
    // The two arrows jump straight to the first or last tab instead of moving by one.
    Comps.mBtnTabLeft->OnClick().AddListener([this] { Comps.mLHSRectTab->SetNormalizedPosition({0, 0}); });
    Comps.mBtnTabRight->OnClick().AddListener([this] { Comps.mLHSRectTab->SetNormalizedPosition({1, 0}); });
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    Comps.mBtnIap->OnClick().AddListener([this] { OnBtnIapClicked(); });
}

// A layout built from the holder tiles every control; the lists get the room of the screen, the
// buttons and labels strips above and below them.
void UIChapterGift::Arrange()
{
    RectTransform* root = Comps.mImgbgreward->GetGameObject().GetRectTransform();
    // Only a flat layout is rearranged; any other keeps the positions it came with.
    if (root == nullptr || !BuiltLayout::IsFlat(*Comps.mLVSRectReward, *root))
    {
        return;
    }
    // The number pairs are opposite corners as fractions of the root. Tabs take the height from
    // 0.8 to 0.9 and rewards from 0.1 to 0.8, so the strips meet without overlapping.
    BuiltLayout::Nest(*Comps.mLHSRectTab, *root, {0.2f, 0.8f}, {0.8f, 0.9f});
    BuiltLayout::Nest(*Comps.mLVSRectReward, *root, {0, 0.1f}, {1, 0.8f});
    BuiltLayout::Nest(*Comps.mBtnTabLeft, *root, {0, 0.8f}, {0.1f, 0.9f});
    BuiltLayout::Nest(*Comps.mBtnTabRight, *root, {0.9f, 0.8f}, {1, 0.9f});
    BuiltLayout::Nest(*Comps.mBtnClose, *root, {0.85f, 0.9f}, {1, 1});
    if (RectTransform* figure = Comps.mRImgbgrewardm->GetGameObject().GetRectTransform())
    {
        BuiltLayout::Nest(*figure, *root, {0, 0.9f}, {0.2f, 1});
    }
    BuiltLayout::Nest(*Comps.mTmphighBtnGrayTxt, *root, {0, 0}, {0.2f, 0.1f});
    BuiltLayout::Nest(*Comps.mBtnIap, *root, {0.3f, 0}, {0.6f, 0.1f});
    BuiltLayout::Nest(*Comps.mTmphighBtnTxt, *root, {0.6f, 0}, {0.7f, 0.1f});
    BuiltLayout::Nest(*Comps.mTmpIapHPrice, *root, {0.7f, 0}, {0.85f, 0.1f});
    BuiltLayout::Nest(*Comps.mTransIapLock, *root, {0.85f, 0}, {1, 0.1f});
}

void UIChapterGift::OnOpen()
{
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        return;
    }
    // A routine still waiting from an earlier opening is stopped first; two of them would both
    // subscribe to the purchase event and both fill the lists.
    if (_openRoutine.IsValid())
    {
        engine->Routines().Stop(_openRoutine);
    }
    _openRoutine = engine->Routines().Start(Opening());
}

// Runs over several frames if the templates are not cached yet. The lists are filled only after
// both waits, because their sources take cells from these two paths.
Routine UIChapterGift::Opening()
{
    for (const char* path : {ITEM_TAB_PATH, ITEM_REWARD_PATH})
    {
        Game::AssetMgr* assets = Game::AssetMgr::Instance();
        std::shared_ptr<Game::AssetCacheOperation> caching =
            assets != nullptr ? assets->PreCacheAsset<TemplateAsset>(std::string(path)) : nullptr;
        if (caching)
        {
            // The condition holds only a plain pointer. The shared pointer stays in the
            // coroutine's frame during the wait and keeps the operation alive.
            Game::AssetCacheOperation* op = caching.get();
            std::function<bool()> done = [op] { return op->IsDone(); };
            co_await WaitUntil(std::move(done));
        }
    }
    // There is no further wait below, so the handle is dropped here and neither OnOpen nor OnClose
    // tries to stop a routine that has finished.
    _openRoutine = {};
    // Subscribing comes after the waits, so a window closed while loading has not subscribed. A
    // purchase can change whether the pack may still be bought, hence the new look at the button.
    eventGroup.Add<Game::ShopItemBuySuccessEvent>([this](Game::ShopItemBuySuccessEvent&) { RefBuyBtn(); });
    if (cfgKeys.empty())
    {
        Log::Error("UIChapterGift: the milestone table has no chapters");
        co_return;
    }
    // Each opening starts at the first chapter, whatever was selected before. The key and the
    // index describe the same tab and must be changed together.
    selectKey = cfgKeys[0];
    selectTabIndex = 0;
    RefillTab(true);
}

void UIChapterGift::OnClose()
{
    // The routine is stopped before the clean-up; otherwise it could resume after closing,
    // subscribe again and refill the lists just cleared.
    if (Engine* engine = Engine::Current(); engine != nullptr && _openRoutine.IsValid())
    {
        engine->Routines().Stop(_openRoutine);
        _openRoutine = {};
    }
    eventGroup.RemoveAll();
    Comps.mLHSRectTab->ClearCells();
    Comps.mLVSRectReward->ClearCells();
}

void UIChapterGift::OnDestroy()
{
    eventGroup.RemoveAll();
    // The lists point at sources that this window owns, so their cells are cleared while those
    // sources still exist.
    Comps.mLHSRectTab->ClearCells();
    Comps.mLVSRectReward->ClearCells();
}

// An unknown key gives a shared empty list, so callers can keep the reference and need only test
// for emptiness. The static makes that reference outlive the call.
const std::vector<const CfgDogAdvGuide*>& UIChapterGift::SelectedMilestones() const
{
    static const std::vector<const CfgDogAdvGuide*> none;
    const auto it = cfgDict.find(selectKey);
    return it == cfgDict.end() ? none : it->second;
}

// An index outside the tabs is ignored. The tabs are refilled too, since the old and the new
// selection both change their look.
void UIChapterGift::SelectChapter(int idx)
{
    if (idx < 0 || idx >= int(cfgKeys.size()))
    {
        return;
    }
    selectKey = cfgKeys[size_t(idx)];
    selectTabIndex = idx;
    RefillTab(true);
}

void UIChapterGift::RefillTab(bool isScroll0)
{
    Log::Info("RefillTab========");
    // The tabs go first because FillTab works out scrollIndex for the selected chapter, and
    // RefillReward then scrolls to it.
    RefreshOrRefill(*Comps.mLHSRectTab, int(cfgKeys.size()), "mLHSRectTab");
    RefillReward(isScroll0);
    RefBuyBtn();
}

void UIChapterGift::RefillReward(bool isScroll)
{
    const auto& rows = SelectedMilestones();
    const int max = MaxMainStage();
    for (const CfgDogAdvGuide* row : rows)
    {
        // The last row in table order that the player has reached wins. With stages 101, 102 and
        // 103 and a maximum of 102, the result is 102. FillReward compares each row with it, so it
        // is set before the list is refreshed.
        if (row->StageId <= max)
        {
            selectMaxAllowId = row->StageId;
        }
    }
    RefreshOrRefill(*Comps.mLVSRectReward, int(rows.size()), "mLVSRectReward");
    // False after a claim, so the list keeps its place under the player's finger instead of
    // jumping.
    if (isScroll)
    {
        Comps.mLVSRectReward->ScrollToCell(scrollIndex, 0);
        Log::Info(Format::Composite("scrollIndex={0}", scrollIndex));
    }
}

void UIChapterGift::FillTab(Transform& transform, int idx)
{
    ItemChapterGiftTabCellComps cell;
    if (idx < 0 || idx >= int(cfgKeys.size()) || !PooledCells::Bind(cell, transform, TabCellName))
    {
        return;
    }
    const int key = cfgKeys[size_t(idx)];
    const bool selected = key == selectKey;
    // Filling the selected tab also colours the window's background, so a change of chapter needs
    // no separate step for it.
    if (selected)
    {
        SetBgColor(idx);
        SetRawBgColor(idx);
    }
    const auto& rows = cfgDict[key];
    const int max = MaxMainStage();
    Game::DataMgrChapterGift* gifts = Gifts();
    // Finds the first milestone that is reached but not claimed, or -1. With three reached stages
    // and only the first claimed, it is 1: the tab shows a dot and the rewards scroll to row 1.
    int open = -1;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i]->StageId <= max && gifts != nullptr && !gifts->IsRecChapterGiftData(rows[i]->StageId))
        {
            open = int(i);
            break;
        }
    }
    if (open >= 0)
    {
        cell.mRedPointCompsItemRedPoint.Show(Game::RedDotType::RedDot, false);
    }
    else
    {
        cell.mRedPointCompsItemRedPoint.Hide();
    }
    if (selected)
    {
        // With nothing to claim, -1 becomes 0 and the list starts at its top.
        scrollIndex = std::max(open, 0);
    }
    cell.mImgChapter->SetAlpha(selected ? 1.0f : 0.0f);
    cell.mTmpCnt->SetText(Game::L10nHelper::GetLanguage(key));
    SetTitleColor(*cell.mTmpCnt, idx);
    // Cells are pooled and filled again and again. Without the removal, a tap would also run the
    // listeners of chapters this cell showed before.
    cell.mBtnChapter->OnClick().RemoveAllListeners();
    cell.mBtnChapter->OnClick().AddListener([this, idx] { SelectChapter(idx); });
}

void UIChapterGift::FillReward(Transform& transform, int idx)
{
    const auto& rows = SelectedMilestones();
    ItemChapterGiftRewardCellComps cell;
    if (idx < 0 || idx >= int(rows.size()) || !PooledCells::Bind(cell, transform, RewardCellName))
    {
        return;
    }
    const CfgDogAdvGuide& row = *rows[size_t(idx)];
    auto* props = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* prop = props != nullptr ? props->GetOrDefault(row.Reward.DropsId) : nullptr;
    Game::DataMgrChapterGift* gifts = Gifts();
    // Depends on selectMaxAllowId, which RefillReward derives from the player's highest stage.
    const bool reached = selectMaxAllowId >= row.StageId;
    const bool claimed = gifts != nullptr && gifts->IsRecChapterGiftData(row.StageId);
    Show(cell.mTransGray, !reached);
    Show(cell.mTranslock, !reached);
    cell.mSliderProgress->SetValueWithoutNotify(reached ? 1.0f : 0.0f);
    // Marks the one milestone reached last; other rows, reached or not, hide the badge and get an
    // empty text.
    const bool current = row.StageId == selectMaxAllowId;
    Show(cell.mTranslvbg, current);
    cell.mTmptaskLv->SetText(current ? std::to_string(idx + 1) : std::string());
    Show(cell.mTransRec, claimed);
    if (reached && !claimed)
    {
        cell.mRedPointCompsRedPoint.Show(Game::RedDotType::RedDot, false);
    }
    else
    {
        cell.mRedPointCompsRedPoint.Hide();
    }
    SetItemImgColor(cell);
    // The title's own group; in a built cell the label sits straight under the cell and shows alone.
    Transform* titleGroup = cell.mTmpTitle2->GetTransform().Parent();
    Component* group = titleGroup != nullptr && titleGroup != &cell.mGameObject->GetTransform()
                           ? static_cast<Component*>(titleGroup)
                           : static_cast<Component*>(cell.mTmpTitle2);
    Show(group, row.Title > 0);
    if (row.Title > 0)
    {
        cell.mTmpTitle2->SetText(Game::L10nHelper::GetLanguage(row.Title));
    }
    cell.mTmpIndex->SetText(std::to_string(idx + 1));
    if (const Cfg::Battle::CfgMainStage* stage = row.StageId_Ref)
    {
        cell.mTmpTitle->SetText(Format::Composite("{0} {1}-{2}",
                                                  Game::L10nHelper::GetLanguage(static_cast<int>(stage->StageDegree)),
                                                  stage->Chapter, stage->Level));
    }
    cell.mTmpNum->SetText(row.Reward.Num.ToString());
    // Without a props row the sprites are not loaded, and a tap that cannot claim opens no tip.
    if (prop != nullptr)
    {
        Game::SpriteLoadHelper::LoadRarityBg(*cell.mImgRarity, prop->Rarity);
        Game::SpriteLoadHelper::LoadOverrideSprite(*cell.mImgicon, prop->Icon, false);
    }
    cell.mBtnProp->OnClick().RemoveAllListeners();
    // The listener outlives this call, so it captures pointers to the table row, the cell's
    // transform and the button, not the local cell struct.
    const CfgDogAdvGuide* milestone = &row;
    Transform* at = &transform;
    UIButtonSuper* button = cell.mBtnProp;
    Transform* frame = &Comps.mImgbgreward->GetTransform();
    cell.mBtnProp->OnClick().AddListener(
        [this, milestone, prop, at, button, frame]
        {
            // The state is read again at the tap, as it may have changed since the cell was
            // filled; a milestone recorded in between leads to the tip instead of a second reward.
            Game::DataMgrChapterGift* data = Gifts();
            const bool canClaim = selectMaxAllowId >= milestone->StageId && data != nullptr &&
                                  !data->IsRecChapterGiftData(milestone->StageId);
            if (canClaim)
            {
                Game::DropsExt::HandlerAndFly(milestone->Reward, at, Game::PropsDeltaType::Drop_ChapterGift);
                // Recorded before the refill, because the dots, the claimed marks and the scroll
                // position are worked out from the records.
                data->RecordChapterGiftData(milestone->StageId);
                RefillTab(false);
                return;
            }
            if (prop != nullptr)
            {
                // Turns the button's world position into the frame's own coordinates; only x and y
                // are passed on to the tip.
                const Vector3 p = frame->InverseTransformPoint(button->GetTransform().Position());
                ShopItemExt::OpenResTips({p.x, p.y}, *prop);
            }
        });
}

// The chapter's first milestone decides the pack; the references of the later rows are not read.
const CfgShopItem* UIChapterGift::GetShopCfg() const
{
    const auto& rows = SelectedMilestones();
    return rows.empty() ? nullptr : rows[0]->ShopId_Ref;
}

void UIChapterGift::RefBuyBtn()
{
    const CfgShopItem* pack = GetShopCfg();
    if (pack == nullptr)
    {
        Log::Error("商城表配置为空");
        Show(Comps.mBtnIap, false);
        return;
    }
    const auto& rows = SelectedMilestones();
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // rows[0] exists here, since GetShopCfg gives null for an empty list. The lock is only an
    // overlay: the button stays, and OnBtnIapClicked answers a tap with the reason.
    Show(Comps.mTransIapLock, unlocks != nullptr && unlocks->CheckSystemIsLocked(rows[0]->ShopIdUnlockSystem));
    Comps.mTmpIapHPrice->SetText(pack->GetSdkPrice());
    Comps.mTmphighBtnTxt->SetText(Game::L10nHelper::GetLanguage(pack->Name));
    Comps.mTmphighBtnGrayTxt->SetText(Game::L10nHelper::GetLanguage(pack->Name));
    static Game::FamilyRef<Game::DataMgrShop> shopRef;
    Game::DataMgrShop* shop = shopRef.WithRecord();
    // The button is hidden when the shop data is absent or the shop does not allow this pack, for
    // example when this runs after a purchase that used it up.
    Show(Comps.mBtnIap, shop != nullptr && shop->ShopAllowBuy(*pack));
}

void UIChapterGift::OnBtnIapClicked()
{
    const CfgShopItem* pack = GetShopCfg();
    const auto& rows = SelectedMilestones();
    if (pack == nullptr || rows.empty())
    {
        return;
    }
    std::string tip;
    int guide = 0;
    Game::SystemUnLockMgr* unlocks = Game::SystemUnLockMgr::Instance();
    // This form of the check also takes the tip, which is sent as a message instead of opening the
    // window.
    if (unlocks != nullptr && unlocks->CheckSystemIsLocked(rows[0]->ShopIdUnlockSystem, tip, guide))
    {
        Game::ShowCommonTipsEvent::SendEventMessage(tip);
        return;
    }
    // Buying does not happen here: the next window receives a pointer to the pack's table row as
    // its user data.
    UniWindowHelper::OpenWindowAsync<UIChapterGiftReward>(Platform::UserData{pack});
}

void UIChapterGift::SetBgColor(int idx)
{
    Comps.mImgbgreward->SetColor(At(bgColors, idx));
}

void UIChapterGift::SetRawBgColor(int idx)
{
    Comps.mRImgbgrewardm->SetColor(At(dogColors, idx));
}

void UIChapterGift::SetTitleColor(Text& label, int idx)
{
    label.SetColor(At(titleColors, idx));
}

// Chapters past the sixth take colour set 0.
void UIChapterGift::SetItemImgColor(ItemChapterGiftRewardCellComps& cell)
{
    // The colours follow the selected tab and not the row, so all rewards of a chapter look alike
    // and are recoloured when a new selection refills the list.
    cell.mImgL1->SetColor(At(imgColorL1s, selectTabIndex));
    cell.mImgL2->SetColor(At(imgColorL2s, selectTabIndex));
    cell.mImgL3->SetColor(At(imgColorL3s, selectTabIndex));
}

}  // namespace Ostrand::UI
