/*
 * Turns the count of ads seen into a level, a progress bar and two bonus texts. GetVipTexts reads
 * the account and the level table and needs no open window, so other windows can call it;
 * SetVipInfo puts its result on the controls. Nothing is written back, and the texts are computed
 * afresh at each opening.
 */
#include "ui/shop/UIAdVip.h"

#include "config/battle/CfgStats.h"
#include "config/enums/StatsType.h"
#include "config/global/CfgAdVip.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

// Integer division drops the fraction: 1550 gives +15%. An unknown stat leaves the name empty but
// still shows the bonus.
std::string UIAdVip::BonusText(int statsType, int addition)
{
    auto* stats = Cfg::Battle::TbStats::Instance();
    const Cfg::Battle::CfgStats* row =
        stats != nullptr ? stats->GetByStatsType(static_cast<Cfg::StatsType>(statsType)) : nullptr;
    const std::string name = row != nullptr ? Game::L10nHelper::GetLanguage(row->Name) : std::string();
    return Format::Composite("{0} <color=#BDFF87>+{1}%</color>", name, addition / 100);
}

UIAdVip::VipTexts UIAdVip::GetVipTexts()
{
    VipTexts texts;
    auto* table = Cfg::Global::TbAdVip::Instance();
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    if (table == nullptr || table->DataList().empty())
    {
        Log::Error("UIAdVip: no ad VIP levels");
        return texts;
    }
    // Without account data the level is looked up for a count of 0.
    const int exp = data != nullptr && data->AdData ? data->AdData->AllSeeAdCnt : 0;
    const Cfg::Global::TbAdVip::ExpAndLv level = table->GetExpAndLv(exp);
    texts.IsMax = level.IsMax;
    texts.CurrExp = level.CurrExp;
    texts.MaxExp = level.MaxExp;
    texts.Level = Format::Composite("VIP {0}", level.Lv);
    if (const Cfg::Global::CfgAdVip* row = level.CfgAdVip)
    {
        texts.Atk = BonusText(static_cast<int>(row->StatsType1), row->Addition1);
        texts.Hp = BonusText(static_cast<int>(row->StatsType2), row->Addition2);
    }
    return texts;
}

void UIAdVip::OnCreate()
{
    Comps.mBtnClose->OnClick().AddListener(
        [this]
        {
            // The window closes only in the callback handed to the closing animation, so the
            // animation is not cut off.
            UniWindowHelper::PlayWindowAnim(false, &Comps.mTransroot->GetTransform(),
                                            [this] { UniWindowHelper::CloseWindow(WindowName()); });
        });
}

void UIAdVip::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, &Comps.mTransroot->GetTransform());
    SetVipInfo();
}

void UIAdVip::SetVipInfo()
{
    const VipTexts texts = GetVipTexts();
    Comps.mTmpvipLv->SetText(texts.Level);
    // The top level is tested first and fills the bar. Otherwise 30 of 120 gives 0.25 and a width
    // of 92.5; a MaxExp of 0 gives an empty bar instead of a division by zero.
    const float share = texts.IsMax ? 1.0f
                        : texts.MaxExp > 0
                            ? static_cast<float>(static_cast<double>(texts.CurrExp) / static_cast<double>(texts.MaxExp))
                            : 0.0f;
    Comps.mRectbar1->SetSizeDelta({BarWidth * share, BarHeight});
    Comps.mTmpexpPercent->SetText(texts.IsMax ? Game::L10nHelper::GetLanguage(MaxTextId)
                                              : Format::Composite("{0}/{1}", texts.CurrExp, texts.MaxExp));
    Comps.mTmpATK->SetText(texts.Atk);
    Comps.mTmpHP->SetText(texts.Hp);
}

}  // namespace Ostrand::UI
