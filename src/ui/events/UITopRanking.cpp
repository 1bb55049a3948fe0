/*
 * Shows one ranking board in four tabbed panels: the ranks, the rewards by rank, the score tasks
 * and the packs. OnOpen takes the board's info and details from the window's user data and starts
 * Opening, which waits for the row template, finds the activity row and then fills the title and
 * the panels. The refresh methods read _cfg, rankingInfo() and s2cGetRankingDetails() largely
 * without null tests, so they rely on Opening having checked them. Rank rows are pooled and come
 * through rankSource, which hands them back to FillCell. Claims and purchases refresh their own
 * panel again, and OnClose stops the routine, the tween, the listeners and the red dots.
 */
#include "ui/events/UITopRanking.h"

#include <algorithm>

#include "Protocols.pb.h"
#include "config/enums/RankActivity.h"
#include "config/purchase/CfgShopItem.h"
#include "config/ranking/CfgTopRankingActivity.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/ShopEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tween/TweenEngine.h"
#include "progression/DataMgrPlayerDeco.h"
#include "ui/events/RankingRows.h"
#include "ui/hero/UILeaderSelect.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UIHelper.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/BuiltRarityFrames.h"
#include "ui/shop/PooledCells.h"
#include "ui/shop/ShopItemExt.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::RankActivity;
using Cfg::Ranking::CfgTopRankingActivity;
using RankingRows::Show;

namespace
{

// GetObject passes this name when it takes a row from the pool and FillCell when it binds one, so
// both must use the same constant.
constexpr const char* CellName = "ItemTopRankingRank_Ranks_0";

// The three getters below keep one static ref each and may return null; their callers test the
// result and fall back to zeros or skip the action.
Game::DataMgrRanking* Ranking()
{
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    return ref.WithRecord();
}

Game::DataMgrShop* Shop()
{
    static Game::FamilyRef<Game::DataMgrShop> ref;
    return ref.WithRecord();
}

Game::DataMgrPlayerDeco* Deco()
{
    static Game::FamilyRef<Game::DataMgrPlayerDeco> ref;
    return ref.WithRecord();
}

// Child i of a node shown exactly when `pick` is i; a node without children shows nothing more.
void ShowChild(Component* node, std::optional<int> pick)
{
    if (node == nullptr)
    {
        return;
    }
    // An empty pick makes the condition false for each child, so the whole set is hidden; this is
    // how a rank without a medal clears the icons.
    Transform& tf = node->GetTransform();
    for (std::size_t i = 0; i < tf.ChildCount(); ++i)
    {
        tf.GetChild(i).GetGameObject().SetActive(pick && *pick == static_cast<int>(i));
    }
}

// A medal for ranks 1 to 3, none past them.
std::optional<int> MedalOf(int rank)
{
    // The result counts from 0 because ShowChild compares it with child indexes: rank 2 gives 1,
    // while ranks 0 and 4 give no medal.
    return rank >= 1 && rank <= 3 ? std::optional<int>(rank - 1) : std::nullopt;
}

void FillRewards(std::vector<ItemPropNumComps>& cells, const std::vector<Cfg::Item>* items, bool changeNum)
{
    // Runs over the cells, not the items, so cells left from an earlier fill are hidden. With 5
    // cells and 3 items, cells 0 to 2 are filled and 3 and 4 hidden; items past the last cell are
    // not shown. A null list hides the whole row.
    for (std::size_t c = 0; c < cells.size(); ++c)
    {
        const bool shown = items != nullptr && c < items->size();
        Show(cells[c].mTransroot, shown);
        if (shown)
        {
            cells[c].Init((*items)[c].Id, (*items)[c].Num, true, changeNum);
        }
    }
}

// Stacks nodes top to bottom over `parent`, each in an equal strip.
void Stack(Component& parent, const std::vector<Component*>& nodes)
{
    const float n = static_cast<float>(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
    {
        if (nodes[i] != nullptr)
        {
            // The vertical axis grows upwards, so index 0 gets the top strip: of 4 nodes, node 0
            // spans 0.75 to 1 and node 3 spans 0 to 0.25. A null node still counts in n and leaves
            // its strip empty.
            BuiltLayout::Nest(*nodes[i], parent, {0, 1 - (i + 1) / n}, {1, 1 - i / n});
        }
    }
}

int OwnUid()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    // Without login data the answer is 0, which FillCell therefore does not accept as a match.
    return core != nullptr && core->LoginData ? core->LoginData->uid() : 0;
}

std::string OwnName()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    return core != nullptr && core->Data() != nullptr ? core->Data()->NickName : std::string();
}

}  // namespace

// --- list source ----------------------------------------------------------------------------

Transform* UITopRanking::RankingLoopRectSource::GetObject(int)
{
    // The index is ignored because the rows are alike; ProvideData fills in the content for an
    // index later.
    return PooledCells::Take<TopRankingRankComps>(ITEM_PATH, PoolMax, CellName, m_Window.Comps.mLVSRectRanking);
}

void UITopRanking::RankingLoopRectSource::ReturnObject(Transform& cell)
{
    // Must name the same ITEM_PATH as GetObject, so that the row goes back to the pool it was
    // taken from.
    PooledCells::Return(ITEM_PATH, cell);
}

void UITopRanking::RankingLoopRectSource::ProvideData(Transform& cell, int idx)
{
    m_Window.FillCell(cell, idx);
}

void UITopRanking::RankingLoopRectSource::Init(const CfgTopRankingActivity* row,
                                               const ProtoBuf::S2CGetRankingDetails* datas,
                                               const Game::RankingInfo* info)
{
    // These are borrowed pointers into data the window holds. After the window takes new details,
    // Init must run again before rows are filled, or FillCell would read the old reply.
    cfg = row;
    rankingDatas = datas;
    rankingInfo = info;
}

// --- window ---------------------------------------------------------------------------------

UITopRanking::UITopRanking() = default;
UITopRanking::~UITopRanking() = default;

