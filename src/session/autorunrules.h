#pragma once

#include <string>
#include <vector>

#include "platform/services.h"

// What the auto-run dialog's OK finds, its checks in order: the dialog may
// close (a valid working directory has been made current), or it shows Text
// as an error and stays, or it asks Text and closes on Yes.
struct TAutoRunCheck {
  enum TKind { Closes, Refused, Asks } Kind = Closes;
  std::string Text;
};
TAutoRunCheck CheckAutoRun(const std::string& cmdLine, const std::string& workDir);

// A file this platform can start: a regular file with execute permission.
bool IsExecutableFile(const std::string& path);

// The program and arguments that Begin starts for a command line: the whole
// text when it names an existing file, otherwise the text split the way a
// command line is split (blanks, quotes and backslashes as a shell treats them,
// but no expansion of any kind). Empty when there is nothing to start.
std::vector<std::string> SplitCommandLine(const std::string& cmdLine);
