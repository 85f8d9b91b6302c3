#pragma once

namespace glyphtale::platform {

// The three folders every file of the app lives under: shipped resources (read only), the
// player's documents (kept across runs) and scratch files the system may clear.
enum class BaseFolder { Resource, Documents, Temporary };

}  // namespace glyphtale::platform
