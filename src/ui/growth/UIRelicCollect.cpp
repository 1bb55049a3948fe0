/*
 * Lists the relics class by class under headers that fold and unfold their rows. Arrange runs once
 * and records the node of each row; OnOpen then fills headers and rows from the config tables and
 * hooks up the toggles. Rows lie in one flat list, a fixed block of RowsPerClass for each class,
 * so a class value and a position give the row index. A row's CfgRelic pointer says whether it is
 * in use, and ShowClassRows relies on it to keep unused rows hidden.
 */
#include "ui/growth/UIRelicCollect.h"

#include <string>

#include "config/EnumTraits.h"
#include "config/relic/CfgRelic.h"
#include "config/relic/CfgRelicClass.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "progression/DataMgrRelic.h"
#include "ui/hero/MergeEquipmentView.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;
using Game::L10nHelper;
using MergeEquipmentView::SetShown;

namespace
{

Game::DataMgrRelic* Relics() { return dynamic_cast<Game::DataMgrRelic*>(Game::DataMgrCore::Instance()); }

}  // namespace

void CollectTypeComps::Init(const Cfg::Relic::CfgRelicClass& row)
{
    Game::SpriteLoadHelper::LoadSprite(*mImgIcon, row.IconPath, false);
    mTmpName->SetText(L10nHelper::GetLanguage(row.Name));
}

void RelicCollectComps::Init(const Cfg::Relic::CfgRelic& relic)
{
    // Only the address is kept, so the config row has to outlive this line. A non-null pointer
    // also marks the line as filled for ShowClassRows.
    CfgRelic = &relic;
    const Game::DataMgrRelic* relics = Relics();
    // Without relic data the equipped id falls back to 0, and the description below to an empty
    // string, as it does when GetRelicDesc has none.
    const int equipped = relics != nullptr ? relics->GetUsingRelicId(static_cast<int>(relic.Class)) : 0;
    SetShown(mTransActiveBg, equipped == relic.Id);
    mRelicGridCompsRelic.InitCollect(relic.Id, equipped);
    mTmpName->SetText(L10nHelper::GetLanguage(relic.Name));
    mTmpDesc->SetText(relics != nullptr ? relics->GetRelicDesc(relic).value_or(std::string()) : std::string());
}

