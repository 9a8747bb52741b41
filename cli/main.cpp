#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::unique_ptr<IClock> clock;
  try {
    clock = MakeToolClock(std::getenv(NowVariable));
  } catch (const EUsageError& error) {
    std::cerr << "tickwell-log: " << error.Message() << '\n';
    return ExitBadArguments;
  }
  const TRegional regional = RegionalFromEnvironment();
  TToolContext context{std::cout, std::cerr, *clock, regional};
  return RunLogTool(args, context);
}
