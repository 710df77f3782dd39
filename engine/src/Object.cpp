#include "Engine/Object.h"

namespace Engine {
namespace {
int64_t g_nextInstanceId = 1;
}

Object::Object(std::string name) : m_name(std::move(name)), m_instanceId(g_nextInstanceId++) {}
Object::~Object() = default;

}  // namespace Engine