void UIRelicCollect::OnCreate()
{
    Arrange();
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

// A layout built from the holder starts with every class unfolded, its arrows to match; labels and
// cells let taps through to the headers' toggles.
void UIRelicCollect::Arrange()
{
    UIRelicCollectComps& c = Comps;
    const bool flat = !c.mCollectTypeCompsTypeList.empty() && BuiltLayout::IsFlat(*c.mBtnClose, *c.mTransPanel);
    // rowNodes runs parallel to the collect list, one node per row in the same order, because
    // ShowClassRows uses one index for both.
    rowNodes.clear();
    for (RelicCollectComps& row : c.mRelicCollectCompsCollectList)
    {
        row.mRelicGridCompsRelic.Arrange();
        // The node is looked up from the highlight, so this has to come before the highlight is
        // replaced below; afterwards the lookup would start from the new child.
        GameObject& node = MergeEquipmentView::RowNode(*row.mTransActiveBg);
        rowNodes.push_back(&node);
        // Built from the holder, the highlight is the row's own root: it gets a node of its own
        // behind the row, so hiding it leaves the row.
        if (flat && &node == &row.mTransActiveBg->GetGameObject())
        {
            GameObject& highlight = GameObject::CreateUI("ActiveBg", &node.GetTransform());
            highlight.GetTransform().SetAsFirstSibling();
            highlight.GetRectTransform()->StretchToParent();
            row.mTransActiveBg = highlight.GetRectTransform();
        }
    }
    if (!flat)
    {
        return;
    }
    for (CollectTypeComps& header : c.mCollectTypeCompsTypeList)
    {
        // Set without notifying, so the arrows are matched by hand in the next two lines.
        header.mTglBg->SetIsOnWithoutNotify(true);
        SetShown(header.mTransDown, true);
        SetShown(header.mTransUp, false);
        header.mImgIcon->SetRaycastTarget(false);
        header.mTmpName->SetRaycastTarget(false);
    }
}

void UIRelicCollect::OnOpen()
{
    UIRelicCollectComps& c = Comps;
    UniWindowHelper::PlayWindowAnim(true, &c.mTransPanel->GetTransform());
    auto* classes = Cfg::Relic::TbRelicClass::Instance();
    auto* relicTable = Cfg::Relic::TbRelic::Instance();
    for (Cfg::RelicClass relicClass : Cfg::EnumValues<Cfg::RelicClass>)
    {
        const auto k = static_cast<size_t>(relicClass);
        // A class without a header in the layout is skipped, rows included.
        if (k >= c.mCollectTypeCompsTypeList.size())
        {
            continue;
        }
        CollectTypeComps& header = c.mCollectTypeCompsTypeList[k];
        const Cfg::Relic::CfgRelicClass* row = classes != nullptr ? classes->GetOrDefault(relicClass) : nullptr;
        if (row != nullptr)
        {
            header.Init(*row);
        }
        // The listener is added on every open, so the earlier one is removed first; otherwise one
        // tap would run several. The new one captures the index and finds the header again through
        // Comps when it fires.
        header.mTglBg->OnValueChanged().RemoveAllListeners();
        header.mTglBg->OnValueChanged().AddListener(
            [this, k](bool on)
            {
                CollectTypeComps& h = Comps.mCollectTypeCompsTypeList[k];
                SetShown(h.mTransDown, on);
                SetShown(h.mTransUp, !on);
                ShowClassRows(static_cast<int>(k), on);
            });
        // The rows of a class come from its own relic list, so a class listing fewer than four
        // hides the rest and the next class's relics stay under their own header.
        const size_t ids = row != nullptr ? row->Ids.size() : 0;
        for (size_t j = 0; j < UIRelicCollectComps::RowsPerClass; ++j)
        {
            // With four rows to a class, class 2 owns rows 8 to 11. The index only grows with j,
            // so the first one past the end finishes the class.
            const size_t at = k * UIRelicCollectComps::RowsPerClass + j;
            if (at >= c.mRelicCollectCompsCollectList.size())
            {
                break;
            }
            RelicCollectComps& line = c.mRelicCollectCompsCollectList[at];
            const Cfg::Relic::CfgRelic* relic =
                j < ids && relicTable != nullptr ? relicTable->GetOrDefault(row->Ids[j]) : nullptr;
            if (j < ids && relic == nullptr)
            {
                Log::Error(Format::Composite("UIRelicCollect: class {0} lists relic {1}, which TbRelic lacks",
                                             Cfg::EnumToString(relicClass), row->Ids[j]));
            }
            if (relic != nullptr)
            {
                line.Init(*relic);
            }
            else
            {
                // Clears what an earlier open may have left, so the line does not reappear with an
                // old relic when the class is unfolded.
                line.CfgRelic = nullptr;
            }
        }
        // Comes after the lines are filled, since it reads their CfgRelic. It follows the toggle's
        // present state, so a class that is folded stays folded.
        ShowClassRows(static_cast<int>(k), header.mTglBg->IsOn());
    }
}

void UIRelicCollect::ShowClassRows(int classIndex, bool shown)
{
    std::vector<RelicCollectComps>& rows = Comps.mRelicCollectCompsCollectList;
    const auto k = static_cast<size_t>(classIndex);
    for (size_t j = 0; j < UIRelicCollectComps::RowsPerClass; ++j)
    {
        const size_t at = k * UIRelicCollectComps::RowsPerClass + j;
        if (at < rows.size())
        {
            if (at < rowNodes.size())
            {
                // Unfolding shows only the filled rows: a class with three relics in a block of
                // four leaves the last row hidden.
                rowNodes[at]->SetActive(shown && rows[at].CfgRelic != nullptr);
            }
        }
    }
}

void UIRelicCollect::OnBtnCloseClicked()
{
    // Closing is passed to the animation as its callback instead of being called here, which
    // leaves the window in place for the animation to play on.
    UniWindowHelper::PlayWindowAnim(false, &Comps.mTransPanel->GetTransform(),
                                    [] { UniWindowHelper::CloseWindow<UIRelicCollect>(); });
}

}  // namespace Ostrand::UI
