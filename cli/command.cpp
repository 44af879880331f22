#include "cli/command.h"

#include <iostream>

namespace cli {

int FinishOutput(int status) {
  std::cout.flush();
  if (std::cout) return status;
  std::cerr << "resonax-calc: error writing standard output\n";
  return kExitUsageError;
}

}  // namespace cli
