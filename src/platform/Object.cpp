#include "platform/Object.h"

#include "platform/BlockPool.h"

namespace Ostrand::Platform
{

namespace
{
std::uint64_t NextInstanceId = 1;
}

// The liveness token comes from the pool: objects are made by the hundred as figures and effects
// are instantiated.
Object::Object() : m_InstanceId(NextInstanceId++), m_Alive(std::allocate_shared<char>(PoolAllocator<char>(), 0)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() = default;

}  // namespace Ostrand::Platform
