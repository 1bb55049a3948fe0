#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Ostrand::Game
{

class IJavaObject;
using JavaObjectPtr = std::shared_ptr<IJavaObject>;

// One argument of a call into the host: a Java string, int, boolean or object.
using JavaValue = std::variant<std::string, int, bool, JavaObjectPtr>;
using JavaArgs = std::vector<JavaValue>;

// A reference to an object on the host side. Calls are synchronous on the main thread.
class IJavaObject
{
public:
    virtual ~IJavaObject() = default;
    virtual void Call(const std::string& method, const JavaArgs& args) = 0;
    virtual bool CallBool(const std::string& method, const JavaArgs& args) = 0;
    // Releases the host-side reference.
    virtual void Dispose() = 0;
};

// The Java side of the Android host. There is none on Linux; tests use a recording fake.
class IJavaHost
{
public:
    virtual ~IJavaHost() = default;
    // The result of the static GetInstance() of the named class; null (or a throw) when the
    // class or the instance is missing.
    virtual JavaObjectPtr GetStaticInstance(const std::string& className) = 0;
    // A new host object of the named class.
    virtual JavaObjectPtr NewObject(const std::string& className) = 0;
};

}  // namespace Ostrand::Game