const Game::RankingInfo* UITopRanking::rankingInfo() const
{
    // Page 0 reads the first of the pair and other values the second. The result points into the
    // member and is null when that half is empty, so it does not outlive the next OnOpen, which
    // replaces infos.
    const auto& info = curPageIndex == 0 ? infos.first : infos.second;
    return info ? &*info : nullptr;
}

const ProtoBuf::S2CGetRankingDetails* UITopRanking::s2cGetRankingDetails() const
{
    // The window keeps ownership; callers get a plain pointer that may be null. Opening tests it
    // once for the panels.
    return (curPageIndex == 0 ? details.first : details.second).get();
}

int UITopRanking::ShownType() const
{
    const Game::RankingInfo* info = rankingInfo();
    // Falls back to 0 without info, which lets the error log in Opening ask for the type even when
    // the info is what is missing.
    return info != nullptr ? info->Type : 0;
}

void UITopRanking::OnCreate()
{
    // The tab lists are filled first because Arrange and the listener loop below both index them
    // up to TabCount.
    Comps.mBtntabList = {Comps.mBtntab0, Comps.mBtntab1, Comps.mBtntab2, Comps.mBtntab3};
    Comps.mTmptabList = {Comps.mTmptab0, Comps.mTmptab1, Comps.mTmptab2, Comps.mTmptab3};
    Arrange();
    // These four loops prepare the fixed reward and pack cells once. Later refreshes reuse the
    // same cells and just call Init on them, so the frames need not be made again.
    for (auto* cells : {&Comps.mItemPropNumCompsMyRewardsList, &Comps.mItemPropNumCompsRoundRewardsList})
    {
        for (ItemPropNumComps& cell : *cells)
        {
            EnsureRarityFrames(cell);
        }
    }
    for (TRRewardsComps& row : Comps.mTRRewardsCompsRewardsList)
    {
        for (ItemPropNumComps& cell : row.mItemPropNumCompsRewardsList)
        {
            EnsureRarityFrames(cell);
        }
    }
    for (TopRankingTaskComps& row : Comps.mTopRankingTaskCompsTaskList)
    {
        for (ItemPropNumComps& cell : row.mItemPropNumCompsRewardsList)
        {
            EnsureRarityFrames(cell);
        }
    }
    for (TRPackComps& pack : Comps.mTRPackCompsPacksList)
    {
        for (ItemPropNumComps& cell : pack.mItemPropNumCompsContentsList)
        {
            EnsureRarityFrames(cell);
        }
    }
    // One object serves as both prefab source and data source. The scroll rect receives raw
    // pointers, so rankSource has to stay alive for as long as the rect may ask for cells.
    rankSource = std::make_unique<RankingLoopRectSource>(*this);
    Comps.mLVSRectRanking->SetPrefabSource(rankSource.get());
    Comps.mLVSRectRanking->SetDataSource(rankSource.get());
    Comps.mBtnGetRoundRewards->OnClick().AddListener([this] { OnBtnGetRoundRewardsClicked(); });
    Comps.mBtnShop->OnClick().AddListener([this] { OnBtnShopClicked(); });
    Comps.mBtnInfo->OnClick().AddListener(
        [this]
        {
            // The popup is switched on before its panel is animated, since the panel sits inside
            // it.
            Show(Comps.mTransTips, true);
            UniWindowHelper::PlayWindowAnim(true, &Comps.mTransTipsPanel->GetTransform());
        });
    for (int i = 0; i < UITopRankingComps::TabCount; ++i)
    {
        // i is captured by value, so each tab keeps its own index after the loop ends.
        Comps.mBtntabList[std::size_t(i)]->OnClick().AddListener([this, i] { OnBtnSubTabClicked(i); });
    }
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    Comps.mBtnCloseTips->OnClick().AddListener([this] { Show(Comps.mTransTips, false); });
    Show(Comps.mTransTips, false);
}

