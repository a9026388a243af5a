#pragma once
#include <string_view>

namespace Content {

// The physics layer named name, naming the first free game layer so the first time it is
// asked for. Throws std::runtime_error when every game layer is taken.
int EnsureLayer(std::string_view name);

} // namespace Content
