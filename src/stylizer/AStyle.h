#pragma once
#include <string_view>

#include "Engine/Serialization/Asset.h"

namespace Parvenox::Stylizer {

// A configuration asset that gives components a shared look.
class AStyle : public Engine::Asset {
public:
    static constexpr std::string_view kTypeName = "Parvenox.Stylizer.AStyle";
};

}  // namespace Parvenox::Stylizer
