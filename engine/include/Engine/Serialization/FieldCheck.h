#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Math.h"

namespace Engine {

// A field of a data file holding a value that can't be meant.
class FieldCheckError : public std::runtime_error {
public:
    FieldCheckError(std::string field, std::string problem)
        : std::runtime_error("field '" + field + "': " + problem), m_field(std::move(field)), m_problem(std::move(problem)) {}

    const std::string& Field() const { return m_field; }
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_field;
    std::string m_problem;
};

// Checks of the values a data file gave. A component or configuration asset may declare
//
//     void CheckFields(Engine::FieldCheck& check) const {
//         check.NotNegative("m_max", m_max);
//     }
//
// (calling its base's first); the scene loader and the asset loader call it once the fields are
// read. A failed check throws FieldCheckError, which the loader reports as bad data naming the
// file, the object and the field.
class FieldCheck {
public:
    // `where` names the file (and object) for warnings.
    explicit FieldCheck(std::string where) : m_where(std::move(where)) {}

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    // Logs a warning naming the file and the field; the data still loads.
    void Warn(std::string_view field, std::string_view problem) const;

    void NotNegative(std::string_view field, double value) const;
    // Finite and above zero.
    void Positive(std::string_view field, double value) const;
    void Positive(std::string_view field, const Vector3& value) const;

private:
    std::string m_where;
};

template <class T>
concept HasFieldChecks = requires(const T& value, FieldCheck& check) { value.CheckFields(check); };

}  // namespace Engine
