#include "app/Options.h"
#include "app/Runner.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  App::Options options;
  try {
    options = App::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "driller: %s\n", e.what());
    return 2;
  }
  if (options.Help) {
    std::fputs(App::UsageText(), stdout);
    return 0;
  }
  try {
    return App::Run(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "driller: fatal: %s\n", e.what());
    return 1;
  }
}
