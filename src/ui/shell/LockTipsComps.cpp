/*
 * Shows or hides a cell's lock marks: the root follows needUnlock, and under it the background
 * matching the lock type is shown only while canUnlock holds.
 */
#include "ui/shell/LockTipsComps.h"

namespace Ostrand::UI
{

namespace
{

void SetShown(Platform::RectTransform* mark, bool shown)
{
    if (mark != nullptr)
    {
        mark->GetGameObject().SetActive(shown);
    }
}

}  // namespace

void LockTipsComps::SetUnLockTips(bool needUnlock, bool canUnlock, Cfg::LockType lockType)
{
    if (mGameObject != nullptr)
    {
        mGameObject->SetActive(needUnlock);
    }
    // The backgrounds keep their last state here; the next call with needUnlock set writes all
    // three again.
    if (!needUnlock)
    {
        return;
    }
    SetShown(mTransAdbg, canUnlock && lockType == Cfg::LockType::Ad);
    SetShown(mTransShopbg, canUnlock && lockType == Cfg::LockType::Package);
    SetShown(mTransIapbg, canUnlock && lockType == Cfg::LockType::Pay);
}

}  // namespace Ostrand::UI
