#include "platform/BigInteger.h"
#include "platform/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Ostrand::Platform;

namespace
{

enum class EquipmentType
{
    Weapon = 1,
    Shield = 2,
    Necklace = 3,
    Ring = 4,
};

template <class Map>
std::vector<typename Map::key_type> Keys(const Map& map)
{
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

}  // namespace

TEST(OrderedMap, KeepsInsertionOrderThroughUpdatesAndErase)
{
    OrderedMap<int, BigInteger> props;
    props[30] = 5;
    props[1] = 7;
    props.insert({20, BigInteger(9)});
    props[30] += 1;                    // an update keeps the key's place
    props.insert({1, BigInteger(0)});  // inserting a present key changes nothing
    EXPECT_EQ(Keys(props), (std::vector<int>{30, 1, 20}));
    EXPECT_EQ(props.at(30), 6);
    EXPECT_EQ(props.at(1), 7);

    props.erase(30);
    props[30] = 1;  // a removed key comes back at the end
    EXPECT_EQ(Keys(props), (std::vector<int>{1, 20, 30}));

    for (auto it = props.begin(); it != props.end(); ++it)
        it.value() *= 10;
    EXPECT_EQ(props.at(20), 90);
    EXPECT_TRUE(props.contains(20));
    EXPECT_EQ(props.find(99), props.end());
}

TEST(OrderedMap, EnumKeys)
{
    OrderedMap<EquipmentType, int> equipped;
    equipped[EquipmentType::Ring] = 4;
    equipped[EquipmentType::Weapon] = 1;
    equipped[static_cast<EquipmentType>(57)] = 57;  // a number without a member name is a key too
    EXPECT_EQ(Keys(equipped), (std::vector<EquipmentType>{EquipmentType::Ring, EquipmentType::Weapon,
                                                          static_cast<EquipmentType>(57)}));
}
