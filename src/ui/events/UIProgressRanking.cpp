/*
 * Shows rankings for a choice of progress kinds, with the first three players on a podium and the
 * whole reply in a pooled list. Opening caches the cell template and then selects the first kind;
 * a dropdown change leads through OnToggleChange to ChooseKind, which requests the ranking. The
 * accepted reply is kept in the window, where SetRankList and FillCell read it. The current kind
 * is shared state too: it picks the background, tells late replies apart and decides how a score
 * is written.
 */
#include "ui/events/UIProgressRanking.h"

#include <algorithm>
#include <exception>

#include "Protocols.pb.h"
#include "config/battle/CfgDungeonEnter.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgMainStage.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/enums/RankActivity.h"
#include "config/global/CfgProps.h"
#include "core/assets/AssetMgr.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/l10n/L10nHelper.h"
#include "liveops/DataMgrRanking.h"
#include "liveops/FamilyRef.h"
#include "platform/Engine.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/events/RankingRows.h"
#include "ui/shell/BuiltLayout.h"
#include "ui/shell/UIHelper.h"
#include "ui/shell/UniWindowHelper.h"
#include "ui/shop/PooledCells.h"

namespace Ostrand::UI
{

using namespace Platform;
using Cfg::RankActivity;

namespace
{

constexpr const char* CellName = "ItemProgressRankCell";

// Option order of the dropdown, with the stage type whose dungeon name labels it (0: a fixed text).
struct Kind
{
    RankActivity Activity;
    int DungeonType;
    // When null, the option's text comes from DungeonName instead.
    const char* Label;
};
// The position here is the dropdown index and also the index into toggleDats. The main stage must
// stay first, because Opening selects option 0.
constexpr Kind Kinds[UIProgressRanking::KindCount] = {
    {RankActivity::ProgressMainStage, 0, "主线关卡"},
    {RankActivity::ProgressRolesTotalLevel, 0, "角色总等级"},
    {RankActivity::ProgressGemStage, 1, nullptr},
    {RankActivity::ProgressGoldStage, 2, nullptr},
    {RankActivity::ProgressRelicStage, 3, nullptr},
    {RankActivity::ProgressTraitStage, 4, nullptr},
    {RankActivity::ProgressMineDepth, 0, "矿山深度"},
};

// Podium slot of ranks 1, 2 and 3.
constexpr int SlotOfRank[3] = {1, 0, 2};

// Can return null; ChooseKind then stops before sending a request.
Game::DataMgrRanking* Ranking()
{
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    return ref.WithRecord();
}

// A missing row gives an empty text and not a skipped option, so the later options keep their
// indexes.
std::string DungeonName(int stageType)
{
    auto* table = Cfg::Battle::TbDungeonEnter::Instance();
    const Cfg::Battle::CfgDungeonEnter* row =
        table != nullptr ? table->GetOrDefault(static_cast<Cfg::StageType>(stageType)) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Format::Composite("UIProgressRanking: TbDungeonEnter has no dungeon {0}", stageType));
        return std::string();
    }
    return Game::L10nHelper::GetLanguage(row->Name);
}

}  // namespace

// Takes the number of the RankActivity value, not the dropdown index.
std::string UIProgressRanking::TopBgPath(int kind)
{
    return Format::Composite("Assets/Res/Textures/UI/Sub_System_Ranks/bg_{0}.png", kind);
}

// Gives one path per row of Kinds, in the same order.
std::vector<std::string> UIProgressRanking::TopBgPaths()
{
    std::vector<std::string> paths;
    for (const Kind& kind : Kinds)
    {
        paths.push_back(TopBgPath(static_cast<int>(kind.Activity)));
    }
    return paths;
}

Transform* UIProgressRanking::TopRankLoopRectSource::GetObject(int)
{
    // Cells are interchangeable when taken, so the index isn't needed until ProvideData.
    return PooledCells::Take<ProgressRankCellComps>(ITEM_PATH, PoolMax, CellName, m_Window.Comps.mLVSRectRank);
}

void UIProgressRanking::TopRankLoopRectSource::ReturnObject(Transform& cell)
{
    PooledCells::Return(ITEM_PATH, cell);
}

void UIProgressRanking::TopRankLoopRectSource::ProvideData(Transform& cell, int idx)
{
    m_Window.FillCell(cell, idx);
}

UIProgressRanking::UIProgressRanking() = default;
UIProgressRanking::~UIProgressRanking() = default;

