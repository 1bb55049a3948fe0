/*
 * Builds and runs the research tree window: config rows become lines of cells, prerequisites
 * become drawn lines, and the selected row fills a detail panel. OnCreate shapes the layout and
 * starts InitData, which builds the cells and, after a layout pass, draws the lines. A refresh
 * goes from Ref through WaitRef to RefUI, which repaints the cells with SetItemData and the panel
 * with Select and SetDetail. Cells, rows and lines refer to each other by raw pointers and ids, so
 * the storage of the cells must not move once they are built.
 */
#include "ui/growth/UIReSearch.h"

#include <algorithm>
#include <cmath>

#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "config/research/CfgReSearch.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/GrowthEvents.h"
#include "core/events/PropsEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/util/BigIntegerFormatter.h"
#include "core/util/TimeHelper.h"
#include "platform/Engine.h"
#include "sdk/SdkEventHelp.h"
#include "sdk/SdkMgr.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "platform/Transform.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Binding.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UILineRenderer.h"
#include "progression/DataMgrReSearch.h"
#include "ui/growth/ReSearchShared.h"
#include "ui/growth/UIReSearchComplete.h"
#include "ui/growth/UIReSearchTicket.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UIBoxResTip.h"
#include "ui/shell/UILinePoints.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::ReSearch::CfgReSearch;
using Game::L10nHelper;

