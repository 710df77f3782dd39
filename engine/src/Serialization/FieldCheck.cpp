/*
 * Validates numeric fields of loaded data: a broken rule throws a FieldCheckError that carries the
 * field name, while Warn logs and lets loading go on.
 */
#include "Engine/Serialization/FieldCheck.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Log.h"

namespace Engine {

void FieldCheck::Fail(std::string_view field, std::string_view problem) const {
    throw FieldCheckError(std::string(field), std::string(problem));
}

void FieldCheck::Warn(std::string_view field, std::string_view problem) const {
    Log::Warning(fmt::format("Data in '{}', field '{}': {}", m_where, field, problem));
}

void FieldCheck::NotNegative(std::string_view field, double value) const {
    // Written as a negated comparison so that NaN fails too; value < 0.0 would let it through.
    if (!(value >= 0.0)) Fail(field, fmt::format("must not be negative, got {}", value));
}

void FieldCheck::Positive(std::string_view field, double value) const {
    // Infinity is above zero, so it needs the separate isfinite test.
    if (!(value > 0.0) || !std::isfinite(value)) Fail(field, fmt::format("must be above zero, got {}", value));
}

void FieldCheck::Positive(std::string_view field, const Vector3& value) const {
    // One bad axis is enough to fail, and the message shows all three.
    for (int i = 0; i < 3; ++i)
        if (!(value[i] > 0.0f) || !std::isfinite(value[i]))
            Fail(field, fmt::format("must be above zero on every axis, got ({}, {}, {})", value.x, value.y, value.z));
}

}  // namespace Engine
