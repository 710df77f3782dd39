#include "Engine/Scenes/BoundEvent.h"

#include "Engine/Scenes/ComponentRegistry.h"

namespace Engine {

void BoundEvent::AddCall(Handle<Object> target, std::string method, MethodArgument argument) {
    if (method.empty()) throw std::invalid_argument("method");
    m_calls.push_back({std::move(target), std::move(method), std::move(argument)});
}

void BoundEvent::Invoke() const {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    // A call may change this event (e.g. destroy its owner); walk by index over a stable count.
    const size_t count = m_calls.size();
    for (size_t i = 0; i < count && i < m_calls.size(); ++i) {
        const Call call = m_calls[i];
        if (!call.target) continue;
        registry.Invoke(call.target.Get(), call.method, call.argument);
    }
}

}  // namespace Engine