namespace
{

constexpr int NextAdditionTextId = 552002;
constexpr Color White{1, 1, 1, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color VipYellow{255.0f / 255, 235.0f / 255, 4.0f / 255, 1};
constexpr float CellWidth = 160, CellHeight = 200, RowSpacing = 40, LineThickness = 8;

void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

// The value is narrowed to float first, so the text carries single precision and digits beyond
// about the seventh are not reliable.
std::string FloatText(double value) { return Format::Composite("{0}", {static_cast<float>(value)}); }

std::string RemovePercent(std::string text)
{
    std::erase(text, '%');
    return text;
}

// Null covers both an absent slot and a slot that ArrangeCell has not yet given its UILinePoints.
UILinePoints* LineOf(RectTransform* slot)
{
    return slot != nullptr ? slot->GetGameObject().GetComponent<UILinePoints>() : nullptr;
}

void MoveLocalY(Transform& transform, float y)
{
    Vector3 position = transform.LocalPosition();
    position.y = y;
    transform.SetLocalPosition(position);
}

}  // namespace

// Up to Min20 the price is basePrice alone; each Min1 beyond it adds 10, with the number of steps
// rounded. At 2.5 steps the surcharge is 20 and at 3.5 steps it is 40, because a half goes to the
// even neighbour.
std::int64_t UIReSearch::GetResearchGem(std::int64_t seconds, std::int32_t basePrice)
{
    if (seconds <= Min20)
    {
        return basePrice;
    }
    // Single precision and halves to even, as the price table was made.
    const float steps = static_cast<float>(seconds - Min20) / static_cast<float>(Min1);
    // nearbyint follows the current rounding mode, whose default is halves to even; std::round
    // would turn 2.5 into 3 and raise that price by 10.
    return basePrice + 10 * static_cast<std::int64_t>(std::nearbyint(steps));
}

// Searches by id, not by row pointer, and gives null for a row that received no cell. Callers that
// want to change the cell cast the const away.
const ItemReSearchComps* UIReSearch::CellOf(int id) const
{
    for (const auto& [row, cell] : _cfgViewDict)
    {
        if (row->Id == id)
        {
            return cell;
        }
    }
    return nullptr;
}

void UIReSearch::OnCreate()
{
    // Arranging comes first because BuildRows copies the row template, and the copies should
    // inherit its finished layout.
    Arrange();
    UIReSearchComps& c = Comps;
    if (Engine* engine = Engine::Current())
    {
        // The handle is kept so that OnDestroy can stop the routine, which uses this window after
        // its wait.
        routines.push_back(engine->Routines().Start(InitData()));
    }
    c.mBtnMineInfo->OnClick().AddListener([this] { OnBtnInfoClicked(*Comps.mBtnMineInfo, ::Cfg::PropsType::OreCube); });
    c.mBtnTicketInfo->OnClick().AddListener(
        [this] { OnBtnInfoClicked(*Comps.mBtnTicketInfo, ::Cfg::PropsType::ResearchScroll); });
    c.mBtnclose->OnClick().AddListener([this] { OnBtncloseClicked(); });
    c.mBtnresearch->OnClick().AddListener([this] { OnBtnresearchClicked(); });
    c.mBtnseeAd->OnClick().AddListener([this] { OnBtnseeAdClicked(); });
    c.mBtngem->OnClick().AddListener([this] { OnBtngemClicked(); });
    c.mBtnVip->OnClick().AddListener([this] { OnBtnVipClicked(); });
    c.mBtnTicket->OnClick().AddListener([this] { OnBtnTicketClicked(); });
}

// A layout built from the holder is flat: the content goes into the scroll view and stacks its rows,
// the row template lays its three cells side by side and is kept hidden as the source of copies,
// and each cell's line slots get their line and start hidden.
void UIReSearch::Arrange()
{
    UIReSearchComps& c = Comps;
    // The detail cell and the template cells are arranged before the flat check, so they get their
    // line parts in a ready-made layout too.
    ArrangeCell(c.mItemReSearchCompsItemReSearch);
    for (ItemReSearchComps& cell : c.mItemReSearch3CompsItemReSearch3.mItemReSearchCompsitemList)
    {
        ArrangeCell(cell);
    }
    if (!BuiltLayout::IsFlat(*c.mTransContent, *c.mTransroot))
    {
        return;
    }
    BuiltLayout::Nest(*c.mTransContent, *c.mSRectReSearchs, {0, 1}, {1, 1});
    // With the pivot at the top edge the content grows downwards as the size fitter adds height
    // for more rows.
    c.mTransContent->SetPivot({0.5f, 1});
    c.mSRectReSearchs->SetContent(c.mTransContent);
    c.mSRectReSearchs->SetHorizontal(false);
    auto& stack = c.mTransContent->GetGameObject().AddComponent<VerticalLayoutGroup>();
    stack.Spacing = RowSpacing;
    stack.ChildAlignment = TextAnchor::UpperCenter;
    // The group only places the rows; their size stays as set on the template, since neither
    // control nor expansion of children is switched on.
    stack.ChildControlWidth = false;
    stack.ChildControlHeight = false;
    stack.ChildForceExpandWidth = false;
    stack.ChildForceExpandHeight = false;
    c.mTransContent->GetGameObject().AddComponent<ContentSizeFitter>().VerticalFit =
        ContentSizeFitter::FitMode::PreferredSize;

    GameObject& row = *c.mItemReSearch3CompsItemReSearch3.mGameObject;
    if (RectTransform* rect = row.GetRectTransform())
    {
        // Three cells and the two gaps between them give 3 * 160 + 2 * 40 = 560 in width.
        rect->SetSizeDelta({3 * CellWidth + 2 * RowSpacing, CellHeight});
    }
    auto& cells = row.AddComponent<HorizontalLayoutGroup>();
    cells.Spacing = RowSpacing;
    cells.ChildAlignment = TextAnchor::MiddleCenter;
    cells.ChildControlWidth = false;
    cells.ChildControlHeight = false;
    cells.ChildForceExpandWidth = false;
    cells.ChildForceExpandHeight = false;
    for (ItemReSearchComps& cell : c.mItemReSearch3CompsItemReSearch3.mItemReSearchCompsitemList)
    {
        if (RectTransform* rect = cell.mGameObject->GetRectTransform())
        {
            rect->SetSizeDelta({CellWidth, CellHeight});
        }
    }
    row.SetActive(false);
}

// Can run more than once on the same cell: BuildRows calls it again on copies of cells that were
// already arranged. The component checks keep a second line renderer from being added, and each
// slot is hidden again.
void UIReSearch::ArrangeCell(ItemReSearchComps& cell)
{
    for (RectTransform* slot : cell.Lines())
    {
        if (slot == nullptr)
        {
            continue;
        }
        GameObject& node = slot->GetGameObject();
        if (node.GetComponent<UILineRenderer>() == nullptr)
        {
            node.AddComponent<UILineRenderer>().SetRaycastTarget(false);
        }
        if (node.GetComponent<UILinePoints>() == nullptr)
        {
            node.AddComponent<UILinePoints>();
        }
        // An inactive slot counts as free; DrawLines looks for one and activates it when it takes
        // it.
        node.SetActive(false);
    }
    if (cell.mTmpprogress != nullptr)
    {
        cell.mTmpprogress->SetRaycastTarget(false);
    }
    if (cell.mImgIcon != nullptr)
    {
        // The icon and the progress text sit in a clickable cell, so they are kept from catching
        // the pointer themselves.
        cell.mImgIcon->SetRaycastTarget(false);
    }
}

Routine UIReSearch::InitData()
{
    BuildRows();
    // The rows are placed by the layout pass at the end of this frame; the lines need their places.
    co_await EndOfFrame();
    DrawLines();
}

void UIReSearch::BuildRows()
{
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    if (table == nullptr)
    {
        Log::Error("UIReSearch: no TbReSearch");
        return;
    }
    // The rows stay in the table's order, which decides where the tree starts and which row is
    // selected by default.
    _cfgReSearches = table->DataList();
    _itemLists.reserve(_cfgReSearches.size());
    // Appends every row that names the id among its conditions. It does not check for rows already
    // in the output, so two prerequisites of one row yield it twice.
    auto dependants = [this](int id, std::vector<const Row*>& out)
    {
        for (const Row* row : _cfgReSearches)
        {
            if (std::find(row->Condition.begin(), row->Condition.end(), id) != row->Condition.end())
            {
                out.push_back(row);
            }
        }
    };
    std::vector<const Row*> current, next;
    // The loop variable matters only until a row with dependants is found; after that each pass
    // moves one level down. If B and C need A, and D needs both, the first pass stores {A} and {B,
    // C}, the second collects D twice and stores {D}, and the third finds nothing and stops.
    for (const Row* research : _cfgReSearches)
    {
        if (current.empty())
        {
            std::vector<const Row*> direct;
            dependants(research->Id, direct);
            current.insert(current.end(), direct.begin(), direct.end());
            // A row without dependants leaves current empty, so the next table row is again
            // treated as a start and gets lines of its own.
            _lineList.push_back({research});
            _lineList.push_back(direct);
            continue;
        }
        next.clear();
        for (const Row* row : current)
        {
            dependants(row->Id, next);
        }
        // No row depends on the last level, so the tree is complete.
        if (next.empty())
        {
            break;
        }
        // Keeps the first occurrence of each row, so the order within a line follows the order of
        // the prerequisites above it.
        std::vector<const Row*> distinct;
        for (const Row* row : next)
        {
            if (std::find(distinct.begin(), distinct.end(), row) == distinct.end())
            {
                distinct.push_back(row);
            }
        }
        _lineList.push_back(distinct);
        // The line list received its own copy just before, so the local vector can be moved from.
        current = std::move(distinct);
    }

    GameObject* source = Comps.mItemReSearch3CompsItemReSearch3.mGameObject;
    Transform& content = Comps.mTransContent->GetTransform();
    // Pointers to cells inside these rows are kept for the life of the window. At most one row is
    // added per line, so this capacity rules out a reallocation while they are being collected.
    _search3CompsList.reserve(_lineList.size());
    const std::string owner = WindowName() + "/mItemReSearch3CompsItemReSearch3";
    for (const std::vector<const Row*>& line : _lineList)
    {
        if (source == nullptr)
        {
            break;
        }
        GameObject& copy = GameObject::Instantiate(*source, &content);
        // The template may be hidden, as Arrange leaves it, so the copy is switched on explicitly.
        copy.SetActive(true);
        copy.SetName(line.empty() ? std::string() : std::to_string(line.front()->Id));
        ItemReSearch3Comps row;
        // A non-empty string means the binding failed. The half-bound copy is destroyed and
        // building stops there, since the remaining lines would come from the same template.
        if (std::string error = BindHolder(row, copy, owner); !error.empty())
        {
            Log::Error(error);
            GameObject::Destroy(&copy);
            break;
        }
        _search3CompsList.push_back(std::move(row));
        // Cell addresses are taken from the stored row and not from the local one, which has just
        // been moved from.
        ItemReSearch3Comps& built = _search3CompsList.back();
        for (size_t j = 0; j < built.mItemReSearchCompsitemList.size(); ++j)
        {
            ItemReSearchComps& cell = built.mItemReSearchCompsitemList[j];
            ArrangeCell(cell);
            // Cells beyond the length of the line are hidden and stay out of both lookups: a line
            // of two rows in a three-cell template leaves the third dark.
            cell.mGameObject->SetActive(j < line.size());
            if (j >= line.size())
            {
                continue;
            }
            _itemLists.push_back(&cell);
            auto place = std::find_if(_cfgViewDict.begin(), _cfgViewDict.end(),
                                      [&](const auto& entry) { return entry.first == line[j]; });
            if (place != _cfgViewDict.end())
            {
                // A row that stands in more than one line keeps one entry, which now points to its
                // latest cell; RefUI and DrawLines therefore work on that one.
                place->second = &cell;
            }
            else
            {
                _cfgViewDict.emplace_back(line[j], &cell);
            }
            SetItemData(cell, *line[j], false);
        }
    }
}

// Walks every prerequisite of every placed row and draws from the prerequisite's cell to the
// dependent one. It must run after a layout pass, since the line ends come from the positions of
// the cells.
void UIReSearch::DrawLines()
{
    auto* table = Cfg::ReSearch::TbReSearch::Instance();
    for (const std::vector<const Row*>& line : _lineList)
    {
        for (const Row* research : line)
        {
            if (research->Condition.empty())
            {
                continue;
            }
            ItemReSearchComps* cell = const_cast<ItemReSearchComps*>(CellOf(research->Id));
            for (int front : research->Condition)
            {
                const Row* frontRow = table != nullptr ? table->GetOrDefault(front) : nullptr;
                ItemReSearchComps* frontCell = frontRow != nullptr ? const_cast<ItemReSearchComps*>(CellOf(front)) : nullptr;
                if (cell == nullptr || frontCell == nullptr)
                {
                    // Names the end that is absent, with the prerequisite taking precedence if
                    // both are, and tells an unknown config row from a row without a cell.
                    const int missing = frontCell == nullptr ? front : research->Id;
                    Log::Error(Format::Composite("UIReSearch: no line from research {0} to {1}: {2} has no {3}", front,
                                                 research->Id, missing, frontRow == nullptr ? "row" : "cell"));
                    continue;
                }
                RectTransform* slot = nullptr;
                for (RectTransform* candidate : frontCell->Lines())
                {
                    // Takes the first slot not yet in use. A prerequisite with two dependants
                    // fills its first slot for one and its second for the other; when no slot is
                    // free, LineOf returns null and the line is left out.
                    if (candidate != nullptr && !candidate->GetGameObject().ActiveInHierarchy())
                    {
                        slot = candidate;
                        break;
                    }
                }
                UILinePoints* points = LineOf(slot);
                const RectTransform* root = frontCell->mGameObject->GetRectTransform();
                if (points == nullptr || root == nullptr)
                {
                    continue;
                }
                points->DrawLine(cell->mGameObject->GetTransform(), *root, Color{0, 0, 0, 1}, LineThickness);
                slot->GetGameObject().SetActive(true);
                // Stored under the prerequisite's id, because it is that row's level that later
                // decides the colour in SetItemData.
                _pointLines[front].push_back(points);
            }
        }
    }
}

void UIReSearch::OnOpen()
{
    // Clearing the group first keeps handlers from piling up if the window is opened again.
    eventGroup.RemoveAll();
    eventGroup.Add<Game::ReSearchSpeedEvent>([this](Game::ReSearchSpeedEvent&) { RefUI(); });
    eventGroup.Add<Game::PropsNumUpdateEvent>(
        [this](Game::PropsNumUpdateEvent& m)
        {
            // Only the two currencies in the bar matter here; other item changes leave it alone.
            if (m.Cfg != nullptr &&
                (m.Cfg->Type == ::Cfg::PropsType::OreCube || m.Cfg->Type == ::Cfg::PropsType::ResearchScroll))
            {
                RefMineBar();
            }
        });
    // Forgetting the cells of the last opening lets RefUI scroll once more, to whatever is the
    // right target now.
    _scrollCell = nullptr;
    _scrollRedCell = nullptr;
    _isEnterScroll = false;
    // A listener id of 0 stands for not registered, which keeps a second opening from adding
    // another listener.
    if (Game::SdkMgr* sdk = Game::SdkMgr::Instance(); sdk != nullptr && sdkListener == 0)
    {
        sdkListener = sdk->AdRewarded.AddListener([this](const std::string& position) { OnSdkAdRewarded(position); });
    }
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    Ref();
}

void UIReSearch::OnClose()
{
    eventGroup.RemoveAll();
    StopTickers();
    if (sdkListener != 0)
    {
        if (Game::SdkMgr* sdk = Game::SdkMgr::Instance())
        {
            sdk->AdRewarded.RemoveListener(sdkListener);
        }
        // Reset even when the SDK manager is already gone, so that the next opening registers
        // anew.
        sdkListener = 0;
    }
}

// Stops the tickers itself and does not count on OnClose having run; after a close the call finds
// no tween left to kill.
void UIReSearch::OnDestroy()
{
    StopTickers();
    if (Engine* engine = Engine::Current())
    {
        for (RoutineHandle handle : routines)
        {
            // A routine left running would resume with a pointer to a destroyed window.
            engine->Routines().Stop(handle);
        }
    }
    routines.clear();
}

void UIReSearch::StopTickers()
{
    if (_vipTimeTween)
    {
        _vipTimeTween->Kill();
        _vipTimeTween.reset();
    }
    if (Comps.mTransing != nullptr)
    {
        TweenEngine::Current().Kill(TweenId(Comps.mTransing));
    }
}

void UIReSearch::Ref()
{
    if (Engine* engine = Engine::Current())
    {
        // Finished handles are dropped before a new one is added; otherwise the list would grow by
        // one with each refresh.
        std::erase_if(routines, [engine](RoutineHandle handle) { return !engine->Routines().IsRunning(handle); });
        routines.push_back(engine->Routines().Start(WaitRef()));
    }
}

// The wait puts the refresh after the layout pass of the frame, so the scroll in RefUI works with
// settled positions.
Routine UIReSearch::WaitRef()
{
    co_await EndOfFrame();
    RefMineBar();
    RefUI();
}

void UIReSearch::RefUI()
{
    RefVipBtnStatue();
    CheckIngData();
    for (const auto& [research, cell] : _cfgViewDict)
    {
        // This pass also sets _scrollCell and _scrollRedCell. Each match overwrites the one
        // before, so the last unlocked cell and the last cell with a red dot win.
        SetItemData(*cell, *research, false);
    }
    // Scrolls once per opening, so later refreshes do not pull the list away from where the player
    // moved it. The target must be read before Select below, because SetDetail sends the detail
    // cell through SetItemData, which overwrites the same pointers.
    if (!_isEnterScroll)
    {
        _isEnterScroll = true;
        ItemReSearchComps* target = _scrollRedCell != nullptr ? _scrollRedCell : _scrollCell;
        if (target != nullptr && target->mGameObject->GetRectTransform() != nullptr)
        {
            Nevigate(*target->mGameObject->GetRectTransform());
        }
    }
    if (_cfgReSearchSelect == nullptr && !_cfgReSearches.empty())
    {
        _cfgReSearchSelect = _cfgReSearches.front();
    }
    if (_cfgReSearchSelect != nullptr)
    {
        if (ItemReSearchComps* cell = const_cast<ItemReSearchComps*>(CellOf(_cfgReSearchSelect->Id)))
        {
            Select(*cell, *_cfgReSearchSelect);
        }
        else
        {
            // Without a cell there is nothing to highlight, but the panel can still show the row.
            SetDetail(*_cfgReSearchSelect);
        }
    }
}

bool UIReSearch::IsUnlock(const Row& cfg) const
{
    const auto* research = ReSearch();
    return research != nullptr && research->ReSearchIsUnlock(cfg);
}

// Paints one cell from the row's level and unlock state, for the tree as well as for the detail
// panel. With isDetail set it stops before the clock mark and the click handler, so the panel's
// icon does nothing when clicked.
void UIReSearch::SetItemData(ItemReSearchComps& cell, const Row& cfg, bool isDetail)
{
    const auto* research = ReSearch();
    // The red dot is cleared on each pass and shown again only if the conditions below still hold.
    cell.mRedPointCompsRedPoint.Hide();
    SetShown(cell.mRedPointCompsRedPoint.mGameObject ? &cell.mRedPointCompsRedPoint.mGameObject->GetTransform() : nullptr,
             false);
    const bool unlocked = IsUnlock(cfg);
    const int level = research != nullptr ? research->GetReSearchLevel(cfg.Id) : 0;
    if (unlocked)
    {
        _scrollCell = &cell;
        const bool notMax = level < cfg.MaxLevel;
        if (!notMax)
        {
            // A row at full level turns the lines to its dependants from the black they were drawn
            // in to white.
            if (auto lines = _pointLines.find(cfg.Id); lines != _pointLines.end())
            {
                for (UILinePoints* line : lines->second)
                {
                    if (UILineRenderer* graphic = line->Line())
                    {
                        graphic->SetColor(White);
                    }
                }
            }
        }
        else if (research != nullptr && !research->IsReSearching() &&
                 OreHeld() >= BigInteger(cfg.ResourceCost.GetValue(level + 1)))
        {
            if (cell.mRedPointCompsRedPoint.mGameObject != nullptr)
            {
                cell.mRedPointCompsRedPoint.mGameObject->SetActive(true);
            }
            cell.mRedPointCompsRedPoint.Show(Game::RedDotType::RedDot, false);
            // Reached only for an unlocked row below its full level, while no research is running
            // and the ore covers the next level.
            _scrollRedCell = &cell;
        }
        SetShown(cell.mTransash, false);
        SetShown(cell.mTransgreen, notMax);
        SetShown(cell.mTransyellow, !notMax);
    }
    else
    {
        SetShown(cell.mTransash, true);
        SetShown(cell.mTransgreen, false);
        SetShown(cell.mTransyellow, false);
    }
    Transform& node = cell.mGameObject->GetTransform();
    if (node.ChildCount() > 0)
    {
        node.GetChild(0).GetGameObject().SetName(std::to_string(cfg.Id));
    }
    if (cell.mImgIcon != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, unlocked ? cfg.IconPath : cfg.IconGrayPath, false);
    }
    if (cell.mRectbar1 != nullptr)
    {
        // A MaxLevel of zero gives an empty bar instead of a division by zero. The full bar is 101
        // wide, so level 3 of 10 gives 30.3.
        const double share = cfg.MaxLevel > 0 ? static_cast<double>(level) / cfg.MaxLevel : 0.0;
        cell.mRectbar1->SetSizeDelta({static_cast<float>(share * 101), 22});
    }
    cell.mTmpprogress->SetText(Format::Composite("{0}/{1}", {level, cfg.MaxLevel}));
    // The cell is repainted many times; without this each refresh would add another Select call to
    // a single click.
    cell.mBtnBtnIcon->OnClick().RemoveAllListeners();
    if (isDetail)
    {
        return;
    }
    SetShown(cell.mTransclock, research != nullptr && ReSearchRecord()->ReSearchIngId == cfg.Id);
    ItemReSearchComps* clicked = &cell;
    const Row* row = &cfg;
    // The handler keeps raw pointers, which works because the cells do not move after BuildRows
    // and the rows belong to the config table.
    cell.mBtnBtnIcon->OnClick().AddListener([this, clicked, row] { Select(*clicked, *row); });
}

