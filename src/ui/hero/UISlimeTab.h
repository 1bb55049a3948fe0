#pragma once

// The character hub: a strip of five tabs above the page window it keeps open, one at a time (the
// character panel, skills, relics, mastery, traits). Opened by the tab bar with [tab index (int)]:
// 0 to 4 that tab, -1 the tab opened last.

#include <array>
#include <optional>
#include <string>

#include "config/enums/SystemUnLockType.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::UI
{

struct UISlimeTabComps
{
    // The strip's own node: it carries no picture, so the page under the strip takes its taps.
    Platform::GameObject* mGameObject = nullptr;
    UIButtonSuper* mBtntab0 = nullptr;
    Platform::Text* mTmptab0 = nullptr;
    UIButtonSuper* mBtntab1 = nullptr;
    Platform::Text* mTmptab1 = nullptr;
    Platform::RectTransform* mTranstabSkillLock = nullptr;
    UIButtonSuper* mBtntab2 = nullptr;
    Platform::Text* mTmptab2 = nullptr;
    Platform::RectTransform* mTranstabRemainsLock = nullptr;
    UIButtonSuper* mBtntab3 = nullptr;
    Platform::Text* mTmptab3 = nullptr;
    Platform::RectTransform* mTranstabProficiencyLock = nullptr;
    UIButtonSuper* mBtntab4 = nullptr;
    Platform::Text* mTmptab4 = nullptr;
    Platform::RectTransform* mTranstabSpecialLock = nullptr;
    Platform::RectTransform* mTransTabSelect = nullptr;
    Platform::Text* mTmpTabSelect = nullptr;
    Game::RedPointComps mRedPointCompsSlime;
    Game::RedPointComps mRedPointCompsSlimeAd;
    Game::RedPointComps mRedPointCompsSkill;
    Game::RedPointComps mRedPointCompsRelic;
    Game::RedPointComps mRedPointCompsMastery;
    Game::RedPointComps mRedPointCompsTrait;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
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
        v.Field("mBtntab4", mBtntab4);
        v.Field("mTmptab4", mTmptab4);
        v.Field("mTranstabSpecialLock", mTranstabSpecialLock);
        v.Field("mTransTabSelect", mTransTabSelect);
        v.Field("mTmpTabSelect", mTmpTabSelect);
        v.Field("mRedPointCompsSlime", mRedPointCompsSlime);
        v.Field("mRedPointCompsSlimeAd", mRedPointCompsSlimeAd);
        v.Field("mRedPointCompsSkill", mRedPointCompsSkill);
        v.Field("mRedPointCompsRelic", mRedPointCompsRelic);
        v.Field("mRedPointCompsMastery", mRedPointCompsMastery);
        v.Field("mRedPointCompsTrait", mRedPointCompsTrait);
    }

    UIButtonSuper* Tab(int index) const;
    Platform::Text* Label(int index) const;
    Platform::RectTransform* Lock(int index) const;
};

class UISlimeTab final : public Platform::UIWindowOf<UISlimeTabComps>
{
public:
    OSTRAND_WINDOW_ROW(UISlimeTab)

    static constexpr int TabCount = 5;
    // The page window of each tab, by full name: most are other screens, opened through the helper.
    static constexpr std::array<const char*, TabCount> TabWindows = {
        "Ostrand.UI.UISlime", "Ostrand.UI.UISkills", "Ostrand.UI.UIRelic", "Ostrand.UI.UIMastery",
        "Ostrand.UI.UICharacteristic"};
    // The feature each tab waits for; the character panel waits for none.
    static std::optional<Cfg::SystemUnLockType> TabUnlock(int index);

    int LastTabUIIndex() const { return lastTabUIIndex; }

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void InitRedDot();
    void ClearRedDot();
    void CheckSystemUnLock();
    void ClickTab(int index);
    void CloseTabUI(int index);
    void OpenTabUI(int index);

    bool isFirstOpen = true;
    int lastTabUIIndex = 0;
};

}  // namespace Ostrand::UI
