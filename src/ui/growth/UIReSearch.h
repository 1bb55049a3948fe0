/*
 * Holds the widget bindings of the research window and the class that drives them. Each comps
 * struct has a Visit template that hands a visitor its fields by name. The class keeps the rows it
 * built, the selected research and the current gem price. The running research itself lives in the
 * account record as an id and a start time: a refresh works out the seconds left from it, a
 * countdown then ticks on its own copy, and at zero it asks for a refresh again. Apart from the
 * gem purchase, speed-ups act on that stored start time, not on the countdown.
 */
#pragma once

// The research window: the tree built from the prerequisite lists (one row per generation of
// dependants, lines from each research to those that need it), the detail of the selected research
// with its start button, the ore and tickets held, and the running research with its countdown and
// its ad, gem, VIP-card and ticket speed-ups. Opened by the mine hub with no user data.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/enums/PropsType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/EventBus.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Cfg::ReSearch
{
// Config rows are used here only through pointers and references, so the declaration is enough.
// Code that reads their fields, such as UIReSearchSpeed.cpp, includes
// config/research/CfgReSearch.h.
struct CfgReSearch;
}

namespace Ostrand::UI
{

class UILinePoints;

// One research cell; its three line slots carry the lines to the researches that need it.
struct ItemReSearchComps
{
    Platform::GameObject* mGameObject = nullptr;
    Platform::RectTransform* mTransLine0 = nullptr;
    Platform::RectTransform* mTransLine1 = nullptr;
    Platform::RectTransform* mTransLine2 = nullptr;
    UIButtonSuper* mBtnBtnIcon = nullptr;
    Platform::RectTransform* mTransselect = nullptr;
    Platform::RectTransform* mTransstatue = nullptr;
    Platform::RectTransform* mTransash = nullptr;
    Platform::RectTransform* mTransgreen = nullptr;
    Platform::RectTransform* mTransyellow = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::RectTransform* mRectbar1 = nullptr;
    Platform::Text* mTmpprogress = nullptr;
    Game::RedPointComps mRedPointCompsRedPoint;
    Platform::RectTransform* mTransclock = nullptr;

    // Passes each field as a name and a reference, so a visitor can read it or fill it in. A new
    // field has to be listed here too, or visitors never see it and it keeps its null default.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransLine0", mTransLine0);
        v.Field("mTransLine1", mTransLine1);
        v.Field("mTransLine2", mTransLine2);
        v.Field("mBtnBtnIcon", mBtnBtnIcon);
        v.Field("mTransselect", mTransselect);
        v.Field("mTransstatue", mTransstatue);
        v.Field("mTransash", mTransash);
        v.Field("mTransgreen", mTransgreen);
        v.Field("mTransyellow", mTransyellow);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mRectbar1", mRectbar1);
        v.Field("mTmpprogress", mTmpprogress);
        v.Field("mRedPointCompsRedPoint", mRedPointCompsRedPoint);
        v.Field("mTransclock", mTransclock);
    }

    // Returns the slots in order as a copy of the pointers: index 1 is mTransLine1. Changing the
    // array does not rebind the cell, and a slot that was never filled is null here as well.
    std::array<Platform::RectTransform*, 3> Lines() const { return {mTransLine0, mTransLine1, mTransLine2}; }
};

// One row of the tree: three cells, left to right.
struct ItemReSearch3Comps
{
    // Given to the visitor as the length of the cell list, because the vector starts empty and
    // cannot tell it how many cells a row has.
    static constexpr int Cells = 3;
    Platform::GameObject* mGameObject = nullptr;
    std::vector<ItemReSearchComps> mItemReSearchCompsitemList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mItemReSearchCompsitemList", mItemReSearchCompsitemList, Cells);
    }
};

