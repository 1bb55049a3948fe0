#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/enums/EquipmentType.h"
#include "config/enums/PropsType.h"
#include "config/global/CfgProps.h"
#include "core/data/PropsDeltaType.h"
#include "platform/BigInteger.h"
#include "platform/EventBus.h"
#include "platform/Vector.h"

namespace Ostrand::Game
{

// Events of props, rewards and currencies.

// (prop id, delta) and (kind, index, delta) entries of a list of prop changes.
using PropsDeltaList = std::vector<std::tuple<int, Platform::BigInteger>>;
using PropsTypeDeltaList = std::vector<std::tuple<::Cfg::PropsType, int, Platform::BigInteger>>;

// A prop amount changed and was stored; IsMultiple marks one entry of a list applied together.
struct PropsNumUpdateEvent
{
    const ::Cfg::Global::CfgProps* Cfg = nullptr;
    Platform::BigInteger NewNum;
    Platform::BigInteger DeltaNum;
    bool IsMultiple = false;

    static void SendEventMessage(const ::Cfg::Global::CfgProps* cfg, Platform::BigInteger newNum,
                                 Platform::BigInteger deltaNum, bool isMultiple)
    {
        PropsNumUpdateEvent message;
        message.Cfg = cfg;
        message.NewNum = std::move(newNum);
        message.DeltaNum = std::move(deltaNum);
        message.IsMultiple = isMultiple;
        Platform::EventBus::Current().Send(message);
    }
};

// A list of prop changes was applied, after its entries' own events. One of the two lists is filled, the
// other stays null; both refer to the sender's list for the length of the send.
struct MultiPropsNumUpdateEvent
{
    const ::Ostrand::Game::PropsDeltaList* PropsDeltaList = nullptr;
    const ::Ostrand::Game::PropsTypeDeltaList* PropsTypeDeltaList = nullptr;

    static void SendEventMessage(const ::Ostrand::Game::PropsDeltaList& propsDeltaList)
    {
        MultiPropsNumUpdateEvent message;
        message.PropsDeltaList = &propsDeltaList;
        Platform::EventBus::Current().Send(message);
    }
    static void SendEventMessage(const ::Ostrand::Game::PropsTypeDeltaList& propsTypeDeltaList)
    {
        MultiPropsNumUpdateEvent message;
        message.PropsTypeDeltaList = &propsTypeDeltaList;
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
struct UIResBarNumUpdateEvent
{
    bool IsCoin = false;
    Platform::BigInteger NewNum;
    Platform::BigInteger DeltaNum;

    static void SendEventMessage(bool isCoin, Platform::BigInteger newNum, Platform::BigInteger deltaNum)
    {
        UIResBarNumUpdateEvent message;
        message.IsCoin = isCoin;
        message.NewNum = std::move(newNum);
        message.DeltaNum = std::move(deltaNum);
        Platform::EventBus::Current().Send(message);
    }
};

// The displayed market coin (IsCoin) or market point counter moved.
struct UIMarketResBarNumUpdateEvent
{
    bool IsCoin = false;
    Platform::BigInteger NewNum;
    Platform::BigInteger DeltaNum;

    static void SendEventMessage(bool isCoin, Platform::BigInteger newNum, Platform::BigInteger deltaNum)
    {
        UIMarketResBarNumUpdateEvent message;
        message.IsCoin = isCoin;
        message.NewNum = std::move(newNum);
        message.DeltaNum = std::move(deltaNum);
        Platform::EventBus::Current().Send(message);
    }
};

// Flies icons of a prop from a screen point towards its counter; TopShow puts them on the top layer.
struct FloatItemEvent
{
    ::Cfg::PropsType Type{};
    int Index = 0;
    Platform::Vector2 ScreenPos;
    int ImgCount = 0;
    Platform::BigInteger DropNum;
    bool TopShow = false;

    static void SendEventMessage(::Cfg::PropsType type, int index, Platform::Vector2 screenPos, int imgCount,
                                 Platform::BigInteger dropNum, bool topShow)
    {
        FloatItemEvent message;
        message.Type = type;
        message.Index = index;
        message.ScreenPos = screenPos;
        message.ImgCount = imgCount;
        message.DropNum = std::move(dropNum);
        message.TopShow = topShow;
        Platform::EventBus::Current().Send(message);
    }
};

// Flies a prop amount with its bonus from a screen point.
struct FloatPropNumEvent
{
    ::Cfg::PropsType Type{};
    int Index = 0;
    Platform::Vector2 ScreenPos;
    Platform::BigInteger DropNum;
    Platform::BigInteger AdditionNum;
    bool TopShow = false;

    static void SendEventMessage(::Cfg::PropsType type, int index, Platform::Vector2 screenPos,
                                 Platform::BigInteger dropNum, Platform::BigInteger additionNum, bool topShow)
    {
        FloatPropNumEvent message;
        message.Type = type;
        message.Index = index;
        message.ScreenPos = screenPos;
        message.DropNum = std::move(dropNum);
        message.AdditionNum = std::move(additionNum);
        message.TopShow = topShow;
        Platform::EventBus::Current().Send(message);
    }
};

// A flying prop icon reached its target.
struct FloatItemArriveEvent
{
    ::Cfg::PropsType Type{};
    int Index = 0;
    Platform::BigInteger DeltaNum;

    static void SendEventMessage(::Cfg::PropsType type, int index, Platform::BigInteger deltaNum)
    {
        FloatItemArriveEvent message;
        message.Type = type;
        message.Index = index;
        message.DeltaNum = std::move(deltaNum);
        Platform::EventBus::Current().Send(message);
    }
};

// Flies a new merge-board piece from a world point; OnOver runs when it lands.
struct FloatEquipmentEvent
{
    ::Cfg::EquipmentType Type{};
    int Level = 0;
    Platform::Vector3 StartPos;
    std::function<void()> OnOver;

    static void SendEventMessage(::Cfg::EquipmentType type, int level, Platform::Vector3 startPos,
                                 std::function<void()> onOver)
    {
        FloatEquipmentEvent message;
        message.Type = type;
        message.Level = level;
        message.StartPos = startPos;
        message.OnOver = std::move(onOver);
        Platform::EventBus::Current().Send(message);
    }
};

}  // namespace Ostrand::Game
