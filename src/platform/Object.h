#pragma once

#include <cstdint>
#include <memory>

namespace Ostrand::Platform
{

// Base of scene objects and components: an instance id and a liveness token that weak
// references (ObjectRef) watch, so a reference to a destroyed object reads as null.
class Object
{
public:
    Object();
    Object(const Object&);  // a copy is a new object: new id, new token
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    std::uint64_t InstanceId() const { return m_InstanceId; }

protected:
    // Ends the token early (before the memory goes), for objects torn down in stages.
    void ExpireReferences() { m_Alive.reset(); }

private:
    template <class T>
    friend class ObjectRef;

    std::uint64_t m_InstanceId;
    std::shared_ptr<char> m_Alive;
};

// Non-owning reference that turns null once the object is destroyed.
template <class T>
class ObjectRef
{
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}  // NOLINT
    ObjectRef(T* object)          // NOLINT: converts like a pointer
        : m_Object(object)
    {
        if (object)
            m_Token = static_cast<const Object*>(object)->m_Alive;
    }

    T* Get() const { return m_Token.expired() ? nullptr : m_Object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

private:
    T* m_Object = nullptr;
    std::weak_ptr<char> m_Token;
};

}  // namespace Ostrand::Platform