struct UIReSearchComps
{
    Platform::RectTransform* mTransroot = nullptr;
    UIButtonSuper* mBtnMineInfo = nullptr;
    Platform::Text* mTmpBarMineText = nullptr;
    UIButtonSuper* mBtnTicketInfo = nullptr;
    Platform::Text* mTmpBarTicketText = nullptr;
    Platform::ScrollRect* mSRectReSearchs = nullptr;
    Platform::RectTransform* mTransContent = nullptr;
    ItemReSearchComps mItemReSearchCompsItemReSearch;
    Platform::Text* mTmpDetailTitle = nullptr;
    Platform::RectTransform* mTransDetail = nullptr;
    Platform::Text* mTmpDetailCurrAddition = nullptr;
    Platform::Text* mTmpDetailNextAddition = nullptr;
    Platform::Text* mTmpDetailOrgTime = nullptr;
    Platform::Text* mTmpDetailTime = nullptr;
    Platform::RectTransform* mTransDetailFull = nullptr;
    Platform::Text* mTmpDetailFullAddition = nullptr;
    UIButtonSuper* mBtnclose = nullptr;
    UIButtonSuper* mBtnresearch = nullptr;
    Platform::RectTransform* mTransbtnReSearchAdd = nullptr;
    Platform::RectTransform* mTransbtnReSearchAddGray = nullptr;
    Platform::Text* mTmpbtnReSearchNum = nullptr;
    Platform::RectTransform* mTransbtnReSearchGray = nullptr;
    Platform::RectTransform* mTransbtnReSearchMax = nullptr;
    // Panel of the running research. CheckIngData hides it when nothing runs or the time is up. It
    // also gives the countdown tween its id, so killing by TweenId(mTransing) stops the countdown.
    Platform::RectTransform* mTransing = nullptr;
    UIButtonSuper* mBtnseeAd = nullptr;
    Platform::Text* mTmpbtnSeeAd = nullptr;
    Platform::Text* mTmpbtnAdNum = nullptr;
    UIButtonSuper* mBtngem = nullptr;
    // Gem price of finishing now, white when the gems held cover it and red when they do not.
    Platform::Text* mTmpbtngemNum = nullptr;
    Platform::Text* mTmpingTitle = nullptr;
    Platform::Text* mTmpingTime = nullptr;
    UIButtonSuper* mBtnVip = nullptr;
    Platform::RectTransform* mTransvipGray = nullptr;
    // RefVipBtnStatue shows either this text, with the time the card skips, or mTmpvipTime, with
    // the cooldown left, and never both. Without a card this one shows, together with
    // mTransvipGray.
    Platform::Text* mTmpvipNormal = nullptr;
    Platform::Text* mTmpvipTime = nullptr;
    Game::RedPointComps mRedPointCompsvipRedPoint;
    UIButtonSuper* mBtnTicket = nullptr;
    ItemReSearch3Comps mItemReSearch3CompsItemReSearch3;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mBtnMineInfo", mBtnMineInfo);
        v.Field("mTmpBarMineText", mTmpBarMineText);
        v.Field("mBtnTicketInfo", mBtnTicketInfo);
        v.Field("mTmpBarTicketText", mTmpBarTicketText);
        v.Field("mSRectReSearchs", mSRectReSearchs);
        v.Field("mTransContent", mTransContent);
        v.Field("mItemReSearchCompsItemReSearch", mItemReSearchCompsItemReSearch);
        v.Field("mTmpDetailTitle", mTmpDetailTitle);
        v.Field("mTransDetail", mTransDetail);
        v.Field("mTmpDetailCurrAddition", mTmpDetailCurrAddition);
        v.Field("mTmpDetailNextAddition", mTmpDetailNextAddition);
        v.Field("mTmpDetailOrgTime", mTmpDetailOrgTime);
        v.Field("mTmpDetailTime", mTmpDetailTime);
        v.Field("mTransDetailFull", mTransDetailFull);
        v.Field("mTmpDetailFullAddition", mTmpDetailFullAddition);
        v.Field("mBtnclose", mBtnclose);
        v.Field("mBtnresearch", mBtnresearch);
        v.Field("mTransbtnReSearchAdd", mTransbtnReSearchAdd);
        v.Field("mTransbtnReSearchAddGray", mTransbtnReSearchAddGray);
        v.Field("mTmpbtnReSearchNum", mTmpbtnReSearchNum);
        v.Field("mTransbtnReSearchGray", mTransbtnReSearchGray);
        v.Field("mTransbtnReSearchMax", mTransbtnReSearchMax);
        v.Field("mTransing", mTransing);
        v.Field("mBtnseeAd", mBtnseeAd);
        v.Field("mTmpbtnSeeAd", mTmpbtnSeeAd);
        v.Field("mTmpbtnAdNum", mTmpbtnAdNum);
        v.Field("mBtngem", mBtngem);
        v.Field("mTmpbtngemNum", mTmpbtngemNum);
        v.Field("mTmpingTitle", mTmpingTitle);
        v.Field("mTmpingTime", mTmpingTime);
        v.Field("mBtnVip", mBtnVip);
        v.Field("mTransvipGray", mTransvipGray);
        v.Field("mTmpvipNormal", mTmpvipNormal);
        v.Field("mTmpvipTime", mTmpvipTime);
        v.Field("mRedPointCompsvipRedPoint", mRedPointCompsvipRedPoint);
        v.Field("mBtnTicket", mBtnTicket);
        v.Field("mItemReSearch3CompsItemReSearch3", mItemReSearch3CompsItemReSearch3);
    }
};

