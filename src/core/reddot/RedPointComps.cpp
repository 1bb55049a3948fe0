/*
 * Turns a badge state into active flags on the badge object and its five marks. Show and Hide set
 * all the marks on each call, so no mark is left over from an earlier state, and SetUnLockTips
 * maps an unlock route onto one of the two.
 */
#include "core/reddot/RedPointComps.h"

namespace Ostrand::Game
{

namespace
{

void SetShown(Platform::RectTransform* mark, bool shown)
{
    // A badge may be bound without some of its marks; a missing one is skipped.
    if (mark != nullptr)
    {
        mark->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void RedPointComps::Show(RedDotType redDotType, bool useArrowRedDot)
{
    if (mGameObject != nullptr && !mGameObject->ActiveSelf())
    {
        mGameObject->SetActive(true);
    }
    SetShown(mTransRed, redDotType == RedDotType::RedDot && !useArrowRedDot);
    SetShown(mTransArrow, redDotType == RedDotType::RedDot && useArrowRedDot);
    SetShown(mTransAd, redDotType == RedDotType::Ad);
    SetShown(mTransIap, redDotType == RedDotType::Pay);
    SetShown(mTransShop, redDotType == RedDotType::Package);
}

void RedPointComps::Hide()
{
    if (mGameObject != nullptr)
    {
        mGameObject->SetActive(false);
    }
    SetShown(mTransArrow, false);
    SetShown(mTransRed, false);
    SetShown(mTransAd, false);
    SetShown(mTransShop, false);
    SetShown(mTransIap, false);
}

void RedPointComps::SetUnLockTips(bool needUnlock, Cfg::LockType lockType)
{
    if (!needUnlock)
    {
        Hide();
        return;
    }
    switch (lockType)
    {
    case Cfg::LockType::Ad:
        Show(RedDotType::Ad, false);
        break;
    case Cfg::LockType::Pay:
        Show(RedDotType::Pay, false);
        break;
    case Cfg::LockType::Package:
        Show(RedDotType::Package, false);
        break;
    // A route without a mark leaves the badge as it was, so an earlier mark stays visible until
    // Hide or another Show.
    default:
        break;
    }
}

}  // namespace Ostrand::Game