// A layout built from the holder tiles every control side by side: each panel takes the middle
// of the screen with its own controls inside it, so that a hidden panel hides them too; the title
// bar, the tabs and the info popup keep strips of their own.
void UITopRanking::Arrange()
{
    RectTransform* root = Comps.mTransTopBg;
    // A layout that is not flat under the root is left as it stands. m_BuiltLayout stays unset in
    // that case, and RefreshTopBg then treats the root's children as the two backgrounds.
    if (root == nullptr || !BuiltLayout::IsFlat(*Comps.mLVSRectRanking, *root))
    {
        return;
    }
    m_BuiltLayout = true;
    // The panels span heights 0.1 to 0.8, between the tabs below and the banner and title rows
    // above. The four share this one rectangle, which works because OnBtnSubTabClicked shows one
    // at a time.
    const Vector2 panelMin{0, 0.1f};
    const Vector2 panelMax{1, 0.8f};
    BuiltLayout::Nest(*Comps.mImgBanner, *root, {0, 0.8f}, {0.6f, 0.9f});
    BuiltLayout::Nest(*Comps.mTransTitleBg, *root, {0, 0.9f}, {0.2f, 1});
    BuiltLayout::Nest(*Comps.mTmpRankTitle, *root, {0.2f, 0.9f}, {0.45f, 1});
    BuiltLayout::Nest(*Comps.mTmpRankingTime, *root, {0.45f, 0.9f}, {0.65f, 1});
    BuiltLayout::Nest(*Comps.mBtnShop, *root, {0.65f, 0.9f}, {0.75f, 1});
    BuiltLayout::Nest(*Comps.mBtnInfo, *root, {0.75f, 0.9f}, {0.85f, 1});
    BuiltLayout::Nest(*Comps.mBtnClose, *root, {0.85f, 0.9f}, {1, 1});
    for (int i = 0; i < UITopRankingComps::TabCount; ++i)
    {
        // Tab 1 spans 0.25 to 0.5 of the width. The divisor is written as 4 and not taken from
        // TabCount, so a change of the tab count has to reach both places.
        const float x0 = i / 4.0f;
        const float x1 = (i + 1) / 4.0f;
        BuiltLayout::Nest(*Comps.mBtntabList[std::size_t(i)], *root, {x0, 0}, {x1, 0.07f});
        BuiltLayout::Nest(*Comps.mTmptabList[std::size_t(i)], *root, {x0, 0.07f}, {x1, 0.1f});
    }
    BuiltLayout::Nest(*Comps.mTransTabSelect, *root, {0.6f, 0.8f}, {0.7f, 0.9f});
    BuiltLayout::Nest(*Comps.mTmpTabSelect, *root, {0.7f, 0.8f}, {0.8f, 0.9f});
    BuiltLayout::Nest(*Comps.mTransTabSelectBg0, *root, {0.8f, 0.8f}, {0.9f, 0.85f});
    BuiltLayout::Nest(*Comps.mTransTabSelectBg1, *root, {0.8f, 0.85f}, {0.9f, 0.9f});

    BuiltLayout::Nest(*Comps.mTransRankingPanel, *root, panelMin, panelMax);
    RectTransform& ranking = *Comps.mTransRankingPanel;
    for (int i = 0; i < UITopRankingComps::PodiumCount; ++i)
    {
        if (RectTransform* slot = Comps.mTopRankingShowCompsTopsList[std::size_t(i)].mGameObject)
        {
            // The podium slots split the top quarter of the ranking panel into thirds: slot 1
            // spans 1/3 to 2/3 of the width. The list and the own row are placed below them.
            BuiltLayout::Nest(*slot, ranking, {i / 3.0f, 0.75f}, {(i + 1) / 3.0f, 1});
        }
    }
    BuiltLayout::Nest(*Comps.mLVSRectRanking, ranking, {0, 0.2f}, {1, 0.7f});
    BuiltLayout::Nest(*Comps.mTmpRankingScoreName, ranking, {0, 0.7f}, {1, 0.75f});
    BuiltLayout::Nest(*Comps.mTransRanking, ranking, {0.9f, 0.7f}, {1, 0.75f});
    // The six parts of the player's own row share the bottom fifth of the panel in this order,
    // which is where the 6 in the loop below comes from. A missing head gives a null entry, and
    // its sixth stays empty.
    const std::vector<Component*> own = {Comps.mPlayerHeadCompsMyRankHead.mGameObject ? &Comps.mPlayerHeadCompsMyRankHead.mGameObject->GetTransform() : nullptr,
                                         Comps.mImgMyRankPlayerTitle, Comps.mTmpMyRankName, Comps.mTmpMyRankNum,
                                         Comps.mTmpMyRankScore, Comps.mTransMyRankNumIcons};
    for (std::size_t i = 0; i < own.size(); ++i)
    {
        if (own[i] != nullptr)
        {
            BuiltLayout::Nest(*own[i], ranking, {i / 6.0f, 0}, {(i + 1) / 6.0f, 0.2f});
        }
    }

    BuiltLayout::Nest(*Comps.mTransRwardsPanel, *root, panelMin, panelMax);
    // The order of the pushes is the order on screen from top to bottom. The strips are equal, so
    // one more node makes the others thinner.
    std::vector<Component*> rewards;
    for (TRRewardsComps& row : Comps.mTRRewardsCompsRewardsList)
    {
        rewards.push_back(row.mGameObject);
    }
    rewards.push_back(Comps.mTmpMyRankRewardsNum);
    rewards.push_back(Comps.mTransMyRankRewardsNumIcons);
    for (ItemPropNumComps& cell : Comps.mItemPropNumCompsMyRewardsList)
    {
        rewards.push_back(cell.mTransroot);
    }
    rewards.push_back(Comps.mTransRewards);
    rewards.push_back(Comps.mRectRewards);
    Stack(*Comps.mTransRwardsPanel, rewards);

    BuiltLayout::Nest(*Comps.mTransTaskPanel, *root, panelMin, panelMax);
    std::vector<Component*> tasks;
    for (TopRankingTaskComps& row : Comps.mTopRankingTaskCompsTaskList)
    {
        tasks.push_back(row.mGameObject);
    }
    tasks.push_back(Comps.mTmpTaskTitle);
    for (ItemPropNumComps& cell : Comps.mItemPropNumCompsRoundRewardsList)
    {
        tasks.push_back(cell.mTransroot);
    }
    tasks.push_back(Comps.mBtnGetRoundRewards);
    tasks.push_back(Comps.mTransRoundNotComplete);
    Stack(*Comps.mTransTaskPanel, tasks);

    BuiltLayout::Nest(*Comps.mTransPackPanel, *root, panelMin, panelMax);
    std::vector<Component*> packs;
    for (TRPackComps& pack : Comps.mTRPackCompsPacksList)
    {
        packs.push_back(pack.mGameObject);
    }
    Stack(*Comps.mTransPackPanel, packs);

    BuiltLayout::Stretch(*Comps.mTransTips, *root);
    // The popup's panel, text and close button are nested inside mTransTips, so hiding that one
    // node hides the whole popup.
    BuiltLayout::Nest(*Comps.mTransTipsPanel, *Comps.mTransTips, {0.1f, 0.3f}, {0.9f, 0.7f});
    BuiltLayout::Nest(*Comps.mTmpTips, *Comps.mTransTipsPanel, {0, 0.2f}, {1, 1});
    BuiltLayout::Nest(*Comps.mBtnCloseTips, *Comps.mTransTipsPanel, {0.8f, 0}, {1, 0.2f});
    // Drawn above the panels: the popup is the last child of the root.
    Comps.mTransTips->GetTransform().SetAsLastSibling();
}

