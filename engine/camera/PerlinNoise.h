#pragma once

namespace Engine {

/// Smooth one-dimensional gradient noise in [-1, 1], zero at whole numbers, so a shake that
/// starts at time 0 starts from rest. Each whole number gets a fixed pseudo-random slope.
float PerlinNoise(float x);

} // namespace Engine
