#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/enums/EquipmentType.h"
#include "config/enums/PropsType.h"
#include "config/global/CfgProps.h"
#include "core/data/PropsDeltaType.h"
#include "platform/BigInteger.h"
#include "core/events/EventMessage.h"
#include "platform/EventBus.h"
#include "platform/Vector.h"

namespace Ostrand::Game
{

// Events of props, rewards and currencies.

// (prop id, delta) and (kind, index, delta) entries of a list of prop changes.
using PropsDeltaList = std::vector<std::tuple<int, Platform::BigInteger>>;
using PropsTypeDeltaList = std::vector<std::tuple<::Cfg::PropsType, int, Platform::BigInteger>>;

// A prop amount changed and was stored; IsMultiple marks one entry of a list applied together.
struct PropsNumUpdateEvent : EventMessage<PropsNumUpdateEvent>
{
    const ::Cfg::Global::CfgProps* Cfg = nullptr;
    Platform::BigInteger NewNum;
    Platform::BigInteger DeltaNum;
    bool IsMultiple = false;
};

// A list of prop changes was applied, after its entries' own events. One of the two lists is filled, the
// other stays empty. The message shares its copy of the list, so a listener may keep it past the send.
struct MultiPropsNumUpdateEvent
{
    std::shared_ptr<const ::Ostrand::Game::PropsDeltaList> PropsDeltaList;
    std::shared_ptr<const ::Ostrand::Game::PropsTypeDeltaList> PropsTypeDeltaList;

    static void SendEventMessage(::Ostrand::Game::PropsDeltaList propsDeltaList)
    {
        MultiPropsNumUpdateEvent message;
        message.PropsDeltaList = std::make_shared<const ::Ostrand::Game::PropsDeltaList>(std::move(propsDeltaList));
        Platform::EventBus::Current().Send(message);
    }
    static void SendEventMessage(::Ostrand::Game::PropsTypeDeltaList propsTypeDeltaList)
    {
        MultiPropsNumUpdateEvent message;
        message.PropsTypeDeltaList =
            std::make_shared<const ::Ostrand::Game::PropsTypeDeltaList>(std::move(propsTypeDeltaList));
        Platform::EventBus::Current().Send(message);
    }
};

// The record of one stored prop change, kept by the spending records when it is a cost. Time is unix
// seconds.
struct PropsDeltaRecordEvent
{
    PropsDeltaType Type{};
    int PropsId = 0;
    Platform::BigInteger DeltaNum;
    std::int64_t Time = 0;
    std::string Guid;

    // Stamps now (TimeHelper) and a new GUID text.
    static void SendEventMessage(PropsDeltaType type, int propsId, Platform::BigInteger deltaNum);

    // Kept as a pending spending record: {"Type":t,"PropsId":p,"DeltaNum":"d","Time":s,"Guid":g}.
    template <class S, class V>
    static void Members(S& s, V& v)
    {
        v("Type", s.Type);
        v("PropsId", s.PropsId);
        v("DeltaNum", s.DeltaNum);
        v("Time", s.Time);
        v("Guid", s.Guid);
    }
};

// The displayed gold (IsCoin) or gem counter moved.
struct UIResBarNumUpdateEvent : EventMessage<UIResBarNumUpdateEvent>
{
    bool IsCoin = false;
    Platform::BigInteger NewNum;
    Platform::BigInteger DeltaNum;
};

// The displayed market coin (IsCoin) or market point counter moved.
struct UIMarketResBarNumUpdateEvent : EventMessage<UIMarketResBarNumUpdateEvent>
{
    bool IsCoin = false;
    Platform::BigInteger NewNum;
    Platform::BigInteger DeltaNum;
};

// Flies icons of a prop from a screen point towards its counter; TopShow puts them on the top layer.
struct FloatItemEvent : EventMessage<FloatItemEvent>
{
    ::Cfg::PropsType Type{};
    int Index = 0;
    Platform::Vector2 ScreenPos;
    int ImgCount = 0;
    Platform::BigInteger DropNum;
    bool TopShow = false;
};

// Flies a prop amount with its bonus from a screen point.
struct FloatPropNumEvent : EventMessage<FloatPropNumEvent>
{
    ::Cfg::PropsType Type{};
    int Index = 0;
    Platform::Vector2 ScreenPos;
    Platform::BigInteger DropNum;
    Platform::BigInteger AdditionNum;
    bool TopShow = false;
};

// A flying prop icon reached its target.
struct FloatItemArriveEvent : EventMessage<FloatItemArriveEvent>
{
    ::Cfg::PropsType Type{};
    int Index = 0;
    Platform::BigInteger DeltaNum;
};

// Flies a new merge-board piece from a world point; OnOver runs when it lands.
struct FloatEquipmentEvent : EventMessage<FloatEquipmentEvent>
{
    ::Cfg::EquipmentType Type{};
    int Level = 0;
    Platform::Vector3 StartPos;
    std::function<void()> OnOver;
};

}  // namespace Ostrand::Game