void UIReSearch::Select(ItemReSearchComps& cell, const Row& cfg)
{
    // Compares addresses, so exactly the clicked cell is marked, even if its row also stands in
    // another line.
    for (ItemReSearchComps* each : _itemLists)
    {
        SetShown(each->mTransselect, each == &cell);
    }
    // Remembered so that RefUI can restore the selection and OnBtnresearchClicked knows what to
    // start.
    _cfgReSearchSelect = &cfg;
    SetDetail(cfg);
}

void UIReSearch::SetDetail(const Row& cfg)
{
    UIReSearchComps& c = Comps;
    const auto* research = ReSearch();
    const bool unlocked = IsUnlock(cfg);
    const int level = research != nullptr ? research->GetReSearchLevel(cfg.Id) : 0;
    const double current = level > 0 ? static_cast<double>(cfg.Improvement.GetValue(level)) : 0.0;
    // Value, time and cost are all looked up by the level to be reached, so a row at level 2 shows
    // the figures of level 3.
    const std::int64_t next = cfg.Improvement.GetValue(level + 1);
    const std::int64_t base = cfg.TimeCost.GetValue(level + 1);
    const std::int64_t duration = research != nullptr ? research->GetReSearchAdditionTime(base) : base;
    const BigInteger cost(cfg.ResourceCost.GetValue(level + 1));
    // Ratio values are stored in hundredths of a percent: 150 is displayed as 1.5.
    const double scale = cfg.IsRatio ? 0.01 : 1.0;

    c.mTmpDetailTitle->SetText(L10nHelper::GetLanguage(cfg.TitleId));
    SetItemData(c.mItemReSearchCompsItemReSearch, cfg, true);
    const std::string format = L10nHelper::GetLanguage(cfg.DesId);

    SetShown(c.mTmpDetailOrgTime, false);
    // The time sits at -91 when alone and moves down to -104 with the card, making room for the
    // unreduced time shown next to it.
    MoveLocalY(c.mTmpDetailTime->GetTransform(), -91);
    const bool vip = HasVipCard();
    if (vip)
    {
        MoveLocalY(c.mTmpDetailTime->GetTransform(), -104);
        SetShown(c.mTmpDetailOrgTime, true);
        c.mTmpDetailOrgTime->SetText(Game::TimeHelper::Seconds2ClockTime(base));
    }
    c.mTmpDetailTime->SetText(Game::TimeHelper::Seconds2ClockTime(duration));
    c.mTmpDetailTime->SetColor(vip ? VipYellow : White);

    const bool affordable = OreHeld() >= cost;
    c.mTmpbtnReSearchNum->SetText(cost.ToString());
    SetShown(c.mTransbtnReSearchAddGray, !affordable);
    c.mTmpbtnReSearchNum->SetColor(affordable ? White : Red);

    // A locked row uses the single-line layout, with the gain of the next level in the place where
    // a full row shows its current gain.
    if (!unlocked)
    {
        SetShown(c.mTransbtnReSearchGray, true);
        SetShown(c.mTransbtnReSearchAdd, false);
        SetShown(c.mTransbtnReSearchMax, false);
        SetShown(c.mTransDetail, false);
        SetShown(c.mTransDetailFull, true);
        c.mTmpDetailFullAddition->SetText(Format::Composite(format, {FloatText(static_cast<double>(next) * scale)}));
        return;
    }
    SetShown(c.mTransbtnReSearchGray, false);
    SetShown(c.mTransbtnReSearchAdd, level < cfg.MaxLevel);
    SetShown(c.mTransbtnReSearchMax, level >= cfg.MaxLevel);
    if (level < cfg.MaxLevel)
    {
        SetShown(c.mTransDetail, true);
        SetShown(c.mTransDetailFull, false);
        c.mTmpDetailCurrAddition->SetText(Format::Composite(format, {FloatText(current * scale)}));
        std::string nextLine;
        if (cfg.IsRatio)
        {
            const std::string percent = FloatText(static_cast<double>(next) * 0.01) + "%";
            // The percent sign already travels with the number inside the inner text, so the one
            // in the outer format is removed. With the format "+{0}%" and a value of 150, the
            // inner text carries "1.5%" and the outer one becomes "+{0}".
            nextLine = Format::Composite(RemovePercent(format),
                                         {Format::Composite(L10nHelper::GetLanguage(NextAdditionTextId), {percent})});
        }
        else
        {
            nextLine = Format::Composite(format, {Format::Composite(L10nHelper::GetLanguage(NextAdditionTextId), {next})});
        }
        c.mTmpDetailNextAddition->SetText(nextLine);
    }
    else
    {
        SetShown(c.mTransDetail, false);
        SetShown(c.mTransDetailFull, true);
        // At full level there is no next step to show, so the current gain fills the single line.
        c.mTmpDetailFullAddition->SetText(Format::Composite(format, {FloatText(current * scale)}));
    }
}

