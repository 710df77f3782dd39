#pragma once
// Kept for older includes: the type lives in the graphics base.
#include "Engine/Graphics/Bounds.h"
