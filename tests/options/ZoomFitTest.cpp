// The zoom that fits an area, which the window (its screen) and the page
// (the browser window, in device pixels) both choose by.
#include <gtest/gtest.h>

#include "SharedOptions.h"

namespace quelmora {
namespace {

TEST(ZoomThatFits, TheLargestWholeZoomAtWhichTheWindowFits) {
  struct Case {
    int width, height;  // the available area
    int largest, fit;   // LargestZoomThatFits, FitZoom
  };
  const Case cases[] = {
      {1920, 1080, 2, 2}, {3840, 2160, 5, 5}, {1551, 1194, 3, 3}, {1550, 1194, 2, 2}, {1551, 1193, 2, 2},
      {1366, 768, 1, 1},  {1034, 796, 2, 2},  {800, 600, 1, 1},   {517, 398, 1, 1},   {516, 398, 0, 1},
      {400, 300, 0, 1},   {10000, 10000, kMaxZoom, kMaxZoom},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LargestZoomThatFits(517, 398, c.width, c.height), c.largest) << c.width << " x " << c.height;
    EXPECT_EQ(FitZoom(517, 398, c.width, c.height), c.fit) << c.width << " x " << c.height;
  }
}

}  // namespace
}  // namespace quelmora
