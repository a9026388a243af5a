#include "engine/render/GpuResource.h"

namespace Engine {
namespace {
// Intrusive list: registering never allocates, and resources may die in any order.
GpuResource* g_head = nullptr;
bool g_contextAlive = false;
} // namespace

GpuResource::GpuResource() : _next(g_head) {
  if (g_head) g_head->_prev = this;
  g_head = this;
}

GpuResource::~GpuResource() {
  if (_prev)
    _prev->_next = _next;
  else
    g_head = _next;
  if (_next) _next->_prev = _prev;
}

void GpuResource::ReleaseAll() {
  for (GpuResource* r = g_head; r; r = r->_next) r->ReleaseGpu();
}

bool GpuResource::ContextAlive() { return g_contextAlive; }
void GpuResource::SetContextAlive(bool alive) { g_contextAlive = alive; }

} // namespace Engine
