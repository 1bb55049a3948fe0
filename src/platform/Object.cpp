#include "platform/Object.h"

namespace Ostrand::Platform
{

namespace
{
std::uint64_t NextInstanceId = 1;
}

Object::Object() : m_InstanceId(NextInstanceId++), m_Alive(std::make_shared<char>(0)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() = default;

}  // namespace Ostrand::Platform
