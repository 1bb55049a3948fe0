/*
 * Shows one mail in full and hands its claim to the mail window that opened it. OnOpen takes both
 * pointers from the opening arguments, then Refresh draws from them. The claim itself runs in
 * UIMail, so it obeys that window's rule of one operation at a time.
 */
#include "ui/events/UIMailDetail.h"

#include "core/record/MailData.h"
#include "core/util/TimeHelper.h"
#include "platform/GameObject.h"
#include "ui/events/UIMail.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

void UIMailDetail::OnCreate()
{
    Arrange();
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
    Comps.mBtnreceive->OnClick().AddListener([this] { OnBtnreceiveClicked(); });
}

// A layout built from the holder: the texts above, the reward slots in three rows of five, each
// slot with its icon, amount and claimed mark.
void UIMailDetail::Arrange()
{
    RectTransform* root = Comps.mTransroot;
    if (root == nullptr || !BuiltLayout::IsFlat(*Comps.mTmpcontent, *root))
    {
        return;
    }
    BuiltLayout::Nest(*Comps.mBtnClose, *root, {0.85f, 0.9f}, {1, 1});
    BuiltLayout::Nest(*Comps.mTmptitle, *root, {0.1f, 0.85f}, {0.8f, 0.9f});
    BuiltLayout::Nest(*Comps.mTmptime, *root, {0.1f, 0.8f}, {0.8f, 0.85f});
    BuiltLayout::Nest(*Comps.mTmpcontent, *root, {0.1f, 0.55f}, {0.9f, 0.8f});
    // Slot 7 falls in column 2 of row 1: x is 0.42 and y is 0.35, so it reaches to 0.56 and 0.43.
    for (std::size_t i = 0; i < Comps.mTransRewardsList.size(); ++i)
    {
        const float x = float(i % 5) * 0.16f + 0.1f;
        const float y = 0.45f - float(i / 5) * 0.1f;
        BuiltLayout::Nest(*Comps.mTransRewardsList[i], *root, {x, y}, {x + 0.14f, y + 0.08f});
        // MailSlots::Fill gives up on a slot with fewer than three children, so they are added
        // here.
        MailSlots::Build(*Comps.mTransRewardsList[i]);
    }
    BuiltLayout::Nest(*Comps.mBtnreceive, *root, {0.35f, 0.05f}, {0.65f, 0.13f});
}

void UIMailDetail::OnOpen()
{
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransroot);
    // A missing argument leaves a null here, and both fields are overwritten, so nothing stays
    // from an earlier opening.
    UIMail* const* window = UserDatas().GetIf<UIMail*>(0);
    Game::CMailData* const* shown = UserDatas().GetIf<Game::CMailData*>(1);
    mailWindow = window != nullptr ? *window : nullptr;
    mail = shown != nullptr ? *shown : nullptr;
    Refresh();
}

// Without a mail the reward count is 0, so the slots are hidden before the early return clears the
// texts. Rewards beyond the number of slots aren't drawn.
void UIMailDetail::Refresh()
{
    const std::size_t rewards = mail != nullptr && mail->Rewards ? mail->Rewards->size() : 0;
    const bool claimed = mail != nullptr && mail->Statue == 2;
    for (std::size_t i = 0; i < Comps.mTransRewardsList.size(); ++i)
    {
        RectTransform* slot = Comps.mTransRewardsList[i];
        slot->GetGameObject().SetActive(i < rewards);
        if (i < rewards)
        {
            const auto& reward = (*mail->Rewards)[i];
            MailSlots::Fill(*slot, reward.Key, reward.Value, claimed);
        }
    }
    if (mail == nullptr)
    {
        Comps.mTmptime->SetText("");
        Comps.mTmptitle->SetText("");
        Comps.mTmpcontent->SetText("");
        Comps.mBtnreceive->GetTransform().SetLocalScale({0, 0, 0});
        return;
    }
    Comps.mTmptime->SetText(MailSlots::TimeText(*mail, Game::TimeHelper::GetTimeStamp()));
    Comps.mTmptitle->SetText(mail->Title.value_or(""));
    Comps.mTmpcontent->SetText(mail->Content.value_or(""));
    const float s = claimed ? 0.0f : 1.0f;
    Comps.mBtnreceive->GetTransform().SetLocalScale({s, s, s});
}

void UIMailDetail::OnBtnreceiveClicked()
{
    if (mailWindow != nullptr && mail != nullptr)
    {
        // Only starts the claim. The detail closes at once without waiting for the result, and the
        // mail window refreshes its own cells.
        mailWindow->GetMailReward(*mail);
    }
    OnBtnCloseClicked();
}

void UIMailDetail::OnBtnCloseClicked()
{
    UniWindowHelper::CloseWindow<UIMailDetail>();
}

}  // namespace Ostrand::UI
