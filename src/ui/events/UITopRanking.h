/*
 * Declares a window whose controls are reached through plain structs of node pointers, and the
 * source that feeds its recycled list. The structs name their nodes in Visit templates, so one
 * visitor can walk from the window's struct down into its rows. The window keeps the server data,
 * the config row and the shown panel as members, and the Refresh methods take nearly all their
 * input from there, so those members have to be set before a refresh. RankingLoopRectSource
 * borrows data through raw pointers and refers back to its window, so it depends on the lifetime
 * of both.
 */
#pragma once

// The ranking event: one time-limited board of the game server with four panels: the ranking
// (podium of the first three, every entry in a recycled list, the player's own row), the rewards by
// final rank, the score tasks in rounds with their round reward, and the packs for sale. A title bar
// counts the time left; an info popup shows the description. The lists come with the opening and
// are not refreshed while the window is open.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "liveops/DataMgrRanking.h"
#include "platform/EventBus.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/ItemPropNumComps.h"
#include "ui/shell/PlayerHeadComps.h"
#include "ui/shell/WindowTable.h"

namespace ProtoBuf
{
// Forward declarations are enough here because this header uses these types only through pointers,
// references and std::shared_ptr, which fixes its deleter when it takes ownership. A source file
// that reads their fields needs the full definitions.
class S2CGetRankingDetails;
class RankingData;
}  // namespace ProtoBuf
namespace Cfg::Ranking
{
struct CfgTopRankingActivity;
}
namespace Cfg::Purchase
{
struct CfgShopItem;
}

namespace Ostrand::UI
{

// A row of the ranking list; the whole row is its button.
struct TopRankingRankComps
{
    // The pointers start null and the struct has no destructor, so it refers to nodes without
    // owning them. None of them may be dereferenced before a visitor has filled it in.
    UIButtonSuper* mBtnBg = nullptr;
    Platform::RectTransform* mTransBgSelf = nullptr;
    std::vector<Platform::RectTransform*> mTransRankNumBgList;
    PlayerHeadComps mPlayerHeadCompsItemPlayerHead;
    Platform::Image* mImgPlayerTitle = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpRankNum = nullptr;
    Platform::Text* mTmpScore = nullptr;
    std::vector<Platform::RectTransform*> mTransNumIconList;

    // Not const, and each member is passed as an lvalue, so a visitor can write the node it finds
    // straight into the field. The name is a separate string that the compiler does not check
    // against the member; a rename has to be made in both places to keep them equal.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mBtnBg", mBtnBg);
        v.Field("mTransBgSelf", mTransBgSelf);
        // For a list, the third argument tells the visitor how many elements belong to it; the
        // vector itself starts empty. Here that is two backgrounds, so the indices are 0 and 1.
        v.Field("mTransRankNumBgList", mTransRankNumBgList, 2);
        v.Field("mPlayerHeadCompsItemPlayerHead", mPlayerHeadCompsItemPlayerHead);
        v.Field("mImgPlayerTitle", mImgPlayerTitle);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpRankNum", mTmpRankNum);
        v.Field("mTmpScore", mTmpScore);
        // There are three icons, so an index derived from a rank needs a bounds check. Taking rank
        // minus one, rank 3 gives index 2, the last icon, while rank 4 gives index 3, past the
        // end.
        v.Field("mTransNumIconList", mTransNumIconList, 3);
    }
};

// A podium slot.
struct TopRankingShowComps
{
    // The slot holds its own root, so it can be handled as a whole. TopRankingRankComps has no
    // such field, because the root of a list cell arrives as the Transform passed to FillCell.
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpName = nullptr;
    PlayerHeadComps mPlayerHeadCompsItemPlayerHead;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    Platform::Image* mImgPlayerTitle = nullptr;
    UIButtonSuper* mBtnSupport = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpName", mTmpName);
        v.Field("mPlayerHeadCompsItemPlayerHead", mPlayerHeadCompsItemPlayerHead);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mImgPlayerTitle", mImgPlayerTitle);
        v.Field("mBtnSupport", mBtnSupport);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
    }
};

