#include "Engine/Object.h"

namespace Engine {
namespace {
int64_t g_nextInstanceId = 1;
}

Object::Object(std::string name) : m_instanceId(g_nextInstanceId++), m_name(std::move(name)) {}
Object::~Object() = default;

}  // namespace Engine
