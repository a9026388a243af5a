#pragma once
#include "lib/config/ConfigRegistry.h"

namespace Content {

// Reads chapters.json into the chapter catalogue (Home::ChapterConfigData "chapters"): at least
// one chapter, each naming an objective by its place in objectives.json, an icon, and rewards in
// known currencies.
void ReadChapters(const Kiv::Config::ConfigReader& reader, Kiv::Config::ConfigRegistry& registry);

} // namespace Content
