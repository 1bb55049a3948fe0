// The decorations window over a fixture record: each kind's cells, selection, how-to-get text and
// wearing, the new marks, the preview, and a tab switch that must not leave another kind's
// selection wearable.

#include <string>
#include <vector>

#include "WindowFixture.h"
#include "config/global/CfgPlayerTitle.h"
#include "config/global/CfgProps.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Log.h"
#include "progression/DataMgrPlayerDeco.h"
#include "ui/hero/UIPlayerDeco.h"

namespace Ostrand::UI::Testing
{

using Platform::BigInteger;

namespace
{

bool Shown(const Platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveInHierarchy(); }
std::string Text(int id) { return Game::L10nHelper::GetLanguage(id); }
const Cfg::Global::CfgProps& Props(int id) { return *Cfg::Global::TbProps::Instance()->GetOrDefault(id); }

}  // namespace

class PlayerDecoTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Hook = Platform::Log::AddHook(
            [this](std::string_view text, std::string_view, Platform::LogType type)
            {
                if (type == Platform::LogType::Error || type == Platform::LogType::Exception ||
                    text.find("GetLanguage Cfg Failed!") != std::string_view::npos)
                    m_Errors.emplace_back(text);
            });
    }
    void TearDown() override
    {
        Platform::Log::RemoveHook(m_Hook);
        WindowTest::TearDown();
    }
    Game::DataMgrPlayerDeco& Deco() { return *dynamic_cast<Game::DataMgrPlayerDeco*>(m_Data); }
    UIButtonSuper* TabButton(UIPlayerDeco& w, int kind)
    {
        UIButtonSuper* tabs[] = {w.Comps.mBtnTab0, w.Comps.mBtnTab1, w.Comps.mBtnTab2};
        return tabs[kind];
    }
    void TapShown(const Platform::Component* part)
    {
        ASSERT_TRUE(Shown(part)) << "tapped while hidden";
        Tap(part->GetGameObject());
        Frame();
    }

    int m_Hook = 0;
    std::vector<std::string> m_Errors;
};

