#pragma once
#include <string>
#include <string_view>

#include "Engine/Object.h"

namespace Engine {

// Base of configuration assets. A configuration asset declares `kTypeName` and
// `VisitFields` (calling `Asset::VisitFields(v)` first) and lives in
// resources/<path>.asset.json as {"$type": "<kTypeName>", ...fields...}.
class Asset : public Object {
public:
    static constexpr std::string_view kTypeName = "Engine.Asset";

    template <class V>
    void VisitFields(V&) {}
};

// A text resource: any file under resources/ that is not an .asset.json.
class TextAsset : public Asset {
public:
    static constexpr std::string_view kTypeName = "Engine.TextAsset";

    explicit TextAsset(std::string text = {}) : m_text(std::move(text)) {}
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace Engine