// A rank band and its rewards.
struct TRRewardsComps
{
    // Also passed to Visit as the length of the reward list, so code that loops over the cells by
    // this constant stays in step with the number the visitor is asked for.
    static constexpr int RewardCount = 4;
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTransBgSelf = nullptr;
    Platform::RectTransform* mTransRankNumBg0 = nullptr;
    Platform::RectTransform* mTransRankNumBg1 = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsRewardsList;
    Platform::Text* mTmpRankNum = nullptr;
    std::vector<Platform::RectTransform*> mTransNumIconList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransBgSelf", mTransBgSelf);
        v.Field("mTransRankNumBg0", mTransRankNumBg0);
        v.Field("mTransRankNumBg1", mTransRankNumBg1);
        v.Field("mItemPropNumCompsRewardsList", mItemPropNumCompsRewardsList, RewardCount);
        v.Field("mTmpRankNum", mTmpRankNum);
        v.Field("mTransNumIconList", mTransNumIconList, 3);
    }
};

// A score task of the shown round.
struct TopRankingTaskComps
{
    // Equal to TRRewardsComps::RewardCount but independent of it: changing one leaves the other at
    // 4.
    static constexpr int RewardCount = 4;
    Platform::RectTransform* mGameObject = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsRewardsList;
    UIButtonSuper* mBtnGet = nullptr;
    Platform::RectTransform* mTransGo = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;
    Platform::Text* mTmpDesc = nullptr;
    Platform::RectTransform* mRectBar = nullptr;
    Platform::Text* mTmpProgress = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mItemPropNumCompsRewardsList", mItemPropNumCompsRewardsList, RewardCount);
        v.Field("mBtnGet", mBtnGet);
        v.Field("mTransGo", mTransGo);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mTmpDesc", mTmpDesc);
        v.Field("mRectBar", mRectBar);
        v.Field("mTmpProgress", mTmpProgress);
    }
};

// A pack for sale.
struct TRPackComps
{
    // Cells are fixed at three per pack, with indices 0 to 2. A loop over a pack's contents has to
    // stop at this count as well as at the end of the contents, since a fourth item has no cell.
    static constexpr int ContentCount = 3;
    Platform::RectTransform* mGameObject = nullptr;
    Platform::RectTransform* mTransBg0 = nullptr;
    Platform::RectTransform* mTransBg1 = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsContentsList;
    UIButtonSuper* mBtnBuy = nullptr;
    Platform::RectTransform* mTransBuyGray = nullptr;
    Platform::Text* mTmpPrice = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpLimit = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransBg0", mTransBg0);
        v.Field("mTransBg1", mTransBg1);
        v.Field("mItemPropNumCompsContentsList", mItemPropNumCompsContentsList, ContentCount);
        v.Field("mBtnBuy", mBtnBuy);
        v.Field("mTransBuyGray", mTransBuyGray);
        v.Field("mTmpPrice", mTmpPrice);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpLimit", mTmpLimit);
    }
};

// The root of the binding tree. The podium, rewards, tasks and packs have a fixed number of rows,
// set by the constants below; the ranking goes through a LoopScrollRect and therefore has no row
// list here.
struct UITopRankingComps
{
    static constexpr int PodiumCount = 3;
    static constexpr int RankRewardRows = 7;
    // One less than TRRewardsComps::RewardCount. A band with four rewards fills its own row
    // completely but has one more than these cells can show, so the two lists cannot share a loop
    // limit.
    static constexpr int OwnRewardCells = 3;
    static constexpr int TaskRows = 6;
    static constexpr int RoundRewardCells = 4;
    static constexpr int PackCount = 7;
    static constexpr int TabCount = 4;

