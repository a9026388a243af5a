#pragma once
#include "content/Content.h"

namespace Content {

void RegisterBootScene();
void RegisterHomeScene();
void RegisterGameplayScene(const Settings& settings);
void RegisterWorldScene();

} // namespace Content
