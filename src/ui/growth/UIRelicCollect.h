#pragma once

// Every relic, under one foldable header per relic class: icon, name, description, owned and
// equipped. Read-only; opened from the relic page without user data.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIWindow.h"
#include "ui/growth/RelicGridComps.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

// A class header; its toggle folds the class's rows.
struct CollectTypeComps
{
    Platform::Toggle* mTglBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::RectTransform* mTransDown = nullptr;
    Platform::RectTransform* mTransUp = nullptr;

    void Init(const Cfg::Relic::CfgRelicClass& row);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTglBg", mTglBg);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mTmpName", mTmpName);
        v.Field("mTransDown", mTransDown);
        v.Field("mTransUp", mTransUp);
    }
};

// A relic row.
struct RelicCollectComps
{
    Platform::RectTransform* mTransActiveBg = nullptr;
    RelicGridComps mRelicGridCompsRelic;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpDesc = nullptr;

    // The row's relic; none until filled.
    const Cfg::Relic::CfgRelic* CfgRelic = nullptr;

    void Init(const Cfg::Relic::CfgRelic& relic);

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransActiveBg", mTransActiveBg);
        v.Field("mRelicGridCompsRelic", mRelicGridCompsRelic);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpDesc", mTmpDesc);
    }
};

struct UIRelicCollectComps
{
    static constexpr int ClassHeaders = 7;
    static constexpr int RowsPerClass = 4;
    static constexpr int RelicRows = ClassHeaders * RowsPerClass;
    Platform::RectTransform* mTransPanel = nullptr;
    std::vector<CollectTypeComps> mCollectTypeCompsTypeList;
    std::vector<RelicCollectComps> mRelicCollectCompsCollectList;
    UIButtonSuper* mBtnClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mCollectTypeCompsTypeList", mCollectTypeCompsTypeList, ClassHeaders);
        v.Field("mRelicCollectCompsCollectList", mRelicCollectCompsCollectList, RelicRows);
        v.Field("mBtnClose", mBtnClose);
    }
};

class UIRelicCollect final : public Platform::UIWindowOf<UIRelicCollectComps>
{
public:
    OSTRAND_WINDOW_ROW(UIRelicCollect)

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void Arrange();
    // The rows of class k: RowsPerClass from k's first, filled from the class's relic list.
    void ShowClassRows(int classIndex, bool shown);
    void OnBtnCloseClicked();

    // Each relic row's node, which folding shows and hides.
    std::vector<Platform::GameObject*> rowNodes;
};

}  // namespace Ostrand::UI
