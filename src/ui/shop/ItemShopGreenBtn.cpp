/*
 * Prices a summon button and later charges for it. PlanB clears the old plan, then records a cost
 * in either ConsumeTicket or ConsumeGem, never both, together with the number of summons it buys.
 * Consume spends that recorded plan without looking at prices again. PlanB therefore has to run
 * before Consume, and once more whenever the held tickets or gems change.
 */
#include "ui/shop/ItemShopGreenBtn.h"

#include <algorithm>

#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"

namespace Ostrand::UI
{

using Platform::BigInteger;

namespace
{

constexpr int CountTextId = 512001;

// The first row in table order wins. Null means the table is not loaded or has no such type, which
// PlanB treats as holding no tickets.
const Cfg::Global::CfgProps* FirstOfType(Cfg::PropsType type)
{
    if (auto* props = Cfg::Global::TbProps::Instance())
    {
        for (const Cfg::Global::CfgProps* row : props->DataList())
        {
            if (row->Type == type)
            {
                return row;
            }
        }
    }
    return nullptr;
}

void Show(Platform::GameObject* go, bool shown)
{
    if (go != nullptr)
    {
        go->SetActive(shown);
    }
}

void Show(Platform::Component* c, bool shown)
{
    if (c != nullptr)
    {
        c->GetGameObject().SetActive(shown);
    }
}

void SetText(Platform::Text* text, const std::string& value)
{
    if (text != nullptr)
    {
        text->SetText(value);
    }
}

}  // namespace

void ItemShopGreenBtn::PlanB(int type, const Cfg::ConsumeValue& consumeValue)
{
    // Cleared first because the branch where neither currency pays returns without setting them;
    // an earlier plan would otherwise stay payable.
    ConsumeTicket = BigInteger(0);
    ConsumeGem = BigInteger(0);
    mSummCnt = 0;
    const std::string countText =
        Platform::Format::Composite(Game::L10nHelper::GetLanguage(CountTextId), consumeValue.Count);
    SetText(mTmpGetNum, countText);
    SetText(mTmpGetNumGray, countText);

    // An index outside the array is pulled to its nearest end: -1 gives the skill ticket, 5 gives
    // the equipment ticket.
    propsTicketType = TicketTypes[size_t(std::clamp(type, 0, int(TicketTypes.size()) - 1))];
    const Cfg::Global::CfgProps* ticket = FirstOfType(propsTicketType);
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    // A positive count implies that ticket is not null, which the icon load at the end relies on.
    const int held = ticket != nullptr && data != nullptr ? data->GetPropsNum(ticket->Id).ToInt32() : 0;
    const BigInteger gems = data != nullptr ? data->UIGemNum : BigInteger(0);

    Show(mTransPropStyle1, true);
    Show(mTransNormal, true);
    Show(mTransPropStyle2, false);
    Show(mTransGray, false);
    if (mImgresIconGray != nullptr)
    {
        mImgresIconGray->SetOverrideSprite(nullptr);
    }
    mRedPointCompsItemRedPoint.Hide();

    const std::string price = std::to_string(consumeValue.Consume);
    if (held <= 0)
    {
        if (gems >= BigInteger(consumeValue.Consume))
        {
            // Drops the ticket icon that an earlier plan may have loaded.
            if (mImgresIcon != nullptr)
            {
                mImgresIcon->SetOverrideSprite(nullptr);
            }
            SetText(mTmpresNum, price);
            mSummCnt = consumeValue.Count;
            ConsumeGem = BigInteger(consumeValue.Consume);
        }
        else
        {
            Show(mTransNormal, false);
            Show(mTransGray, true);
            SetText(mTmpresNum, price);
            SetText(mTmpresNumGray, price);
        }
        return;
    }
    // A ticket plan never asks for more tickets than are held, on either button: a spend the
    // record refuses must not pass for a paid summon.
    const int count = std::min(held, consumeValue.Count);
    // With 3 tickets held and a summon size of 10, the plan is 3 tickets for 3 summons; with 15
    // held it is 10 for 10.
    ConsumeTicket = BigInteger(count);
    mSummCnt = count;
    if (mImgresIcon != nullptr)
    {
        Game::SpriteLoadHelper::LoadOverrideSprite(*mImgresIcon, ticket->Icon, false);
    }
    SetText(mTmpresNum, std::to_string(count));
    // Replaces the full summon size written at the top, since fewer tickets may have cut the
    // count.
    SetText(mTmpGetNum, Platform::Format::Composite(Game::L10nHelper::GetLanguage(CountTextId), count));
    Show(mRedPointCompsItemRedPoint.mGameObject, true);
}

bool ItemShopGreenBtn::Consume()
{
    if (!IsAllowConsume())
    {
        return false;
    }
    Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (data == nullptr || data->Data() == nullptr)
    {
        return false;
    }
    // The delta is negative because HandlePropsDelta is given a change, not a price.
    if (ConsumeTicket.Sign() > 0)
    {
        IsLastUseTicket = true;
        return data->HandlePropsDelta(propsTicketType, -ConsumeTicket, 0, false, Game::PropsDeltaType::Cost_ShopSummon);
    }
    IsLastUseTicket = false;
    return data->HandlePropsDelta(Cfg::PropsType::Gem, -ConsumeGem, 0, false, Game::PropsDeltaType::Cost_ShopSummon);
}

}  // namespace Ostrand::UI
