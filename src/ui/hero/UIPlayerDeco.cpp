/*
 * Drives the window where a player browses heads, head frames and titles and wears one of each. A
 * kind number, 0 to 2, doubles as the tab number and indexes the constant arrays, the cell lists
 * and the selection state. Opening goes to tab 0; SwitchTab resets the preview, fills the list and
 * then the detail, while a cell click updates selection, detail and preview in turn. What is worn
 * is not cached here but read from the decoration record at each refresh, so a change must reach
 * the record before the lists are redrawn.
 */
#include "ui/hero/UIPlayerDeco.h"

#include "config/global/CfgPlayerTitle.h"
#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/L10nHelper.h"
#include "core/reddot/RedDotMgr.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrPlayerDeco.h"
#include "ui/shell/UIHelper.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;
using Cfg::Global::CfgProps;

namespace
{

// The position is the kind number, so this order has to match TabNodes, the switches in Cells and
// WornId, and the button order in SwitchTab.
constexpr std::array<PropsType, UIPlayerDeco::Kinds> KindTypes = {PropsType::Head, PropsType::HeadBox,
                                                                  PropsType::PlayerTitle};
constexpr std::array<const char*, UIPlayerDeco::Kinds> TabNodes = {
    Game::RedDotMgr::PlayerHead, Game::RedDotMgr::PlayerHeadBox, Game::RedDotMgr::PlayerTitle};

// The reference is built on the first call and kept, but the record is asked for anew each time.
// The result can be null, so callers test it instead of holding on to it.
Game::DataMgrPlayerDeco* Deco()
{
    static Game::FamilyRef<Game::DataMgrPlayerDeco> ref;
    return ref.WithRecord();
}

const CfgProps* PropsRow(int id)
{
    auto* table = Cfg::Global::TbProps::Instance();
    return table != nullptr ? table->GetOrDefault(id) : nullptr;
}

// The props rows of a kind, in row order.
std::vector<const CfgProps*> RowsOf(PropsType type)
{
    std::vector<const CfgProps*> rows;
    if (auto* table = Cfg::Global::TbProps::Instance())
    {
        for (const CfgProps* row : table->DataList())
        {
            if (row->Type == type)
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

// A title's sprite: the title table's row at the prop's index; null when it lacks one.
const std::string* TitlePath(const CfgProps& row)
{
    auto* titles = Cfg::Global::TbPlayerTitle::Instance();
    const auto* title = titles != nullptr ? titles->GetOrDefault(row.Index) : nullptr;
    if (title == nullptr)
    {
        Log::Error(Format::Composite("UIPlayerDeco: TbPlayerTitle has no title {0} of prop {1}", row.Index, row.Id));
        return nullptr;
    }
    return &title->ResPath;
}

// Accepts null, so a control the layout does not have is simply skipped.
void SetShown(Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

}  // namespace

// The three lists have different element types, so the generic lambda gathers base pointers to
// their cells. The pointers aim into the vectors of Comps and hold only while those are not
// resized; the returned vector itself may be dropped.
std::vector<DecoItemComps*> UIPlayerDeco::Cells(int kind)
{
    std::vector<DecoItemComps*> cells;
    auto add = [&cells](auto& list)
    {
        for (auto& cell : list)
        {
            cells.push_back(&cell);
        }
    };
    switch (kind)
    {
        case 0: add(Comps.mDecoHeadCompsHeadList); break;
        case 1: add(Comps.mDecoHeadBoxCompsBoxList); break;
        default: add(Comps.mDecoPlayerTitleCompsTitleList); break;
    }
    return cells;
}

// Listeners are added without removing earlier ones, so this has to run once per window; a second
// run would make one click act twice.
void UIPlayerDeco::OnCreate()
{
    Arrange();
    Comps.mBtnTab0->OnClick().AddListener([this] { SwitchTab(0); });
    Comps.mBtnTab1->OnClick().AddListener([this] { SwitchTab(1); });
    Comps.mBtnTab2->OnClick().AddListener([this] { SwitchTab(2); });
    Comps.mBtnUse->OnClick().AddListener([this] { OnBtnUseClicked(); });
    Comps.mBtnClose->OnClick().AddListener([] { UniWindowHelper::CloseWindow<UIPlayerDeco>(); });
}

// A layout built from the holder is flat and has no captions: the tabs get the names of their kinds.
void UIPlayerDeco::Arrange()
{
    // Only the first caption is tested, empty or still holding its field name, and it decides for
    // all three. This has to come before SwitchTab, which copies a caption into the selected-tab
    // label.
    if (Comps.mTmpTab0->GetText().empty() || Comps.mTmpTab0->GetText() == "mTmpTab0")
    {
        Text* captions[] = {Comps.mTmpTab0, Comps.mTmpTab1, Comps.mTmpTab2};
        for (int kind = 0; kind < Kinds; ++kind)
        {
            captions[kind]->SetText(Cfg::EnumToString(KindTypes[size_t(kind)]));
        }
    }
}

void UIPlayerDeco::OnOpen()
{
    if (Game::RedDotMgr* dots = Game::RedDotMgr::Instance())
    {
        for (int kind = 0; kind < Kinds; ++kind)
        {
            dots->AddRedDotNodeView(TabNodes[size_t(kind)], Comps.mRedPointCompsTabsRedPointList[size_t(kind)].mGameObject);
        }
    }
    // Starts on the heads whichever tab was showing at the last close; the selection of each kind
    // is still kept.
    SwitchTab(0);
}

void UIPlayerDeco::OnClose()
{
    Game::RedDotMgr* dots = Game::RedDotMgr::Instance();
    if (dots == nullptr)
    {
        return;
    }
    for (int kind = 0; kind < Kinds; ++kind)
    {
        dots->RemoveRedDotView(TabNodes[size_t(kind)]);
        // Goes through all rows of the kind, also those without a cell or on a tab that was not
        // visited, so nobody has to record which views RefreshList added.
        for (const CfgProps* row : RowsOf(KindTypes[size_t(kind)]))
        {
            dots->RemoveRedDotView(Game::RedDotMgr::GetPropsRedDotName(*row));
        }
    }
}

void UIPlayerDeco::SwitchTab(int tab)
{
    // Zeros bring back the worn look, so a piece previewed on the tab being left does not stay on
    // show.
    Preview(0, 0, 0);
    curPanelType = tab;
    SetShown(Comps.mSRectHeads, tab == 0);
    SetShown(Comps.mSRectHeadBoxes, tab == 1);
    SetShown(Comps.mSRectPlayerTitles, tab == 2);
    UIButtonSuper* buttons[] = {Comps.mBtnTab0, Comps.mBtnTab1, Comps.mBtnTab2};
    Text* captions[] = {Comps.mTmpTab0, Comps.mTmpTab1, Comps.mTmpTab2};
    if (RectTransform* at = buttons[tab]->GetGameObject().GetRectTransform())
    {
        Comps.mTransTabSelect->SetLocalPosition(at->LocalPosition());
    }
    Comps.mTmpTabSelect->SetText(captions[tab]->GetText());
    RefreshList(tab);
    // The detail follows the tab: the selection of another kind must not stay wearable here.
    RefreshDetail(tab);
}

// Pairs row i with cell i and stops at the shorter list: 8 head rows on 6 cells show the first 6.
// It runs on each tab switch and after each wear, so its steps have to bear repeating.
void UIPlayerDeco::RefreshList(int kind)
{
    const Game::DataMgrPlayerDeco* deco = Deco();
    if (deco == nullptr)
    {
        return;
    }
    const std::vector<const CfgProps*> rows = RowsOf(KindTypes[size_t(kind)]);
    std::vector<DecoItemComps*> cells = Cells(kind);
    const int worn = WornId(kind);
    Game::RedDotMgr* dots = Game::RedDotMgr::Instance();
    for (size_t i = 0; i < rows.size() && i < cells.size(); ++i)
    {
        const CfgProps& row = *rows[i];
        DecoItemComps& cell = *cells[i];
        if (kind == 2)
        {
            if (const std::string* path = TitlePath(row))
            {
                Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, *path, false);
            }
        }
        else
        {
            Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, row.Icon, false);
        }
        SetShown(cell.mTransEquiped, row.Id == worn);
        SetShown(cell.mTransLocked, !deco->IsPlayerDecoOwned(row.Id));
        SetShown(cell.mTransSelected, row.Id == selectedIds[size_t(kind)]);
        // Finds the highlighted cell again from the stored id, because OnClickCell needs the
        // pointer to take the highlight off when another cell is picked.
        if (row.Id == selectedIds[size_t(kind)])
        {
            lastSelected[size_t(kind)] = &cell;
        }
        // The listener outlives this loop, so it captures the id by value and a pointer into the
        // Comps list, not the loop's references.
        const int id = row.Id;
        DecoItemComps* target = &cell;
        // Without this, each refresh would stack one more listener and a single click would run
        // OnClickCell several times.
        cell.mBtnBg->OnClick().RemoveAllListeners();
        cell.mBtnBg->OnClick().AddListener([this, kind, target, id] { OnClickCell(kind, *target, id); });
        if (dots != nullptr)
        {
            dots->AddRedDotNodeView(Game::RedDotMgr::GetPropsRedDotName(row), cell.mRedPointCompsItemRedPoint.mGameObject);
        }
    }
}

void UIPlayerDeco::OnClickCell(int kind, DecoItemComps& cell, int id)
{
    // The old highlight goes off before the new one comes on; the other way round, clicking the
    // selected cell again would leave it unmarked.
    if (DecoItemComps* last = lastSelected[size_t(kind)])
    {
        SetShown(last->mTransSelected, false);
    }
    selectedIds[size_t(kind)] = id;
    SetShown(cell.mTransSelected, true);
    lastSelected[size_t(kind)] = &cell;
    // Reads selectedIds, so the new id has to be stored before this call.
    RefreshDetail(kind);
    // Only the clicked kind passes its id: head 12 gives Preview(12, 0, 0), which keeps the worn
    // frame and title.
    Preview(kind == 0 ? id : 0, kind == 1 ? id : 0, kind == 2 ? id : 0);
    const CfgProps* row = PropsRow(id);
    if (Game::DataMgrPlayerDeco* deco = Deco(); deco != nullptr && row != nullptr)
    {
        deco->CheckPlayerDecoRedDot(*row);
    }
}

// The use button, the in-use mark and the how-to-get text of a kind's selection; all hidden while
// the kind has none.
void UIPlayerDeco::RefreshDetail(int kind)
{
    const Game::DataMgrPlayerDeco* deco = Deco();
    const int id = selectedIds[size_t(kind)];
    // An id without a row counts as no selection. Past the check below, id is non-zero, so the 0
    // that WornId returns for nothing worn cannot match it.
    const CfgProps* row = id != 0 ? PropsRow(id) : nullptr;
    if (deco == nullptr || row == nullptr)
    {
        SetShown(Comps.mBtnUse, false);
        SetShown(Comps.mTransUsing, false);
        SetShown(Comps.mTmpGetDesc, false);
        return;
    }
    const bool owned = deco->IsPlayerDecoOwned(id);
    SetShown(Comps.mBtnUse, owned);
    SetShown(Comps.mTransUsing, id == WornId(kind));
    SetShown(Comps.mTmpGetDesc, !owned);
    if (!owned)
    {
        Comps.mTmpGetDesc->SetText(Game::L10nHelper::GetLanguage(row->GetDesc));
    }
}

// An argument of 0 stands for the worn piece: with head 11 worn, Preview(0, 31, 0) shows head 11
// in frame 31 and the worn title. Nothing is stored, so a later call with zeros undoes it.
void UIPlayerDeco::Preview(int head, int frame, int title)
{
    const Game::DataMgrPlayerDeco* deco = Deco();
    if (deco == nullptr)
    {
        return;
    }
    UIHelper::RefreshShowHead(Comps.mPlayerHeadCompsItemPlayerHead, head > 0 ? head : deco->GetUsingHead(),
                              frame > 0 ? frame : deco->GetUsingHeadBox());
    const int shown = title > 0 ? title : deco->GetUsingPlayerTitle();
    const CfgProps* row = shown > 0 ? PropsRow(shown) : nullptr;
    const std::string* path = row != nullptr ? TitlePath(*row) : nullptr;
    // Switched off when there is no path; otherwise the image would go on showing the previous
    // title's sprite.
    Comps.mImgPlayerTitleShow->SetEnabled(path != nullptr);
    if (path != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*Comps.mImgPlayerTitleShow, *path, false);
    }
}

void UIPlayerDeco::OnBtnUseClicked()
{
    Game::DataMgrPlayerDeco* deco = Deco();
    if (deco == nullptr)
    {
        return;
    }
    const int id = selectedIds[size_t(curPanelType)];
    // Only what is owned is worn (0 wears nothing of the kind).
    if (id != 0 && !deco->IsPlayerDecoOwned(id))
    {
        Log::Warning(Format::Composite("UIPlayerDeco: decoration {0} is not owned; nothing is worn", id));
        return;
    }
    // The record changes first, because both refreshes below read the worn id back from it to
    // place their marks.
    switch (curPanelType)
    {
        case 0: deco->ChangeUsingHead(id); break;
        case 1: deco->ChangeUsingHeadBox(id); break;
        default: deco->ChangeUsingPlayerTitle(id); break;
    }
    RefreshList(curPanelType);
    RefreshDetail(curPanelType);
}

// Gives 0 when there is no record, the same value that stands for no decoration elsewhere in this
// window.
int UIPlayerDeco::WornId(int kind) const
{
    const Game::DataMgrPlayerDeco* deco = Deco();
    if (deco == nullptr)
    {
        return 0;
    }
    switch (kind)
    {
        case 0: return deco->GetUsingHead();
        case 1: return deco->GetUsingHeadBox();
        default: return deco->GetUsingPlayerTitle();
    }
}

}  // namespace Ostrand::UI
