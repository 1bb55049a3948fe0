/*
 * Sends attribution events: the lookup given at creation turns a point type into a token, and
 * SdkMgr sends it on. Passed stages arrive through the bound listener and reach AdjustEvent by way
 * of ProgressPoint.
 */
#include "sdk/AdjustEventHelp.h"

#include "sdk/SdkMgr.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

void AdjustEventHelp::OnCreate(const std::any& createParam)
{
    // The pointer form of any_cast gives null for another type, so such a parameter leaves the
    // lookup unset and AdjustEvent then only logs.
    if (const auto* options = std::any_cast<Options>(&createParam))
    {
        m_Token = options->Token;
        if (options->BindStagePassed)
        {
            options->BindStagePassed(m_EventGroup, *this);
        }
    }
}

void AdjustEventHelp::OnDestroy()
{
    m_EventGroup.RemoveAll();
}

void AdjustEventHelp::AdjustEvent(Cfg::AdjustPointType type)
{
    Platform::Log::Info("AdjustEvent: " + Cfg::EnumToString(type));
    if (!m_Token)
    {
        Platform::Log::Error("AdjustEvent: no attribution table is wired");
        return;
    }
    std::string key = m_Token(type);
    if (SdkMgr::Exists())
    {
        SdkMgr::Instance()->adjustEvent(key);
    }
}

std::optional<Cfg::AdjustPointType> AdjustEventHelp::ProgressPoint(int newMaxStageId)
{
    if (newMaxStageId < 5 || newMaxStageId > 70 || newMaxStageId % 5 != 0)
    {
        return std::nullopt;
    }
    int first = static_cast<int>(Cfg::AdjustPointType::T1_passlevel1_5_video_ad_click);
    // Stage 5 gives first + 0, stage 10 first + 1 and stage 70 first + 13, so the 14 progress
    // points must keep consecutive enum values in stage order.
    return static_cast<Cfg::AdjustPointType>(first + newMaxStageId / 5 - 1);
}

void AdjustEventHelp::OnStagePassed(int newMaxStageId)
{
    if (auto point = ProgressPoint(newMaxStageId))
    {
        AdjustEvent(*point);
    }
}

}  // namespace Ostrand::Game