// Changes to the running research reach the screen in two ways. The ad reward, the gem purchase
// and a countdown at zero call Ref() directly, while the VIP card saves and sends
// ReSearchSpeedEvent. The ticket button only opens another window. A new speed-up should change
// the record first and then take one of these routes.
class UIReSearch final : public Platform::UIWindowOf<UIReSearchComps>
{
public:
    OSTRAND_WINDOW_ROW(UIReSearch)

    using Row = ::Cfg::ReSearch::CfgReSearch;

    // Passed along with the rewarded-video request and compared when a reward arrives, so a reward
    // for another position is ignored. Both sides must use this same constant.
    static constexpr const char* ADPOS_REWARD_KEY = "UIReSearch";
    static constexpr std::int64_t Min20 = 1200;
    static constexpr std::int64_t Min1 = 60;

    // The gem price of finishing a research with `seconds` left.
    static std::int64_t GetResearchGem(std::int64_t seconds, std::int32_t basePrice);

    // Read by tests and the player: the rows built, each research's cell, the selection.
    const std::vector<std::vector<const Row*>>& Rows() const { return _lineList; }
    const std::vector<ItemReSearch3Comps>& RowComps() const { return _search3CompsList; }
    const ItemReSearchComps* CellOf(int id) const;
    // Null until a research is selected. CheckIngData overrides the selection with the running
    // research whenever there is one.
    const Row* Selected() const { return _cfgReSearchSelect; }
    // The price last computed, by CheckIngData or by a countdown step. The gem button charges this
    // value, so it matches the one on screen.
    std::int64_t GemPrice() const { return _tbCommonReSearchSpeedGem; }

    // Scrolls the tree so that `target` shows in the middle of the view.
    void Nevigate(const Platform::RectTransform& target);

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void ArrangeCell(ItemReSearchComps& cell);
    Platform::Routine InitData();
    void BuildRows();
    void DrawLines();
    void Ref();
    Platform::Routine WaitRef();
    void RefUI();
    bool IsUnlock(const Row& cfg) const;
    void SetItemData(ItemReSearchComps& cell, const Row& cfg, bool isDetail);
    void Select(ItemReSearchComps& cell, const Row& cfg);
    void SetDetail(const Row& cfg);
    void RefMineBar();
    void OnBtnresearchClicked();
    void OnBtnInfoClicked(UIButtonSuper& button, ::Cfg::PropsType type);
    void OnBtncloseClicked();

    // The running research (ReSearchSpeed part).
    void CheckIngData();
    // Schedules a single step one second ahead, and each step schedules the next. An earlier
    // countdown must be killed first, or both chains would write the same texts. `dot` is an index
    // into _dots.
    void StartCountdown(std::string title, std::int64_t seconds, int dot);
    void ShowGemPrice();
    void RefVipBtnStatue();
    void OnBtnseeAdClicked();
    void OnSdkAdRewarded(const std::string& position);
    // Reached from the ad callback, or straight from the button when the ad request answers
    // RemoveAd.
    void GetReward();
    void OnBtngemClicked();
    void OnBtnVipClicked();
    void OnBtnTicketClicked();
    // Guard shared by the speed-up buttons. `running` is written even when the result is false,
    // and may then be null or a research already at its maximum level, so use it only after true.
    bool RunningBelowMax(const Row*& running) const;
    void StopTickers();

    std::vector<const Row*> _cfgReSearches;
    std::vector<ItemReSearch3Comps> _search3CompsList;
    std::vector<std::vector<const Row*>> _lineList;
    // Insertion order is layout order; a research met again keeps its later cell.
    std::vector<std::pair<const Row*, ItemReSearchComps*>> _cfgViewDict;
    // These are plain pointers to cells, so they dangle if the container that owns the cells
    // reallocates or drops them.
    std::vector<ItemReSearchComps*> _itemLists;
    std::map<int, std::vector<UILinePoints*>> _pointLines;
    // All entries are three characters long, padded with spaces, so the title keeps the same
    // number of characters as the dots turn.
    static constexpr std::array<const char*, 4> _dots{"   ", ".  ", ".. ", "..."};
    const Row* _cfgReSearchSelect = nullptr;
    std::int64_t _tbCommonReSearchSpeedGem = 0;
    ItemReSearchComps* _scrollCell = nullptr;
    ItemReSearchComps* _scrollRedCell = nullptr;
    bool _isEnterScroll = false;
    Platform::ListenerGroup eventGroup;
    // The running VIP cooldown loop, empty when there is none. It is killed before another is
    // started, so only one loop writes mTmpvipTime.
    Platform::TweenHandle _vipTimeTween;
    int sdkListener = 0;
    std::vector<Platform::RoutineHandle> routines;
};

}  // namespace Ostrand::UI