TEST_F(PlayerDecoTest, EachKindSelectsTellsHowToGetClearsItsNewMarkAndWearsWhatIsOwned)
{
    // The new account owns and wears head 5301 and nothing else.
    ASSERT_EQ(Deco().GetUsingHead(), 5301);
    UIPlayerDeco* w = Open<UIPlayerDeco>();
    ASSERT_NE(w, nullptr);
    const UIPlayerDecoComps& c = w->Comps;
    EXPECT_EQ(w->CurPanelType(), 0);
    EXPECT_TRUE(Shown(c.mSRectHeads));
    EXPECT_FALSE(Shown(c.mSRectHeadBoxes));
    EXPECT_FALSE(c.mPlayerHeadCompsItemPlayerHead.mImgHeadBox->Enabled()) << "no frame worn";
    EXPECT_FALSE(c.mImgPlayerTitleShow->Enabled()) << "no title worn";
    EXPECT_FALSE(Shown(c.mBtnUse)) << "nothing selected yet";

    struct Case
    {
        const char* name;
        int kind;
        int id;     // a decoration not owned at first
        int cell;   // its cell
        const char* rowsShown;  // per cell: L locked, W worn, O owned, - left as laid out
    };
    const Case cases[] = {
        {"head", 0, 5302, 1, "WLL---"},
        {"frame", 1, 5401, 0, "L--"},
        {"title", 2, 5502, 1, "LL-"},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        TapShown(TabButton(*w, k.kind));
        EXPECT_EQ(w->CurPanelType(), k.kind);
        EXPECT_EQ(c.mTmpTabSelect->GetText(), (k.kind == 0 ? c.mTmpTab0 : k.kind == 1 ? c.mTmpTab1 : c.mTmpTab2)->GetText());
        std::vector<DecoItemComps*> cells = w->Cells(k.kind);
        std::string looks;
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const bool listed = i < std::string(k.rowsShown).find('-');
            looks += !listed ? '-' : Shown(cells[i]->mTransLocked) ? 'L' : Shown(cells[i]->mTransEquiped) ? 'W' : 'O';
        }
        EXPECT_EQ(looks, k.rowsShown);

        // Not owned: locked, the how-to-get text, no use button; previewed in its place.
        TapShown(cells[size_t(k.cell)]->mBtnBg);
        EXPECT_EQ(w->Selected(k.kind), k.id);
        EXPECT_TRUE(Shown(cells[size_t(k.cell)]->mTransSelected));
        EXPECT_FALSE(Shown(c.mBtnUse));
        EXPECT_TRUE(Shown(c.mTmpGetDesc));
        EXPECT_EQ(c.mTmpGetDesc->GetText(), Text(Props(k.id).GetDesc));
        if (k.kind == 1)
        {
            EXPECT_TRUE(c.mPlayerHeadCompsItemPlayerHead.mImgHeadBox->Enabled());
        }
        if (k.kind == 2)
        {
            EXPECT_TRUE(c.mImgPlayerTitleShow->Enabled());
        }

        // Gained: marked new on its cell and its tab; a look clears both; now it can be worn.
        m_Data->HandlePropsDelta(k.id, BigInteger(1), false, Game::PropsDeltaType::None);
        Frame();
        EXPECT_TRUE(Shown(cells[size_t(k.cell)]->mRedPointCompsItemRedPoint.mTransRed));
        EXPECT_TRUE(Shown(c.mRedPointCompsTabsRedPointList[size_t(k.kind)].mTransRed));
        TapShown(cells[size_t(k.cell)]->mBtnBg);
        EXPECT_FALSE(Shown(cells[size_t(k.cell)]->mRedPointCompsItemRedPoint.mTransRed));
        EXPECT_FALSE(Shown(c.mRedPointCompsTabsRedPointList[size_t(k.kind)].mTransRed));
        EXPECT_FALSE(Shown(c.mTmpGetDesc));
        EXPECT_FALSE(Shown(c.mTransUsing));
        TapShown(c.mBtnUse);
        const int worn = k.kind == 0 ? Record().PlayerDecoData->UsingHeadId
                         : k.kind == 1 ? Record().PlayerDecoData->UsingHeadBoxId
                                       : Record().PlayerDecoData->UsingPlayerTitleId;
        EXPECT_EQ(worn, k.id);
        EXPECT_TRUE(Shown(cells[size_t(k.cell)]->mTransEquiped));
        EXPECT_TRUE(Shown(c.mTransUsing));
    }

    // The selections outlive a close.
    Stack().CloseWindow<UIPlayerDeco>();
    Frame();
    w = Open<UIPlayerDeco>();
    EXPECT_EQ(w->Selected(0), 5302);
    EXPECT_EQ(w->Selected(2), 5502);
    EXPECT_TRUE(Shown(w->Cells(0)[1]->mTransSelected));
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}

TEST_F(PlayerDecoTest, ATabSwitchRedrawsTheDetailSoAnUnownedFrameCannotBeWorn)
{
    UIPlayerDeco* w = Open<UIPlayerDeco>();
    ASSERT_NE(w, nullptr);
    const UIPlayerDecoComps& c = w->Comps;
    // The owned head selected: its use button shows.
    TapShown(w->Cells(0)[0]->mBtnBg);
    EXPECT_TRUE(Shown(c.mBtnUse));
    EXPECT_TRUE(Shown(c.mTransUsing)) << "it is the worn head";

    // The frames tab: no frame selected, so nothing to wear there.
    TapShown(TabButton(*w, 1));
    EXPECT_FALSE(Shown(c.mBtnUse));
    EXPECT_FALSE(Shown(c.mTmpGetDesc));
    // The unowned frame selected, then back to heads and to frames again: still not wearable.
    TapShown(w->Cells(1)[0]->mBtnBg);
    TapShown(TabButton(*w, 0));
    EXPECT_TRUE(Shown(c.mBtnUse)) << "the head's detail again";
    TapShown(TabButton(*w, 1));
    EXPECT_FALSE(Shown(c.mBtnUse));
    EXPECT_TRUE(Shown(c.mTmpGetDesc));
    EXPECT_EQ(Record().PlayerDecoData->UsingHeadBoxId, 0);

    // Wearing the worn head again changes nothing but keeps it.
    TapShown(TabButton(*w, 0));
    TapShown(c.mBtnUse);
    EXPECT_EQ(Record().PlayerDecoData->UsingHeadId, 5301);
    EXPECT_EQ(Record().PlayerDecoData->UsingHeadBoxId, 0);
    TapShown(c.mBtnClose);
    EXPECT_FALSE(Stack().HasWindow<UIPlayerDeco>());
}

}  // namespace Ostrand::UI::Testing