void UIReSearch::RefMineBar()
{
    Comps.mTmpBarMineText->SetText(Game::BigIntegerFormatter::AAFormat(OreHeld()));
    Comps.mTmpBarTicketText->SetText(Game::BigIntegerFormatter::AAFormat(TicketsHeld()));
}

// Moves the scroll position so that the centre of the target comes as near to the centre of the
// viewport as the ends of the list allow.
void UIReSearch::Nevigate(const RectTransform& target)
{
    ScrollRect& scroll = *Comps.mSRectReSearchs;
    const RectTransform* own = scroll.GetGameObject().GetRectTransform();
    const RectTransform* viewport = scroll.Viewport();
    const RectTransform* content = scroll.Content();
    if (own == nullptr || viewport == nullptr || content == nullptr)
    {
        return;
    }
    // A rect's local position is that of its pivot, so the offset to the middle is added first:
    // with a pivot at the top, y = 1, the centre lies half the height lower.
    auto centre = [](const RectTransform& rect)
    {
        const Vector3 local = rect.LocalPosition();
        const Vector2 size = rect.Size();
        const Vector2 pivot = rect.Pivot();
        const Vector3 point{local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y, local.z};
        const Transform* parent = rect.Parent();
        return parent != nullptr ? parent->TransformPoint(point) : point;
    };
    // Only the difference of the two points is used, so transforming them as vectors, which
    // ignores the translation, gives the same result as transforming them as points.
    const Vector3 item = own->InverseTransformVector(centre(target));
    const Vector3 view = own->InverseTransformVector(centre(*viewport));
    const float w = content->Size().x - viewport->Size().x;
    const float h = content->Size().y - viewport->Size().y;
    Vector2 position = scroll.NormalizedPosition();
    // Content as large as the viewport leaves nothing to scroll, and the division would be by
    // zero.
    if (w != 0)
    {
        position.x = std::clamp(position.x - (view.x - item.x) / w, 0.0f, 1.0f);
    }
    if (h != 0)
    {
        // A normalized y of 1 is the top. With content 1000 high in a viewport of 400, h is 600,
        // and a target 150 below the centre lowers the position by 0.25.
        position.y = std::clamp(position.y - (view.y - item.y) / h, 0.0f, 1.0f);
    }
    scroll.SetNormalizedPosition(position);
}

