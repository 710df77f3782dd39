/*
 * Puts the place and the problem of bad scene data into one exception, as a single message and as
 * separate members.
 */
#include "Engine/Scenes/SceneDataError.h"

namespace Engine {
namespace {

// Empty parts are left out, so a bad file with no object named reads "Bad scene data in 'a.json':
// problem".
std::string Describe(const std::string& file, const std::string& object, const std::string& component,
                     const std::string& field, const std::string& problem) {
    std::string text = "Bad scene data in '" + file + "'";
    if (!object.empty()) text += ", object '" + object + "'";
    if (!component.empty()) text += ", component '" + component + "'";
    if (!field.empty()) text += ", field '" + field + "'";
    return text + ": " + problem;
}

}  // namespace

// The base class is initialised before the members, so Describe sees the strings before they are
// moved from.
SceneDataError::SceneDataError(std::string file, std::string object, std::string component, std::string field,
                               std::string problem)
    : std::runtime_error(Describe(file, object, component, field, problem)),
      m_file(std::move(file)),
      m_object(std::move(object)),
      m_component(std::move(component)),
      m_field(std::move(field)),
      m_problem(std::move(problem)) {}

}  // namespace Engine