void UITopRanking::OnOpen()
{
    // The opener must pass the pair of board infos as item 0 and the pair of details as item 1.
    infos = UserDatas().Get<InfoPair>(0);
    details = UserDatas().Get<DetailsPair>(1);
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        return;
    }
    // A routine still waiting from an earlier opening is stopped first; otherwise two of them
    // would fill the same panels and register listeners and red dots in turn.
    if (_openRoutine.IsValid())
    {
        engine->Routines().Stop(_openRoutine);
    }
    _openRoutine = engine->Routines().Start(Opening());
}

Routine UITopRanking::Opening()
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    // The rank rows' template is loaded ahead, before the list is filled. Without an asset manager
    // or an operation to wait for, the routine goes straight on.
    std::shared_ptr<Game::AssetCacheOperation> caching =
        assets != nullptr ? assets->PreCacheAsset<TemplateAsset>(std::string(ITEM_PATH)) : nullptr;
    if (caching)
    {
        // The condition holds a raw pointer; the local caching lives in the coroutine's frame
        // across the wait and keeps the operation alive for it.
        Game::AssetCacheOperation* op = caching.get();
        std::function<bool()> done = [op] { return op->IsDone(); };
        co_await WaitUntil(std::move(done));
    }
    // No further wait follows, so the handle is cleared here and OnClose finds nothing left to
    // stop.
    _openRoutine = {};
    eventGroup.RemoveAll();
    eventGroup.Add<Game::ShopItemBuySuccessEvent>(
        [this](Game::ShopItemBuySuccessEvent& m)
        {
            // A purchase made elsewhere has another id and is ignored; OnPackBuyClicked stores the
            // id of the pack tried last from this window.
            if (m.CfgId == curShopId)
            {
                RefreshPacksPanel();
            }
        });
    auto* table = Cfg::Ranking::TbTopRankingActivity::Instance();
    // Null when the table, the board's info or the activity row is missing. The refresh methods
    // called further down use _cfg without a test, so it has to be set before them.
    _cfg = table != nullptr && rankingInfo() != nullptr
               ? table->GetOrDefault(static_cast<RankActivity>(rankingInfo()->Type))
               : nullptr;
    if (_cfg == nullptr || s2cGetRankingDetails() == nullptr)
    {
        // The openers send the pair of both boards; only the first is shown, and without its row
        // or its details there is nothing to show of it.
        Log::Error(Format::Composite("UITopRanking: board {0} has {1}", ShownType(),
                                     _cfg == nullptr ? "no activity row" : "no details"));
        // The tab state is still set, so one panel shows, but the panels are not filled.
        // RefreshTopBg copes with a null _cfg by hiding the banner.
        OnBtnSubTabClicked(0);
        co_return;
    }
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        // The name is kept because RemoveRedDots must hand the same string back to remove the
        // view.
        panelRedDotName = Game::RedDotMgr::GetTopRankingTaskPanelRedDotName(ShownType());
        dots->AddRedDotNodeView(*panelRedDotName, Comps.mRedPointCompsTask.mGameObject);
    }
    RefreshTitle();
    RefreshTopBg();
    RefreshActivity();
    // Comes last so that the first tab's panel is on when RefreshTopBg, called at its end, settles
    // the banner.
    OnBtnSubTabClicked(0);
}

void UITopRanking::OnClose()
{
    curPageIndex = 0;
    Engine* engine = Engine::Current();
    // A window closed during the template wait must not carry on: the rest of Opening would add
    // listeners and fill panels after the close.
    if (_openRoutine.IsValid() && engine != nullptr)
    {
        engine->Routines().Stop(_openRoutine);
        _openRoutine = {};
    }
    KillTitleTween();
    eventGroup.RemoveAll();
    Comps.mLVSRectRanking->ClearCells();
    RemoveRedDots();
}

void UITopRanking::OnDestroy()
{
    KillTitleTween();
}

void UITopRanking::KillTitleTween()
{
    // The null test lets RefreshTitle, OnClose and OnDestroy each call this, whether or not a
    // countdown is running.
    if (titleTimeTween)
    {
        titleTimeTween->Kill();
        titleTimeTween = nullptr;
    }
}

void UITopRanking::RemoveRedDots()
{
    Game::RedDotMgr* dots = Game::RedDotMgr::Instance();
    if (dots == nullptr)
    {
        return;
    }
    // Each name is reset once its view is removed, so a second call does not remove it again. The
    // task rows' names sit in redDotsMap by row index and are dropped together.
    if (panelRedDotName)
    {
        dots->RemoveRedDotView(*panelRedDotName);
        panelRedDotName.reset();
    }
    if (roundRedDotName)
    {
        dots->RemoveRedDotView(*roundRedDotName);
        roundRedDotName.reset();
    }
    for (const auto& [row, name] : redDotsMap)
    {
        dots->RemoveRedDotView(name);
    }
    redDotsMap.clear();
}

void UITopRanking::RefreshTitle()
{
    Comps.mTmpRankTitle->SetText(Game::L10nHelper::GetLanguage(_cfg->Name));
    KillTitleTween();
    // EndTime and the time stamp count seconds: an end at 1000 with the time at 940 leaves 60. A
    // board already over gives 0, not a negative duration.
    const int left = std::max(0, rankingInfo()->EndTime - static_cast<int>(Game::TimeHelper::GetTimeStamp()));
    Text* label = Comps.mTmpRankingTime;
    // The callback captures the label alone, not the window. It still writes to a control of this
    // window, so the tween has to be killed before that control goes.
    const auto show = [label](int value)
    { label->SetText(Format::Composite(Game::L10nHelper::GetLanguage(TimeTextId), Game::TimeHelper::Seconds2MaxUnit2(value))); };
    show(left);
    // Counts from left to 0 in left seconds at an even pace. No completion callback is set, so
    // reaching 0 leaves the window open.
    titleTimeTween = TweenEngine::Current().Value(left, 0, double(left), show);
    titleTimeTween->SetEase(Ease::Linear);
    ShowChild(Comps.mTransTitleBg, _cfg->StyleGreen ? 0 : 1);
    Show(Comps.mTransTabSelectBg0, _cfg->StyleGreen);
    Show(Comps.mTransTabSelectBg1, !_cfg->StyleGreen);
}

