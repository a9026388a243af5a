// The one translation unit that compiles the stb implementations the renderer uses (font
// rasterising, rectangle packing, PNG writing). Other modules must not define them again.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
