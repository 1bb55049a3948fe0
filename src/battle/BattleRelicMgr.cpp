/*
 * Keeps the relics in use in a fixed row of slots and turns relic ids into running relic objects.
 * Ids arrive in bulk through Init or singly through a change event, and both routes end in
 * SetRelic, which retires the old relic before CreateRelic checks the config row and builds the
 * new one. A relic that fails a check is logged and leaves its slot empty, so the rest of the code
 * treats a null slot as normal. Bind has to come first, since it supplies the player input that
 * relic levels are read from and starts the listening for changes.
 */
#include "battle/BattleRelicMgr.h"

#include "battle/BattleInput.h"
#include "battle/RelicSkills.h"
#include "battle/RelicStats.h"
#include "config/relic/CfgRelic.h"
#include "config/relic/RelicShape.h"
#include "config/battle/CfgStats.h"
#include "core/assets/AssetMgr.h"
#include "core/events/GrowthEvents.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Battle
{

using Platform::Log;

BattleRelicMgr::~BattleRelicMgr()
{
    // Listeners go first, so an event set off while the relics are being disabled cannot put a new
    // one into a slot.
    m_Listeners.RemoveAll();
    Clear();
}

// Keeps plain pointers to all four arguments and owns none of them, so they must stay alive as
// long as relics may use them.
void BattleRelicMgr::Bind(BattleUnitMgr& units, BattleSkillMgr& skills, BattleInput& input,
                          Platform::Random& logicRandom)
{
    m_Units = &units;
    m_Skills = &skills;
    m_Input = &input;
    m_LogicRandom = &logicRandom;
    // Binding again replaces the earlier subscription; without this, one change event would set
    // the relic twice.
    m_Listeners.RemoveAll();
    m_Listeners.Add<Game::ChangeUsingRelicEvent>([this](Game::ChangeUsingRelicEvent& e) { OnRelicChange(e); });
}

// Fills slots by list position and ignores entries beyond SlotCount. A zero is skipped rather than
// emptying its slot: with ids 12, 0, 7 and at least three slots, slots 0 and 2 are set and slot 1
// stays as it was.
void BattleRelicMgr::Init(const std::vector<int>* usingRelicIds)
{
    if (usingRelicIds == nullptr)
    {
        return;
    }
    const int count = std::min(static_cast<int>(usingRelicIds->size()), SlotCount);
    for (int i = 0; i < count; ++i)
    {
        const int id = (*usingRelicIds)[static_cast<std::size_t>(i)];
        if (id != 0)
        {
            SetRelic(i, id, m_Input != nullptr ? m_Input->GetRelicLevel(id) : 1);
        }
    }
}

// Replaces whatever the slot holds, even by the same id, which gives a fresh relic at the given
// level. An index out of range changes nothing.
void BattleRelicMgr::SetRelic(int index, int id, int level)
{
    if (index < 0 || index >= SlotCount)
    {
        Log::Error(Platform::Format::Composite("No relic slot {0}: relic {1} is not used", index, id));
        return;
    }
    auto& slot = UsingRelics[static_cast<std::size_t>(index)];
    if (slot)
    {
        // Out of the slot before it takes back, so nothing it sets off reaches it again.
        std::unique_ptr<Relic> old = std::move(slot);
        old->Disable();
    }
    // Id 0 means taking the relic off; the slot has already been emptied above.
    if (id == 0)
    {
        return;
    }
    if (Game::AssetMgr* assets = Game::AssetMgr::Instance())
    {
        assets->PreCacheRelic(id);
    }
    // The relic is enabled inside CreateRelic, so during its Enable the slot is still empty.
    slot = CreateRelic(id, level);
}

std::unique_ptr<Relic> BattleRelicMgr::CreateRelic(int id, int level)
{
    auto* table = Cfg::Relic::TbRelic::Instance();
    const Cfg::Relic::CfgRelic* row = table != nullptr ? table->GetOrDefault(id) : nullptr;
    if (row == nullptr)
    {
        Log::Error(Platform::Format::Composite("TbRelic has no relic {0}: its slot stays empty", id));
        return nullptr;
    }
    const int type = static_cast<int>(row->Type);
    Cfg::Relic::RelicShape shape;
    if (!Cfg::Relic::RelicShapeOf(type, shape))
    {
        Log::Error(Platform::Format::Composite("Relic {0} has type {1}, which has no behaviour: its slot stays empty",
                                               id, type));
        return nullptr;
    }
    // Extra parameters are accepted, missing ones are not: a shape asking for 3 rejects a row with
    // 2.
    if (static_cast<int>(row->Params.size()) < shape.Params ||
        static_cast<int>(row->GradeParams.size()) < shape.GradeParams)
    {
        Log::Error(Platform::Format::Composite("Relic {0} holds too few parameters for type {1}: its slot stays empty",
                                               id, type));
        return nullptr;
    }
    // A negative StatsParam means the type uses no stats row. Otherwise it indexes Params with no
    // range check of its own, so it must be below shape.Params.
    if (shape.StatsParam >= 0)
    {
        auto* stats = Cfg::Battle::TbStats::Instance();
        const int statsId = row->Params[static_cast<std::size_t>(shape.StatsParam)];
        if (stats == nullptr || stats->GetById(statsId) == nullptr)
        {
            Log::Error(Platform::Format::Composite("Relic {0} names stats row {1}, which TbStats lacks: its slot stays empty",
                                                   id, statsId));
            return nullptr;
        }
    }
    std::unique_ptr<Relic> relic = NewRelicOfType(type);
    relic->Enable(this, row, level);
    return relic;
}

void BattleRelicMgr::Clear()
{
    for (auto& slot : UsingRelics)
    {
        if (slot)
        {
            // Moving the relic out leaves the slot null before Disable runs, and makes a second
            // Clear do nothing.
            std::unique_ptr<Relic> old = std::move(slot);
            old->Disable();
        }
    }
}

void BattleRelicMgr::Update(float deltaTime)
{
    for (auto& slot : UsingRelics)
    {
        if (slot)
        {
            slot->Update(deltaTime);
        }
    }
}

void BattleRelicMgr::OnRelicChange(const Game::ChangeUsingRelicEvent& message)
{
    // The message's level is the window's; the record holds the one that counts.
    SetRelic(message.Index, message.Id, m_Input != nullptr ? m_Input->GetRelicLevel(message.Id) : 1);
}

// CreateRelic calls Enable on the result without a null check, so each type that RelicShapeOf
// accepts needs a case here.
std::unique_ptr<Relic> BattleRelicMgr::NewRelicOfType(int type)
{
    using Cfg::RelicType;
    switch (static_cast<RelicType>(type))
    {
        case RelicType::SlimeMucin: return std::make_unique<RelicMucus>();
        case RelicType::MessageInABottle: return std::make_unique<RelicMsgInBottle>();
        case RelicType::Pottery: return std::make_unique<RelicPottery>();
        case RelicType::AncientCoins: return std::make_unique<RelicAncientCoins>();
        case RelicType::Topaz: return std::make_unique<RelicTopaz>();
        case RelicType::Onyx: return std::make_unique<RelicOnyx>();
        case RelicType::Opal: return std::make_unique<RelicOpal>();
        case RelicType::SparrowFigurine: return std::make_unique<RelicSparrowFigurine>();
        case RelicType::CatFigurine: return std::make_unique<RelicCatFigurine>();
        case RelicType::PileOfCoins: return std::make_unique<RelicPileOfCoins>();
        case RelicType::RegalPillow: return std::make_unique<RelicRegalPillow>();
        case RelicType::RubyNecklace: return std::make_unique<RelicRubyNecklace>();
        case RelicType::FriendshipNecklace: return std::make_unique<RelicFriendshipNecklace>();
        case RelicType::PearlNecklace: return std::make_unique<RelicPearlNecklace>();
        case RelicType::ArtOfWar: return std::make_unique<RelicArtOfWar>();
        case RelicType::Ruby: return std::make_unique<RelicRuby>();
        case RelicType::SlimeFigurine: return std::make_unique<RelicSlimeFigurine>();
        case RelicType::SnailFigurine: return std::make_unique<RelicSnailFigurine>();
        case RelicType::HotSeat: return std::make_unique<RelicRelicHotSeat>();
        case RelicType::ChickenCushion: return std::make_unique<RelicChickenCushion>();
        case RelicType::SacredNecklace: return std::make_unique<RelicSacredNecklace>();
        case RelicType::SlimeMask: return std::make_unique<RelicSlimeMask>();
        case RelicType::BirdyMask: return std::make_unique<RelicBirdyMask>();
        case RelicType::FolksyMask: return std::make_unique<RelicFolksyMask>();
        case RelicType::KitsuneMask: return std::make_unique<RelicKitsuneMask>();
        case RelicType::BasicSensesOfScripture: return std::make_unique<RelicBasicSensesOfScripture>();
        case RelicType::TrainingManual: return std::make_unique<RelicTrainingManual>();
        case RelicType::TomeOfDisorder: return std::make_unique<RelicTomeOfDisorder>();
        default: return nullptr;
    }
}

}  // namespace Ostrand::Battle