    Platform::RectTransform* mTransTopBg = nullptr;
    Platform::Image* mImgBanner = nullptr;
    Platform::RectTransform* mTransRankingPanel = nullptr;
    std::vector<TopRankingShowComps> mTopRankingShowCompsTopsList;
    Platform::RectTransform* mTransRanking = nullptr;
    Platform::LoopScrollRect* mLVSRectRanking = nullptr;
    Platform::Text* mTmpRankingScoreName = nullptr;
    PlayerHeadComps mPlayerHeadCompsMyRankHead;
    Platform::Image* mImgMyRankPlayerTitle = nullptr;
    Platform::Text* mTmpMyRankName = nullptr;
    Platform::Text* mTmpMyRankNum = nullptr;
    Platform::Text* mTmpMyRankScore = nullptr;
    Platform::RectTransform* mTransMyRankNumIcons = nullptr;
    Platform::RectTransform* mTransRwardsPanel = nullptr;
    Platform::RectTransform* mTransRewards = nullptr;
    Platform::RectTransform* mRectRewards = nullptr;
    std::vector<TRRewardsComps> mTRRewardsCompsRewardsList;
    Platform::Text* mTmpMyRankRewardsNum = nullptr;
    Platform::RectTransform* mTransMyRankRewardsNumIcons = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsMyRewardsList;
    Platform::RectTransform* mTransTaskPanel = nullptr;
    std::vector<TopRankingTaskComps> mTopRankingTaskCompsTaskList;
    Platform::Text* mTmpTaskTitle = nullptr;
    std::vector<ItemPropNumComps> mItemPropNumCompsRoundRewardsList;
    UIButtonSuper* mBtnGetRoundRewards = nullptr;
    Game::RedPointComps mRedPointCompsRoundRewards;
    Platform::RectTransform* mTransRoundNotComplete = nullptr;
    Platform::RectTransform* mTransPackPanel = nullptr;
    std::vector<TRPackComps> mTRPackCompsPacksList;
    Platform::RectTransform* mTransTitleBg = nullptr;
    Platform::Text* mTmpRankTitle = nullptr;
    Platform::Text* mTmpRankingTime = nullptr;
    UIButtonSuper* mBtnShop = nullptr;
    UIButtonSuper* mBtnInfo = nullptr;
    UIButtonSuper* mBtntab0 = nullptr;
    Platform::Text* mTmptab0 = nullptr;
    UIButtonSuper* mBtntab1 = nullptr;
    Platform::Text* mTmptab1 = nullptr;
    // Tabs 1 to 3 each have a lock node declared after their label; tab 0 has none. Code that
    // walks the tabs by index therefore cannot assume a lock for index 0.
    Platform::RectTransform* mTranstabSkillLock = nullptr;
    UIButtonSuper* mBtntab2 = nullptr;
    Platform::Text* mTmptab2 = nullptr;
    Platform::RectTransform* mTranstabRemainsLock = nullptr;
    UIButtonSuper* mBtntab3 = nullptr;
    Platform::Text* mTmptab3 = nullptr;
    Platform::RectTransform* mTranstabProficiencyLock = nullptr;
    Platform::RectTransform* mTransTabSelect = nullptr;
    Platform::RectTransform* mTransTabSelectBg0 = nullptr;
    Platform::RectTransform* mTransTabSelectBg1 = nullptr;
    Platform::Text* mTmpTabSelect = nullptr;
    Game::RedPointComps mRedPointCompsTask;
    Game::RedPointComps mRedPointCompsPack;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::RectTransform* mTransTips = nullptr;
    Platform::RectTransform* mTransTipsPanel = nullptr;
    Platform::Text* mTmpTips = nullptr;
    UIButtonSuper* mBtnCloseTips = nullptr;

    // The tab buttons and their labels, in tab order (filled at creation).
    std::vector<UIButtonSuper*> mBtntabList;
    // Runs parallel to mBtntabList: index 2 has to mean mBtntab2 in one and mTmptab2 in the other.
    // Neither list goes through Visit, so binding the nodes leaves both empty.
    std::vector<Platform::Text*> mTmptabList;

