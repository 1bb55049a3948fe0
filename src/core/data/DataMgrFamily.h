#pragma once

namespace Ostrand::Game
{

class DataMgr;

// Base of each feature family DataMgr is made of: the family reaches the whole manager (the record,
// the save marks, the other families) through Mgr(). Defined in DataMgr.h.
template <class Family>
class DataMgrFamily
{
protected:
    DataMgr& Mgr();
    const DataMgr& Mgr() const;
};

}  // namespace Ostrand::Game
