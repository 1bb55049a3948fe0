/*
 * Holds the widget pointers of one collection cell and hands each with its name to a visitor. The
 * pointers start null and PropEquipCompsExt tests each one before use, so a cell may lack some of
 * them. The badge and the lock marks are nested groups held by value, with methods of their own.
 */
#pragma once

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/LockTipsComps.h"

namespace Ostrand::UI
{

// The prop cell of the collections (weapons, armors, skills, pets), filled by PropEquipCompsExt.
struct PropComps
{
    Platform::GameObject* mGameObject = nullptr;
    UIButtonSuper* mBtnEquip = nullptr;
    Platform::Image* mImgEquip = nullptr;
    Platform::Image* mImgRarity = nullptr;  // rarity frame
    Platform::Image* mImgicon = nullptr;
    Platform::Text* mTmplv = nullptr;
    // Its width runs from 0 to 92 with the share of shards held, falls back to 0 once the upgrade
    // is affordable, and is full from level 100 on.
    Platform::RectTransform* mRectbar1 = nullptr;         // shard bar fill
    Platform::RectTransform* mRectbarUpgradle = nullptr;  // shown full when an upgrade is affordable
    Platform::Text* mTmplvProgress = nullptr;             // shard count
    // Hidden by scale 0, not by deactivating its object; mTransselect works the same way.
    Platform::RectTransform* mTransmask = nullptr;        // not-owned shade
    // Its active flag doubles as the cell's record of "not owned": SetUsingTgl reads it back to
    // decide on the two buttons.
    Platform::RectTransform* mTranslock = nullptr;
    Platform::RectTransform* mTransselect = nullptr;
    Platform::RectTransform* mTranstipUse = nullptr;  // in-use mark
    Platform::RectTransform* mTransarrow = nullptr;   // upgrade arrow
    Platform::Button* mOBtnDown = nullptr;            // unequip
    Platform::Button* mOBtnUp = nullptr;              // equip
    Game::RedPointComps mRedPointCompsRedPoint;
    LockTipsComps mLockTipsCompsLockTips;

    // Passes the members themselves, so a visitor whose Field takes references can fill them as
    // well as read them.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mBtnEquip", mBtnEquip);
        v.Field("mImgEquip", mImgEquip);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgicon", mImgicon);
        v.Field("mTmplv", mTmplv);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mRectbarUpgradle", mRectbarUpgradle);
        v.Field("mTmplvProgress", mTmplvProgress);
        v.Field("mTransmask", mTransmask);
        v.Field("mTranslock", mTranslock);
        v.Field("mTransselect", mTransselect);
        v.Field("mTranstipUse", mTranstipUse);
        v.Field("mTransarrow", mTransarrow);
        v.Field("mOBtnDown", mOBtnDown);
        v.Field("mOBtnUp", mOBtnUp);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mLockTipsCompsLockTips", mLockTipsCompsLockTips);
    }
};

}  // namespace Ostrand::UI
