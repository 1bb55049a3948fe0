/*
 * Fills the parts of a ranking row from plain ids and names, and opens a player's card on request.
 * The title and leader functions share one pattern: look the id up, log if a positive id led
 * nowhere, then let that single result decide both whether the graphic is enabled and whether
 * artwork is loaded. OpenUserInfo stands apart, as it starts a coroutine that outlives the call
 * and opens the window only once a reply is there.
 */
#include "ui/events/RankingRows.h"

#include <memory>

#include "Protocols.pb.h"
#include "config/battle/CfgLeader.h"
#include "config/battle/CfgUnitStyle.h"
#include "config/global/CfgPlayerTitle.h"
#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "liveops/DataMgrRanking.h"
#include "liveops/FamilyRef.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Task.h"
#include "ui/events/UIUserInfo.h"
#include "ui/shell/UniWindowHelper.h"

namespace Ostrand::UI::RankingRows
{

using namespace Platform;

namespace
{

Task<void> AskCard(int uid)
{
    static Game::FamilyRef<Game::DataMgrRanking> ref;
    Game::DataMgrRanking* ranking = ref.WithRecord();
    if (ranking == nullptr)
    {
        co_return;
    }
    // The coroutine is suspended here until the reply arrives, so the window opens some time after
    // the press. A null reply ends it quietly.
    std::shared_ptr<ProtoBuf::S2CGetUserInfo> card = co_await ranking->RequestUserInfo(uid);
    if (card)
    {
        UniWindowHelper::OpenWindowAsync<UIUserInfo>({card});
    }
}

}  // namespace

void Show(Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

std::string NameOf(const std::string& nickName, int uid)
{
    // An empty nickname with uid 1234 gives "游客1234"; any other nickname is returned unchanged.
    return nickName.empty() ? Format::Composite(GuestName, uid) : nickName;
}

void ShowName(Text& label, const std::string& nickName, int uid)
{
    label.SetRichText(false);
    label.SetText(NameOf(nickName, uid));
}

void ShowPropsTitle(Image* image, int title)
{
    if (image == nullptr)
    {
        return;
    }
    auto* props = Cfg::Global::TbProps::Instance();
    // Title 0 gives a null row silently. A positive title gives null, and the log entry below,
    // both when the table lacks it and when the table itself is not there.
    const Cfg::Global::CfgProps* row = title > 0 && props != nullptr ? props->GetOrDefault(title) : nullptr;
    if (title > 0 && row == nullptr)
    {
        Log::Error(Format::Composite("Ranking row: TbProps has no title {0}", title));
    }
    // Set on both paths, so an image disabled for one player is enabled again when it is refilled
    // for another with a known title.
    image->SetEnabled(row != nullptr);
    if (row != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*image, row->Icon, false);
    }
}

void ShowPlayerTitle(Image* image, int title)
{
    if (image == nullptr)
    {
        return;
    }
    auto* titles = Cfg::Global::TbPlayerTitle::Instance();
    const Cfg::Global::CfgPlayerTitle* row = title > 0 && titles != nullptr ? titles->GetOrDefault(title) : nullptr;
    if (title > 0 && row == nullptr)
    {
        Log::Error(Format::Composite("Ranking row: TbPlayerTitle has no title {0}", title));
    }
    image->SetEnabled(row != nullptr);
    if (row != nullptr)
    {
        Game::SpriteLoadHelper::LoadSprite(*image, row->ResPath, false);
    }
}

void ShowLeader(SkeletonGraphic* figure, int leaderId)
{
    if (figure == nullptr)
    {
        return;
    }
    auto* leaders = Cfg::Battle::TbLeader::Instance();
    auto* styles = Cfg::Battle::TbUnitStyle::Instance();
    const Cfg::Battle::CfgLeader* leader = leaderId > 0 && leaders != nullptr ? leaders->GetOrDefault(leaderId) : nullptr;
    // The figure takes two lookups, leader to UnitStyleId to style. A miss at either step, or a
    // missing table, ends in a null style, so the one check below covers them all.
    const Cfg::Battle::CfgUnitStyle* style =
        leader != nullptr && styles != nullptr ? styles->GetOrDefault(leader->UnitStyleId) : nullptr;
    if (leaderId > 0 && style == nullptr)
    {
        Log::Error(Format::Composite("Ranking row: no leader figure for leader {0}", leaderId));
    }
    figure->SetEnabled(style != nullptr);
    if (style != nullptr)
    {
        style->SetSpine(*figure, false);
    }
}

void OpenUserInfo(int uid)
{
    // Nothing waits for the task: the caller returns at once and gets no result.
    AskCard(uid).Forget();
}

}  // namespace Ostrand::UI::RankingRows
