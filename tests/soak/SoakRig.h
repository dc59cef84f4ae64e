// The checker behind the random walk over the window: what must hold after
// every action a user can take, given what the window looked like before
// the action and what the action was meant to do.
//
// Frames are compared through a 64-bit digest of their pixels; reference
// digests come from the tests' reference frames (tests/support), one per
// picture value set and frame index, rendered the first time they are
// needed.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Form1.h"
#include "Frame.h"
#include "Raster.h"
#include "ReferenceFrames.h"
#include "WaveParameters.h"

namespace quelmora::soak {

// A seeded source of choices. mt19937_64's output is the same everywhere;
// the reductions below are our own, so a seed replays the same walk.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : gen_(seed) {}
  // 0 .. n-1.
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(gen_() % n); }
  // lo .. hi, both included.
  int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<std::uint32_t>(hi - lo + 1))); }
  // True with probability 1 / n.
  bool OneIn(std::uint32_t n) { return Below(n) == 0; }

 private:
  std::mt19937_64 gen_;
};

using testing::FrameDigest;
using testing::ReferenceFrames;

// The values a frame is drawn from.
struct PictureKey {
  std::int32_t mode, xNodes, yNodes, ringNodes, amplitude;
  bool operator==(const PictureKey& o) const {
    return mode == o.mode && xNodes == o.xNodes && yNodes == o.yNodes && ringNodes == o.ringNodes &&
           amplitude == o.amplitude;
  }
  bool operator!=(const PictureKey& o) const { return !(*this == o); }
  std::string Describe() const;
};
PictureKey KeyOf(const WaveParameters& p);
// The picture values of a key, with its shape's formula caption.
WaveParameters ParamsOf(const PictureKey& key);

// What one action was meant to do.
struct Intent {
  enum Kind {
    kNothing,      // a press, a drag, a focus move, a repaint: nothing changes
    kTick,         // one tick of Timer1
    kPlay,         // "Folyamatos"
    kStep,         // "Egy lépés"
    kSpin,         // one click on a spin half
    kSpinRepeats,  // a real hold: any number of clicks on one spin half
    kRadio,        // a click on a shape's radio button
  };
  Kind kind = kNothing;
  int spin = 0;        // 1..5, as in SpinButton1..SpinButton5
  bool up = false;     // the upper half
  TWaveMode shape = wmCircle;

  static Intent Nothing() { return {}; }
  static Intent Of(Kind k) {
    Intent i;
    i.kind = k;
    return i;
  }
  static Intent Spin(int spin, bool up, Kind k = kSpin) {
    Intent i;
    i.kind = k;
    i.spin = spin;
    i.up = up;
    return i;
  }
  static Intent Radio(TWaveMode shape) {
    Intent i;
    i.kind = kRadio;
    i.shape = shape;
    return i;
  }
};

// The window as the checker saw it before an action.
struct Snapshot {
  WaveParameters params;
  int framesShown = 0;
  bool timerEnabled = false;
  std::int32_t interval = 0;
  bool button1 = false;
  bool button2 = false;
  bool firstTick = false;
};

// How many cache slots to compare against the reference.
enum class SlotSample { kNone, kTwo, kAll };

// What the walk has seen, to tell whether it went where it should.
struct Coverage {
  long renderSteps = 0, replaySteps = 0, stepsWhileStopped = 0;
  long passesCompleted = 0;
  long shapeChangesInPass = 0, shapeChangesInReplay = 0, shapeChangesStopped = 0;
  long changesInReplay = 0, rewindsWithoutChange = 0;
  long keyClicks = 0, repeatClicks = 0, cancelledReleases = 0, realHolds = 0;
  long firstTicks = 0, screenGrabs = 0;
  std::string Describe() const;
};

class WindowChecker {
 public:
  WindowChecker(TForm1& form, ReferenceFrames& refs, const StartupPosition& startup);

  Snapshot Take() const;
  // Every rule for the state after an action meant as `intent`, taken from
  // `before`. Returns the rules broken, empty when all hold. Slots to
  // sample are drawn from `rng`.
  std::vector<std::string> After(const Snapshot& before, const Intent& intent, SlotSample sample, Rng& rng);
  // The picture area as painted (the widget grabbed) against the frame shown.
  std::vector<std::string> ScreenMatchesShownFrame();

  Coverage coverage;

 private:
  void Ranges(std::vector<std::string>& f) const;
  void Panel(std::vector<std::string>& f) const;
  void PlayState(const Snapshot& b, const Intent& in, std::vector<std::string>& f) const;
  void Values(const Snapshot& b, const Intent& in, std::vector<std::string>& f);
  void Cursor(const Snapshot& b, const Intent& in, bool step, std::vector<std::string>& f);
  void Picture(const Snapshot& b, bool step, std::vector<std::string>& f);
  void Slots(SlotSample sample, Rng& rng, std::vector<std::string>& f);
  bool StepExpected(const Snapshot& b, const Intent& in) const;

  TForm1& form_;
  ReferenceFrames& refs_;
  StartupPosition startup_;
  std::optional<std::uint64_t> lastShown_;  // digest of the frame shown last
};

}  // namespace quelmora::soak
