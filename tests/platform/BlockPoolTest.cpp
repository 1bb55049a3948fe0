#include "platform/BlockPool.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>

namespace Ostrand::Platform
{
namespace
{

struct Payload
{
    explicit Payload(int v) : value(v) {}
    int value;
    char bulk[200] = {};
};

TEST(BlockPoolTest, FreedBlocksServeTheNextRequestOfTheirSizeClass)
{
    if (!BlockPool::Recycles)
    {
        GTEST_SKIP() << "every block goes to the heap under AddressSanitizer";
    }
    const std::size_t inUse = BlockPool::BlocksInUse();
    // A size no other test in this process uses, so the free list starts with this test's blocks.
    void* first = BlockPool::Allocate(3001);
    void* second = BlockPool::Allocate(3001);
    EXPECT_EQ(BlockPool::BlocksInUse(), inUse + 2);
    BlockPool::Deallocate(first, 3001);
    const std::size_t kept = BlockPool::BlocksKept();
    // Another size of the same class gets the freed block back.
    void* again = BlockPool::Allocate(3000);
    EXPECT_EQ(again, first);
    EXPECT_EQ(BlockPool::BlocksKept(), kept - 1);
    // A block of another class does not.
    void* other = BlockPool::Allocate(64);
    EXPECT_NE(other, first);
    BlockPool::Deallocate(other, 64);
    BlockPool::Deallocate(again, 3000);
    BlockPool::Deallocate(second, 3001);
    EXPECT_EQ(BlockPool::BlocksInUse(), inUse);
}

TEST(BlockPoolTest, ReservedBlocksWaitForTheirClassAndServeItsNextRequests)
{
    if (!BlockPool::Recycles)
    {
        GTEST_SKIP() << "every block goes to the heap under AddressSanitizer";
    }
    // A class no other test uses: its free list holds only the reserve.
    const std::size_t inUse = BlockPool::BlocksInUse();
    const std::size_t kept = BlockPool::BlocksKept();
    BlockPool::Reserve(2801, 3);
    BlockPool::Reserve(5000, 3);  // past the largest class: nothing
    EXPECT_EQ(BlockPool::BlocksKept(), kept + 3);
    EXPECT_EQ(BlockPool::BlocksInUse(), inUse);
    std::set<void*> taken;
    for (int i = 0; i < 3; ++i)
    {
        taken.insert(BlockPool::Allocate(2810));  // the same class as 2801
    }
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_EQ(BlockPool::BlocksKept(), kept);
    EXPECT_EQ(BlockPool::BlocksInUse(), inUse + 3);
    for (void* block : taken)
    {
        BlockPool::Deallocate(block, 2810);
    }
    EXPECT_EQ(BlockPool::BlocksKept(), kept + 3);
}

TEST(BlockPoolTest, BlocksPastTheLargestClassAreNeitherCountedNorKept)
{
    const std::size_t inUse = BlockPool::BlocksInUse();
    const std::size_t kept = BlockPool::BlocksKept();
    void* big = BlockPool::Allocate(BlockPool::MaxBlock + 1);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(BlockPool::BlocksInUse(), inUse);
    BlockPool::Deallocate(big, BlockPool::MaxBlock + 1);
    EXPECT_EQ(BlockPool::BlocksKept(), kept);
}

TEST(BlockPoolTest, SharedObjectsAndListNodesComeBackForTheNextOnes)
{
    if (!BlockPool::Recycles)
    {
        GTEST_SKIP() << "every block goes to the heap under AddressSanitizer";
    }
    std::set<const void*> seen;
    {
        std::list<std::shared_ptr<Payload>, PoolAllocator<std::shared_ptr<Payload>>> wave;
        for (int i = 0; i < 8; ++i)
        {
            wave.push_back(std::allocate_shared<Payload>(PoolAllocator<Payload>(), i));
            seen.insert(wave.back().get());
        }
        EXPECT_EQ(wave.back()->value, 7);
    }
    // The next wave of the same shape is made in the same memory: nothing new from the heap.
    const std::size_t kept = BlockPool::BlocksKept();
    std::list<std::shared_ptr<Payload>, PoolAllocator<std::shared_ptr<Payload>>> next;
    for (int i = 0; i < 8; ++i)
    {
        next.push_back(std::allocate_shared<Payload>(PoolAllocator<Payload>(), 10 + i));
        EXPECT_EQ(seen.count(next.back().get()), 1u);
        EXPECT_EQ(next.back()->value, 10 + i);
    }
    EXPECT_EQ(BlockPool::BlocksKept(), kept - 16);
}

}  // namespace
}  // namespace Ostrand::Platform
