#pragma once
#include "frame/InjectContext.h"

namespace Home {

struct ChapterConfigData;

// The home scene's context: its screen frame, the chapter record and the chapter catalogue.
class HomeContext final : public Kiv::ContextManagement::InjectContext {
public:
  const ChapterConfigData* chapterConfigData = nullptr;

protected:
  void OnInjectStart() override;
};

} // namespace Home
