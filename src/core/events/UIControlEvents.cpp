/*
 * Turns language ids, finished strings and prop shortages into tip and confirmation messages and
 * sends them on the event bus. The id overloads look up their text first and pass it to the string
 * overloads, so listeners receive finished text. The two prop checks compare the held amount with
 * the required one and send a tip naming the prop when it falls short. Their result is true when
 * the tip was sent, so a caller goes on only on false.
 */
#include "core/events/UIControlEvents.h"

#include <optional>

#include "config/global/CfgProps.h"
#include "core/data/DataMgrCore.h"
#include "core/l10n/L10nHelper.h"
#include "platform/Format.h"
#include "platform/Log.h"

namespace Ostrand::Game
{

namespace
{

constexpr int NotEnoughTipsId = 30001;

// Without a data manager the amount is a default BigInteger, so the checks still run.
Platform::BigInteger HeldProps(int propsId)
{
    const DataMgrCore* mgr = DataMgrCore::Instance();
    return mgr != nullptr ? mgr->GetPropsNum(propsId) : Platform::BigInteger();
}

// The not-enough tip names the prop; a prop the table lacks still gets the tip, without a name.
void SendNotEnoughTips(const ::Cfg::Global::CfgProps* cfg, int propsId)
{
    std::string name;
    if (cfg != nullptr)
    {
        name = L10nHelper::GetLanguage(cfg->Name);
    }
    else
    {
        Platform::Log::Error(
            Platform::Format::Composite("No props row for the not-enough tip: {0}", propsId));
    }
    ShowCommonTipsEvent::SendEventMessage(
        Platform::Format::Composite(L10nHelper::GetLanguage(NotEnoughTipsId), name));
}

const ::Cfg::Global::CfgProps* PropsRow(int propsId)
{
    auto* table = ::Cfg::Global::TbProps::Instance();
    return table != nullptr ? table->GetOrDefault(propsId) : nullptr;
}

}  // namespace

void ShowCommonTipsEvent::SendEventMessage(std::string tips)
{
    ShowCommonTipsEvent message;
    message.Tips = std::move(tips);
    Platform::EventBus::Current().Send(message);
}

void ShowCommonTipsEvent::SendEventMessage(int languageId)
{
    SendEventMessage(L10nHelper::GetLanguage(languageId));
}

bool ShowCommonTipsEvent::CheckPropsNumThenSendTips(::Cfg::PropsType propsType, int index,
                                                    const Platform::BigInteger& requiredNum)
{
    const DataMgrCore* mgr = DataMgrCore::Instance();
    // A kind and index that match no prop leave the id empty; the held amount is then the default
    // one.
    const std::optional<int> propsId = mgr != nullptr ? mgr->FindPropsId(propsType, index) : std::nullopt;
    const Platform::BigInteger held = propsId ? HeldProps(*propsId) : Platform::BigInteger();
    if (held >= requiredNum)
    {
        return false;
    }
    // Without an id the row is null, so the tip goes out nameless and the 0 appears only in the
    // error log.
    SendNotEnoughTips(propsId ? PropsRow(*propsId) : nullptr, propsId.value_or(0));
    return true;
}

bool ShowCommonTipsEvent::CheckPropsAndSendEventMessage(int propsId, int requiredNum)
{
    // A requirement of -1 skips the comparison and always sends the tip. Otherwise an exact match
    // is enough: holding 5 of 5 returns false.
    if (requiredNum != -1 && HeldProps(propsId) >= requiredNum)
    {
        return false;
    }
    SendNotEnoughTips(PropsRow(propsId), propsId);
    return true;
}

void ShowComfirmTipsEvent::SendEventMessage(int titleId, int tipsId, std::function<void()> onConfirm,
                                            bool maskIsConfirm, bool showClose)
{
    SendEventMessage(L10nHelper::GetLanguage(titleId), L10nHelper::GetLanguage(tipsId), std::move(onConfirm),
                     maskIsConfirm, showClose);
}

void ShowComfirmTipsEvent::SendEventMessage(std::string title, std::string tips,
                                            std::function<void()> onConfirm, bool maskIsConfirm,
                                            bool showClose)
{
    ShowComfirmTipsEvent message;
    message.Title = std::move(title);
    message.Tips = std::move(tips);
    // The callback travels inside the message; nothing here runs it, that is left to the listener.
    message.OnConfirm = std::move(onConfirm);
    message.MaskIsConfirm = maskIsConfirm;
    message.ShowClose = showClose;
    Platform::EventBus::Current().Send(message);
}

}  // namespace Ostrand::Game