void UITopRanking::OnBtnSubTabClicked(int index)
{
    // An index outside the tabs leaves the marker where it was, and the loop below then hides the
    // four panels.
    if (index >= 0 && index < UITopRankingComps::TabCount)
    {
        UIButtonSuper* tab = Comps.mBtntabList[std::size_t(index)];
        Comps.mTransTabSelect->SetLocalPosition(tab->GetTransform().LocalPosition());
        Comps.mTmpTabSelect->SetText(Comps.mTmptabList[std::size_t(index)]->GetText());
    }
    _panel = index;
    // The order must match the tabs: 0 ranks, 1 rewards, 2 tasks, 3 packs.
    RectTransform* panels[] = {Comps.mTransRankingPanel, Comps.mTransRwardsPanel, Comps.mTransTaskPanel,
                               Comps.mTransPackPanel};
    for (int i = 0; i < 4; ++i)
    {
        Show(panels[i], i == index);
    }
    // Has to follow the loop, because RefreshTopBg reads from the ranking panel's active flag
    // whether the banner is wanted.
    RefreshTopBg();
}

void UITopRanking::RefreshTopBg()
{
    if (_cfg == nullptr)
    {
        Show(Comps.mImgBanner, false);
        return;
    }
    // A built layout's root holds the controls themselves, not the two backgrounds.
    if (!m_BuiltLayout)
    {
        ShowChild(Comps.mTransTopBg, _cfg->StyleGreen ? 0 : 1);
    }
    // The banner gives way to the ranking panel and shows with the other three tabs; its sprite is
    // loaded just when it shows.
    const bool banner = !Comps.mTransRankingPanel->GetGameObject().ActiveSelf();
    Show(Comps.mImgBanner, banner);
    if (banner)
    {
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgBanner, _cfg->BannerPath, false);
    }
}

void UITopRanking::RefreshActivity()
{
    // Needs _cfg, the info and the details to be present, as Opening has checked; the panels
    // dereference them directly.
    Comps.mTmpTips->SetText(Game::L10nHelper::GetLanguage(_cfg->Desc));
    RefreshRankingPanel();
    RefreshRewardsPanel();
    RefreshTaskPanel();
    RefreshPacksPanel();
}

void UITopRanking::RefreshRankingPanel()
{
    const ProtoBuf::S2CGetRankingDetails& reply = *s2cGetRankingDetails();
    RefreshPlayerRankInfo(reply.userrankingdata());
    Comps.mTmpRankingScoreName->SetText(Game::L10nHelper::GetLanguage(_cfg->ScoreName));
    // Init comes before the refill: RefillCells asks for rows, and FillCell reads the reply and
    // the config from rankSource, not from the window.
    rankSource->Init(_cfg, &reply, rankingInfo());
    Comps.mLVSRectRanking->SetTotalCount(reply.rankingdatas_size());
    Comps.mLVSRectRanking->RefillCells();
    RefreshTopRankShow();
}

void UITopRanking::RefreshPlayerRankInfo(const ProtoBuf::RankingData& own)
{
    const ProtoBuf::PlayerBaseData& base = own.basedata();
    Comps.mTmpMyRankNum->SetText(std::to_string(own.ranknum()));
    // The number is written in each case; the medal icon is added for ranks 1 to 3 and cleared for
    // the others.
    ShowChild(Comps.mTransMyRankNumIcons, MedalOf(own.ranknum()));
    Comps.mTmpMyRankScore->SetText(std::to_string(own.rankscore()));
    RankingRows::ShowName(*Comps.mTmpMyRankName, base.nickname(), base.uid());
    RankingRows::ShowPlayerTitle(Comps.mImgMyRankPlayerTitle, base.playertitle());
    // The player's own head comes from the local decoration data, not from the reply, with 0 for
    // both ids when that data is missing. The title image still comes from the reply.
    const Game::DataMgrPlayerDeco* deco = Deco();
    UIHelper::RefreshShowHead(Comps.mPlayerHeadCompsMyRankHead, deco != nullptr ? deco->GetUsingHead() : 0,
                              deco != nullptr ? deco->GetUsingHeadBox() : 0);
}

void UITopRanking::RefreshTopRankShow()
{
    const ProtoBuf::S2CGetRankingDetails& reply = *s2cGetRankingDetails();
    for (int i = 0; i < UITopRankingComps::PodiumCount; ++i)
    {
        TopRankingShowComps& slot = Comps.mTopRankingShowCompsTopsList[std::size_t(i)];
        // The slots take the reply's first entries by position, not by their rank number, so the
        // reply's order decides who stands where. With two entries, slots 0 and 1 are filled and
        // slot 2 is hidden.
        const bool shown = i < reply.rankingdatas_size();
        Show(slot.mGameObject, shown);
        if (!shown)
        {
            continue;
        }
        const ProtoBuf::PlayerBaseData& base = reply.rankingdatas(i).basedata();
        RankingRows::ShowName(*slot.mTmpName, base.nickname(), base.uid());
        RankingRows::ShowPlayerTitle(slot.mImgPlayerTitle, base.playertitle());
        UIHelper::RefreshShowHead(slot.mPlayerHeadCompsItemPlayerHead, base.headid(), base.headbox());
        RankingRows::ShowLeader(slot.mSpineLeader, base.leaderid());
    }
}