    // Nested structs and lists of structs are handed over whole. The row structs declared above
    // have their own Visit, which lets the visitor descend into them with the same calls.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransTopBg", mTransTopBg);
        v.Field("mImgBanner", mImgBanner);
        v.Field("mTransRankingPanel", mTransRankingPanel);
        v.Field("mTopRankingShowCompsTopsList", mTopRankingShowCompsTopsList, PodiumCount);
        v.Field("mTransRanking", mTransRanking);
        v.Field("mLVSRectRanking", mLVSRectRanking);
        v.Field("mTmpRankingScoreName", mTmpRankingScoreName);
        v.Field("mPlayerHeadCompsMyRankHead", mPlayerHeadCompsMyRankHead);
        v.Field("mImgMyRankPlayerTitle", mImgMyRankPlayerTitle);
        v.Field("mTmpMyRankName", mTmpMyRankName);
        v.Field("mTmpMyRankNum", mTmpMyRankNum);
        v.Field("mTmpMyRankScore", mTmpMyRankScore);
        v.Field("mTransMyRankNumIcons", mTransMyRankNumIcons);
        v.Field("mTransRwardsPanel", mTransRwardsPanel);
        v.Field("mTransRewards", mTransRewards);
        v.Field("mRectRewards", mRectRewards);
        v.Field("mTRRewardsCompsRewardsList", mTRRewardsCompsRewardsList, RankRewardRows);
        v.Field("mTmpMyRankRewardsNum", mTmpMyRankRewardsNum);
        v.Field("mTransMyRankRewardsNumIcons", mTransMyRankRewardsNumIcons);
        v.Field("mItemPropNumCompsMyRewardsList", mItemPropNumCompsMyRewardsList, OwnRewardCells);
        v.Field("mTransTaskPanel", mTransTaskPanel);
        v.Field("mTopRankingTaskCompsTaskList", mTopRankingTaskCompsTaskList, TaskRows);
        v.Field("mTmpTaskTitle", mTmpTaskTitle);
        v.Field("mItemPropNumCompsRoundRewardsList", mItemPropNumCompsRoundRewardsList, RoundRewardCells);
        v.Field("mBtnGetRoundRewards", mBtnGetRoundRewards);
        v.Field("mRedPointCompsRoundRewards", mRedPointCompsRoundRewards);
        v.Field("mTransRoundNotComplete", mTransRoundNotComplete);
        v.Field("mTransPackPanel", mTransPackPanel);
        v.Field("mTRPackCompsPacksList", mTRPackCompsPacksList, PackCount);
        v.Field("mTransTitleBg", mTransTitleBg);
        v.Field("mTmpRankTitle", mTmpRankTitle);
        v.Field("mTmpRankingTime", mTmpRankingTime);
        v.Field("mBtnShop", mBtnShop);
        v.Field("mBtnInfo", mBtnInfo);
        v.Field("mBtntab0", mBtntab0);
        v.Field("mTmptab0", mTmptab0);
        v.Field("mBtntab1", mBtntab1);
        v.Field("mTmptab1", mTmptab1);
        v.Field("mTranstabSkillLock", mTranstabSkillLock);
        v.Field("mBtntab2", mBtntab2);
        v.Field("mTmptab2", mTmptab2);
        v.Field("mTranstabRemainsLock", mTranstabRemainsLock);
        v.Field("mBtntab3", mBtntab3);
        v.Field("mTmptab3", mTmptab3);
        v.Field("mTranstabProficiencyLock", mTranstabProficiencyLock);
        v.Field("mTransTabSelect", mTransTabSelect);
        v.Field("mTransTabSelectBg0", mTransTabSelectBg0);
        v.Field("mTransTabSelectBg1", mTransTabSelectBg1);
        v.Field("mTmpTabSelect", mTmpTabSelect);
        v.Field("mRedPointCompsTask", mRedPointCompsTask);
        v.Field("mRedPointCompsPack", mRedPointCompsPack);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTransTips", mTransTips);
        v.Field("mTransTipsPanel", mTransTipsPanel);
        v.Field("mTmpTips", mTmpTips);
        v.Field("mBtnCloseTips", mBtnCloseTips);
    }
};

class UITopRanking final : public Platform::UIWindowOf<UITopRankingComps>
{
public:
    OSTRAND_WINDOW_ROW(UITopRanking)

    using InfoPair = std::pair<std::optional<Game::RankingInfo>, std::optional<Game::RankingInfo>>;
    using DetailsPair = std::pair<std::shared_ptr<ProtoBuf::S2CGetRankingDetails>,
                                  std::shared_ptr<ProtoBuf::S2CGetRankingDetails>>;

    static constexpr const char* ITEM_PATH = "Assets/Res/Prefabs/UI/UITopRanking/ItemTopRankingRank_Ranks_0.prefab";
    static constexpr int PoolMax = 6;
    static constexpr int TimeTextId = 950005;
    static constexpr int PackLimitTextId = 950016;
    static constexpr int RoundTitleTextId = 950022;
    static constexpr float BarStart = 18;
    static constexpr float BarLength = 182;
    static constexpr float BarHeight = 20;

    // One object plays both roles for the scroll view: it supplies and takes back cells, and it
    // fills them. As a nested class it may call the window's private members, FillCell among them.
    class RankingLoopRectSource final : public Platform::ILoopScrollPrefabSource,
                                        public Platform::ILoopScrollDataSource
    {
    public:
        // The reference cannot be pointed at another window later, so a source stays tied to the
        // one it was built for and must not be used after that window is gone.
        explicit RankingLoopRectSource(UITopRanking& window) : m_Window(window) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        // Cells are recycled, so one that last showed index 2 can come back for index 12. Every
        // visual state that depends on the entry has to be set again, including hiding what the
        // new entry lacks.
        void ProvideData(Platform::Transform& cell, int idx) override;
        void Init(const Cfg::Ranking::CfgTopRankingActivity* cfg, const ProtoBuf::S2CGetRankingDetails* details,
                  const Game::RankingInfo* info);

        // These three pointers are borrowed: the class never deletes them, and they are null from
        // construction until assigned. Whatever they point to has to stay alive and in place for
        // as long as the list can ask for cells.
        const Cfg::Ranking::CfgTopRankingActivity* cfg = nullptr;
        const ProtoBuf::S2CGetRankingDetails* rankingDatas = nullptr;
        const Game::RankingInfo* rankingInfo = nullptr;

    private:
        UITopRanking& m_Window;
    };