void UIProgressRanking::OnCreate()
{
    Arrange();
    // The list receives raw pointers to this object, so the window owns it.
    infoSource = std::make_unique<TopRankLoopRectSource>(*this);
    Comps.mLVSRectRank->SetPrefabSource(infoSource.get());
    Comps.mLVSRectRank->SetDataSource(infoSource.get());
    // Both vectors grow in step, so one index finds a kind and its title. They must be complete
    // before InitDropdown copies the titles into the options.
    for (const Kind& kind : Kinds)
    {
        toggleDats.push_back(static_cast<int>(kind.Activity));
        toggleTitles.push_back(kind.Label != nullptr ? std::string(kind.Label) : DungeonName(kind.DungeonType));
    }
    InitDropdown();
    Comps.mBtnClose->OnClick().AddListener([this] { UniWindowHelper::CloseWindow(WindowName()); });
}

// A layout built from the holder tiles every control; the list takes the lower part of the screen
// and the podium, the dropdown and the close button the strips above it.
void UIProgressRanking::Arrange()
{
    RectTransform* root = Comps.mTransroot;
    if (root == nullptr || !BuiltLayout::IsFlat(*Comps.mLVSRectRank, *root))
    {
        return;
    }
    BuiltLayout::Nest(*Comps.mImgtopbg, *root, {0, 0.55f}, {1, 0.9f});
    // Each podium slot gets a third of the width. Slot 1, which shows rank 1, spans 1/3 to 2/3,
    // with rank 2 to its left and rank 3 to its right.
    for (int i = 0; i < UIProgressRankingComps::PodiumCount; ++i)
    {
        if (RectTransform* slot = Comps.mProgressRankInfoCompsRanksList[std::size_t(i)].mGameObject)
        {
            BuiltLayout::Nest(*slot, *root, {i / 3.0f, 0.55f}, {(i + 1) / 3.0f, 0.9f});
        }
    }
    BuiltLayout::Nest(*Comps.mLVSRectRank, *root, {0, 0}, {1, 0.55f});
    BuiltLayout::Nest(*Comps.mTmpDdStageType, *root, {0, 0.9f}, {0.6f, 1});
    BuiltLayout::Nest(*Comps.mBtnClose, *root, {0.85f, 0.9f}, {1, 1});
}

void UIProgressRanking::InitDropdown()
{
    Dropdown& dropdown = *Comps.mTmpDdStageType;
    dropdown.ClearOptions();
    dropdown.AddOptions(toggleTitles);
    // Clearing first keeps a single listener, so one change sends one request.
    dropdown.OnValueChanged().RemoveAllListeners();
    dropdown.OnValueChanged().AddListener([this](int i) { OnToggleChange(i); });
    dropdown.SetValue(0);
    dropdown.RefreshShownValue();
}

void UIProgressRanking::OnOpen()
{
    Engine* engine = Engine::Current();
    if (engine == nullptr)
    {
        return;
    }
    // An opening that still waits for its template is replaced, so two of them don't both select a
    // kind.
    if (_openRoutine.IsValid())
    {
        engine->Routines().Stop(_openRoutine);
    }
    _openRoutine = engine->Routines().Start(Opening());
}

Routine UIProgressRanking::Opening()
{
    Game::AssetMgr* assets = Game::AssetMgr::Instance();
    std::shared_ptr<Game::AssetCacheOperation> caching =
        assets != nullptr ? assets->PreCacheAsset<TemplateAsset>(std::string(ITEM_PATH)) : nullptr;
    if (caching)
    {
        // The shared pointer in this routine's frame keeps the operation alive for the raw pointer
        // in the test.
        Game::AssetCacheOperation* op = caching.get();
        std::function<bool()> done = [op] { return op->IsDone(); };
        co_await WaitUntil(std::move(done));
    }
    // The waiting is over, so OnClose has nothing left to stop.
    _openRoutine = {};
    // Every opening starts on the main stage: by hand when the dropdown shows it already.
    Dropdown& dropdown = *Comps.mTmpDdStageType;
    if (dropdown.Value() == 0)
    {
        OnToggleChange(0);
    }
    // Coming from another option, the change reaches OnToggleChange through the listener. Coming
    // from 0 nothing changes, so the call above remains the only request.
    dropdown.SetValue(0);
}

