#pragma once

#include <vector>

namespace Ostrand::GameMarket
{

class MarketDeskView;

// The counter: the free counter positions (taken by arriving customers, given back by sales, in
// that order) and its view.
class MarketDesk
{
public:
    static constexpr int PositionCount = 4;

    explicit MarketDesk(MarketDeskView* view) : View(view) { EmptyConsumerPos.reserve(PositionCount); }

    std::vector<int> EmptyConsumerPos{0, 1, 2, 3};
    MarketDeskView* View = nullptr;

    bool IsFree(int desk) const
    {
        for (int free : EmptyConsumerPos)
        {
            if (free == desk)
            {
                return true;
            }
        }
        return false;
    }
    // Takes the position out of the free list; false when it is not free.
    bool Take(int desk)
    {
        for (auto it = EmptyConsumerPos.begin(); it != EmptyConsumerPos.end(); ++it)
        {
            if (*it == desk)
            {
                EmptyConsumerPos.erase(it);
                return true;
            }
        }
        return false;
    }
    void Give(int desk) { EmptyConsumerPos.push_back(desk); }
};

}  // namespace Ostrand::GameMarket