void UITopRanking::FillCell(Transform& cell, int idx)
{
    const ProtoBuf::S2CGetRankingDetails* reply = rankSource->rankingDatas;
    // The list can ask for a row before Init has run or past the end of the reply; such a cell is
    // left unchanged.
    if (reply == nullptr || rankSource->cfg == nullptr || idx < 0 || idx >= reply->rankingdatas_size())
    {
        return;
    }
    TopRankingRankComps c;
    if (!PooledCells::Bind(c, cell, CellName))
    {
        return;
    }
    const ProtoBuf::RankingData& entry = reply->rankingdatas(idx);
    const ProtoBuf::PlayerBaseData& base = entry.basedata();
    const bool green = rankSource->cfg->StyleGreen;
    // Index 0 is the green background and 1 the other; a row without exactly two backgrounds keeps
    // the ones it has.
    if (c.mTransRankNumBgList.size() == 2)
    {
        Show(c.mTransRankNumBgList[0], green);
        Show(c.mTransRankNumBgList[1], !green);
    }
    for (std::size_t j = 0; j < c.mTransNumIconList.size(); ++j)
    {
        // Rank 2 shows the icon at index 1. A rank past 3 matches none, so a reused row loses the
        // medal of its former player.
        Show(c.mTransNumIconList[j], entry.ranknum() <= 3 && entry.ranknum() == static_cast<int>(j) + 1);
    }
    // The highlight compares rank numbers with the board's info, while the name below is matched
    // by uid.
    Show(c.mTransBgSelf, rankSource->rankingInfo != nullptr && entry.ranknum() == rankSource->rankingInfo->RankNum);
    c.mTmpRankNum->SetText(std::to_string(entry.ranknum()));
    c.mTmpScore->SetText(std::to_string(entry.rankscore()));
    // OwnUid gives 0 without a login, so uid 0 is ruled out first; otherwise an entry with uid 0
    // would pass as the player's own. The own row takes its name from the local account instead of
    // the reply.
    const bool own = base.uid() != 0 && base.uid() == OwnUid();
    RankingRows::ShowName(*c.mTmpName, own ? OwnName() : base.nickname(), base.uid());
    RankingRows::ShowPlayerTitle(c.mImgPlayerTitle, base.playertitle());
    UIHelper::RefreshShowHead(c.mPlayerHeadCompsItemPlayerHead, base.headid(), base.headbox());
    // Rows are reused, so the earlier listener must go, or a tap would also open the player shown
    // here before. The uid is copied into the new listener, which then does not depend on the
    // reply staying alive.
    c.mBtnBg->OnClick().RemoveAllListeners();
    const int uid = base.uid();
    c.mBtnBg->OnClick().AddListener([uid] { RankingRows::OpenUserInfo(uid); });
}

std::vector<std::pair<int, int>> UITopRanking::RankBands(const CfgTopRankingActivity& cfg)
{
    // A key is the last rank of its band. Keys 1, 2, 3, 10 and 50 give the bands 1-1, 2-2, 3-3,
    // 4-10 and 11-50. The bands come out in the order of RankRewards, and RefreshRewardsPanel
    // relies on that.
    std::vector<std::pair<int, int>> bands;
    for (const auto& [key, items] : cfg.RankRewards)
    {
        // The table lists the keys rising: the band starts after the last smaller key.
        int first = key;
        if (key > 3)
        {
            // Stays 0 if the table holds no smaller key; a table with the single key 10 gives the
            // band 0-10.
            first = 0;
            for (const auto& [other, otherItems] : cfg.RankRewards)
            {
                if (other < key)
                {
                    first = other + 1;
                }
            }
        }
        bands.emplace_back(first, key);
    }
    return bands;
}

std::optional<int> UITopRanking::OwnRewardKey(const CfgTopRankingActivity& cfg, int rank)
{
    // Ranks of 0 or less earn no band; without this test they would fall into the smallest key.
    if (rank <= 0)
    {
        return std::nullopt;
    }
    std::optional<int> best;
    for (const auto& [key, items] : cfg.RankRewards)
    {
        // Picks the smallest key not below the rank. With keys 1, 2, 3, 10 and 50, rank 7 gets 10
        // and rank 50 gets 50, while rank 51 finds none and the result stays empty.
        if (key >= rank && (!best || key < *best))
        {
            best = key;
        }
    }
    return best;
}

void UITopRanking::RefreshRewardsPanel()
{
    auto& rows = Comps.mTRRewardsCompsRewardsList;
    const int rank = rankingInfo()->RankNum;
    const std::vector<std::pair<int, int>> bands = RankBands(*_cfg);
    std::size_t k = 0;
    for (const auto& [key, items] : _cfg->RankRewards)
    {
        if (k >= rows.size())
        {
            break;  // the builder allows seven bands
        }
        TRRewardsComps& row = rows[k];
        // bands has one entry per key in the same order as this loop, so k fits both the band and
        // the row.
        const auto [first, last] = bands[k];
        Show(row.mGameObject, true);
        Show(row.mTransRankNumBg0, _cfg->StyleGreen);
        Show(row.mTransRankNumBg1, !_cfg->StyleGreen);
        for (std::size_t j = 0; j < row.mTransNumIconList.size(); ++j)
        {
            Show(row.mTransNumIconList[j], key < 4 && key == static_cast<int>(j) + 1);
        }
        bool mine = false;
        // The first three ranks show a single number; further keys show their range. For the band
        // 4-10, rank 7 is marked as the player's own and rank 11 is not.
        if (key <= 3)
        {
            row.mTmpRankNum->SetText(std::to_string(key));
            mine = rank == key;
        }
        else
        {
            row.mTmpRankNum->SetText(Format::Composite("{0}-{1}", first, last));
            mine = first <= rank && rank <= last;
        }
        Show(row.mTransBgSelf, mine);
        FillRewards(row.mItemPropNumCompsRewardsList, &items, false);
        ++k;
    }
    // Rows left over from a longer table are hidden; k carries on from the loop above.
    for (; k < rows.size(); ++k)
    {
        Show(rows[k].mGameObject, false);
    }
    RefreshMyRankRewards();
}

