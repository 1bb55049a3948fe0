/*
 * Shows a floating reward over a counter position when asked, and hides every tip when the view is
 * disabled. Tips are reused objects, filled in first and then switched on.
 */
#include "minigames/MarketDeskView.h"

#include "core/util/BigIntegerFormatter.h"

namespace Ostrand::GameMarket
{

void MarketDeskView::ShowRewardsTips(int index, const Platform::BigInteger& num, bool isDouble)
{
    // With four tips, indices 0 to 3 pass; others, and empty slots below, are ignored.
    if (index < 0 || index >= static_cast<int>(RewardsTips.size()))
    {
        return;
    }
    MarketFloatReward* tip = RewardsTips[static_cast<std::size_t>(index)].Get();
    if (tip == nullptr)
    {
        return;
    }
    if (Platform::Text* text = tip->Num.Get())
    {
        text->SetText(Game::BigIntegerFormatter::AAFormat(num));
    }
    if (Platform::GameObject* badge = tip->DoubleTips.Get())
    {
        badge->SetActive(isDouble);
    }
    // A tip still showing from an earlier sale is already active, so it goes off first to be
    // enabled afresh.
    tip->GetGameObject().SetActive(false);
    tip->GetGameObject().SetActive(true);
}

void MarketDeskView::OnDisable()
{
    // Otherwise a tip left active would reappear with the view.
    for (const auto& tip : RewardsTips)
    {
        if (MarketFloatReward* reward = tip.Get())
        {
            reward->GetGameObject().SetActive(false);
        }
    }
}

void MarketDeskView::OnCloned(const Platform::CloneMap& map)
{
    for (auto& tip : RewardsTips)
    {
        tip = map.Remap(tip);
    }
    DeskPosParent = map.Remap(DeskPosParent);
    WorkeSpawnPosParent = map.Remap(WorkeSpawnPosParent);
    WorkPosParent = map.Remap(WorkPosParent);
    ConsumeSpawnPosParent = map.Remap(ConsumeSpawnPosParent);
    ConsumerPosParent = map.Remap(ConsumerPosParent);
}

}  // namespace Ostrand::GameMarket
