#pragma once

// The mail window: every mail of the player (from the mail table, made on the device, from the
// server), ad mails first, then oldest first. A mail is claimed once inside its window, by its
// claim button, from its text's detail, or by a rewarded ad for an ad mail; claim-all takes every
// plain mail; the delete button drops the claimed ones.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/enums/AdType.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/Routine.h"
#include "platform/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/LoopScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "ui/shell/IAdAction.h"
#include "ui/shell/WindowTable.h"

namespace Ostrand::Game
{
struct CMailData;
}

namespace Ostrand::UI
{

struct MailCellComps
{
    Platform::RectTransform* mTransAdBg = nullptr;
    Platform::Text* mTmptitle = nullptr;
    Platform::Text* mTmptime = nullptr;
    Platform::RectTransform* mTransAdIcon = nullptr;
    Platform::RectTransform* mTransNomalIcon = nullptr;
    Platform::RectTransform* mTransMailOff = nullptr;
    Platform::Text* mTmpstatue = nullptr;
    Platform::RectTransform* mTransReward0 = nullptr;
    Platform::RectTransform* mTransReward1 = nullptr;
    Platform::RectTransform* mTransBtns = nullptr;
    UIButtonSuper* mBtnad = nullptr;
    UIButtonSuper* mBtnread = nullptr;
    UIButtonSuper* mBtnreceive = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransAdBg", mTransAdBg);
        v.Field("mTmptitle", mTmptitle);
        v.Field("mTmptime", mTmptime);
        v.Field("mTransAdIcon", mTransAdIcon);
        v.Field("mTransNomalIcon", mTransNomalIcon);
        v.Field("mTransMailOff", mTransMailOff);
        v.Field("mTmpstatue", mTmpstatue);
        v.Field("mTransReward0", mTransReward0);
        v.Field("mTransReward1", mTransReward1);
        v.Field("mTransBtns", mTransBtns);
        v.Field("mBtnad", mBtnad);
        v.Field("mBtnread", mBtnread);
        v.Field("mBtnreceive", mBtnreceive);
    }
};

struct UIMailComps
{
    Platform::RectTransform* mTransroot = nullptr;
    Platform::LoopScrollRect* mLVSRectMails = nullptr;
    UIButtonSuper* mBtnClose = nullptr;
    UIButtonSuper* mBtnDelRead = nullptr;
    UIButtonSuper* mBtnGet = nullptr;
    Platform::RectTransform* mTransEmpty = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTransroot", mTransroot);
        v.Field("mLVSRectMails", mLVSRectMails);
        v.Field("mBtnClose", mBtnClose);
        v.Field("mBtnDelRead", mBtnDelRead);
        v.Field("mBtnGet", mBtnGet);
        v.Field("mTransEmpty", mTransEmpty);
    }
};

namespace MailSlots
{
// The time label of a mail: the wait before its start, else the time left before its end.
std::string TimeText(const Game::CMailData& mail, std::int64_t now);
// A reward slot (icon, amount, claimed mark): an idle-gold reward is a number of hours.
void Fill(Platform::RectTransform& slot, int propsId, const Platform::BigInteger& num, bool claimed);
// The three children a slot built from a holder lacks.
void Build(Platform::RectTransform& slot);
}  // namespace MailSlots

class UIMail final : public Platform::UIWindowOf<UIMailComps>, public IAdAction
{
public:
    OSTRAND_WINDOW_ROW(UIMail)

    static constexpr const char* ITEM_TAB_PATH = "Assets/Res/Prefabs/UI/UIMail/ItemMailCell_Item_0.prefab";
    static constexpr int PoolMax = 8;
    static constexpr int TimeTextId = 491001;
    static constexpr const char* StartText = "可以领取！";

    class TabLoopRectSource final : public Platform::ILoopScrollPrefabSource, public Platform::ILoopScrollDataSource
    {
    public:
        explicit TabLoopRectSource(UIMail& window) : m_Window(window) {}
        Platform::Transform* GetObject(int index) override;
        void ReturnObject(Platform::Transform& cell) override;
        void ProvideData(Platform::Transform& cell, int idx) override;

        const Platform::Vector3 IconScale{0.5f, 0.5f, 0};

    private:
        UIMail& m_Window;
    };

    UIMail();
    ~UIMail() override;

    // While the opening caches the cell template or a mail operation waits for its answer.
    bool IsBusy() const;
    const std::vector<Game::CMailData*>& Mails() const;

    void InitData();
    void GetMailReward(Game::CMailData& mail);
    void OpenAdUI(Game::CMailData& mail);
    void OnAdReward(Cfg::AdType adType) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void Arrange();
    void FillCell(Platform::Transform& cell, int idx);
    void OnBtnCloseClicked();
    void OnBtnGetClicked();
    void OnBtnDelReadClicked();
    // Runs one mail operation at a time: the list's mails move while one waits for the server.
    bool Run(Platform::Routine routine);
    void StopRoutine();
    Platform::Routine Opening();
    Platform::Routine Rebuild();
    Platform::Routine ClaimOne(Game::CMailData* mail);
    Platform::Routine ClaimByAd(Game::CMailData* mail);
    Platform::Routine ClaimAll();
    Platform::Routine DeleteRead();

    std::unique_ptr<TabLoopRectSource> source;
    std::vector<Game::CMailData*>* mails = nullptr;
    Game::CMailData* seeAdMailData = nullptr;
    Platform::RoutineHandle routine;
};

}  // namespace Ostrand::UI