void UIProgressRanking::OnClose()
{
    Engine* engine = Engine::Current();
    if (_openRoutine.IsValid() && engine != nullptr)
    {
        engine->Routines().Stop(_openRoutine);
        _openRoutine = {};
    }
    // An expanded option list is folded in, so it doesn't stay open after the window closes.
    if (Dropdown* dropdown = Comps.mTmpDdStageType; dropdown != nullptr && dropdown->IsExpanded())
    {
        dropdown->Hide();
    }
    Comps.mLVSRectRank->ClearCells();
}

void UIProgressRanking::OnToggleChange(int i)
{
    Log::Info(Format::Composite("OnToggleChange = {0}", i));
    // ChooseKind indexes toggleDats without a check of its own, so the range is tested here.
    if (i < 0 || i >= static_cast<int>(toggleDats.size()))
    {
        return;
    }
    // Nobody awaits the task, so a second choice can start while the first still waits for its
    // reply.
    ChooseKind(i).Forget();
}

// The kind and the background change at once, the list only when the reply arrives. The kind has
// to be set before the wait, because the test after it compares against the latest choice.
Task<void> UIProgressRanking::ChooseKind(int i)
{
    _curRankActivity = toggleDats[std::size_t(i)];
    Game::SpriteLoadHelper::LoadSprite(*Comps.mImgtopbg, TopBgPath(_curRankActivity), false);
    Game::DataMgrRanking* ranking = Ranking();
    if (ranking == nullptr)
    {
        co_return;
    }
    // A counter and not a flag, since requests can overlap: two quick choices raise it to 2, and
    // each reply, even an empty one, takes one off.
    ++_waiting;
    std::shared_ptr<ProtoBuf::S2CGetRankingDetails> reply = co_await ranking->RequestRankingDetails(_curRankActivity);
    --_waiting;
    if (!reply)
    {
        co_return;
    }
    // A reply to an earlier choice that comes after a later one would show the wrong kind's texts.
    if (_curRankActivity != toggleDats[std::size_t(i)])
    {
        co_return;
    }
    // Stored before SetRankList, because the list's cells are filled from this member.
    s2CGetRankingDetails = std::move(reply);
    // The task was started without a caller that waits, so an exception is logged here instead of
    // being passed on.
    try
    {
        SetRankList();
    }
    catch (const std::exception& e)
    {
        Log::Error(Format::Composite("UIProgressRanking: {0}", e.what()));
    }
    Log::Info(Format::Composite("onValueChanged i = {0}", i));
}

void UIProgressRanking::SetRankList()
{
    LoopScrollRect& list = *Comps.mLVSRectRank;
    // Read before the total changes. A list without entries needs its cells created, a filled one
    // only redrawn.
    const bool first = list.TotalCount() == 0;
    list.SetTotalCount(s2CGetRankingDetails->rankingdatas_size());
    if (first)
    {
        list.RefillCells();
    }
    else
    {
        list.RefreshCells();
    }
    bool filled[UIProgressRankingComps::PodiumCount] = {false, false, false};
    int count = 0;
    for (const ProtoBuf::RankingData& entry : s2CGetRankingDetails->rankingdatas())
    {
        if (count >= UIProgressRankingComps::PodiumCount)
        {
            break;
        }
        const int rank = entry.ranknum();
        // The range test comes first because it guards the array index. With ranks 1, 1, 3 the
        // first entry fills slot 1, the second is skipped as a duplicate, the third fills slot 2,
        // and slot 0 is hidden below.
        if (rank < 1 || rank > 3 || filled[SlotOfRank[rank - 1]])
        {
            continue;
        }
        const int slot = SlotOfRank[rank - 1];
        filled[slot] = true;
        ++count;
        SetRank3(Comps.mProgressRankInfoCompsRanksList[std::size_t(slot)], entry);
    }
    // A slot the reply leaves empty would show an earlier reply's player.
    for (int slot = 0; slot < UIProgressRankingComps::PodiumCount; ++slot)
    {
        RankingRows::Show(Comps.mProgressRankInfoCompsRanksList[std::size_t(slot)].mGameObject, filled[slot]);
    }
}

