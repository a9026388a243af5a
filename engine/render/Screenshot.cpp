/*
 * Reads back the last kept frame and saves it as a PNG. SaveScreenshot gets the pixels through
 * ReadPixels, encodes them wholly in memory and only then writes the file, so an encoding failure
 * leaves the disk untouched. Each failure ends in a false result rather than an exception for file
 * errors.
 */
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/detail/RenderState.h"

#include <algorithm>
#include <stb_image_write.h>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {
// The encoder may hand over its output in several pieces, so each is appended to the string passed
// as context.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

// PNG rows run top to bottom; the frame's run bottom to top. The window is opaque, so the
// file is too, whatever alpha blending left in the buffer.
std::string EncodePng(const FrameImage& image) {
  const size_t stride = size_t(image.Width) * 4;
  // The flip goes into a second buffer because the image is const: with three rows, output row 0
  // comes from source row 2.
  std::vector<uint8_t> rows(image.Rgba.size());
  for (int y = 0; y < image.Height; ++y)
    std::copy_n(image.Rgba.begin() + long(size_t(image.Height - 1 - y) * stride), stride,
                rows.begin() + long(size_t(y) * stride));
  for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  std::string png;
  // An empty string signals failure to SaveScreenshot, so a partly written result is dropped.
  if (!stbi_write_png_to_func(AppendBytes, &png, image.Width, image.Height, 4, rows.data(), int(stride))) png.clear();
  return png;
}
} // namespace

bool RenderSystem::ReadPixels(FrameImage& out) {
  auto& s = Detail::State();
  // The message below tests the same conditions in order of permanence, with "nothing rendered
  // yet" as what remains once the other two are ruled out.
  if (!s.HasWindow() || !s.FrameDrawn || !s.KeepsFrames()) {
    Log::Error("No frame to read: {0}", !s.HasWindow() ? "rendering is headless"
                                        : !s.KeepsFrames()
                                            ? "frames go straight to the window (RenderSettings::KeepFrames)"
                                            : "nothing has been rendered yet");
    return false;
  }
  return s.Target.Read(out);
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path) {
  FrameImage image;
  if (!ReadPixels(image)) return false;
  const std::string png = EncodePng(image);
  if (png.empty()) {
    Log::Error("Cannot encode the screenshot for {0}", path.string());
    return false;
  }
  try {
    WriteFileAtomically(path, png);
  } catch (const std::exception& e) {
    Log::Error("Cannot save the screenshot: {0}", e.what());
    return false;
  }
  Log::Info("Screenshot of {0}x{1} saved to {2}", image.Width, image.Height, path.string());
  return true;
}

} // namespace Engine
