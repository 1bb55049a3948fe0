#pragma once

// The summon price button: pays a summon with the machine's tickets when any are held, else with
// gems, shows the count and the price, and turns grey when neither pays.

#include <array>

#include "config/enums/PropsType.h"
#include "config/enums/ReceiveType.h"
#include "config/shared/ConsumeValue.h"
#include "core/reddot/RedPointComps.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

class UIButtonSuper;

class ItemShopGreenBtn
{
public:
    // By machine index: 0 skills, 1 pets, 2 equipment.
    static constexpr std::array<Cfg::PropsType, 3> TicketTypes = {
        Cfg::PropsType::SkillTicket, Cfg::PropsType::PetTicket, Cfg::PropsType::MagicGearTicket};
    // The last summon paid through a price button was paid in tickets.
    static inline bool IsLastUseTicket = false;

    UIButtonSuper* mGameObject = nullptr;
    Platform::RectTransform* mTransNormal = nullptr;
    Platform::Text* mTmpGetNum = nullptr;
    Platform::RectTransform* mTransPropStyle1 = nullptr;
    Platform::Image* mImgresIcon = nullptr;
    Platform::Text* mTmpresNum = nullptr;
    Platform::RectTransform* mTransPropStyle2 = nullptr;
    Platform::Image* mImgresIcon1 = nullptr;
    Platform::Text* mTmpresNum1 = nullptr;
    Platform::Image* mImgresIcon2 = nullptr;
    Platform::Text* mTmpresNum2 = nullptr;
    Game::RedPointComps mRedPointCompsItemRedPoint;
    Platform::RectTransform* mTransGray = nullptr;
    Platform::Text* mTmpGetNumGray = nullptr;
    Platform::Image* mImgresIconGray = nullptr;
    Platform::Text* mTmpresNumGray = nullptr;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mGameObject", mGameObject);
        v.Field("mTransNormal", mTransNormal);
        v.Field("mTmpGetNum", mTmpGetNum);
        v.Field("mTransPropStyle1", mTransPropStyle1);
        v.Field("mImgresIcon", mImgresIcon);
        v.Field("mTmpresNum", mTmpresNum);
        v.Field("mTransPropStyle2", mTransPropStyle2);
        v.Field("mImgresIcon1", mImgresIcon1);
        v.Field("mTmpresNum1", mTmpresNum1);
        v.Field("mImgresIcon2", mImgresIcon2);
        v.Field("mTmpresNum2", mTmpresNum2);
        v.Field("mRedPointCompsItemRedPoint", mRedPointCompsItemRedPoint);
        v.Field("mTransGray", mTransGray);
        v.Field("mTmpGetNumGray", mTmpGetNumGray);
        v.Field("mImgresIconGray", mImgresIconGray);
        v.Field("mTmpresNumGray", mTmpresNumGray);
    }

    // Prices the button for machine `type` (0 to 2) and a summon size.
    void PlanB(int type, const Cfg::ConsumeValue& consumeValue);
    bool IsAllowConsume() const { return ConsumeTicket.Sign() > 0 || ConsumeGem.Sign() > 0; }
    // Spends the planned price; false when there is none or the spend was refused.
    bool Consume();

    Cfg::PropsType TicketType() const { return propsTicketType; }
    int SummCnt() const { return mSummCnt; }
    Cfg::ReceiveType SummonReceiveType() const
    {
        return ConsumeGem.Sign() > 0 ? Cfg::ReceiveType::Gem : Cfg::ReceiveType::None;
    }

    Platform::BigInteger ConsumeTicket{0};
    Platform::BigInteger ConsumeGem{0};

private:
    Cfg::PropsType propsTicketType = Cfg::PropsType::SkillTicket;
    int mSummCnt = 0;
};

}  // namespace Ostrand::UI
