/*
 * Declares the structs that tie the window's layout to typed control pointers. Each has a Visit
 * template that hands a visitor the name of a member and a reference to it, so a binder can fill
 * the pointers without the struct knowing how. The large struct nests the small input group,
 * singly and in two vectors, and the order of its Visit calls gives the bindings their indices, 0
 * to 99. Moving, adding or removing one call shifts the indices after it, so the members, Visit
 * and BindingCount have to change together.
 */
#pragma once

// The control binders of the test-tool window. The window class is not part of the game and no
// behaviour is attached to its controls; the binders keep its layout bindable.

#include <vector>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Ostrand::UI
{

// One input group: a button, an input field and a tip label.
struct TestInputBtnComps
{
    // Null until a visitor writes it, like the two below. GroupObject starts from this pointer, so
    // a group without its button has no group object even when the input and the tip are bound.
    Platform::Button* mOBtnBtn = nullptr;
    Platform::InputField* mInputTxt = nullptr;
    Platform::Text* mTmpTips = nullptr;

    // The group's object: the node that holds its controls.
    Platform::GameObject* GroupObject() const
    {
        // The holder is taken to be the button's direct parent, so a node put between the two in
        // the layout would become the answer. An unbound button and a button with no parent both
        // give null, and callers must test for it.
        Platform::Transform* parent = mOBtnBtn != nullptr ? mOBtnBtn->GetTransform().Parent() : nullptr;
        return parent != nullptr ? &parent->GetGameObject() : nullptr;
    }

    // The visitor gets references to the pointers, not copies, so it can write them. The strings
    // repeat the member names by hand, and the compiler does not notice when only one side is
    // renamed.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnBtn", mOBtnBtn);
        v.Field("mInputTxt", mInputTxt);
        v.Field("mTmpTips", mTmpTips);
    }
};

// The shape of the input group, but with mInputLevel in place of mInputTxt and without
// GroupObject. The ten groups in mTestInputBtnCompsStatsList are TestInputBtnComps and not this
// type, so their input is reached through mInputTxt.
struct TestBtnStatsComps
{
    Platform::Button* mOBtnBtn = nullptr;
    Platform::InputField* mInputLevel = nullptr;
    Platform::Text* mTmpTips = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mOBtnBtn", mOBtnBtn);
        v.Field("mInputLevel", mInputLevel);
        v.Field("mTmpTips", mTmpTips);
    }
};

// 100 bindings, by index; an input group binds over the nested holder at its index.
struct UITestToolComps
{
    // Counts indices, not Visit calls. Visit makes 88 calls: 86 take one index each and the two
    // lists take 4 and 10, so 86 + 4 + 10 = 100. The number is written by hand and has to follow a
    // change in Visit.
    static constexpr int BindingCount = 100;

