#pragma once

// The pass's quest list: one row per current pass quest, claimable first, then unfinished, then
// received, weekly quests first within each; a claim pays dragon crystals that fly to the window's
// counter. It is the list's row source and data source.

#include <tuple>
#include <vector>

#include "config/enums/TaskLimitType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

class UIPassCard;

// One quest row; its root is the row's button.
struct ItemPassCardDayQuestComps
{
    UIButtonSuper* mGameObject = nullptr;
    Platform::RectTransform* mTransIapBg = nullptr;
    Platform::Text* mTmpType = nullptr;
    Platform::Text* mTmpTime = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Text* mTmpPreRewardNum = nullptr;
    Platform::RectTransform* mRectbar1 = nullptr;
    Platform::Text* mTmpProgress = nullptr;
    Platform::RectTransform* mTransCompleteRec = nullptr;
    Platform::Text* mTmpCompleteRewardNum = nullptr;
    Platform::RectTransform* mTransComplete = nullptr;
    Platform::RectTransform* mTransIapLock = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransIapBg", mTransIapBg);
        v.Field("mTmpType", mTmpType);
        v.Field("mTmpTime", mTmpTime);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTmpPreRewardNum", mTmpPreRewardNum);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mTmpProgress", mTmpProgress);
        v.Field("mTransCompleteRec", mTransCompleteRec);
        v.Field("mTmpCompleteRewardNum", mTmpCompleteRewardNum);
        v.Field("mTransComplete", mTransComplete);
        v.Field("mTransIapLock", mTransIapLock);
    }
};

class PassCardQuestLoopAdapter final : public Platform::ILoopScrollPrefabSource,
                                       public Platform::ILoopScrollDataSource
{
public:
    static constexpr float BarWidth = 494;
    static constexpr float BarHeight = 26;

    explicit PassCardQuestLoopAdapter(UIPassCard& window);
    ~PassCardQuestLoopAdapter() override;
    PassCardQuestLoopAdapter(const PassCardQuestLoopAdapter&) = delete;
    PassCardQuestLoopAdapter& operator=(const PassCardQuestLoopAdapter&) = delete;

    Platform::Transform* GetObject(int index) override;
    void ReturnObject(Platform::Transform& transform) override;
    void ProvideData(Platform::Transform& transform, int index) override;

    // Orders the current quests again and fills the rows in view (from the first row once an open).
    void RefreshList();
    // (finished, received, limit type) of a held quest.
    std::tuple<bool, bool, Cfg::TaskLimitType> SortQuestHelp(int id) const;
    void Dispose();

    // The quest ids in display order.
    const std::vector<int>& ListData() const { return _listData; }

    bool IsFill = false;

private:
    void OnQuestClick(int id, UIButtonSuper& button);

    std::vector<Platform::Transform*> m_Pool_Card;
    UIPassCard& _uiPassCard;
    std::vector<int> _listData;
};

}  // namespace Ostrand::UI
