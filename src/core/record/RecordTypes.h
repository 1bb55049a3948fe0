#pragma once

#include <compare>

namespace Ostrand::Game
{

// A map entry kept as a value: written {"key":k,"value":v}.
template <class K, class V>
struct KeyValuePair
{
    K Key{};
    V Value{};

    bool operator==(const KeyValuePair&) const = default;
};

// A value tuple: written as an object of its fields {"Item1":a,"Item2":b,...}. Kept apart from
// KeyValuePair on purpose: the two look alike in C++ but not in the saved text.
template <class... T>
struct ValueTuple;

template <class A, class B>
struct ValueTuple<A, B>
{
    A Item1{};
    B Item2{};

    bool operator==(const ValueTuple&) const = default;
};

template <class A, class B, class C, class D>
struct ValueTuple<A, B, C, D>
{
    A Item1{};
    B Item2{};
    C Item3{};
    D Item4{};

    bool operator==(const ValueTuple&) const = default;
};

}  // namespace Ostrand::Game
