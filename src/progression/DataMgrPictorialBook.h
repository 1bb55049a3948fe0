#pragma once

#include <cstdint>
#include <optional>

#include "config/enums/PropsType.h"
#include "config/enums/StatsType.h"
#include "core/data/DataMgrFamily.h"
#include "core/record/AccountData.h"
#include "progression/StatsMap.h"

namespace Ostrand::Game
{

// The collection book: entries that level when all their items do, for free. A part of DataMgr.
class DataMgrPictorialBook : public DataMgrFamily
{
public:
    // 0 for an entry never raised.
    int GetPictorialBookLevel(int id) const;
    bool IsPictorialBookUnlocked(int id) const;
    // Sets the level the book window offers; it checks neither the items nor the lock.
    void UpgradePictorialBookLevel(int id, int lv);
    const Platform::BigInteger& GetPictorialBookStatsEnhance(bool isRatio, Cfg::StatsType type) const;
    // Some locked entry of the category (every lock kind) is not unlocked yet.
    bool IsShowPictorialBookAdRedPoint(Cfg::PropsType propsType) const;
    bool IsShowPictorialBookAdRedPoint() const;
    void RefPictorialBookRedPoint();
    void RefPictorialBookAddition();
    void OnPictorialBookChangeEvent();
    void InitPictorialBook();
    void SetPictorialBookInitialData();

    // The level of a listed item, none while it is not owned or its kind is not a book kind.
    std::optional<int> GetPictorialBookItemLevel(int propsId) const;

    // Stat caches of the final stats: the book's ratios (CHD added flat) and flat amounts by stat.
    StatsMap PictorialBookRatioStats;
    StatsMap PictorialBookValueStats;

private:
    AccountData::Map<int, int>& Levels() const;
};

}  // namespace Ostrand::Game
