/*
 * Checks that a function wrapper holds, moves, calls and releases its callable alike whether the
 * callable sits in the wrapper's own buffer or on the heap. One template runs the same steps for
 * callables of several sizes, and the use count of a shared pointer shows how many copies are
 * alive after each step.
 */
#include "platform/InplaceFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

using namespace Ostrand::Platform;

namespace
{

using Function = InplaceFunction<int(int), 48>;

// Adds the shared value; the padding sets the callable's size.
template <std::size_t Padding>
struct Adder
{
    std::shared_ptr<int> value;
    std::array<char, Padding> padding{};
    int operator()(int x) const { return x + *value; }
};
// Small enough for the buffer, yet expected on the heap: its move constructor may throw, so moving
// it from buffer to buffer could fail halfway.
struct ThrowingMove
{
    std::shared_ptr<int> value;
    ThrowingMove(std::shared_ptr<int> v) : value(std::move(v)) {}
    ThrowingMove(const ThrowingMove&) = default;
    ThrowingMove(ThrowingMove&& other) noexcept(false) : value(std::move(other.value)) {}
    int operator()(int x) const { return x + *value; }
};

template <class Callable>
void CheckHoldsMovesAndReleases(bool expectInline)
{
    auto value = std::make_shared<int>(10);
    {
        Function f = Callable{value};
        EXPECT_EQ(f.IsInline(), expectInline);
        EXPECT_EQ(f(1), 11);
        // One owner is the local variable and the other the callable in f. A higher count would
        // mean that a temporary copy was left behind.
        EXPECT_EQ(value.use_count(), 2);

        Function moved = std::move(f);
        EXPECT_FALSE(f);
        EXPECT_THROW(f(1), std::bad_function_call);
        EXPECT_EQ(moved(2), 12);
        EXPECT_EQ(value.use_count(), 2);

        f = std::move(moved);
        EXPECT_EQ(f(3), 13);
        EXPECT_EQ(value.use_count(), 2);

        moved = Callable{value};  // into an emptied function
        EXPECT_EQ(value.use_count(), 3);
        moved = [](int x) { return -x; };  // the previous callable is released
        EXPECT_EQ(value.use_count(), 2);
        EXPECT_EQ(moved(4), -4);
    }
    EXPECT_EQ(value.use_count(), 1);
}

}  // namespace

TEST(InplaceFunctionTest, HoldsMovesAndReleasesItsCallableInlineOrOnTheHeap)
{
    // Ties the padding to the 48-byte buffer: 16 bytes of shared pointer plus 32 of padding fill
    // it exactly. One more byte of padding no longer fits.
    static_assert(sizeof(Adder<32>) == 48);
    {
        SCOPED_TRACE("small");
        CheckHoldsMovesAndReleases<Adder<8>>(true);
    }
    {
        SCOPED_TRACE("as large as the buffer");
        CheckHoldsMovesAndReleases<Adder<32>>(true);
    }
    {
        SCOPED_TRACE("larger than the buffer");
        CheckHoldsMovesAndReleases<Adder<33>>(false);
    }
    {
        SCOPED_TRACE("move may throw");
        CheckHoldsMovesAndReleases<ThrowingMove>(false);
    }
}

TEST(InplaceFunctionTest, EmptyFunctionsThrowWhenCalled)
{
    // A null function pointer and an empty std::function must count as empty, and not as callables
    // that fail once they are called.
    Function none;
    Function nullPointer = static_cast<int (*)(int)>(nullptr);
    Function emptyStd = std::function<int(int)>();
    for (Function* f : {&none, &nullPointer, &emptyStd})
    {
        EXPECT_FALSE(*f);
        EXPECT_THROW((*f)(1), std::bad_function_call);
    }
    Function pointer = +[](int x) { return x * 2; };
    EXPECT_EQ(pointer(4), 8);
}

TEST(InplaceFunctionTest, ACallableMayKeepStateAcrossCalls)
{
    // The call operator of a mutable lambda changes n, so the wrapper has to call the stored
    // object itself and not a copy.
    InplaceFunction<int()> counter = [n = 0]() mutable { return ++n; };
    counter();
    EXPECT_EQ(counter(), 2);
}