    // Index 0. The members from here to mTglAutoCombine take one index each, 0 to 26.
    Platform::Toggle* mTglStageSave = nullptr;
    // Groups are held by value, so they exist before binding with their three pointers null. A
    // group takes a single index, here 1; its button, input and tip belong to its own Visit and
    // add nothing to the count.
    TestInputBtnComps mTestInputBtnCompsSave{};
    TestInputBtnComps mTestInputBtnCompsLoad{};
    TestInputBtnComps mTestInputBtnCompsLoadJson{};
    Platform::Toggle* mTglRecordMode = nullptr;
    // Indices 5 to 12 are four pairs of buttons, Less at the odd index and More at the even one
    // after it.
    Platform::Button* mOBtnBarXLess = nullptr;
    Platform::Button* mOBtnBarXMore = nullptr;
    Platform::Button* mOBtnBarYLess = nullptr;
    Platform::Button* mOBtnBarYMore = nullptr;
    Platform::Button* mOBtnBarSLess = nullptr;
    Platform::Button* mOBtnBarSMore = nullptr;
    Platform::Button* mOBtnBattleWidthLess = nullptr;
    Platform::Button* mOBtnBattleWidthMore = nullptr;
    Platform::Toggle* mTglHideBar = nullptr;
    Platform::Toggle* mTglHideBarKeepStage = nullptr;
    Platform::Toggle* mTglHideStageInfo = nullptr;
    Platform::Dropdown* mTmpDdPropsType = nullptr;
    Platform::Dropdown* mTmpDdPropsIndex = nullptr;
    // Index 18, between dropdowns: the kinds of control are mixed, so the type at an index has to
    // be read off Visit.
    TestInputBtnComps mTestInputBtnCompsRes{};
    Platform::Dropdown* mTmpDdStageType = nullptr;
    Platform::Dropdown* mTmpDdStageIds = nullptr;
    Platform::Button* mOBtnReset = nullptr;
    TestInputBtnComps mTestInputBtnCompsTestStage{};
    Platform::Dropdown* mTmpDdSkills = nullptr;
    Platform::Dropdown* mTmpDdEquipmentType = nullptr;
    TestInputBtnComps mTestInputBtnCompsChestLevel{};
    Platform::Toggle* mTglAutoCombine = nullptr;
    // Starts empty, so it must not be indexed before binding has given it its elements. It takes
    // four indices, which puts the next member, mTmpDdSystemLockType, at 27 + 4 = 31.
    std::vector<TestInputBtnComps> mTestInputBtnCompsEquipmentsList;  // 27-30
    Platform::Dropdown* mTmpDdSystemLockType = nullptr;
    Platform::Button* mOBtnSystemLock = nullptr;
    Platform::Button* mOBtnSystemUnLockAll = nullptr;
    Platform::Button* mOBtnEquipSkill = nullptr;
    TestInputBtnComps mTestInputBtnCompsTask{};
    TestInputBtnComps mTestInputBtnCompsServerAdd{};
    TestInputBtnComps mTestInputBtnCompsGuide{};
    Platform::Button* mOBtnCloseGuide = nullptr;
    Platform::Button* mOBtnDeleteAccount = nullptr;
    Platform::Dropdown* mTmpDdLeader = nullptr;
    Platform::Button* mOBtnTotalRechargeOver = nullptr;
    // Five separate members at indices 42 to 46, not a vector, so code that treats them alike has
    // to name each one.
    Platform::Dropdown* mTmpDdPet1 = nullptr;
    Platform::Dropdown* mTmpDdPet2 = nullptr;
    Platform::Dropdown* mTmpDdPet3 = nullptr;
    Platform::Dropdown* mTmpDdPet4 = nullptr;
    Platform::Dropdown* mTmpDdPet5 = nullptr;
    // Ten groups, so the member after the list is at 47 + 10 = 57. Copying this struct copies the
    // vector, but the pointers in the copy still refer to the same controls.
    std::vector<TestInputBtnComps> mTestInputBtnCompsStatsList;  // 47-56
    TestInputBtnComps mTestInputBtnCompsShopGetEquip{};
    TestInputBtnComps mTestInputBtnCompsShopGetSkill{};
    TestInputBtnComps mTestInputBtnCompsShopGetPet{};
    TestInputBtnComps mTestInputBtnCompsOffline{};
    TestInputBtnComps mTestInputBtnCompsMail{};
    // Indices 62 to 98 are buttons without a break, one index per member.
    Platform::Button* mOBtnMailReset = nullptr;
    Platform::Button* mOBtnMailDailyReset = nullptr;
    Platform::Button* mOBtnPictorialBookReset = nullptr;
    Platform::Button* mOBtnReSearchReset = nullptr;
    Platform::Button* mOBtnAdDayDataReset = nullptr;
    Platform::Button* mOBtnAdDayDataClear = nullptr;
    Platform::Button* mOBtnMineDataReset = nullptr;
    Platform::Button* mOBtnShopDataReset = nullptr;
    Platform::Button* mOBtnSecShopBuyTime = nullptr;
    Platform::Button* mOBtnSecShopDayTime = nullptr;
    Platform::Button* mOBtnWeekCardExpire = nullptr;
    Platform::Button* mOBtnMonthCardExpire = nullptr;
    Platform::Button* mOBtnSecShopCheckReward = nullptr;
    Platform::Button* mOBtnMarketDataReset = nullptr;
    Platform::Button* mOBtnSeeSdkLog = nullptr;
    Platform::Button* mOBtnTestError = nullptr;
    Platform::Button* mOBtnTestCrash = nullptr;
    Platform::Button* mOBtnDaily7Clear = nullptr;
    Platform::Button* mOBtnDaily7Add = nullptr;
    Platform::Button* mOBtnDaily7Open = nullptr;
    Platform::Button* mOBtnCloseAd = nullptr;
    Platform::Button* mOBtnOpenAd = nullptr;
    Platform::Button* mOBtnClearEquipAd = nullptr;
    Platform::Button* mOBtnClearAssignmentBoomReceive = nullptr;
    Platform::Button* mOBtnClearAssignmentBoomOp = nullptr;
    Platform::Button* mOBtnActivityDiary7 = nullptr;
    Platform::Button* mOBtnActivityDiary7Add1 = nullptr;
    Platform::Button* mOBtnActivityOqiGrowUp = nullptr;
    Platform::Button* mOBtnActivityClear = nullptr;
    Platform::Button* mOBtnPassCardClear = nullptr;
    Platform::Button* mOBtnTraitClear = nullptr;
    Platform::Button* mOBtnClearCharacterGuide = nullptr;
    Platform::Button* mOBtnServerPay = nullptr;
    Platform::Button* mOBtnServerPayVery = nullptr;
    Platform::Button* mOBtnServerPayReward = nullptr;
    Platform::Button* mOBtnServerPayRelase = nullptr;
    Platform::Button* mOBtnServerPayCheckAll = nullptr;
    // The last index, 99, is BindingCount - 1; a field bound after it needs a larger count.
    Platform::Toggle* mTglSwitch = nullptr;