// Checks everything that could refuse the research before touching the ore, then pays, and only
// then starts it. A failed payment therefore leaves the research state unchanged.
void UIReSearch::OnBtnresearchClicked()
{
    auto* research = ReSearch();
    // One exit serves three cases: no research data, a research already running, and nothing
    // selected.
    if (research == nullptr || research->IsReSearching() || _cfgReSearchSelect == nullptr)
    {
        Log::Info("没有选中天赋");
        return;
    }
    const Row& cfg = *_cfgReSearchSelect;
    if (!IsUnlock(cfg))
    {
        return;
    }
    const int level = research->GetReSearchLevel(cfg.Id);
    if (level >= cfg.MaxLevel)
    {
        Log::Info("已经满级");
        return;
    }
    const BigInteger cost(cfg.ResourceCost.GetValue(level + 1));
    if (OreHeld() < cost)
    {
        Log::Info("矿石不够");
        return;
    }
    // The cost goes in as a negative delta, and a false result means nothing may be started.
    if (!Game::DataMgrCore::Instance()->HandlePropsDelta(::Cfg::PropsType::OreCube, -cost, 0, false,
                                           Game::PropsDeltaType::Cost_Research))
    {
        return;
    }
    research->ReSearchIng(cfg.Id);
    if (Game::SdkEventHelp* events = Game::SdkEventHelp::Instance())
    {
        // The level was read before the start, so level + 1 reports the level being researched.
        events->Research(cfg.Id, level + 1);
    }
    Game::ReSearchStartEvent::SendEventMessage();
    Ref();
}

void UIReSearch::OnBtnInfoClicked(UIButtonSuper& button, ::Cfg::PropsType type)
{
    const ::Cfg::Global::CfgProps* props = FirstPropsOf(type);
    GameObject* panel = Panel();
    if (props == nullptr || panel == nullptr)
    {
        return;
    }
    // The tip gets the button's place in the coordinates of this window's panel, along with the
    // button's height.
    const Vector3 local = panel->GetTransform().InverseTransformPoint(button.GetTransform().Position());
    const RectTransform* rect = button.GetGameObject().GetRectTransform();
    const float height = rect != nullptr ? rect->SizeDelta().y : 0.0f;
    UniWindowHelper::OpenWindowAsync<UIBoxResTip>(Platform::UserData{Vector2{local.x, local.y}, props, height});
}

void UIReSearch::OnBtncloseClicked()
{
    // The close is passed to the animation as a callback and is not made directly here.
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                    [] { UniWindowHelper::CloseWindow<UIReSearch>(); });
}

}  // namespace Ostrand::UI
