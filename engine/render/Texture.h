#pragma once
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class TextureFormat { RGBA8, R8 };
enum class TextureFilter { Linear, Nearest };
enum class TextureWrap { Clamp, Repeat };

// A 2D image kept on the CPU and uploaded on first use. Rows run from the image's top to its
// bottom, so UV (0, 0) is the top-left corner.
class Texture : public GpuResource {
public:
  Texture(std::string name, int width, int height, TextureFormat format, std::vector<uint8_t> pixels,
          TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);
  ~Texture() override;

  // A 1x1 white texture: the stand-in for an unset texture property.
  static const std::shared_ptr<Texture>& White();

  const std::string& Name() const { return _name; }
  int Width() const { return _width; }
  int Height() const { return _height; }
  TextureFormat Format() const { return _format; }
  const std::vector<uint8_t>& Pixels() const { return _pixels; }
  // Replaces the pixels (same size and format); uploaded again before the next draw.
  void SetPixels(std::vector<uint8_t> pixels);

  // Binds to a texture unit, uploading first when needed. Renderer use.
  void Bind(int unit);
  void ReleaseGpu() override;

private:
  static size_t BytesPerPixel(TextureFormat f) { return f == TextureFormat::RGBA8 ? 4 : 1; }
  void Upload();

  std::string _name;
  int _width;
  int _height;
  TextureFormat _format;
  TextureFilter _filter;
  TextureWrap _wrap;
  std::vector<uint8_t> _pixels;
  uint32_t _handle = 0;
  bool _dirty = true;
};

} // namespace Engine
