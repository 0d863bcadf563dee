#pragma once

// All that a screen or a room needs of the engine.
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