void UITopRanking::RefreshMyRankRewards()
{
    // The player's own line reads the rank from the reply, while the bands above are marked by the
    // rank in the board's info.
    const int rank = s2cGetRankingDetails()->userrankingdata().ranknum();
    Comps.mTmpMyRankRewardsNum->SetText(std::to_string(rank));
    ShowChild(Comps.mTransMyRankRewardsNumIcons, MedalOf(rank));
    const std::optional<int> key = OwnRewardKey(*_cfg, rank);
    // Without a matching band the pointer stays null, and FillRewards then hides the player's
    // reward cells.
    const std::vector<Cfg::Item>* items = nullptr;
    if (key)
    {
        auto it = _cfg->RankRewards.find(*key);
        items = it != _cfg->RankRewards.end() ? &it->second : nullptr;
    }
    FillRewards(Comps.mItemPropNumCompsMyRewardsList, items, false);
}

void UITopRanking::RefreshPacksPanel()
{
    auto& packs = Comps.mTRPackCompsPacksList;
    auto* table = Cfg::Purchase::TbShopItem::Instance();
    std::size_t k = 0;
    for (const auto& [id, limit] : _cfg->Packs)
    {
        if (k >= packs.size())
        {
            break;  // the builder allows seven packs
        }
        const Cfg::Purchase::CfgShopItem* item = table != nullptr ? table->GetOrDefault(id) : nullptr;
        TRPackComps& pack = packs[k];
        // An unknown pack still uses up its slot: the slot is hidden and k moves on, so the next
        // pack goes into the next one and the later packs keep their places.
        if (item == nullptr)
        {
            Log::Error(Format::Composite("UITopRanking: TbShopItem has no pack {0}", id));
            Show(pack.mGameObject, false);
            ++k;
            continue;
        }
        Show(pack.mGameObject, true);
        Show(pack.mTransBg0, _cfg->StyleGreen);
        Show(pack.mTransBg1, !_cfg->StyleGreen);
        pack.mTmpName->SetText(Game::L10nHelper::GetLanguage(item->Name));
        pack.mTmpPrice->SetText(item->GetSdkPrice());
        const Game::DataMgrShop* shop = Shop();
        const int bought = shop != nullptr ? shop->GetShopBuyCnt(*item) : 0;
        pack.mTmpLimit->SetText(Format::Composite(Game::L10nHelper::GetLanguage(PackLimitTextId), bought, limit));
        // With a limit of 3, two purchases leave the button active and the third turns the grey
        // cover on. Without shop data the count is 0.
        Show(pack.mTransBuyGray, bought >= limit);
        // This panel is refreshed after each purchase made here, so old listeners are removed
        // first, or one tap would start several purchases. A pack at its limit is left with no
        // listener at all.
        pack.mBtnBuy->OnClick().RemoveAllListeners();
        if (bought < limit)
        {
            pack.mBtnBuy->OnClick().AddListener([this, item] { OnPackBuyClicked(*item); });
        }
        for (std::size_t c = 0; c < pack.mItemPropNumCompsContentsList.size(); ++c)
        {
            ItemPropNumComps& cell = pack.mItemPropNumCompsContentsList[c];
            const bool shown = c < item->ShopItems.size();
            Show(cell.mTransroot, shown);
            if (shown)
            {
                cell.Init(item->ShopItems[c].Index, item->ShopItems[c].Num, false, false);
            }
        }
        ++k;
    }
    for (; k < packs.size(); ++k)
    {
        Show(packs[k].mGameObject, false);
    }
}

void UITopRanking::OnPackBuyClicked(const Cfg::Purchase::CfgShopItem& item)
{
    // Stored before the purchase starts, so that a success event raised during the call already
    // matches.
    curShopId = item.Id;
    ShopItemExt::HandlerShopItem(item);
}

void UITopRanking::OnBtnShopClicked()
{
    UniWindowHelper::CloseWindow(WindowName());
    Game::OpenMainTabUIEvent::SendEventMessage(0, 13, std::any{});
}

// --- score tasks ----------------------------------------------------------------------------