    UITopRanking();
    ~UITopRanking() override;

    // Looks at nothing but the routine handle, so the answer is only as current as _openRoutine.
    bool IsOpening() const { return _openRoutine.IsValid(); }
    // Returns a plain pointer, so the caller gets no share in the lifetime and should not keep it
    // across a reload of the data.
    const Game::RankingInfo* rankingInfo() const;
    const ProtoBuf::S2CGetRankingDetails* s2cGetRankingDetails() const;
    // Null as long as _cfg has not been set.
    const Cfg::Ranking::CfgTopRankingActivity* ActivityRow() const { return _cfg; }
    int ShownPanel() const { return _panel; }
    int CurShopId() const { return curShopId; }
    // The first rank of each band row as shown, in table order ("{first}-{last}" past rank 3).
    static std::vector<std::pair<int, int>> RankBands(const Cfg::Ranking::CfgTopRankingActivity& cfg);
    // The key of the band that pays a rank: the smallest key at or above it; none past every key or
    // for an unranked player (0 or below).
    static std::optional<int> OwnRewardKey(const Cfg::Ranking::CfgTopRankingActivity& cfg, int rank);

    // The index follows tab order and has TabCount values, 0 to 3.
    void OnBtnSubTabClicked(int index);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    // Returns a routine, so the work need not be finished when the call returns. Code that can run
    // in between has to cope with data that has not arrived, such as empty pairs or a null _cfg.
    Platform::Routine Opening();
    void RefreshTopBg();
    void RefreshTitle();
    void RefreshActivity();
    void RefreshRankingPanel();
    // Takes a reference, which cannot express "no entry", so the caller must have the player's own
    // row in hand before calling.
    void RefreshPlayerRankInfo(const ProtoBuf::RankingData& own);
    void RefreshTopRankShow();
    void RefreshRewardsPanel();
    void RefreshMyRankRewards();
    void RefreshPacksPanel();
    void RefreshTaskPanel();
    // The first two parameters are both int, so swapping the type and the score still compiles.
    // Check their order at each call.
    void OnTaskBtnGetClicked(int type, int taskScore, bool noScore);
    void OnBtnGetRoundRewardsClicked();
    // The row is passed by reference. A click handler that stores the reference needs the config
    // row to outlive it.
    void OnPackBuyClicked(const Cfg::Purchase::CfgShopItem& item);
    void OnBtnShopClicked();
    void FillCell(Platform::Transform& cell, int idx);
    void KillTitleTween();
    void RemoveRedDots();
    int ShownType() const;

    // Declared before the data members, and members are destroyed in reverse order, so the source
    // outlives infos and details during destruction. A destructor added to it must not read its
    // borrowed pointers.
    std::unique_ptr<RankingLoopRectSource> rankSource;
    Platform::ListenerGroup eventGroup;
    // Each half is stored by value inside an optional and may be empty. A pointer to a contained
    // value goes stale when that half is reset, so it has to be fetched again after a change.
    InfoPair infos;
    // Each half may be null. Replacing one can release the old message if this was its last owner,
    // even while a raw pointer to it is still held elsewhere.
    DetailsPair details;
    int curPageIndex = 0;
    const Cfg::Ranking::CfgTopRankingActivity* _cfg = nullptr;
    // Holds at most one name per key. Assigning through the index operator replaces an earlier
    // name, while emplace would keep the old one.
    std::map<std::size_t, std::string> redDotsMap;
    // An empty optional means that no name is held, which is different from holding an empty
    // string. Test it before reading the value.
    std::optional<std::string> roundRedDotName;
    std::optional<std::string> panelRedDotName;
    // Kept as a member so that KillTitleTween can reach a tween started in an earlier call.
    Platform::TweenHandle titleTimeTween;
    int curShopId = 0;
    int _panel = 0;
    bool m_BuiltLayout = false;
    // Declared last and so destroyed first, while the other members still exist.
    Platform::RoutineHandle _openRoutine;
};

}  // namespace Ostrand::UI
