#pragma once
#include "Engine/Serialization/JsonConverter.h"
#include "Modules/Elusive/ElusiveInt.h"

namespace Game {

// Stores an ElusiveInt as a plain JSON integer.
class ElusiveIntJsonConverter final : public Engine::JsonConverter<ElusiveInt> {
protected:
    void WriteJson(Engine::JsonValue& out, const ElusiveInt* value) const override;
    // The token's value as decimal text; anything else keeps the existing value, or gives 0.
    ElusiveInt ReadJson(const Engine::JsonValue& token, const ElusiveInt* existingValue) const override;
};

}  // namespace Game