    // Follows the declarations line for line. A visitor sees the order of these calls and not that
    // of the members, so reordering the calls alone is enough to change the indices.
    template <class V>
    void Visit(V& v)
    {
        v.Field("mTglStageSave", mTglStageSave);
        // A nested group is passed whole, under one name. A visitor has to tell it from a plain
        // pointer by its type and can then call the group's own Visit.
        v.Field("mTestInputBtnCompsSave", mTestInputBtnCompsSave);
        v.Field("mTestInputBtnCompsLoad", mTestInputBtnCompsLoad);
        v.Field("mTestInputBtnCompsLoadJson", mTestInputBtnCompsLoadJson);
        v.Field("mTglRecordMode", mTglRecordMode);
        v.Field("mOBtnBarXLess", mOBtnBarXLess);
        v.Field("mOBtnBarXMore", mOBtnBarXMore);
        v.Field("mOBtnBarYLess", mOBtnBarYLess);
        v.Field("mOBtnBarYMore", mOBtnBarYMore);
        v.Field("mOBtnBarSLess", mOBtnBarSLess);
        v.Field("mOBtnBarSMore", mOBtnBarSMore);
        v.Field("mOBtnBattleWidthLess", mOBtnBattleWidthLess);
        v.Field("mOBtnBattleWidthMore", mOBtnBattleWidthMore);
        v.Field("mTglHideBar", mTglHideBar);
        v.Field("mTglHideBarKeepStage", mTglHideBarKeepStage);
        v.Field("mTglHideStageInfo", mTglHideStageInfo);
        v.Field("mTmpDdPropsType", mTmpDdPropsType);
        v.Field("mTmpDdPropsIndex", mTmpDdPropsIndex);
        v.Field("mTestInputBtnCompsRes", mTestInputBtnCompsRes);
        v.Field("mTmpDdStageType", mTmpDdStageType);
        v.Field("mTmpDdStageIds", mTmpDdStageIds);
        v.Field("mOBtnReset", mOBtnReset);
        v.Field("mTestInputBtnCompsTestStage", mTestInputBtnCompsTestStage);
        v.Field("mTmpDdSkills", mTmpDdSkills);
        v.Field("mTmpDdEquipmentType", mTmpDdEquipmentType);
        v.Field("mTestInputBtnCompsChestLevel", mTestInputBtnCompsChestLevel);
        v.Field("mTglAutoCombine", mTglAutoCombine);
        // The third argument gives the number of elements, which a vector that is still empty
        // cannot tell. It must agree with the 27-30 at the member: with 5 here, the indices after
        // the list would all move up by one.
        v.Field("mTestInputBtnCompsEquipmentsList", mTestInputBtnCompsEquipmentsList, 4);
        v.Field("mTmpDdSystemLockType", mTmpDdSystemLockType);
        v.Field("mOBtnSystemLock", mOBtnSystemLock);
        v.Field("mOBtnSystemUnLockAll", mOBtnSystemUnLockAll);
        v.Field("mOBtnEquipSkill", mOBtnEquipSkill);
        v.Field("mTestInputBtnCompsTask", mTestInputBtnCompsTask);
        v.Field("mTestInputBtnCompsServerAdd", mTestInputBtnCompsServerAdd);
        v.Field("mTestInputBtnCompsGuide", mTestInputBtnCompsGuide);
        v.Field("mOBtnCloseGuide", mOBtnCloseGuide);
        v.Field("mOBtnDeleteAccount", mOBtnDeleteAccount);
        v.Field("mTmpDdLeader", mTmpDdLeader);
        v.Field("mOBtnTotalRechargeOver", mOBtnTotalRechargeOver);
        v.Field("mTmpDdPet1", mTmpDdPet1);
        v.Field("mTmpDdPet2", mTmpDdPet2);
        v.Field("mTmpDdPet3", mTmpDdPet3);
        v.Field("mTmpDdPet4", mTmpDdPet4);
        v.Field("mTmpDdPet5", mTmpDdPet5);
        // There are 44 calls before this one and the earlier list adds 3 extra indices, so the ten
        // elements start at 44 + 3 = 47 and end at 56.
        v.Field("mTestInputBtnCompsStatsList", mTestInputBtnCompsStatsList, 10);
        v.Field("mTestInputBtnCompsShopGetEquip", mTestInputBtnCompsShopGetEquip);
        v.Field("mTestInputBtnCompsShopGetSkill", mTestInputBtnCompsShopGetSkill);
        v.Field("mTestInputBtnCompsShopGetPet", mTestInputBtnCompsShopGetPet);
        v.Field("mTestInputBtnCompsOffline", mTestInputBtnCompsOffline);
        v.Field("mTestInputBtnCompsMail", mTestInputBtnCompsMail);
        v.Field("mOBtnMailReset", mOBtnMailReset);
        v.Field("mOBtnMailDailyReset", mOBtnMailDailyReset);
        v.Field("mOBtnPictorialBookReset", mOBtnPictorialBookReset);
        v.Field("mOBtnReSearchReset", mOBtnReSearchReset);
        v.Field("mOBtnAdDayDataReset", mOBtnAdDayDataReset);
        v.Field("mOBtnAdDayDataClear", mOBtnAdDayDataClear);
        v.Field("mOBtnMineDataReset", mOBtnMineDataReset);
        v.Field("mOBtnShopDataReset", mOBtnShopDataReset);
        v.Field("mOBtnSecShopBuyTime", mOBtnSecShopBuyTime);
        v.Field("mOBtnSecShopDayTime", mOBtnSecShopDayTime);
        v.Field("mOBtnWeekCardExpire", mOBtnWeekCardExpire);
        v.Field("mOBtnMonthCardExpire", mOBtnMonthCardExpire);
        v.Field("mOBtnSecShopCheckReward", mOBtnSecShopCheckReward);
        v.Field("mOBtnMarketDataReset", mOBtnMarketDataReset);
        v.Field("mOBtnSeeSdkLog", mOBtnSeeSdkLog);
        v.Field("mOBtnTestError", mOBtnTestError);
        v.Field("mOBtnTestCrash", mOBtnTestCrash);
        v.Field("mOBtnDaily7Clear", mOBtnDaily7Clear);
        v.Field("mOBtnDaily7Add", mOBtnDaily7Add);
        v.Field("mOBtnDaily7Open", mOBtnDaily7Open);
        v.Field("mOBtnCloseAd", mOBtnCloseAd);
        v.Field("mOBtnOpenAd", mOBtnOpenAd);
        v.Field("mOBtnClearEquipAd", mOBtnClearEquipAd);
        v.Field("mOBtnClearAssignmentBoomReceive", mOBtnClearAssignmentBoomReceive);
        v.Field("mOBtnClearAssignmentBoomOp", mOBtnClearAssignmentBoomOp);
        v.Field("mOBtnActivityDiary7", mOBtnActivityDiary7);
        v.Field("mOBtnActivityDiary7Add1", mOBtnActivityDiary7Add1);
        v.Field("mOBtnActivityOqiGrowUp", mOBtnActivityOqiGrowUp);
        v.Field("mOBtnActivityClear", mOBtnActivityClear);
        v.Field("mOBtnPassCardClear", mOBtnPassCardClear);
        v.Field("mOBtnTraitClear", mOBtnTraitClear);
        v.Field("mOBtnClearCharacterGuide", mOBtnClearCharacterGuide);
        v.Field("mOBtnServerPay", mOBtnServerPay);
        v.Field("mOBtnServerPayVery", mOBtnServerPayVery);
        v.Field("mOBtnServerPayReward", mOBtnServerPayReward);
        v.Field("mOBtnServerPayRelase", mOBtnServerPayRelase);
        v.Field("mOBtnServerPayCheckAll", mOBtnServerPayCheckAll);
        // Index 99 again by count: 87 calls come before, and the two lists add 3 and 9 extra
        // indices.
        v.Field("mTglSwitch", mTglSwitch);
    }
};

}  // namespace Ostrand::UI
