#pragma once
// Kept for older includes: the type lives in the graphics base.
#include "Engine/Graphics/Rect.h"
