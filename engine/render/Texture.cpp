/*
 * Holds an image in CPU memory and mirrors it into an OpenGL texture on demand. Setting pixels
 * only raises a dirty flag; Bind sees it and uploads. Because the CPU copy is kept, the GL texture
 * can be deleted and rebuilt at the next Bind.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <stdexcept>

namespace Engine {

Texture::Texture(std::string name, int width, int height, TextureFormat format, std::vector<uint8_t> pixels,
                 TextureFilter filter, TextureWrap wrap)
    : _name(std::move(name)), _width(width), _height(height), _format(format), _filter(filter), _wrap(wrap) {
  if (width <= 0 || height <= 0)
    throw std::invalid_argument("Texture '" + _name + "' needs a positive size, got " + std::to_string(width) + "x" +
                                std::to_string(height));
  SetPixels(std::move(pixels));
}

Texture::~Texture() { ReleaseGpu(); }

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white =
      std::make_shared<Texture>("White", 1, 1, TextureFormat::RGBA8, std::vector<uint8_t>{255, 255, 255, 255});
  return white;
}

// Checks the byte count before storing, so a throw keeps the old pixels. A 4x2 image needs 32
// bytes as RGBA8 and 8 as R8.
void Texture::SetPixels(std::vector<uint8_t> pixels) {
  size_t expected = size_t(_width) * size_t(_height) * BytesPerPixel(_format);
  if (pixels.size() != expected)
    throw std::invalid_argument("Texture '" + _name + "' expects " + std::to_string(expected) +
                                " bytes of pixels, got " + std::to_string(pixels.size()));
  _pixels = std::move(pixels);
  _dirty = true;
}

void Texture::Upload() {
  if (_handle == 0) glGenTextures(1, &_handle);
  glBindTexture(GL_TEXTURE_2D, _handle);
  // Rows are tightly packed. Under GL's default alignment of 4, a 5-pixel R8 row would be read as
  // 8 bytes and the image would skew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool rgba = _format == TextureFormat::RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, _width, _height, 0, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
               _pixels.data());
  const GLint filter = _filter == TextureFilter::Linear ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  _dirty = false;
}

void Texture::Bind(int unit) {
  // The unit must be selected first, as both branches bind to the active one. Upload leaves the
  // texture bound, so it needs no second bind.
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  if (_dirty)
    Upload();
  else
    glBindTexture(GL_TEXTURE_2D, _handle);
}

// Without a live context the handle is just dropped, since GL calls need one. Setting the dirty
// flag makes the next Bind create a new texture.
void Texture::ReleaseGpu() {
  if (_handle && GpuResource::ContextAlive()) glDeleteTextures(1, &_handle);
  _handle = 0;
  _dirty = true;
}

} // namespace Engine
