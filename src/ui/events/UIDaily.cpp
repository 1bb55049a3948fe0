/*
 * Runs the gift window as a timed chain: opening hides the cells and the close button, a delayed
 * call fills the cells and lets them grow in one after another, and a second delayed call claims
 * the due reward and brings the close button in. The count of claimed days, read afresh in both
 * steps, decides which cell is stamped, highlighted or claimed. Small cells and the big last cell
 * are reduced to one common set of widget pointers, so state and animation code is shared. Delayed
 * calls are kept in a list that is killed at opening and at closing.
 */
#include "ui/events/UIDaily.h"

#include <cstddef>

#include "config/battle/CfgLeader.h"
#include "config/global/CfgCommon.h"
#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/events/UIControlEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/DropsExt.h"
#include "core/util/BigIntegerFormatter.h"
#include "liveops/DataMgrDaily7.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "sdk/SdkEventHelp.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI
{

using namespace Platform;

namespace
{

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Reads the colour back and replaces its alpha alone, so the tint set in the layout survives.
void SetAlpha(Graphic* g, float alpha)
{
    if (g != nullptr)
    {
        Color c = g->GetColor();
        c.a = alpha;
        g->SetColor(c);
    }
}

const std::vector<Cfg::Drops>& Rewards()
{
    // The static empty vector gives the returned reference something that outlives the call when
    // the table has no instance; callers then see a list of size zero.
    static const std::vector<Cfg::Drops> none;
    const Cfg::Global::TbCommon* common = Cfg::Global::TbCommon::Instance();
    return common != nullptr ? common->Data().Daily7 : none;
}

// The result can be null, when the table has no instance or the lookup yields nothing, so callers
// test it before reading.
const Cfg::Global::CfgProps* PropsOf(const Cfg::Drops& drops)
{
    auto* props = Cfg::Global::TbProps::Instance();
    return props != nullptr ? props->GetOrDefault(drops.DropsId) : nullptr;
}

std::string LeaderName(const Cfg::Global::CfgProps& props)
{
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    const Cfg::Battle::CfgLeader* leader = leaders != nullptr ? leaders->GetOrDefault(props.Index) : nullptr;
    return leader != nullptr ? Game::L10nHelper::GetLanguage(leader->Name) : std::string();
}

// The count doubles as the zero-based index of the next day: with two days claimed it is 2, the
// third cell. Missing account data or a missing list counts as nothing claimed.
int Claimed()
{
    const Game::DataMgrCore* core = Game::DataMgrCore::Instance();
    const Game::AccountData* data = core != nullptr ? core->Data() : nullptr;
    return data != nullptr && data->Daily7 ? static_cast<int>(data->Daily7->size()) : 0;
}

// The parts of a day cell that both cell kinds have.
struct DayParts
{
    // Filled by position in SetItem and OnAnimComplete, so the field order matters: bg, titleBg,
    // icon, mask and flag share a type, and a swap would still compile. The pointers are borrowed
    // from Comps.
    RectTransform* anim;
    Image* bg;
    Image* titleBg;
    Text* title;
    Image* icon;
    UIButtonSuper* button;
    Image* mask;
    Image* flag;
};

}  // namespace

void UIDaily::OnCreate()
{
    // A built layout has no rarity marks under the frame: one per rarity, in rarity order.
    for (DailyCellComps& cell : Comps.mDailyCellCompsDailyList)
    {
        if (cell.mTransquaily != nullptr && cell.mTransquaily->GetTransform().ChildCount() == 0U)
        {
            // Rarity1 becomes child 0, the order SetItem relies on when it picks a mark. A layout
            // that already has children here keeps them.
            for (int r = 1; r <= RarityMarks; ++r)
            {
                GameObject::CreateUI("Rarity" + std::to_string(r), &cell.mTransquaily->GetTransform());
            }
        }
    }
    Comps.mBtnClose->OnClick().AddListener([this] { OnBtnCloseClicked(); });
}

void UIDaily::OnOpen()
{
    // Calls left from an earlier opening must go before new ones are queued, or a claim step could
    // run twice.
    KillPending();
    m_ClaimDone = false;
    Show(Comps.mBtnClose, false);
    for (DailyCellComps& cell : Comps.mDailyCellCompsDailyList)
    {
        // Zero scale keeps the cells out of sight while the window animates in; SetItem grows them
        // later.
        cell.mTransAnim->GetTransform().SetLocalScale({0, 0, 0});
    }
    Comps.mItemDailyBigCompsDailyBig.mTransAnim->GetTransform().SetLocalScale({0, 0, 0});
    UniWindowHelper::PlayWindowAnim(true, Comps.mTransroot);
    m_Pending.push_back(TweenEngine::Current().DelayedCall(SetItemDelay, [this] { SetItem(); }, true));
}

void UIDaily::OnClose()
{
    KillPending();
}

// Handles stay listed after their call has run, since nothing else removes them; clearing here
// keeps the list from growing over repeated openings.
void UIDaily::KillPending()
{
    for (TweenHandle& tween : m_Pending)
    {
        if (tween)
        {
            tween->Kill();
        }
    }
    m_Pending.clear();
}

void UIDaily::SetItem()
{
    const std::vector<Cfg::Drops>& rewards = Rewards();
    if (rewards.empty())
    {
        return;
    }
    const int n = Claimed();
    // Adds up the start delays of the small cells and serves solely to time the claim, not the
    // growth of a cell.
    double sum = 0;
    const std::size_t cells = Comps.mDailyCellCompsDailyList.size();
    for (std::size_t i = 0; i < rewards.size(); ++i)
    {
        const Cfg::Drops& drops = rewards[i];
        const Cfg::Global::CfgProps* props = PropsOf(drops);
        const double delay = CellStep * double(i);
        const bool last = i + 1 == rewards.size();
        DayParts parts{};
        if (last)
        {
            ItemDailyBigComps& big = Comps.mItemDailyBigCompsDailyBig;
            big.mTmpNum->SetText("X" + drops.Num.ToString());
            big.mTmpName->SetText(props != nullptr ? Game::L10nHelper::GetLanguage(props->Name) : std::string());
            // With seven rewards sum is 0 + 0.1 + ... + 0.5 = 1.5, so the claim starts 0.95 s from
            // now. The last cell starts at 0.6 and has grown by 0.8, so the stamp lands on a
            // finished cell.
            m_Pending.push_back(TweenEngine::Current().DelayedCall(sum - ClaimLead, [this] { OnAnimComplete(); }, true));
            parts = {big.mTransAnim, big.mImgbgC, big.mImgtitlebgC, big.mTmptitle,
                     big.mImgIcon,   big.mBtnDaily, big.mImgMask, big.mImgFlag};
        }
        else if (i < cells)
        {
            DailyCellComps& cell = Comps.mDailyCellCompsDailyList[i];
            sum += delay;
            if (props != nullptr && props->Type == Cfg::PropsType::Leader)
            {
                Show(cell.mTransquaily, false);
                Show(cell.mImgIcon, false);
                Show(cell.mImgIconRole, true);
                // For a leader the name goes into the amount label and the name label is emptied,
                // as the portrait replaces icon and rarity frame.
                cell.mTmpName->SetText("");
                cell.mTmpNum->SetText(LeaderName(*props));
            }
            else if (props != nullptr)
            {
                // Gems show no rarity frame and no "x" before the amount. A reward without a props
                // row skips this branch and keeps the cell's existing content, while its day state
                // is still set below.
                const bool gem = props->Type == Cfg::PropsType::Gem;
                Show(cell.mTransquaily, !gem);
                Show(cell.mImgIcon, true);
                Show(cell.mImgIconRole, false);
                if (!gem)
                {
                    Transform& marks = cell.mTransquaily->GetTransform();
                    for (std::size_t r = 0; r < marks.ChildCount(); ++r)
                    {
                        // Rarity 3 leaves child 2 at scale 1 and shrinks the others to 0; a rarity
                        // outside the marks shows none of them.
                        const float s = static_cast<int>(r) == static_cast<int>(props->Rarity) - 1 ? 1.0f : 0.0f;
                        marks.GetChild(r).SetLocalScale({s, s, s});
                    }
                }
                Game::SpriteLoadHelper::LoadSprite(*cell.mImgIcon, props->Icon, false);
                const std::string amount = Game::BigIntegerFormatter::AAFormat(drops.Num);
                cell.mTmpNum->SetText(gem ? amount : "x" + amount);
                cell.mTmpName->SetText(Game::L10nHelper::GetLanguage(props->Name));
            }
            parts = {cell.mTransAnim, cell.mImgbgC, cell.mImgtitlebgC, cell.mTmptitle,
                     cell.mImgIcon,   cell.mBtnDaily, cell.mImgMask, cell.mImgFlag};
        }
        else
        {
            // More rewards than small cells: the rest has no cell to show in.
            continue;
        }
        const int day = static_cast<int>(i);
        parts.title->SetText(Format::Composite(Game::L10nHelper::GetLanguage(DayTitleTextId), day + 1));
        // With n = 2, days 0 and 1 get stamp and mask, day 2 gets highlight and button, and later
        // days get neither. Once n reaches the reward count, no day is highlighted.
        Show(parts.flag, day < n);
        Show(parts.mask, day < n);
        Show(parts.bg, day == n);
        Show(parts.titleBg, day == n);
        Show(parts.button, day == n);
        // A claim fades both backgrounds to zero, so their alpha must be restored before the
        // window can show a highlight again.
        SetAlpha(parts.bg, 1);
        SetAlpha(parts.titleBg, 1);
        parts.anim->GetTransform().SetLocalScale({0, 0, 0});
        auto grow = Tweens::Scale(parts.anim->GetTransform(), Vector3{1, 1, 1}, 0.2);
        grow->SetDelay(delay);
        grow->SetEase(Ease::OutBack);
    }
}

// Picks the due cell, starts its stamp effect, grants and records the reward in the same call,
// then reveals the close button. The count k is read once at the top, so cell, reward and
// analytics refer to the same day.
void UIDaily::OnAnimComplete()
{
    const std::vector<Cfg::Drops>& rewards = Rewards();
    const int k = Claimed();
    static Game::FamilyRef<Game::DataMgrDaily7> ref;
    Game::DataMgrDaily7* daily = ref.WithRecord();
    // A gift not due (taken today already, or every day taken) is never granted a second time.
    if (daily == nullptr || !daily->IsShowDaily7() || k >= static_cast<int>(rewards.size()))
    {
        Log::Warning("UIDaily: no gift due today");
        // The close button must still appear when nothing is granted, at full scale because the
        // claim path shrinks it to zero for its pop.
        m_ClaimDone = true;
        Show(Comps.mBtnClose, true);
        Comps.mBtnClose->GetTransform().SetLocalScale({1, 1, 1});
        return;
    }
    DayParts parts{};
    // The last reward uses the big cell even if small cells are left over. With seven rewards and
    // six small cells, k = 5 is still small and k = 6 is big.
    const bool big = k >= static_cast<int>(Comps.mDailyCellCompsDailyList.size()) || k + 1 == static_cast<int>(rewards.size());
    if (!big)
    {
        DailyCellComps& cell = Comps.mDailyCellCompsDailyList[static_cast<std::size_t>(k)];
        parts = {cell.mTransAnim, cell.mImgbgC, cell.mImgtitlebgC, cell.mTmptitle,
                 cell.mImgIcon,   cell.mBtnDaily, cell.mImgMask, cell.mImgFlag};
    }
    else
    {
        ItemDailyBigComps& cell = Comps.mItemDailyBigCompsDailyBig;
        parts = {cell.mTransAnim, cell.mImgbgC, cell.mImgtitlebgC, cell.mTmptitle,
                 cell.mImgIcon,   cell.mBtnDaily, cell.mImgMask, cell.mImgFlag};
    }
    // Taken now and copied into the pop callback, before the punch starts to move the cell.
    const Vector2 point = WorldToScreenPoint(Camera::Main(), parts.icon->GetTransform().Position());

    Show(parts.flag, true);
    Show(parts.mask, true);
    // The mask is active but transparent at first; it fades to 0.6 after the highlight has faded
    // out.
    SetAlpha(parts.mask, 0);
    Show(parts.button, false);
    parts.flag->GetTransform().SetLocalScale({2, 2, 1});
    auto stamp = Tweens::Scale(parts.flag->GetTransform(), Vector3{1, 1, 1}, 0.2);
    stamp->SetDelay(0.07);
    stamp->SetEase(Ease::OutBack);

    // The parts are captured by value because the local is gone when the call runs.
    m_Pending.push_back(TweenEngine::Current().DelayedCall(
        0.1,
        [parts]
        {
            auto punch = Tweens::PunchPosition(parts.anim->GetTransform(), Vector3{-2, -2, 1}, 0.3, 10, 1);
            punch->SetEase(Ease::InSine);
            Tweens::Fade(*parts.bg, 0, 0.1);
            Image* mask = parts.mask;
            Tweens::Fade(*parts.titleBg, 0, 0.1)->OnComplete([mask] { Tweens::Fade(*mask, 0.6f, 0.1); });
            Game::SounndPlayEvent::SendEventMessage(Cfg::SoundType::CommonGetReward, 256, false,
                                                    std::function<void(bool)>{});
        },
        true));

    const Cfg::Drops& drops = rewards[static_cast<std::size_t>(k)];
    // Granting does not wait for the effects, so killing the pending call at close cannot cost the
    // player the reward.
    Game::DropsExt::Handler(drops, Game::PropsDeltaType::Drop_LeaderDaily);
    if (Game::SdkEventHelp* analytics = Game::SdkEventHelp::Instance())
    {
        // The day is reported zero-based: the first gift sends 0.
        analytics->Daily7(k);
    }
    daily->RecordDaily7();
    m_ClaimDone = true;

    Show(Comps.mBtnClose, true);
    Comps.mBtnClose->GetTransform().SetLocalScale({0, 0, 0});
    auto pop = Tweens::Scale(Comps.mBtnClose->GetTransform(), Vector3{1, 1, 1}, 0.2);
    pop->SetEase(Ease::OutBack);
    pop->SetDelay(0.3);
    const Cfg::Global::CfgProps* props = PropsOf(drops);
    // Leaders and rewards without a props row get no flying icons.
    if (props != nullptr && props->Type != Cfg::PropsType::Leader)
    {
        const Cfg::PropsType type = props->Type;
        const int index = props->Index;
        const Platform::BigInteger amount = drops.Num;
        pop->OnComplete(
            [type, index, point, amount]
            {
                // Comparing as big integers first keeps a huge amount from being narrowed to int:
                // 500 gives 12 icons, 5 gives 5. The full amount is sent along either way.
                const int icons = amount > Platform::BigInteger(FlyIconsCap) ? FlyIconsCap : static_cast<int>(amount.ToInt64());
                Game::FloatItemEvent::SendEventMessage(type, index, point, icons, amount, true);
            });
    }
}

void UIDaily::OnBtnCloseClicked()
{
    // The window is closed from the animation's callback, so the closing animation can play first.
    UniWindowHelper::PlayWindowAnim(false, Comps.mTransroot, [this] { UniWindowHelper::CloseWindow(WindowName()); });
}

}  // namespace Ostrand::UI