void UITopRanking::RefreshTaskPanel()
{
    const int type = ShownType();
    Game::DataMgrRanking* ranking = Ranking();
    Game::RedDotMgr* dots = Game::RedDotMgr::Instance();
    // The round counts from 0, and -1 stands for a missing manager. The title adds one: round 1 of
    // 5 is shown as 2 and 5.
    const int round = ranking != nullptr ? ranking->GetTopRankingCurTaskRoundIdx(type) : -1;
    auto& rows = Comps.mTopRankingTaskCompsTaskList;
    const int rounds = static_cast<int>(_cfg->TaskRewards.size());
    Comps.mTmpTaskTitle->SetText(Format::Composite(Game::L10nHelper::GetLanguage(RoundTitleTextId), round + 1, rounds));
    // Guards the index into TaskRewards below. With no current round the task rows, the round
    // button and the round rewards are hidden.
    if (round < 0 || round >= rounds)
    {
        for (TopRankingTaskComps& row : rows)
        {
            Show(row.mGameObject, false);
        }
        Show(Comps.mBtnGetRoundRewards, false);
        FillRewards(Comps.mItemPropNumCompsRoundRewardsList, nullptr, false);
        return;
    }
    if (dots != nullptr)
    {
        // A claim can move the board to another round, so the view under the old round's name is
        // removed before the name is overwritten.
        if (roundRedDotName)
        {
            dots->RemoveRedDotView(*roundRedDotName);
        }
        roundRedDotName = Game::RedDotMgr::GetTopRankingRoundTaskRedDotName(type, round);
        dots->AddRedDotNodeView(*roundRedDotName, Comps.mRedPointCompsRoundRewards.mGameObject);
    }
    const std::uint64_t score = s2cGetRankingDetails()->userrankingdata().rankscore();
    bool complete = true;
    std::size_t k = 0;
    for (const auto& [target, rewards] : _cfg->TaskRewards[std::size_t(round)])
    {
        // Tested before the row limit, so tasks without a row of their own still count towards the
        // round; that is why the loop continues past the limit instead of breaking. The target <=
        // 0 test comes before the cast, which would turn a negative target into a huge unsigned
        // number.
        complete = complete && (target <= 0 || score >= static_cast<std::uint64_t>(target));
        if (k >= rows.size())
        {
            continue;  // the builder allows six tasks a round
        }
        TopRankingTaskComps& row = rows[k];
        Show(row.mGameObject, true);
        row.mTmpDesc->SetText(Format::Composite(Game::L10nHelper::GetLanguage(_cfg->TaskDesc), target));
        // A score of 30 against 120 gives 0.25, so the bar is BarStart plus a quarter of
        // BarLength; 200 against 120 is held at 1. A target of 0 or less counts as full and avoids
        // the division. The text below keeps the real score, 200/120.
        const double ratio = target > 0 ? std::min(double(score) / double(target), 1.0) : 1.0;
        row.mRectBar->SetSizeDelta({BarStart + BarLength * float(std::max(ratio, 0.0)), BarHeight});
        row.mTmpProgress->SetText(Format::Composite("{0}/{1}", score, target));
        FillRewards(row.mItemPropNumCompsRewardsList, &rewards, true);
        if (dots != nullptr)
        {
            // Targets change from round to round, and the dot's name with them, so the row's
            // former name is removed before the new one is added.
            if (auto it = redDotsMap.find(k); it != redDotsMap.end())
            {
                dots->RemoveRedDotView(it->second);
            }
            const std::string name = Game::RedDotMgr::GetTopRankingTaskRedDotName(type, target);
            dots->AddRedDotNodeView(name, row.mRedPointCompsItemRedPoint.mGameObject);
            redDotsMap[k] = name;
        }
        // One flag drives both the go mark and the button: the listener passes it on, and
        // OnTaskBtnGetClicked then claims or leads away. It holds the state at this refresh, not
        // at the click.
        const bool noScore = target > 0 && score < static_cast<std::uint64_t>(target);
        Show(row.mTransGo, noScore);
        const bool claimed = ranking != nullptr && ranking->IsTaskRankingTaskReceived(type, target);
        Show(row.mBtnGet, !claimed);
        // The button is wired again at each refresh; without the removal one tap would send the
        // claim several times. A claimed row keeps no listener.
        row.mBtnGet->OnClick().RemoveAllListeners();
        if (!claimed)
        {
            const int at = target;
            row.mBtnGet->OnClick().AddListener([this, type, at, noScore] { OnTaskBtnGetClicked(type, at, noScore); });
        }
        ++k;
    }
    for (; k < rows.size(); ++k)
    {
        Show(rows[k].mGameObject, false);
    }
    Show(Comps.mTransRoundNotComplete, !complete);
    // Hidden until the targets of the round are met, and hidden again once the round is recorded
    // as received.
    Show(Comps.mBtnGetRoundRewards,
         complete && (ranking == nullptr || !ranking->IsTaskRankingRoundReceived(type, round)));
    // TaskRoundRewards may be shorter than TaskRewards; a round without an entry passes null,
    // which hides the cells.
    FillRewards(Comps.mItemPropNumCompsRoundRewardsList,
                std::size_t(round) < _cfg->TaskRoundRewards.size() ? &_cfg->TaskRoundRewards[std::size_t(round)]
                                                                   : nullptr,
                false);
}

void UITopRanking::OnTaskBtnGetClicked(int type, int taskScore, bool noScore)
{
    // A met target is claimed, and the panel is drawn again so that the row's button and the red
    // dots follow the new state. Otherwise the window closes and the player is taken to where the
    // board's score is earned.
    if (!noScore)
    {
        if (Game::DataMgrRanking* ranking = Ranking())
        {
            ranking->ReceiveRankingTaskTaskRewards(type, taskScore);
        }
        RefreshTaskPanel();
        return;
    }
    UniWindowHelper::CloseWindow(WindowName());
    const auto tab = [](int index, int sub) { Game::OpenMainTabUIEvent::SendEventMessage(index, sub, std::any{}); };
    // Boards whose score comes from the same place share a case and a main tab. The roles' total
    // level is the exception that opens a window of its own.
    switch (static_cast<RankActivity>(type))
    {
        case RankActivity::ProgressMainStage:
        case RankActivity::WeaponLevelRank:
        case RankActivity::ShieldLevelRank:
        case RankActivity::NecklaceLevelRank:
        case RankActivity::ChestScoreRank:
            tab(-1, -1);
            break;
        case RankActivity::ProgressRolesTotalLevel:
            UniWindowHelper::OpenWindowAsync<UILeaderSelect>();
            break;
        case RankActivity::ProgressMineDepth:
            tab(4, -1);
            break;
        case RankActivity::ProgressGemStage:
        case RankActivity::ProgressGoldStage:
        case RankActivity::ProgressRelicStage:
        case RankActivity::ProgressTraitStage:
        case RankActivity::GemDungRank:
        case RankActivity::CoinDungRank:
        case RankActivity::RelicDungRank:
            tab(3, -1);
            break;
        case RankActivity::MagicGearScoreRank:
        case RankActivity::SkillScoreRank:
        case RankActivity::PetScoreRank:
            tab(0, 10);
            break;
        case RankActivity::DiamondScoreRank:
            tab(0, -1);
            break;
        case RankActivity::RelicScoreRank:
            tab(2, 2);
            break;
        default:
            break;  // research, leader and trait spending: the window only closes
    }
}

void UITopRanking::OnBtnGetRoundRewardsClicked()
{
    const int type = ShownType();
    if (Game::DataMgrRanking* ranking = Ranking())
    {
        // The round is read at the click, not kept from the last refresh, so the claim goes to the
        // round that is current now. The refresh afterwards reads it again and shows whatever
        // round follows.
        ranking->ReceiveRankingRoundTaskRewards(type, ranking->GetTopRankingCurTaskRoundIdx(type));
    }
    RefreshTaskPanel();
}

}  // namespace Ostrand::UI
