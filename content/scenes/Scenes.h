/*
 * Declares the functions that register the builders of the game's scenes.
 */
#pragma once
#include "content/Content.h"

namespace Content {

void RegisterBootScene();
void RegisterHomeScene();
void RegisterGameplayScene();
void RegisterWorldScene();

} // namespace Content
