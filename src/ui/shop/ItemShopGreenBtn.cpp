#include "ui/shop/ItemShopGreenBtn.h"

#include <algorithm>

#include "config/global/CfgProps.h"
#include "core/assets/SpriteLoadHelper.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Ostrand::UI
{

using Platform::BigInteger;

namespace
{

constexpr int CountTextId = 512001;

void Show(Platform::Component* part, bool shown)
{
    if (part != nullptr)
    {
        part->GetGameObject().SetActive(shown);
    }
}

void SetText(Platform::Text* label, const std::string& text)
{
    if (label != nullptr)
    {
        label->SetText(text);
    }
}

const Cfg::Global::CfgProps* FirstProps(Cfg::PropsType type)
{
    const auto* props = Cfg::Global::TbProps::Instance();
    if (props == nullptr)
    {
        return nullptr;
    }
    for (const Cfg::Global::CfgProps* row : const_cast<Cfg::Global::TbProps*>(props)->DataList())
    {
        if (row->Type == type)
        {
            return row;
        }
    }
    return nullptr;
}

// A cost of a kind's index 0; whether the record took it (it refuses one it cannot cover).
bool Spend(Cfg::PropsType type, const BigInteger& amount)
{
    Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    if (data == nullptr || data->Data() == nullptr)
    {
        return false;
    }
    const BigInteger before = data->GetPropsNum(type, 0);
    data->HandlePropsDelta(type, -amount, 0, false, Game::PropsDeltaType::Cost_ShopSummon);
    return data->GetPropsNum(type, 0) != before;
}

}  // namespace

void ItemShopGreenBtn::PlanB(int type, const Cfg::ConsumeValue& consumeValue)
{
    ConsumeTicket = 0;
    ConsumeGem = 0;
    mSummCnt = 0;
    const std::string countText =
        Platform::Format::Composite(Game::L10nHelper::GetLanguage(CountTextId), consumeValue.Count);
    SetText(mTmpGetNum, countText);
    SetText(mTmpGetNumGray, countText);

    if (type < 0 || type >= static_cast<int>(TicketTypes.size()))
    {
        Platform::Log::Error(Platform::Format::Composite("ItemShopGreenBtn: no machine {0}", type));
        type = 0;
    }
    propsTicketType = TicketTypes[static_cast<std::size_t>(type)];
    const Cfg::Global::CfgProps* ticket = FirstProps(propsTicketType);
    const Game::DataMgrCore* data = Game::DataMgrCore::Instance();
    int tickets = 0;
    BigInteger gems;
    if (data != nullptr && data->Data() != nullptr)
    {
        if (ticket != nullptr)
        {
            tickets = data->GetPropsNum(ticket->Id).ToInt32();
        }
        gems = data->UIGemNum;
    }

    Show(mTransPropStyle1, true);
    Show(mTransNormal, true);
    Show(mTransPropStyle2, false);
    Show(mTransGray, false);
    if (mImgresIconGray != nullptr)
    {
        mImgresIconGray->SetOverrideSprite(nullptr);
    }
    mRedPointCompsItemRedPoint.Hide();

    const std::string priceText = Platform::Format::Composite("{0}", consumeValue.Consume);
    if (tickets <= 0)
    {
        if (gems >= BigInteger(consumeValue.Consume))
        {
            if (mImgresIcon != nullptr)
            {
                mImgresIcon->SetOverrideSprite(nullptr);
            }
            SetText(mTmpresNum, priceText);
            mSummCnt = consumeValue.Count;
            ConsumeGem = consumeValue.Consume;
        }
        else
        {
            Show(mTransNormal, false);
            Show(mTransGray, true);
            SetText(mTmpresNum, priceText);
            SetText(mTmpresNumGray, priceText);
        }
        return;
    }
    // Tickets never mix with gems; a plan asks for no more tickets than are held.
    const int count = std::min(tickets, consumeValue.Count);
    ConsumeTicket = count;
    mSummCnt = count;
    if (mImgresIcon != nullptr && ticket != nullptr)
    {
        Game::SpriteLoadHelper::LoadOverrideSprite(*mImgresIcon, ticket->Icon, false);
    }
    SetText(mTmpresNum, Platform::Format::Composite("{0}", count));
    SetText(mTmpGetNum, Platform::Format::Composite(Game::L10nHelper::GetLanguage(CountTextId), count));
    if (mRedPointCompsItemRedPoint.mGameObject != nullptr)
    {
        mRedPointCompsItemRedPoint.mGameObject->SetActive(true);
    }
}

bool ItemShopGreenBtn::Consume()
{
    if (!IsAllowConsume())
    {
        return false;
    }
    if (ConsumeTicket > BigInteger(0))
    {
        if (!Spend(propsTicketType, ConsumeTicket))
        {
            Platform::Log::Warning("ItemShopGreenBtn: the ticket payment was refused, nothing is summoned");
            return false;
        }
        IsLastUseTicket = true;
    }
    if (ConsumeGem > BigInteger(0))
    {
        if (!Spend(Cfg::PropsType::Gem, ConsumeGem))
        {
            Platform::Log::Warning("ItemShopGreenBtn: the gem payment was refused, nothing is summoned");
            return false;
        }
        IsLastUseTicket = false;
    }
    return true;
}

}  // namespace Ostrand::UI
