#pragma once

// One relic cell, shared by the relic panel (a class per cell), the class detail (a relic of the
// class per cell) and the collection (a relic per row). Each window draws it in its own mode.

#include <string>

#include "config/enums/RelicClass.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/LockTipsComps.h"

namespace Cfg::Relic
{
struct CfgRelic;
struct CfgRelicClass;
}  // namespace Cfg::Relic

namespace Ostrand::UI
{

struct RelicGridComps
{
    UIButtonSuper* mBtnBg = nullptr;
    Platform::RectTransform* mTransBgSelect = nullptr;
    Platform::Image* mImgBgUsing = nullptr;
    Platform::Image* mImgTypeTag = nullptr;
    Platform::Image* mImgTypeIcon = nullptr;
    Platform::Image* mImgUsingIcon = nullptr;
    Platform::Text* mTmpLevel = nullptr;
    Platform::RectTransform* mTransLockMask = nullptr;
    Platform::RectTransform* mTransLock = nullptr;
    Platform::RectTransform* mTransEquiped = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    LockTipsComps mLockTipsCompsLockTips;

    const Cfg::Relic::CfgRelicClass* cfgRelicClass = nullptr;
    int relicId = 0;
    // The badge node the cell views; empty while it views none.
    std::string redDotName;

    // Panel: a class without an owned relic; a tap says the class is not owned yet.
    void InitLock(Cfg::RelicClass relicClass);
    // Panel: an owned class with its equipped relic (0: none); a tap opens the class detail.
    void InitGrid(Cfg::RelicClass relicClass, int id);
    // Class detail: one relic of the class; a tap shows it.
    void InitList(int id, int usingRelicId, int selectId);
    // Collection: one relic, no tap.
    void InitCollect(int id, int usingRelicId);

    void SwitchSelecting(bool on);
    void SwitchEquipedTips(bool on);
    void RemoveRedDotView();

    // Tiles of a layout built from the holder go into the cell's button; only the button takes taps.
    void Arrange();

    template <class V>
    void Visit(V& v)
    {
        v.Field("mBtnBg", mBtnBg);
        v.Field("mTransBgSelect", mTransBgSelect);
        v.Field("mImgBgUsing", mImgBgUsing);
        v.Field("mImgTypeTag", mImgTypeTag);
        v.Field("mImgTypeIcon", mImgTypeIcon);
        v.Field("mImgUsingIcon", mImgUsingIcon);
        v.Field("mTmpLevel", mTmpLevel);
        v.Field("mTransLockMask", mTransLockMask);
        v.Field("mTransLock", mTransLock);
        v.Field("mTransEquiped", mTransEquiped);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mLockTipsCompsLockTips", mLockTipsCompsLockTips);
    }

private:
    void LoadBg();
    // The relic's row; none, logged, for an id the table lacks.
    const Cfg::Relic::CfgRelic* RelicOf(int id, const char* mode) const;
    void ShowRedDot(std::string name);
};

}  // namespace Ostrand::UI
