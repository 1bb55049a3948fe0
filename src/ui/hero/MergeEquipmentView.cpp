#include "ui/hero/MergeEquipmentView.h"

#include "config/battle/CfgStats.h"
#include "config/equipment/CfgEquipment.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Component.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/DataMgrCombine.h"
#include "progression/DataMgrEquipmentEnhance.h"

namespace Ostrand::UI::MergeEquipmentView
{

const Cfg::Equipment::CfgEquipment* Row(Cfg::EquipmentType type, int level, const char* who)
{
    auto* table = Cfg::Equipment::TbEquipment::Instance();
    const auto* row = table != nullptr ? table->GetOrDefault(type, level) : nullptr;
    if (row == nullptr)
    {
        Platform::Log::Error(Platform::Format::Composite("{0}: TbEquipment has no ({1}, {2})", who,
                                                         Cfg::EnumToString(type), level));
    }
    return row;
}

const Platform::BigInteger& StatOf(const Cfg::Equipment::CfgEquipment* item, Cfg::StatsType stat)
{
    static const Platform::BigInteger zero;
    if (item != nullptr)
    {
        for (const auto& entry : item->Stats)
        {
            if (entry.Type == stat)
            {
                return entry.Value;
            }
        }
    }
    return zero;
}

void DrawStatHead(Platform::Image* icon, Platform::Text* name, Cfg::StatsType stat)
{
    auto* table = Cfg::Battle::TbStats::Instance();
    const auto* row = table != nullptr ? table->GetByStatsType(stat) : nullptr;
    if (row == nullptr)
    {
        return;
    }
    if (icon != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*icon, row->Icon, false);
    }
    if (name != nullptr)
    {
        name->SetText(Game::L10nHelper::GetLanguage(row->Name));
    }
}

void SetShown(Platform::Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

Platform::GameObject& RowNode(Platform::Component& firstControl)
{
    Platform::GameObject& node = firstControl.GetGameObject();
    Platform::Transform* parent = node.GetTransform().Parent();
    return node.GetComponent<Platform::LayoutBindings>() != nullptr || parent == nullptr ? node
                                                                                        : parent->GetGameObject();
}

void SetRowShown(Platform::Component& firstControl, bool shown) { RowNode(firstControl).SetActive(shown); }

Game::DataMgrCombine* Combine() { return dynamic_cast<Game::DataMgrCombine*>(Game::DataMgrCore::Instance()); }

Game::DataMgrEquipmentEnhance* Enhance()
{
    return dynamic_cast<Game::DataMgrEquipmentEnhance*>(Game::DataMgrCore::Instance());
}

}  // namespace Ostrand::UI::MergeEquipmentView
