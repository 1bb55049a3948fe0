/*
 * Feeds the pass's quest list with rows and handles the claim taps on them. RefreshList collects
 * the quest ids from the pass record and sorts them; the scroll list then takes rows from
 * GetObject, has ProvideData fill them by position, and gives them back through ReturnObject. A
 * tap runs OnQuestClick, which checks the quest again, marks it, pays it and calls RefreshList.
 * Only ids are kept here, so quest state is read from the record each time.
 */
#include "ui/shop/PassCardQuestLoopAdapter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/global/CfgProps.h"
#include "config/purchase/CfgPassCardQuest.h"
#include "core/data/DataMgrCore.h"
#include "core/events/PropsEvents.h"
#include "core/l10n/L10nHelper.h"
#include "core/reward/RewardLookup.h"
#include "core/util/TimeHelper.h"
#include "liveops/DataMgrPassCard.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/ICamera.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Binding.h"
#include "ui/shell/TaskTitles.h"
#include "ui/shop/UIPassCard.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::Purchase::CfgPassCardQuest;

namespace
{

constexpr const char* CellName = "ItemPassCardDayQuest";
constexpr int DayTextId = 821101;
constexpr int WeekTextId = 821102;
constexpr int OtherTextId = 821003;

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

// Can return null, so callers test it before use.
Game::DataMgrPassCard* PassMgr()
{
    static Game::FamilyRef<Game::DataMgrPassCard> ref;
    return ref.WithRecord();
}

// A quest with no entry, or a record with no assignments at all, counts as zero progress.
int Progress(const Game::PassCardData& pass, int id)
{
    if (!pass.Assignments)
    {
        return 0;
    }
    const auto it = pass.Assignments->find(id);
    return it != pass.Assignments->end() ? it->second : 0;
}

// Claimable first, unfinished next, received last.
int StateRank(bool finished, bool received)
{
    if (finished && !received)
    {
        return 0;
    }
    // Received wins over unfinished, so a received quest ranks 2 even if its progress is below the
    // requirement.
    return received ? 2 : 1;
}

}  // namespace

PassCardQuestLoopAdapter::PassCardQuestLoopAdapter(UIPassCard& window) : _uiPassCard(window) {}

PassCardQuestLoopAdapter::~PassCardQuestLoopAdapter() = default;

// The index is ignored: rows are interchangeable because ProvideData fills them for whichever
// quest they land on. A new copy is made only when the pool is empty, and the window's holder must
// be bound by then.
Transform* PassCardQuestLoopAdapter::GetObject(int)
{
    if (!m_Pool_Card.empty())
    {
        Transform* row = m_Pool_Card.back();
        m_Pool_Card.pop_back();
        row->SetLocalScale(Vector3::One());
        row->GetGameObject().SetActive(true);
        return row;
    }
    GameObject* panel = _uiPassCard.Panel();
    GameObject& rowTemplate = _uiPassCard.Comps.mItemPassCardDayQuestCompsItemPassCardDayQuest.mGameObject->GetGameObject();
    GameObject& copy = GameObject::Instantiate(rowTemplate, panel != nullptr ? &panel->GetTransform() : nullptr);
    copy.SetName(CellName);
    copy.GetTransform().SetLocalScale(Vector3::One());
    copy.SetActive(true);
    return &copy.GetTransform();
}

void PassCardQuestLoopAdapter::ReturnObject(Transform& transform)
{
    transform.GetGameObject().SetActive(false);
    if (GameObject* panel = _uiPassCard.Panel())
    {
        // Moves the row out of the scroll content, so that a pooled row does not remain among the
        // live ones.
        transform.SetParent(&panel->GetTransform(), false);
    }
    m_Pool_Card.push_back(&transform);
}

// Destroys pooled rows only; rows still in the list are not in the pool.
void PassCardQuestLoopAdapter::Dispose()
{
    for (Transform* row : m_Pool_Card)
    {
        GameObject::Destroy(&row->GetGameObject());
    }
    m_Pool_Card.clear();
}

// An id without a config row, or a missing manager, reads as unfinished and not received, so it
// sorts into the middle group.
std::tuple<bool, bool, Cfg::TaskLimitType> PassCardQuestLoopAdapter::SortQuestHelp(int id) const
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    auto* table = Cfg::Purchase::TbPassCardQuest::Instance();
    const CfgPassCardQuest* cfg = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (passMgr == nullptr || cfg == nullptr)
    {
        return {false, false, Cfg::TaskLimitType{}};
    }
    const Game::PassCardData& pass = passMgr->InitPassCardData();
    const auto quest = pass.Quest->find(id);
    // In a quest entry, Key is the expiry time and Value is the received flag, where anything but
    // 0 means received.
    const bool received = quest != pass.Quest->end() && quest->second.Value != 0;
    return {Progress(pass, id) >= cfg->NumRequire, received, cfg->TaskLimitType};
}

void PassCardQuestLoopAdapter::RefreshList()
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    _listData.clear();
    if (passMgr != nullptr)
    {
        for (const auto& [id, entry] : *passMgr->InitPassCardData().Quest)
        {
            _listData.push_back(id);
        }
    }
    LoopScrollRect& list = *_uiPassCard.Comps.mLVSRectQuestScroll;
    // Set before the cells are refilled, so the list asks for positions inside the new data.
    // Without a manager the total is 0.
    list.SetTotalCount(int(_listData.size()));
    // Pairs compare by state, then by limit type: a claimable weekly quest is {0, 0}, a claimable
    // daily one {0, 1}, an unfinished weekly one {1, 0}. The sort is stable, so quests with equal
    // keys keep the record's order.
    auto key = [this](int id)
    {
        const auto [finished, received, limit] = SortQuestHelp(id);
        return std::pair{StateRank(finished, received), limit == Cfg::TaskLimitType::Week ? 0 : 1};
    };
    std::stable_sort(_listData.begin(), _listData.end(), [&key](int a, int b) { return key(a) < key(b); });
    // A refill starts again from the first row, while a refresh leaves the scroll position alone.
    // Clearing IsFill from outside asks for another refill.
    if (!IsFill)
    {
        list.RefillCells();
        IsFill = true;
    }
    list.RefreshCells();
}

