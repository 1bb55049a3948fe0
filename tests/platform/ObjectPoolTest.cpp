/*
 * Checks which hooks an object pool calls, and in what order, when items are taken, returned,
 * refused and destroyed. The fixture supplies hooks that write each call to a list, and the tests
 * compare that list or the pool's counts.
 */
#include "platform/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CapturedLog.h"

using namespace Ostrand::Platform;
using Testing::CapturedLog;

namespace
{

struct Item
{
    int id;
    bool active = false;
};

class ObjectPoolTest : public ::testing::Test
{
protected:
    std::vector<std::string> m_Hooks;
    int m_Made = 0;

    // The hooks capture the fixture, so a pool made with them must not outlive it. Items are
    // numbered from 1 in the order of creation, which makes the entries in the list predictable.
    ObjectPool<std::shared_ptr<Item>>::Hooks Hooks()
    {
        return {
            .create =
                [this]
            {
                m_Hooks.push_back("create");
                return std::make_shared<Item>(Item{++m_Made});
            },
            .onTake =
                [this](auto& item)
            {
                item->active = true;
                m_Hooks.push_back("take " + std::to_string(item->id));
            },
            .onReturn =
                [this](auto& item)
            {
                item->active = false;
                m_Hooks.push_back("return " + std::to_string(item->id));
            },
            .onDestroy = [this](auto& item) { m_Hooks.push_back("destroy " + std::to_string(item->id)); },
        };
    }
};

}  // namespace

TEST_F(ObjectPoolTest, ReusesReturnedInstancesAndDestroysBeyondTheMaximum)
{
    ObjectPool<std::shared_ptr<Item>> pool(Hooks(), 5, 1);
    auto first = pool.Take();
    auto second = pool.Take();
    EXPECT_TRUE(first->active);
    EXPECT_EQ(pool.CountActive(), 2u);
    EXPECT_TRUE(pool.Return(first));
    EXPECT_TRUE(pool.Return(second));  // the pool keeps 1: this one is destroyed
    EXPECT_EQ(pool.CountInactive(), 1u);
    // The kept instance comes back without a new "create" entry. In the list, item 2 passes
    // through the return hook before it is destroyed.
    EXPECT_EQ(pool.Take(), first);
    EXPECT_EQ(m_Hooks, (std::vector<std::string>{"create", "take 1", "create", "take 2", "return 1",
                                                 "return 2", "destroy 2", "take 1"}));
}

TEST_F(ObjectPoolTest, ASecondReturnOfOneInstanceIsRefused)
{
    CapturedLog log;
    ObjectPool<std::shared_ptr<Item>> pool(Hooks());
    auto item = pool.Take();
    EXPECT_TRUE(pool.Return(item));
    // The refused return must not add the item again, or two later calls of Take could hand out
    // the same instance.
    EXPECT_FALSE(pool.Return(item));
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_TRUE(log.Contains(LogType::Error, "already been returned"));
}

TEST_F(ObjectPoolTest, ClearDestroysWhatThePoolKeeps)
{
    auto pool = std::make_unique<ObjectPool<std::shared_ptr<Item>>>(Hooks());
    auto kept = pool->Take();
    auto out = pool->Take();
    pool->Return(kept);
    // Forgets the earlier calls, so that the list shows only what destroying the pool does.
    m_Hooks.clear();
    pool.reset();
    EXPECT_EQ(m_Hooks, (std::vector<std::string>{"destroy 1"}));
    EXPECT_TRUE(out->active);  // still with its holder
}
