#pragma once
#include "engine/render/GpuResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// How a texture's pixels are stored.
enum class TextureFormat {
  RGBA8, ///< 4 bytes a pixel
  R8     ///< 1 byte a pixel, read as red
};
/// How a texture is sampled between pixels.
enum class TextureFilter {
  Linear, ///< blends neighbouring pixels
  Nearest ///< the closest pixel, hard edges
};
/// What UVs outside 0..1 read.
enum class TextureWrap {
  Clamp, ///< the edge pixels
  Repeat ///< the image tiled
};

/// A 2D image kept on the CPU and uploaded on first use. Rows run from the image's top to its
/// bottom, so UV (0, 0) is the top-left corner.
class Texture : public GpuResource {
public:
  /// width by height pixels; throws std::invalid_argument naming the texture for a size that
  /// is not positive or pixels of the wrong byte count.
  Texture(std::string name, int width, int height, TextureFormat format, std::vector<uint8_t> pixels,
          TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);
  /// Releases the GL texture while a context exists.
  ~Texture() override;

  /// A 1x1 white texture: the stand-in for an unset texture property.
  static const std::shared_ptr<Texture>& White();

  /// For logs and error messages.
  const std::string& Name() const { return _name; }
  /// Pixels across.
  int Width() const { return _width; }
  /// Pixels down.
  int Height() const { return _height; }
  /// How the pixels are stored.
  TextureFormat Format() const { return _format; }
  /// The bytes, rows top to bottom.
  const std::vector<uint8_t>& Pixels() const { return _pixels; }
  /// Replaces the pixels (same size and format); uploaded again before the next draw. Throws
  /// std::invalid_argument for the wrong byte count.
  void SetPixels(std::vector<uint8_t> pixels);

  /// Binds to a texture unit, uploading first when needed. Renderer use.
  void Bind(int unit);
  /// Deletes the GL texture; the next Bind uploads again.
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
