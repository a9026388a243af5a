#pragma once

namespace Engine {
class Template;
}

namespace Content {

// One template per deposit look, each bursting with the given effect when its tile breaks.
void RegisterDepositTemplates(const Engine::Template& burst);

} // namespace Content
