#pragma once
#include "lib/toolbox/Routine.h"

namespace Kiv::Toolbox {

class IteratorExtensions {
public:
  // The routine flattened: a yielded routine runs to its end before its parent goes on, a
  // yielded operation or wait instruction is waited on one step at a time (not at all when
  // already done), and every step of the result yields nothing. A flattened routine comes
  // back as it is.
  static Routine ToRecursive(Routine routine);

  // Runs the routine to its end within this call (flattened first when makeRecursive is set)
  // and answers whether it got there. With msTimeout above 0 it gives up once more than that
  // many milliseconds have passed, logs an error naming the routine and returns false. An
  // operation only the frame loop would finish never ends here, so give such waits a timeout.
  // Throws std::invalid_argument for a negative timeout.
  static bool ExecuteInline(Routine routine, int msTimeout = 0, bool makeRecursive = true);
};

} // namespace Kiv::Toolbox
