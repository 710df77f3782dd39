#pragma once
#include <memory>
#include <string>

namespace Engine {

class SceneData;

// A template file by path from the assets folder, without extension:
// "prefabs/FullscreenTransition" is <assets>/prefabs/FullscreenTransition.json.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }
    bool IsSet() const { return !m_path.empty(); }
    // The parsed file (cached by file). Throws SceneDataError when it is missing or unreadable.
    std::shared_ptr<const SceneData> Data() const;

    friend bool operator==(const TemplateRef& a, const TemplateRef& b) { return a.m_path == b.m_path; }

private:
    std::string m_path;
};

}  // namespace Engine
