#pragma once

#include "core/data/DataMgrFamily.h"

namespace ProtoBuf
{
class S2CGetUserInfo;
}  // namespace ProtoBuf

namespace Ostrand::Game
{

// The player's own card, in the shape of the server's card of another player so that one window
// shows both. A part of DataMgr.
class DataMgrUserInfo : public DataMgrFamily
{
public:
    // A new card filled from the record; nothing is sent or changed.
    ProtoBuf::S2CGetUserInfo GetUserInfo() const;
};

}  // namespace Ostrand::Game
