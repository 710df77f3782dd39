#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

// Bad data in a scene or template file. The message names the file, the object,
// the component (when the problem is inside one) and the field.
class SceneDataError : public std::runtime_error {
public:
    SceneDataError(std::string file, std::string object, std::string component, std::string field,
                   std::string problem);

    const std::string& File() const { return m_file; }
    const std::string& ObjectName() const { return m_object; }
    const std::string& ComponentType() const { return m_component; }
    const std::string& FieldName() const { return m_field; }
    const std::string& Problem() const { return m_problem; }

private:
    std::string m_file;
    std::string m_object;
    std::string m_component;
    std::string m_field;
    std::string m_problem;
};

}  // namespace Engine
