#pragma once
#include <memory>

#include "Engine/Render/Image.h"
#include "Engine/UI/Rect.h"

namespace Game {

// One frame of a flip-book: a picture, or a part of one.
struct Sprite {
    std::shared_ptr<Engine::Image> image;
    Engine::Rect uvRect{0, 0, 1, 1};
};

}  // namespace Game
