#include "core/record/MailData.h"

#include "config/global/CfgProps.h"
#include "core/reward/CfgPropsExt.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

void CMailData::Handler(const Platform::Transform* tf) const
{
    if (!Rewards)
    {
        return;
    }
    auto* props = Cfg::Global::TbProps::Instance();
    for (const auto& reward : *Rewards)
    {
        const Cfg::Global::CfgProps* row = props ? props->GetOrDefault(reward.Key) : nullptr;
        if (!row)
        {
            // A server mail may name a prop this package lacks: the rest is still granted.
            Platform::Log::Error(Platform::Format::Composite("Mail {0}: no props row {1}", Id.value_or(""), reward.Key));
            continue;
        }
        CfgPropsExt::Handler(*row, reward.Value, tf, PropsDeltaType::Drop_Mail);
    }
}

}  // namespace Ostrand::Game
