#pragma once

// The progress rankings: the server's standing boards of player progress, one kind at a time from a
// dropdown of seven, with the first three players on a podium (rank 2, 1, 3 from the left) and every
// ranked player in a recycled list with a score text that suits the kind. Each opening starts on
// the main stage and every choice asks the server again; a failed request keeps what was shown.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/Task.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/PlayerHeadComps.h"
#include "ui/shell/WindowTable.h"

namespace ProtoBuf
{
class S2CGetRankingDetails;
class RankingData;
}  // namespace ProtoBuf

namespace Ostrand::UI
{

// A podium slot.
struct ProgressRankInfoComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Image* mImgNum = nullptr;
    Platform::Image* mImgTitle = nullptr;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    UIButtonSuper* mBtnAdd = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    PlayerHeadComps mPlayerHeadCompsItemPlayerHead;
    Platform::Text* mTmpNickName = nullptr;
    Platform::Text* mTmpStage = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgNum", mImgNum);
        v.Field("mImgTitle", mImgTitle);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mBtnAdd", mBtnAdd);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mPlayerHeadCompsItemPlayerHead", mPlayerHeadCompsItemPlayerHead);
        v.Field("mTmpNickName", mTmpNickName);
        v.Field("mTmpStage", mTmpStage);
    }
};

// A list row.
struct ProgressRankCellComps
{
    Platform::RectTransform* mTransnum1 = nullptr;
    Platform::RectTransform* mTransnum2 = nullptr;
    Platform::RectTransform* mTransnum3 = nullptr;
    Platform::Image* mImgTitle = nullptr;
    Platform::Text* mTmpNum = nullptr;
    Platform::Text* mTmpNickName = nullptr;
    Platform::Text* mTmpStage = nullptr;
    PlayerHeadComps mPlayerHeadCompsItemPlayerHead;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransnum1", mTransnum1);
        v.Field("mTransnum2", mTransnum2);
        v.Field("mTransnum3", mTransnum3);
        v.Field("mImgTitle", mImgTitle);
        v.Field("mTmpNum", mTmpNum);
        v.Field("mTmpNickName", mTmpNickName);
        v.Field("mTmpStage", mTmpStage);
        v.Field("mPlayerHeadCompsItemPlayerHead", mPlayerHeadCompsItemPlayerHead);
    }
};

struct UIProgressRankingComps
{
    static constexpr int PodiumCount = 3;

    Platform::RectTransform* mTransroot = nullptr;
    Platform::Image* mImgtopbg = nullptr;
    std::vector<ProgressRankInfoComps> mProgressRankInfoCompsRanksList;
    Platform::LoopScrollRect* mLVSRectRank = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::Dropdown* mTmpDdStageType = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mImgtopbg", mImgtopbg);
        v.Field("mProgressRankInfoCompsRanksList", mProgressRankInfoCompsRanksList, PodiumCount);
        v.Field("mLVSRectRank", mLVSRectRank);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTmpDdStageType", mTmpDdStageType);
    }
};

class UIProgressRanking final : public Platform::UIWindowOf<UIProgressRankingComps>
{
public:
    OSTRAND_WINDOW_ROW(UIProgressRanking)

    static constexpr const char* ITEM_PATH = "Assets/Res/Prefabs/UI/UIProgressRanking/ItemProgressRankCell.prefab";
    static constexpr int PoolMax = 8;
    static constexpr int KindCount = 7;
    // The top background of a kind, by its number.
    static std::string TopBgPath(int kind);
    // Every kind's top background, for the asset lists.
    static std::vector<std::string> TopBgPaths();

    class TopRankLoopRectSource final : public Platform::ILoopScrollPrefabSource,
                                        public Platform::ILoopScrollDataSource
    {
    public:
        explicit TopRankLoopRectSource(UIProgressRanking& window) : m_Window(window) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        void ProvideData(Platform::Transform& cell, int idx) override;

    private:
        UIProgressRanking& m_Window;
    };

    UIProgressRanking();
    ~UIProgressRanking() override;

    bool IsOpening() const { return _openRoutine.IsValid(); }
    // A ranking request is out.
    bool IsWaiting() const { return _waiting > 0; }
    int CurRankActivity() const { return _curRankActivity; }
    const std::vector<int>& ToggleDats() const { return toggleDats; }
    const std::vector<std::string>& ToggleTitles() const { return toggleTitles; }
    const ProtoBuf::S2CGetRankingDetails* Details() const { return s2CGetRankingDetails.get(); }
    // The score text of the chosen kind; none for a main stage the stage table lacks.
    std::optional<std::string> GetActivityValue(std::uint64_t score) const;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void Arrange();
    void InitDropdown();
    Platform::Routine Opening();
    void OnToggleChange(int i);
    Platform::Task<void> ChooseKind(int i);
    void SetRankList();
    void SetRank3(ProgressRankInfoComps& slot, const ProtoBuf::RankingData& entry);
    void FillCell(Platform::Transform& cell, int idx);
    void ShowScore(Platform::Text& label, std::uint64_t score) const;

    std::unique_ptr<TopRankLoopRectSource> infoSource;
    std::vector<int> toggleDats;
    std::vector<std::string> toggleTitles;
    int _curRankActivity = 0;
    int _waiting = 0;
    std::shared_ptr<ProtoBuf::S2CGetRankingDetails> s2CGetRankingDetails;
    Platform::RoutineHandle _openRoutine;
};

}  // namespace Ostrand::UI
