/*
 * Registers the render component types, the Material asset and two particle methods with the
 * registry, and adds a Sprite reference converter to Assets.
 */
#include "Engine/Render/RegisterRender.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Scenes/ComponentRegistry.h"
#include "Engine/Serialization/AssetReferenceConverter.h"

namespace Engine {

void RegisterRenderTypes(ComponentRegistry& registry) {
    registry.Register<Camera>();
    registry.Register<MeshRenderer>();
    registry.Register<SpriteRenderer>();
    registry.Register<LineRenderer>();
    registry.Register<ParticleEmitter>();
    registry.Register<WorldText>();
    registry.RegisterAsset<Material>();
    // Configuration assets name pictures by path (tower and attack icons).
    Assets::AddConverter(std::make_shared<AssetReferenceConverter<Sprite>>());
    // The registered name is a separate string, so renaming the C++ method does not change it.
    // Signature changes to Play or Stop do reach this registration.
    registry.Method<ParticleEmitter>("Play", &ParticleEmitter::Play);
    registry.Method<ParticleEmitter>("Stop", &ParticleEmitter::Stop);
}

}  // namespace Engine
