#pragma once

// The summon result window: draws the items of one machine from the weights of its current level,
// grants them and raises the machine's summon exp before anything shows, then reveals them cell by
// cell. From here the player summons again with the two price buttons or starts an auto draw that
// repeats the larger summon for gems until they run out, Stop is pressed or the window closes.
//
// User data: [machine (int: 0 skills, 1 pets, 2 gear), items to draw (int)].

#include <array>
#include <string>
#include <vector>

#include "config/enums/PropsType.h"
#include "config/enums/RarityType.h"
#include "config/shared/ConsumeValue.h"
#include "config/shared/SummonPossibility.h"
#include "core/events/PropsEvents.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"
#include "ui/shop/ItemShopGreenBtn.h"
#include "ui/shop/PropShopGetComps.h"

namespace Ostrand::UI
{

struct UIShopGetComps
{
    Platform::RectTransform* mTransPanel = nullptr;
    Platform::RectTransform* mTranspiaodai = nullptr;
    Platform::RectTransform* mSRectScroll = nullptr;
    Platform::RectTransform* mGGroupItems = nullptr;
    std::vector<PropShopGetComps> mPropShopGetCompsItemList;
    Platform::RectTransform* mTransBtns = nullptr;
    ItemShopGreenBtn mItemShopGreenBtnGet11;
    ItemShopGreenBtn mItemShopGreenBtnGet35;
    UIButtonSuper* mBtnGet35Auto = nullptr;
    Platform::Text* mTmpBtnGetAuto35Num = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    Platform::RectTransform* mTransAutoBtn = nullptr;
    UIButtonSuper* mBtnStop = nullptr;
    Platform::Image* mImgTicketImage = nullptr;
    Platform::Text* mTmpTicketNum = nullptr;
    Platform::Text* mTmpGemNum = nullptr;
    Platform::RectTransform* mTransConfirmTips = nullptr;
    Platform::Button* mOBtnConfirmTips = nullptr;
    UIButtonSuper* mBtnConfirmTipsConfirm = nullptr;
    UIButtonSuper* mBtnConfirmTipsClose = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransPanel", mTransPanel);
        v.Field("mTranspiaodai", mTranspiaodai);
        v.Field("mSRectScroll", mSRectScroll);
        v.Field("mGGroupItems", mGGroupItems);
        v.Field("mPropShopGetCompsItemList", mPropShopGetCompsItemList, 35);
        v.Field("mTransBtns", mTransBtns);
        v.Field("mItemShopGreenBtnGet11", mItemShopGreenBtnGet11);
        v.Field("mItemShopGreenBtnGet35", mItemShopGreenBtnGet35);
        v.Field("mBtnGet35Auto", mBtnGet35Auto);
        v.Field("mTmpBtnGetAuto35Num", mTmpBtnGetAuto35Num);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mTransAutoBtn", mTransAutoBtn);
        v.Field("mBtnStop", mBtnStop);
        v.Field("mImgTicketImage", mImgTicketImage);
        v.Field("mTmpTicketNum", mTmpTicketNum);
        v.Field("mTmpGemNum", mTmpGemNum);
        v.Field("mTransConfirmTips", mTransConfirmTips);
        v.Field("mOBtnConfirmTips", mOBtnConfirmTips);
        v.Field("mBtnConfirmTipsConfirm", mBtnConfirmTipsConfirm);
        v.Field("mBtnConfirmTipsClose", mBtnConfirmTipsClose);
    }
};

class UIShopGet final : public Platform::UIWindowOf<UIShopGetComps>
{
public:
    OSTRAND_WINDOW_ROW(UIShopGet)

    static constexpr int MaxResults = 35;
    static constexpr double CellDelayStep = 0.023;
    static constexpr double HighHoldSeconds = 1;
    static constexpr double ShakeDelaySeconds = 0.3;
    static constexpr double EndWaitSeconds = 0.6;
    static constexpr double AutoPauseSeconds = 0.2;

    // One drawn item, in draw order.
    struct Drawn
    {
        Cfg::PropsType Kind{};
        int Id = 0;
        Cfg::RarityType Rarity{};
        const std::string* IconPath = nullptr;
    };

    // The weighted pick: the index of the first entry whose running sum reaches a random 1..sum;
    // -1 when no weight is set.
    static int RandomByWeight(const std::vector<Cfg::SummonPossibility>& weights);

    // Draw, grant and book `num` items of one machine; the drawn items in draw order.
    const std::vector<Drawn>& GenRewardBySkill(int num) { return GenReward(0, num); }
    const std::vector<Drawn>& GenRewardByPet(int num) { return GenReward(1, num); }
    const std::vector<Drawn>& GenRewardByWeapon(int num) { return GenReward(2, num); }

    int Type() const { return type; }
    int Count() const { return cnt; }
    bool IsComplete() const { return isComplete; }
    bool IsLoop() const { return isLoop; }
    Cfg::RarityType ShowRarityType() const { return showRarityType; }
    const std::vector<Drawn>& LastDraw() const { return drawn; }
    // Openings of the window and draws started, for those who watch it from outside.
    int Opens() const { return opens; }
    int Draws() const { return draws; }

    void RefBtnGetStatue();
    void ShowTip();
    void HideTip();

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    struct Candidate
    {
        int Id = 0;
        Cfg::PropsType Kind{};
        Cfg::RarityType Rarity{};
        const std::string* IconPath = nullptr;
    };

    const std::vector<Drawn>& GenReward(int machine, int num);
    void CollectCandidates(int machine);
    const std::vector<Candidate>& CandidatesOf(Cfg::RarityType rarity);

    Platform::Routine ShowReward();
    void StartShowReward();
    void StopShowReward();
    void ResetItems();
    void Arrange();

    void PressAgain(bool first);
    void OnBtnGet11Clicked() { PressAgain(true); }
    void OnBtnGet35Clicked() { PressAgain(false); }
    void OnBtnGet35AutoClicked();
    void OnBtnStopClicked();
    void OnBtnCloseClicked();
    void OnOBtnConfirmTipsClicked() {}
    void OnBtnConfirmTipsConfirmClicked();
    void OnBtnConfirmTipsCloseClicked() { HideTip(); }

    int type = 0;
    int cnt = 0;
    bool isComplete = true;
    bool isLoop = false;
    Cfg::RarityType showRarityType{};
    std::vector<int> _oldPropIdList;
    bool isSelectClickBtn1 = false;
    Platform::RoutineHandle showRoutine;
    int opens = 0;
    int draws = 0;

    // Kept between draws so that repeated summons reuse their room.
    std::vector<Drawn> drawn;
    std::vector<Candidate> weapons;
    std::vector<Candidate> armors;
    std::array<std::vector<Candidate>, 8> byRarity;
    std::array<bool, 8> byRarityBuilt{};
    Game::PropsTypeDeltaList grants;
};

}  // namespace Ostrand::UI
