// The window's decision on a command line, made the way main() makes it,
// and the exporter's on the same picture options.
#pragma once

#include <string>
#include <vector>

#include "ExportOptions.h"
#include "StartupOptions.h"

namespace quelmora::testing {

// Parses "quelmora ARGS..."; what the window leaves for Qt goes to forQt.
inline CommandLine ParseWindow(const std::vector<std::string>& args, std::vector<std::string>* forQt = nullptr) {
  std::vector<std::string> storage = {"quelmora"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(storage.size());
  const CommandLine cl = ParseCommandLine(argc, argv.data());
  if (forQt)
    for (int i = 1; i < argc; ++i) forQt->emplace_back(argv[static_cast<std::size_t>(i)]);
  return cl;
}

// Parses "quelmora-export ARGS... --gif x.gif": the exporter needs an
// output, and a GIF is the one that takes every shared option (--slowdown
// included); it comes last so that whatever the arguments decide comes
// first.
inline ParseResult ParseExporter(std::vector<std::string> args) {
  args.push_back("--gif");
  args.push_back("x.gif");
  return ParseExportOptions(args);
}

}  // namespace quelmora::testing
