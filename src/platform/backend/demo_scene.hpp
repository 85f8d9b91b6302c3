#pragma once

#include <memory>

#include "platform/backend/engine.hpp"

namespace glyphtale::platform {

// A small scene that shows what the engine does (shapes, pictures of text and emoji, touch, a
// timer, an alert, a sound); main runs it until the game takes its place.
std::unique_ptr<Scene> makeDemoScene(Engine& engine);

}  // namespace glyphtale::platform
