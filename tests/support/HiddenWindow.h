#pragma once
#include "engine/render/FrameImage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

#include <cstdlib>
#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace TestSupport {

// Pixel tests draw into a window that is never shown, of a size they know, without vsync so
// frames are not paced to a display. False, with the reason in the log, when none can be had.
inline bool OpenHiddenWindow(int width, int height) {
  Engine::RenderSettings settings;
  settings.Width = width;
  settings.Height = height;
  settings.Hidden = true;
  settings.VSync = false;
  return Engine::RenderSystem::Initialize(settings);
}

// The last rendered frame into image; a failed read fails the test.
inline void ReadFrame(Engine::FrameImage& image) { EXPECT_TRUE(Engine::RenderSystem::ReadPixels(image)); }

// Colours read back are compared without alpha, allowing for the rasteriser's rounding.
inline bool NearRgb(glm::u8vec4 a, glm::u8vec4 b, int tolerance) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
  return true;
}

} // namespace TestSupport
