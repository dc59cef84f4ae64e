// The designed layout (tests/data/designed-layout.txt, which the page's
// layout tests read too): one placement per piece of the window.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quelmora::testing {

struct Placement {
  std::string name;  // the window's
  std::string where;  // "window", "panel" or "label"
  int left, top, width, height;
};

inline std::vector<Placement> DesignedLayout() {
  std::vector<Placement> rows;
  std::ifstream in(QUELMORA_SOURCE_DIR "/tests/data/designed-layout.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Placement p;
    std::string pageId;
    fields >> p.name >> pageId >> p.where >> p.left >> p.top >> p.width >> p.height;
    if (fields) rows.push_back(p);
  }
  return rows;
}

}  // namespace quelmora::testing
