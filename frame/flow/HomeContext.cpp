/*
 * Builds and binds a UIFrame and a ChapterModel, then binds the chapter configuration only when it
 * was set.
 */
#include "frame/flow/HomeContext.h"

#include "home/ChapterConfigData.h"
#include "home/ChapterModel.h"
#include "lib/ui/UIFrame.h"

namespace Home {

void HomeContext::OnInjectStart() {
  InstantiateAndBind<Kiv::UiFramework::UIFrame>();
  InstantiateAndBind<ChapterModel>();
  if (chapterConfigData) Bind(chapterConfigData);
}

} // namespace Home
