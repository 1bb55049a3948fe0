#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Ostrand::Platform
{

template <class Signature, std::size_t Capacity = 48>
class InplaceFunction;

// A move-only callable that keeps a callable of up to Capacity bytes inside itself, so storing a
// handler with a few captures allocates nothing; larger ones (or ones that may throw when moved) go
// to the heap. Calling an empty one throws std::bad_function_call, as std::function does.
template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity>
{
    static_assert(Capacity >= sizeof(void*), "the buffer holds at least the heap fallback's pointer");

    template <class F>
    struct IsStdFunction : std::false_type
    {
    };
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type
    {
    };

    template <class F>
    static constexpr bool Accepts = !std::is_same_v<std::remove_cvref_t<F>, InplaceFunction> &&
                                    std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

public:
    InplaceFunction() noexcept = default;
    template <class F>
    requires Accepts<F> InplaceFunction(F&& callable) { Construct(std::forward<F>(callable)); }
    InplaceFunction(InplaceFunction&& other) noexcept { TakeFrom(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    template <class F>
    requires Accepts<F> InplaceFunction& operator=(F&& callable)
    {
        Reset();
        Construct(std::forward<F>(callable));
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    // Destroys the callable; the function is empty from the start, so its captures' destructors may
    // see it that way.
    void Reset() noexcept
    {
        if (const Ops* ops = std::exchange(m_Ops, nullptr))
        {
            ops->destroy(m_Storage);
        }
    }
    explicit operator bool() const noexcept { return m_Ops != nullptr; }
    // Whether the callable sits in the buffer rather than on the heap.
    bool IsInline() const noexcept { return m_Ops && m_Ops->isInline; }

    R operator()(Args... args)
    {
        if (!m_Ops)
        {
            throw std::bad_function_call();
        }
        return m_Ops->invoke(m_Storage, std::forward<Args>(args)...);
    }

private:
    struct Ops
    {
        R (*invoke)(void* storage, Args&&... args);
        void (*relocate)(void* from, void* to) noexcept;  // constructs at to, leaves from destroyed
        void (*destroy)(void* storage) noexcept;
        bool isInline;
    };

    template <class D>
    static R Call(D& callable, Args&&... args)
    {
        if constexpr (std::is_void_v<R>)
        {
            std::invoke(callable, std::forward<Args>(args)...);
        }
        else
        {
            return std::invoke(callable, std::forward<Args>(args)...);
        }
    }

    template <class D>
    struct Inline
    {
        static D& Get(void* storage) { return *std::launder(static_cast<D*>(storage)); }
        static R Invoke(void* storage, Args&&... args)
        {
            return Call(Get(storage), std::forward<Args>(args)...);
        }
        static void Relocate(void* from, void* to) noexcept
        {
            ::new (to) D(std::move(Get(from)));
            Get(from).~D();
        }
        static void Destroy(void* storage) noexcept { Get(storage).~D(); }
        static constexpr Ops table{&Invoke, &Relocate, &Destroy, true};
    };
    template <class D>
    struct OnHeap
    {
        static D*& Get(void* storage) { return *std::launder(static_cast<D**>(storage)); }
        static R Invoke(void* storage, Args&&... args)
        {
            return Call(*Get(storage), std::forward<Args>(args)...);
        }
        static void Relocate(void* from, void* to) noexcept { ::new (to) D*(Get(from)); }
        static void Destroy(void* storage) noexcept { delete Get(storage); }
        static constexpr Ops table{&Invoke, &Relocate, &Destroy, false};
    };

    template <class F>
    void Construct(F&& callable)
    {
        using D = std::decay_t<F>;
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>)
        {
            if (callable == nullptr)
            {
                return;  // stays empty, as std::function does
            }
        }
        else if constexpr (IsStdFunction<D>::value)
        {
            if (!callable)
            {
                return;  // an empty std::function makes an empty function, not one that throws
            }
        }
        if constexpr (sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<D>)
        {
            ::new (static_cast<void*>(m_Storage)) D(std::forward<F>(callable));
            m_Ops = &Inline<D>::table;
        }
        else
        {
            ::new (static_cast<void*>(m_Storage)) D*(new D(std::forward<F>(callable)));
            m_Ops = &OnHeap<D>::table;
        }
    }
    void TakeFrom(InplaceFunction& other) noexcept
    {
        if (other.m_Ops)
        {
            other.m_Ops->relocate(other.m_Storage, m_Storage);
            m_Ops = std::exchange(other.m_Ops, nullptr);
        }
    }

    alignas(std::max_align_t) unsigned char m_Storage[Capacity];
    const Ops* m_Ops = nullptr;
};

}  // namespace Ostrand::Platform
