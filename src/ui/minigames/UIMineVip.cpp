/*
 * Turns a tool and the amount held of it into a number of rows, and sends the choice as a
 * MineVipEvent that the mining screen passes to its controller. Opening the window or tapping a
 * tab goes through Refresh, which works out the cost and the affordable maximum and then calls
 * RefreshLine. The step buttons change only the current row count and redraw through RefreshLine.
 */
#include "ui/minigames/UIMineVip.h"

#include <algorithm>

#include "config/global/CfgCommon.h"
#include "core/data/DataMgrCore.h"
#include "core/events/MineEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/DataMgrShop.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "ui/minigames/UIMineGame.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/UISecretShop.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::PropsType;

namespace
{

constexpr const char* LineText = "{0}/{1}";
constexpr const char* AmountText = "x{0}";

}  // namespace

const std::array<UIMineVip::Tab, UIMineVip::TabCount>& UIMineVip::Tabs()
{
    // A position in this table is the tab index. The arrays filled in OnCreate and the numbers
    // chosen in OnOpen follow the same order (drill 0, pickaxe 1, bomb 2), so a reordering has to
    // change them all.
    static const std::array<Tab, TabCount> tabs = {{
        {PropsType::Drill, 553003},
        {PropsType::Pickaxe, 553002},
        {PropsType::Bomb, 553004},
    }};
    return tabs;
}

int UIMineVip::CostPerRow(int index)
{
    const auto* table = Cfg::Global::TbCommon::Instance();
    // Without the table the cost is 0, which Refresh turns into zero rows.
    if (table == nullptr)
        return 0;
    const Cfg::Global::CfgCommon& common = table->Data();
    switch (Tabs()[static_cast<std::size_t>(index)].Kind)
    {
        case PropsType::Drill:
            return common.MineAutoCostDrill;
        case PropsType::Bomb:
            return common.MineAutoCostBomb;
        default:
            return common.MineAutoCostPickaxe;
    }
}

void UIMineVip::OnCreate()
{
    m_Selects = {Comps.mTransdrillSelect, Comps.mTranspickaxSelect, Comps.mTransbmobSelect};
    m_Amounts = {Comps.mTmpBtnDrillText, Comps.mTmpBtnPickMaxText, Comps.mTmpBtnBmobText};
    const std::array<Button*, TabCount> tabs = {Comps.mOBtndrill, Comps.mOBtnpickax, Comps.mOBtnbmob};
    for (int i = 0; i < TabCount; ++i)
    {
        if (Button* tab = tabs[static_cast<std::size_t>(i)])
            tab->OnClick().AddListener([this, i] { Select(i); });
    }
    if (Comps.mBtnclose)
        Comps.mBtnclose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
    if (Comps.mBtnresearch)
        Comps.mBtnresearch->OnClick().AddListener([this] { OnStart(); });
    auto step = [this](UIButtonSuper* button, auto change)
    {
        if (button)
            button->OnClick().AddListener(
                [this, change]
                {
                    // The result is stored unclamped, so each change function must itself stay
                    // within 0 and maxLine.
                    currLine = change(currLine, maxLine);
                    RefreshLine();
                });
    };
    // The Sub10 and Add10 buttons jump to the ends instead of moving by ten. With maxLine 7, Sub10
    // gives 0, Add10 gives 7, and Add1 at 7 stays there.
    step(Comps.mBtnSub1, [](int line, int) { return std::max(line - 1, 0); });
    step(Comps.mBtnSub10, [](int, int) { return 0; });
    step(Comps.mBtnAdd1, [](int line, int most) { return std::min(line + 1, most); });
    step(Comps.mBtnAdd10, [](int, int most) { return most; });
}

void UIMineVip::OnOpen()
{
    const PropsType kind = UserDatas().Get<PropsType>(0, PropsType::Pickaxe);
    selectIndex = kind == PropsType::Bomb ? 2 : kind == PropsType::Drill ? 0 : 1;
    Refresh();
}

void UIMineVip::Select(int index)
{
    selectIndex = index;
    Refresh();
}

int UIMineVip::Held() const
{
    Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    // No manager or no loaded record counts as holding nothing.
    if (core == nullptr || core->Data() == nullptr)
        return 0;
    return core->GetPropsNum(Tabs()[static_cast<std::size_t>(selectIndex)].Kind, 0).ToInt32();
}

// Sets the selected amount text and the cost before RefreshLine, which uses both. Holding 23 at a
// cost of 5 gives maxLine 4, and the count starts at that maximum: the texts read "4/4" and "x20".
// The other tabs' amounts are blanked.
void UIMineVip::Refresh()
{
    for (int i = 0; i < TabCount; ++i)
    {
        if (RectTransform* mark = m_Selects[static_cast<std::size_t>(i)])
            mark->GetGameObject().SetActive(i == selectIndex);
        if (Text* amount = m_Amounts[static_cast<std::size_t>(i)])
            amount->SetText("");
    }
    mTmppropNum = m_Amounts[static_cast<std::size_t>(selectIndex)];
    miCnt = CostPerRow(selectIndex);
    const int held = Held();
    if (Comps.mTmptip)
        Comps.mTmptip->SetText(Format::Composite(
            Game::L10nHelper::ToLaunguageTxt(Tabs()[static_cast<std::size_t>(selectIndex)].HintTextId),
            miCnt));
    if (held < miCnt)
    {
        maxLine = 0;
        currLine = 0;
    }
    else
    {
        // A cost of 0 affords no rows rather than dividing by it.
        maxLine = miCnt > 0 ? held / miCnt : 0;
        currLine = maxLine;
    }
    RefreshLine();
}

void UIMineVip::RefreshLine()
{
    if (Comps.mInputNum)
        Comps.mInputNum->SetTextWithoutNotify(Format::Composite(LineText, currLine, maxLine));
    if (mTmppropNum)
        mTmppropNum->SetText(Format::Composite(AmountText, static_cast<long long>(currLine) * miCnt));
}

void UIMineVip::OnStart()
{
    Game::FamilyRef<Game::DataMgrShop> shop;
    const Game::DataMgrShop* data = shop.WithRecord();
    if (data != nullptr && data->IsBuyVipCard())
    {
        // The amount is read afresh, as it may have changed since the last Refresh. Both tips
        // leave the window open so that the player can choose again.
        if (Held() < miCnt)
        {
            Game::ShowCommonTipsEvent::SendEventMessage(std::string(NoPropsTip));
            return;
        }
        // Reached when a row is affordable but the count was stepped down to 0.
        if (currLine <= 0)
        {
            Game::ShowCommonTipsEvent::SendEventMessage(std::string(NoDepthTip));
            return;
        }
        Game::MineVipEvent::SendEventMessage(currLine, Tabs()[static_cast<std::size_t>(selectIndex)].Kind);
        UniWindowHelper::CloseWindow(WindowName());
        return;
    }
    // Missing shop data is treated like having no card. The mining screen is closed too before the
    // shop opens.
    UniWindowHelper::CloseWindow(WindowName());
    UniWindowHelper::CloseWindow<UIMineGame>();
    UniWindowHelper::OpenWindowAsync<UISecretShop>({SecretShopPage});
}

}  // namespace Ostrand::UI
