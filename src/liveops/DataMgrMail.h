#pragma once

#include "core/data/DataMgrFamily.h"

namespace Ostrand::Game
{

// Server and device mails. A part of DataMgr.
class DataMgrMail : public DataMgrFamily<DataMgrMail>
{
public:
    void InitMail();
    void SetMailData();
};

}  // namespace Ostrand::Game
