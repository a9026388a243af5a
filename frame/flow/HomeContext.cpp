#include "frame/flow/HomeContext.h"

#include "home/ChapterModel.h"

namespace Home {

void HomeContext::OnInjectStart() { InstantiateAndBind<ChapterModel>(); }

} // namespace Home
