#pragma once

// A summon price button: prices one summon size of one machine in the machine's tickets when any
// are held, else in gems, shows the count and the price (grey when neither pays), and spends the
// planned price. Machine cards and the summon result window carry two each.

#include <array>

#include "config/enums/PropsType.h"
#include "config/shared/ConsumeValue.h"
#include "core/reddot/RedPointComps.h"
#include "core/widgets/UIButtonSuper.h"
#include "platform/BigInteger.h"
#include "platform/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Ostrand::UI
{

struct ItemShopGreenBtn
{
    // How a summon was paid, as the analytics count it.
    enum class ReceiveType : int
    {
        None = 0,
        Gem = 4,
    };

    // The ticket of each machine (0 skills, 1 pets, 2 gear).
    static constexpr std::array<Cfg::PropsType, 3> TicketTypes{Cfg::PropsType::SkillTicket, Cfg::PropsType::PetTicket,
                                                               Cfg::PropsType::MagicGearTicket};
    // The last summon paid through any price button was paid in tickets.
    static inline bool IsLastUseTicket = false;

    UIButtonSuper* mBtnRoot = nullptr;  // the button itself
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

    // Prices the button for machine `type` (0..2) and one summon size. Tickets are planned up to
    // the amount held, never more, so that a plan never asks for a spend the record refuses.
    void PlanB(int type, const Cfg::ConsumeValue& consumeValue);
    bool IsAllowConsume() const { return ConsumeTicket > 0 || ConsumeGem > 0; }
    // Spends the planned price; false when there is none or the record refused the spend.
    bool Consume();

    Cfg::PropsType TicketType() const { return propsTicketType; }
    int SummCnt() const { return mSummCnt; }
    ReceiveType SummonReceiveType() const { return ConsumeGem > 0 ? ReceiveType::Gem : ReceiveType::None; }

    Platform::BigInteger ConsumeTicket;
    Platform::BigInteger ConsumeGem;

    template <class V>
    void Visit(V& v)
    {
        v.Field("mBtnRoot", mBtnRoot);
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

private:
    Cfg::PropsType propsTicketType = Cfg::PropsType::SkillTicket;
    int mSummCnt = 0;
};

}  // namespace Ostrand::UI