// The podium is drawn anew for each accepted reply, so the button's former handler is removed
// before the new one is added.
void UIProgressRanking::SetRank3(ProgressRankInfoComps& slot, const ProtoBuf::RankingData& entry)
{
    const ProtoBuf::PlayerBaseData& base = entry.basedata();
    RankingRows::ShowPropsTitle(slot.mImgTitle, base.playertitle());
    RankingRows::ShowName(*slot.mTmpNickName, base.nickname(), base.uid());
    ShowScore(*slot.mTmpStage, entry.rankscore());
    UIHelper::RefreshShowHead(slot.mPlayerHeadCompsItemPlayerHead, base.headid(), base.headbox());
    RankingRows::ShowLeader(slot.mSpineLeader, base.leaderid());
    // The slot's button opens the player's card.
    slot.mBtnAdd->OnClick().RemoveAllListeners();
    // Copied by value, because the entry belongs to a reply that the next choice replaces while
    // the handler lives on.
    const int uid = base.uid();
    slot.mBtnAdd->OnClick().AddListener([uid] { RankingRows::OpenUserInfo(uid); });
}

void UIProgressRanking::FillCell(Transform& cell, int idx)
{
    // The list may ask for a cell when no reply is held, or for an index beyond the current one;
    // such a cell is left as it was.
    if (!s2CGetRankingDetails || idx < 0 || idx >= s2CGetRankingDetails->rankingdatas_size())
    {
        return;
    }
    ProgressRankCellComps c;
    if (!PooledCells::Bind(c, cell, CellName))
    {
        return;
    }
    const ProtoBuf::RankingData& entry = s2CGetRankingDetails->rankingdatas(idx);
    const ProtoBuf::PlayerBaseData& base = entry.basedata();
    const int rank = entry.ranknum();
    RankingRows::Show(c.mTransnum1, rank == 1);
    RankingRows::Show(c.mTransnum2, rank == 2);
    RankingRows::Show(c.mTransnum3, rank == 3);
    // Ranks 1 to 3 have their own marks above, so the number is blank for them; rank 4 is the
    // first to read "4".
    c.mTmpNum->SetText(rank < 4 ? std::string() : std::to_string(rank));
    RankingRows::ShowName(*c.mTmpNickName, base.nickname(), base.uid());
    ShowScore(*c.mTmpStage, entry.rankscore());
    RankingRows::ShowPropsTitle(c.mImgTitle, base.playertitle());
    UIHelper::RefreshShowHead(c.mPlayerHeadCompsItemPlayerHead, base.headid(), base.headbox());
}

// A score without a text hides its label and also empties it, so a reused cell doesn't keep an old
// value.
void UIProgressRanking::ShowScore(Text& label, std::uint64_t score) const
{
    const std::optional<std::string> text = GetActivityValue(score);
    label.GetGameObject().SetActive(text.has_value());
    label.SetText(text.value_or(std::string()));
}

// The meaning of a score depends on the current kind, so the text is right only for entries of the
// reply that belongs to it.
std::optional<std::string> UIProgressRanking::GetActivityValue(std::uint64_t score) const
{
    switch (static_cast<RankActivity>(_curRankActivity))
    {
        case RankActivity::ProgressMainStage:
        {
            // Limited while still 64 bits wide, so the cast can't wrap: a score of 0 looks up
            // stage 1, and 5000000000 looks up 2147483647. An id without a row is logged and gives
            // no text.
            const int id = static_cast<int>(std::min<std::uint64_t>(std::max<std::uint64_t>(score, 1), INT32_MAX));
            auto* stages = Cfg::Battle::TbMainStage::Instance();
            const Cfg::Battle::CfgMainStage* stage = stages != nullptr ? stages->GetOrDefault(id) : nullptr;
            if (stage == nullptr)
            {
                Log::Error(Format::Composite("UIProgressRanking: TbMainStage has no stage {0}", id));
                return std::nullopt;
            }
            // Chapter 3, level 7 reads as the localized degree followed by "3-7".
            return Format::Composite("{0} {1}-{2}",
                                     {Game::L10nHelper::GetLanguage(static_cast<int>(stage->StageDegree)),
                                      stage->Chapter, stage->Level});
        }
        case RankActivity::ProgressRolesTotalLevel:
            return Format::Composite("{0}级", score);
        case RankActivity::ProgressMineDepth:
            return Format::Composite("{0}米", score);
        // The four dungeon kinds share one form: a score of 12 reads "难度12".
        case RankActivity::ProgressGemStage:
        case RankActivity::ProgressGoldStage:
        case RankActivity::ProgressRelicStage:
        case RankActivity::ProgressTraitStage:
            return Format::Composite("难度{0}", score);
        // The seven kinds in the dropdown all have a case above; this covers other values.
        default:
            return Format::Composite("分数:${0}", score);
    }
}

}  // namespace Ostrand::UI
