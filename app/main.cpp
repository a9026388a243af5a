#include "app/Options.h"
#include "app/Runner.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

// Exit codes: 0 a clean quit (a frame limit, the window closed, SIGINT or SIGTERM), 1 a fatal
// error, 2 a bad flag. Errors are one line on stderr.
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
  } catch (const App::FlagError& e) {
    // A flag only the configuration can judge (--chapter).
    std::fprintf(stderr, "driller: %s\n", e.what());
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "driller: fatal: %s\n", Engine::Log::Escape(e.what()).c_str());
    return 1;
  }
}
