#pragma once
#include <string>
#include <variant>
#include <vector>

#include "Engine/Handle.h"
#include "Engine/Object.h"

namespace Engine {

// The argument of a designer-callable method: none, or one bool/int/float/string.
using MethodArgument = std::variant<std::monostate, bool, int, float, std::string>;

// A designer-bound event: calls registered methods by name on targets from the same file.
// In a scene file: [{"target": {"$ref": "id", "component": "Game.X"}, "method": "Name", "argument": 1}].
class BoundEvent {
public:
    struct Call {
        Handle<Object> target;
        std::string method;
        MethodArgument argument;
    };

    void AddCall(Handle<Object> target, std::string method, MethodArgument argument = {});
    void Clear() { m_calls.clear(); }
    const std::vector<Call>& Calls() const { return m_calls; }
    bool IsEmpty() const { return m_calls.empty(); }

    // Calls each live target's method through the global registry, in order; dead targets are skipped.
    void Invoke() const;

private:
    std::vector<Call> m_calls;
};

}  // namespace Engine
