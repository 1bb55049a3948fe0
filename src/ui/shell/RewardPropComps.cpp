/*
 * Fills a reward cell and switches its claim marks. Both SetProp overloads end in Show, which
 * writes the amount, rarity frame and icon and, on request, clears the marks through ResetPoint.
 * SetRec then sets the claim state, so it belongs after a SetProp that resets.
 */
#include "ui/shell/RewardPropComps.h"

#include <string>

#include "core/assets/SpriteLoadHelper.h"
#include "core/util/TimeHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

void SetShown(RectTransform* node, bool shown)
{
    if (node != nullptr)
    {
        node->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void RewardPropComps::SetProp(const Cfg::Global::CfgProps& cfgProp, int num, bool isReset)
{
    Show(cfgProp, num, cfgProp.Type == Cfg::PropsType::IdleGold, isReset);
}

void RewardPropComps::SetProp(int propid, int num, bool isReset)
{
    // A missing table and an unknown id both leave row null, so they end in the same log line.
    auto* table = Cfg::Global::TbProps::Instance();
    const Cfg::Global::CfgProps* row = table != nullptr ? table->GetOrDefault(propid) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Format::Composite("RewardPropComps: prop {0} is not in TbProps", propid));
        return;
    }
    Show(*row, num, false, isReset);
}

// With num 3, hours gives 3 followed directly by the hours word, otherwise just 3.
void RewardPropComps::Show(const Cfg::Global::CfgProps& cfgProp, int num, bool hours, bool isReset)
{
    if (mTmpNum != nullptr)
    {
        mTmpNum->SetText(hours ? Format::Composite("{0}{1}", num, Game::TimeHelper::GetLanguageHours())
                               : Format::Composite("{0}", num));
    }
    if (mImgRarity != nullptr)
    {
        Game::SpriteLoadHelper::LoadRarityBg(*mImgRarity, cfgProp.Rarity);
    }
    if (mImgicon != nullptr)
    {
        Game::SpriteLoadHelper::LoadOverrideSprite(*mImgicon, cfgProp.Icon, false);
    }
    // Without a reset, marks set by an earlier SetRec survive the refill.
    if (isReset)
    {
        ResetPoint();
    }
}

void RewardPropComps::ResetPoint()
{
    mRedPointCompsRedPoint.Hide();
    SetShown(mTranslock, false);
    SetShown(mTransRec, false);
    SetShown(mTranslightSp, false);
}

// Glow and badge go together and the received mark is their opposite, so one side is always
// switched off. The lock is not touched here; ResetPoint hides it.
void RewardPropComps::SetRec(bool isAllow)
{
    SetShown(mTranslightSp, isAllow);
    if (isAllow)
    {
        mRedPointCompsRedPoint.Show(Game::RedDotType::RedDot, false);
    }
    else
    {
        mRedPointCompsRedPoint.Hide();
    }
    SetShown(mTransRec, !isAllow);
}

// Setting replaces rather than adds, so a reused cell does not run the handlers of its earlier
// rewards.
void RewardPropComps::SetClick(std::function<void()> action)
{
    if (mOBtnroot != nullptr)
    {
        mOBtnroot->OnClick().SetListener(std::move(action));
    }
}

}  // namespace Ostrand::UI