// May be called many times on the same row object with different quests, so whatever depends on
// the quest is written or toggled on each fill.
void PassCardQuestLoopAdapter::ProvideData(Transform& transform, int index)
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    auto* table = Cfg::Purchase::TbPassCardQuest::Instance();
    if (passMgr == nullptr || table == nullptr || index < 0 || index >= int(_listData.size()))
    {
        return;
    }
    const int id = _listData[std::size_t(index)];
    const CfgPassCardQuest* cfg = table->GetOrDefault(id);
    ItemPassCardDayQuestComps row;
    if (std::string error = BindHolder(row, transform.GetGameObject(), CellName); !error.empty())
    {
        Log::Error(error);
        return;
    }
    if (cfg == nullptr)
    {
        Log::Error(Format::Composite("PassCardQuestLoopAdapter: TbPassCardQuest has no quest {0}", id));
        return;
    }
    const Game::PassCardData& pass = passMgr->InitPassCardData();
    const auto quest = pass.Quest->find(id);
    const int expiry = quest != pass.Quest->end() ? quest->second.Key : 0;
    const bool received = quest != pass.Quest->end() && quest->second.Value != 0;
    const int progress = Progress(pass, id);
    const bool bought = passMgr->IsBuyPassCard().first;
    const bool paid = cfg->ReceiveType != Cfg::PassCardType::None;
    const int need = cfg->NumRequire;
    const int n = std::min(progress, need);
    const bool finished = progress >= need;
    // Subtracted in 64 bits, then clamped so that the cast to int fits. An expired or missing
    // quest shows the time for 1 second, not a negative one.
    const std::int64_t left = std::int64_t{expiry} - Game::TimeHelper::GetTimeStamp();
    row.mTmpTime->SetText(Game::TimeHelper::Seconds2MaxUnit2(int(std::clamp<std::int64_t>(left, 1, std::numeric_limits<int>::max()))));
    const int typeText = cfg->TaskLimitType == Cfg::TaskLimitType::Day    ? DayTextId
                         : cfg->TaskLimitType == Cfg::TaskLimitType::Week ? WeekTextId
                                                                          : OtherTextId;
    row.mTmpType->SetText(Game::L10nHelper::GetLanguage(typeText));
    Show(row.mTransCompleteRec, finished && !received);
    Show(row.mTransComplete, finished && received);
    // With 2 of 5 done the text is "2/5" and the bar 197.6 wide. With 7 of 5 the text is empty and
    // n is capped at 5, so the bar stops at 494. A requirement of 0 gives a full bar and avoids
    // the division.
    row.mTmpProgress->SetText(finished ? std::string() : Format::Composite("{0}/{1}", progress, need));
    row.mRectbar1->SetSizeDelta({need > 0 ? float(n) / float(need) * BarWidth : BarWidth, BarHeight});
    // The paid background stays after the pass is bought; only the lock goes away.
    Show(row.mTransIapBg, paid);
    Show(row.mTransIapLock, paid && !bought);
    row.mTmptitle->SetText(TaskTitle(TaskTitleRow::Of(*cfg), n, DungeonTitleArg::Empty));
    UIButtonSuper& button = *row.mGameObject;
    // The row may have served another quest, whose listener would otherwise fire on the same tap.
    button.OnClick().RemoveAllListeners();
    button.OnClick().AddListener([this, id, &button] { OnQuestClick(id, button); });
}

// Looks everything up again instead of relying on what the row showed, since the record may have
// changed after the row was filled.
void PassCardQuestLoopAdapter::OnQuestClick(int id, UIButtonSuper& button)
{
    Game::DataMgrPassCard* passMgr = PassMgr();
    auto* table = Cfg::Purchase::TbPassCardQuest::Instance();
    const CfgPassCardQuest* cfg = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (passMgr == nullptr || cfg == nullptr)
    {
        return;
    }
    if (cfg->ReceiveType != Cfg::PassCardType::None && !passMgr->IsBuyPassCard().first)
    {
        Log::Info("不能领取，没买通行证");
        return;
    }
    const auto [finished, received, limit] = SortQuestHelp(id);
    if (!finished || received)
    {
        return;
    }
    // Marked first: a claim the record refuses pays nothing.
    if (!passMgr->RecPassCardAssignments(id))
    {
        return;
    }
    // Paid whether or not the prop row below is found; a missing row only skips the flying items.
    passMgr->AddPassCardExp(cfg->Reward);
    if (const Cfg::Global::CfgProps* prop = Game::RewardLookup::Props(cfg->Reward.DropsId, "TbPassCardQuest"))
    {
        // Taken before RefreshList, which sorts again and may give this button's row to another
        // quest.
        const Vector2 point = WorldToScreenPoint(Camera::Main(), button.GetTransform().Position());
        // The image count must fit an int: nothing for zero or less, and 2147483647 for an amount
        // such as 5000000000. The exact amount travels beside it.
        const int images = cfg->Reward.Num.Sign() <= 0 ? 0 : cfg->Reward.Num.TryToInt32().value_or(std::numeric_limits<int>::max());
        Game::FloatItemEvent::SendEventMessage(prop->Type, prop->Index, point, images, cfg->Reward.Num, true);
    }
    RefreshList();
}

}  // namespace Ostrand::UI
