/*
 * Binds the nodes of an upgrade result window and of its repeated cells to typed fields, and
 * declares the window that fills them. The window's comps hold a list of cell comps, and both
 * structs hand their fields to a visitor under string names. Static helpers work on one cell at a
 * time, while the window keeps the props kind and a routine handle between calls.
 */
#pragma once

// The result of an upgrade-all: each item that rose, with its icon, rarity frame, old and new level,
// the cells popping in one a frame. User data: [PropsType (Weapon, Armor, Skill or Pet),
// UIPropUpGradle::LevelMap]. It changes nothing itself.

#include <map>
#include <utility>
#include <vector>

#include "config/enums/PropsType.h"
#include "config/enums/RarityType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct PropUpGradleComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Image* mImgRarity = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpOrgLevel = nullptr;
    Platform::Text* mTmpNewLevel = nullptr;

    // Passes the pointers themselves, so a visitor can fill them in. The strings repeat the member
    // names and nothing checks that they agree, so a rename has to change both.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mImgRarity", mImgRarity);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpOrgLevel", mTmpOrgLevel);
        v.Field("mTmpNewLevel", mTmpNewLevel);
    }
};

class PropUpGradleCompsExt
{
public:
    PropUpGradleCompsExt() = delete;
    static void InitIcon(PropUpGradleComps& cell, const std::string& path);
    static void InitQuaily(PropUpGradleComps& cell, Cfg::RarityType rarity);
};

struct UIPropUpGradleComps
{
    // Goes to the visitor together with the item list, which holds no cells by itself at
    // construction.
    static constexpr int Cells = 35;
    Platform::RectTransform* mTransroot = nullptr;
    Platform::Text* mTmpTitle = nullptr;
    Platform::GridLayoutGroup* mGGroupItems = nullptr;
    std::vector<PropUpGradleComps> mPropUpGradleCompsItemList;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::RectTransform* mTranspiaodai = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mPropUpGradleCompsItemList", mPropUpGradleCompsItemList, Cells);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTranspiaodai", mTranspiaodai);
    }
};

class UIPropUpGradle final : public Platform::UIWindowOf<UIPropUpGradleComps>
{
public:
    OSTRAND_WINDOW_ROW(UIPropUpGradle)

    // Item id to (old level, new level), listed by ascending id.
    using LevelMap = std::map<int, std::pair<int, int>>;

    static constexpr double CellDelayStep = 0.023;
    static constexpr double CellGrowSeconds = 0.1;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void HideAllItem();
    void OpenAnimComplete();
    // Takes the entries by value, so the routine does not lean on the caller's map. An entry {7,
    // {3, 5}} is item 7 going from level 3 to level 5.
    Platform::Routine ListItems(std::vector<std::pair<int, std::pair<int, int>>> entries);
    void StopListing();

    Cfg::PropsType _propsType{};
    Platform::RoutineHandle listRoutine;
};

}  // namespace Ostrand::UI
