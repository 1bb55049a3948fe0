#pragma once

// The player card: one player's head, name, id, title, leader figure, power, region, server, the
// growth stats and five blocks of equipped things, filled from one profile record. The settings
// window shows the player's own card, the player-info popup another player's.

#include <vector>

#include "core/widgets/UIButtonSuper.h"
#include "platform/RectTransform.h"
#include "platform/render/SkeletonComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/shell/PlayerHeadComps.h"

namespace ProtoBuf
{
class S2CGetUserInfo;
}

namespace Ostrand::UI
{

struct InfoStatsComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpName = nullptr;
    Platform::Text* mTmpValue = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpName", mTmpName);
        v.Field("mTmpValue", mTmpValue);
    }
};

struct InfoEquipedComps
{
    Platform::RectTransform* mGameObject = nullptr;
    Platform::Image* mImgBg = nullptr;
    Platform::Image* mImgIcon = nullptr;
    Platform::Image* mImgQuality = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mImgBg", mImgBg);
        v.Field("mImgIcon", mImgIcon);
        v.Field("mImgQuality", mImgQuality);
    }
};

struct InfoSystemComps
{
    static constexpr int CellCount = 7;

    Platform::RectTransform* mGameObject = nullptr;
    Platform::Text* mTmpName = nullptr;
    std::vector<InfoEquipedComps> mInfoEquipedCompsItemList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTmpName", mTmpName);
        v.Field("mInfoEquipedCompsItemList", mInfoEquipedCompsItemList, CellCount);
    }
};

// A title and a content line of the same layout family; nothing creates it.
struct ItemPlayMsgComps
{
    Platform::Text* mTmpTitle = nullptr;
    Platform::Text* mTmpContent = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mTmpTitle", mTmpTitle);
        v.Field("mTmpContent", mTmpContent);
    }
};

struct SubTabPlayInfoComps
{
    static constexpr int StatRows = 8;
    static constexpr int Blocks = 5;
    // Block positions in the layout.
    static constexpr int SkillBlock = 0;
    static constexpr int PetBlock = 1;
    static constexpr int GearBlock = 2;
    static constexpr int RelicBlock = 3;
    static constexpr int TraitBlock = 4;
    static constexpr int RegionTextId = 594022;
    static constexpr int ServerTextId = 594023;
    static constexpr const char* GuestName = "游客{0}";

    Platform::RectTransform* mGameObject = nullptr;
    PlayerHeadComps mPlayerHeadCompsItemPlayerHead;
    UIButtonSuper* mBtnPlayerName = nullptr;
    Platform::Text* mTmpPlayerName = nullptr;
    UIButtonSuper* mBtnPlayerId = nullptr;
    Platform::Text* mTmpPlayerId = nullptr;
    Platform::SkeletonGraphic* mSpineLeader = nullptr;
    Platform::Image* mImgPlayerTitle = nullptr;
    Platform::Text* mTmpPower = nullptr;
    Platform::Text* mTmpRegion = nullptr;
    Platform::Text* mTmpServer = nullptr;
    std::vector<InfoStatsComps> mInfoStatsCompsStatsList;
    std::vector<InfoSystemComps> mInfoSystemCompsSystemList;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mPlayerHeadCompsItemPlayerHead", mPlayerHeadCompsItemPlayerHead);
        v.Field("mBtnPlayerName", mBtnPlayerName);
        v.Field("mTmpPlayerName", mTmpPlayerName);
        v.Field("mBtnPlayerId", mBtnPlayerId);
        v.Field("mTmpPlayerId", mTmpPlayerId);
        v.Field("mSpineLeader", mSpineLeader);
        v.Field("mImgPlayerTitle", mImgPlayerTitle);
        v.Field("mTmpPower", mTmpPower);
        v.Field("mTmpRegion", mTmpRegion);
        v.Field("mTmpServer", mTmpServer);
        v.Field("mInfoStatsCompsStatsList", mInfoStatsCompsStatsList, StatRows);
        v.Field("mInfoSystemCompsSystemList", mInfoSystemCompsSystemList, Blocks);
    }

    // Rewrites the whole card from the profile.
    void Refresh(const ProtoBuf::S2CGetUserInfo& info);
    void RefreshNickName(const ProtoBuf::S2CGetUserInfo& info);
    void RefreshStats(const ProtoBuf::S2CGetUserInfo& info);
    void RefreshSystemEquips(const ProtoBuf::S2CGetUserInfo& info);

    // The name as the card shows it: the nickname, or the guest name with the id.
    static std::string ShownName(const std::string& nickName, int uid);
};

}  // namespace Ostrand::UI
