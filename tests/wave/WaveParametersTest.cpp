// The parameter rules: defaults, steps and their ranges, the circle's cap,
// the formula captions, and the rule by which a change rewinds the
// rendering cursor.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "WaveParameters.h"

namespace quelmora {
namespace {

using Step = bool (WaveParameters::*)();

struct NamedStep {
  const char* name;
  Step op;
};

const NamedStep kNodeAndAmplitudeSteps[] = {
    {"XNodesUp", &WaveParameters::XNodesUp},         {"XNodesDown", &WaveParameters::XNodesDown},
    {"YNodesUp", &WaveParameters::YNodesUp},         {"YNodesDown", &WaveParameters::YNodesDown},
    {"RingNodesUp", &WaveParameters::RingNodesUp},   {"RingNodesDown", &WaveParameters::RingNodesDown},
    {"AmplitudeUp", &WaveParameters::AmplitudeUp},   {"AmplitudeDown", &WaveParameters::AmplitudeDown},
};

// Which field a step operation changes.
enum class Field { X, Y, Ring, Amplitude, Slowdown };

std::int32_t& FieldOf(WaveParameters& p, Field f) {
  switch (f) {
    case Field::X: return p.XNodes;
    case Field::Y: return p.YNodes;
    case Field::Ring: return p.RingNodes;
    case Field::Amplitude: return p.Amplitude;
    case Field::Slowdown: return p.Slowdown;
  }
  return p.XNodes;
}

const char* ModeName(TWaveMode m) {
  switch (m) {
    case wmString: return "string";
    case wmCircle: return "circle";
    case wmRectangle: return "rectangle";
  }
  return "?";
}

// A state in the middle of every range, so that a step that touches the
// wrong field shows.
WaveParameters Sample(TWaveMode mode) {
  WaveParameters p;
  p.Mode = mode;
  p.XNodes = mode == wmCircle ? 1 : 4;
  p.YNodes = mode == wmCircle ? 0 : 6;
  p.RingNodes = 3;
  p.Amplitude = 135;
  p.Slowdown = 70;
  p.FormulaText = FormulaFor(mode);
  p.FramePos = 7;
  p.NeedsRender = false;
  return p;
}

// Every field but `except` equal.
void ExpectOthersUnchanged(const WaveParameters& before, const WaveParameters& after, const char* except,
                           const std::string& where) {
  auto check = [&](const char* name, std::int64_t a, std::int64_t b) {
    if (std::strcmp(name, except) != 0) {
      EXPECT_EQ(a, b) << name << " changed by " << where;
    }
  };
  check("Mode", before.Mode, after.Mode);
  check("XNodes", before.XNodes, after.XNodes);
  check("YNodes", before.YNodes, after.YNodes);
  check("RingNodes", before.RingNodes, after.RingNodes);
  check("Amplitude", before.Amplitude, after.Amplitude);
  check("Slowdown", before.Slowdown, after.Slowdown);
  EXPECT_EQ(before.FormulaText, after.FormulaText) << "FormulaText changed by " << where;
}

// Number of characters of a UTF-8 text (bytes that do not continue a
// multi-byte sequence).
int Utf8Characters(const char* s) {
  int n = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; ++p)
    if ((*p & 0xC0) != 0x80) ++n;
  return n;
}

// ---------------------------------------------------------------------------
// Defaults

TEST(WaveParametersDefaults, FreshObjectIsAFreshlyCreatedWindow) {
  const WaveParameters p;
  EXPECT_EQ(p.Mode, wmCircle);
  EXPECT_EQ(p.XNodes, 0);
  EXPECT_EQ(p.YNodes, 0);
  EXPECT_EQ(p.RingNodes, 0);
  EXPECT_EQ(p.Amplitude, 0);
  EXPECT_EQ(p.Slowdown, 0);
  EXPECT_STREQ(p.FormulaText, "");
  EXPECT_EQ(p.FramePos, 0);
  EXPECT_TRUE(p.NeedsRender);
}

TEST(WaveParametersDefaults, ResetSetsTheDefaultsFromAnyStateAndLeavesCaptionAndCursorAlone) {
  for (TWaveMode mode : {wmString, wmCircle, wmRectangle}) {
    for (bool needsRender : {false, true}) {
      WaveParameters p = Sample(mode);
      p.XNodes = mode == wmCircle ? 1 : 10;
      p.YNodes = mode == wmCircle ? 1 : 9;
      p.RingNodes = 10;
      p.Amplitude = 500;
      p.Slowdown = 200;
      p.NeedsRender = needsRender;
      p.FramePos = 11;
      const char* caption = p.FormulaText;
      p.ResetParameters();
      SCOPED_TRACE(std::string(ModeName(mode)) + (needsRender ? " rendering" : " replaying"));
      EXPECT_EQ(p.Slowdown, 20);
      EXPECT_EQ(p.Amplitude, 50);
      EXPECT_EQ(p.RingNodes, 0);
      EXPECT_EQ(p.XNodes, 0);
      EXPECT_EQ(p.YNodes, 0);
      EXPECT_EQ(p.Mode, wmCircle);
      EXPECT_EQ(p.FormulaText, caption);
      EXPECT_EQ(p.FramePos, 11);
      EXPECT_EQ(p.NeedsRender, needsRender);
    }
  }
}

TEST(WaveParametersDefaults, StartUpIsResetThenApplyShape) {
  WaveParameters p;
  p.ResetParameters();
  p.ApplyShape();
  EXPECT_STREQ(p.FormulaText, "Kitérés = f ( x , y , t )");
  EXPECT_EQ(p.FramePos, 0);
  EXPECT_TRUE(p.NeedsRender);
}

// ---------------------------------------------------------------------------
// Step operations: one table of (shape, start value, step) -> (value, changed)

struct StepCase {
  const char* name;
  TWaveMode mode;
  Field field;
  std::int32_t start;
  Step op;
  std::int32_t expected;
  bool changed;
};

class StepOperation : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepOperation, MovesOnlyItsParameterAndReportsTheChange) {
  const StepCase& c = GetParam();
  WaveParameters p = Sample(c.mode);
  FieldOf(p, c.field) = c.start;
  const WaveParameters before = p;
  const bool changed = (p.*c.op)();
  EXPECT_EQ(FieldOf(p, c.field), c.expected);
  EXPECT_EQ(changed, c.changed);
  const char* fieldName = c.field == Field::X           ? "XNodes"
                          : c.field == Field::Y         ? "YNodes"
                          : c.field == Field::Ring      ? "RingNodes"
                          : c.field == Field::Amplitude ? "Amplitude"
                                                        : "Slowdown";
  ExpectOthersUnchanged(before, p, fieldName, c.name);
}

using WP = WaveParameters;
const StepCase kStepCases[] = {
    // Amplitude scale: 1, 5, 10, ..., 500.
    {"amp_up_from_1_gives_5", wmCircle, Field::Amplitude, 1, &WP::AmplitudeUp, 5, true},
    {"amp_up_from_5", wmCircle, Field::Amplitude, 5, &WP::AmplitudeUp, 10, true},
    {"amp_up_from_495", wmRectangle, Field::Amplitude, 495, &WP::AmplitudeUp, 500, true},
    {"amp_up_at_500_capped", wmString, Field::Amplitude, 500, &WP::AmplitudeUp, 500, false},
    {"amp_down_from_50", wmCircle, Field::Amplitude, 50, &WP::AmplitudeDown, 45, true},
    {"amp_down_from_10", wmCircle, Field::Amplitude, 10, &WP::AmplitudeDown, 5, true},
    {"amp_down_from_5_gives_1", wmCircle, Field::Amplitude, 5, &WP::AmplitudeDown, 1, true},
    {"amp_down_at_1", wmRectangle, Field::Amplitude, 1, &WP::AmplitudeDown, 1, false},
    {"amp_down_from_500", wmString, Field::Amplitude, 500, &WP::AmplitudeDown, 495, true},
    // The floor test is made after the subtraction, against 4; the cap
    // after the addition, against 500 (off-scale starts pin both bounds).
    {"amp_floor_3_becomes_1", wmCircle, Field::Amplitude, 8, &WP::AmplitudeDown, 1, true},
    {"amp_floor_4_stays", wmCircle, Field::Amplitude, 9, &WP::AmplitudeDown, 4, true},
    {"amp_cap_after_add", wmCircle, Field::Amplitude, 498, &WP::AmplitudeUp, 500, true},
    {"amp_up_from_2_adds", wmCircle, Field::Amplitude, 2, &WP::AmplitudeUp, 7, true},
    // Slowdown: 10..200 in tens.
    {"slow_up", wmCircle, Field::Slowdown, 20, &WP::SlowdownUp, 30, true},
    {"slow_up_to_200", wmCircle, Field::Slowdown, 190, &WP::SlowdownUp, 200, true},
    {"slow_up_at_200", wmString, Field::Slowdown, 200, &WP::SlowdownUp, 200, false},
    {"slow_down", wmRectangle, Field::Slowdown, 20, &WP::SlowdownDown, 10, true},
    {"slow_down_at_10", wmCircle, Field::Slowdown, 10, &WP::SlowdownDown, 10, false},
    // Node counts outside the circle: 0..10.
    {"x_up_rect", wmRectangle, Field::X, 0, &WP::XNodesUp, 1, true},
    {"x_up_rect_past_1", wmRectangle, Field::X, 1, &WP::XNodesUp, 2, true},
    {"x_up_rect_to_10", wmRectangle, Field::X, 9, &WP::XNodesUp, 10, true},
    {"x_up_rect_at_10", wmRectangle, Field::X, 10, &WP::XNodesUp, 10, false},
    {"x_up_string_at_10", wmString, Field::X, 10, &WP::XNodesUp, 10, false},
    {"x_up_string", wmString, Field::X, 5, &WP::XNodesUp, 6, true},
    {"x_down_rect", wmRectangle, Field::X, 10, &WP::XNodesDown, 9, true},
    {"x_down_at_0", wmString, Field::X, 0, &WP::XNodesDown, 0, false},
    {"y_up_rect", wmRectangle, Field::Y, 3, &WP::YNodesUp, 4, true},
    {"y_up_rect_at_10", wmRectangle, Field::Y, 10, &WP::YNodesUp, 10, false},
    {"y_up_string_uncapped", wmString, Field::Y, 1, &WP::YNodesUp, 2, true},
    {"y_down_rect", wmRectangle, Field::Y, 1, &WP::YNodesDown, 0, true},
    {"y_down_at_0", wmRectangle, Field::Y, 0, &WP::YNodesDown, 0, false},
    // The circle caps x and y at 1, after the increment.
    {"x_up_circle_from_0", wmCircle, Field::X, 0, &WP::XNodesUp, 1, true},
    {"x_up_circle_at_1", wmCircle, Field::X, 1, &WP::XNodesUp, 1, false},
    {"y_up_circle_from_0", wmCircle, Field::Y, 0, &WP::YNodesUp, 1, true},
    {"y_up_circle_at_1", wmCircle, Field::Y, 1, &WP::YNodesUp, 1, false},
    {"x_up_circle_cap_after_increment", wmCircle, Field::X, 5, &WP::XNodesUp, 1, true},
    {"x_up_circle_cap_at_10", wmCircle, Field::X, 10, &WP::XNodesUp, 1, true},
    {"y_up_circle_cap_after_increment", wmCircle, Field::Y, 4, &WP::YNodesUp, 1, true},
    {"x_down_circle", wmCircle, Field::X, 1, &WP::XNodesDown, 0, true},
    {"y_down_circle_no_cap", wmCircle, Field::Y, 3, &WP::YNodesDown, 2, true},
    // Ring nodes: no cap in any shape.
    {"ring_up_circle", wmCircle, Field::Ring, 1, &WP::RingNodesUp, 2, true},
    {"ring_up_circle_to_10", wmCircle, Field::Ring, 9, &WP::RingNodesUp, 10, true},
    {"ring_up_circle_at_10", wmCircle, Field::Ring, 10, &WP::RingNodesUp, 10, false},
    {"ring_up_string", wmString, Field::Ring, 0, &WP::RingNodesUp, 1, true},
    {"ring_up_rect", wmRectangle, Field::Ring, 4, &WP::RingNodesUp, 5, true},
    {"ring_down_rect", wmRectangle, Field::Ring, 4, &WP::RingNodesDown, 3, true},
    {"ring_down_at_0", wmCircle, Field::Ring, 0, &WP::RingNodesDown, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Table, StepOperation, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Walking a whole range in both directions, in every shape.
struct WalkCase {
  const char* name;
  Field field;
  Step up;
  Step down;
  bool cappedByCircle;
};

const WalkCase kWalks[] = {
    {"XNodes", Field::X, &WP::XNodesUp, &WP::XNodesDown, true},
    {"YNodes", Field::Y, &WP::YNodesUp, &WP::YNodesDown, true},
    {"RingNodes", Field::Ring, &WP::RingNodesUp, &WP::RingNodesDown, false},
};

TEST(StepWalk, NodeCountsClimbToTheirTopAndBackToZero) {
  for (const WalkCase& w : kWalks) {
    for (TWaveMode mode : {wmString, wmCircle, wmRectangle}) {
      SCOPED_TRACE(std::string(w.name) + " " + ModeName(mode));
      WaveParameters p = Sample(mode);
      FieldOf(p, w.field) = 0;
      const int top = w.cappedByCircle && mode == wmCircle ? 1 : 10;
      for (int i = 1; i <= 13; ++i) {
        const bool changed = (p.*w.up)();
        EXPECT_EQ(FieldOf(p, w.field), std::min(i, top)) << "up step " << i;
        EXPECT_EQ(changed, i <= top) << "up step " << i;
      }
      for (int i = 1; i <= 13; ++i) {
        const bool changed = (p.*w.down)();
        EXPECT_EQ(FieldOf(p, w.field), std::max(top - i, 0)) << "down step " << i;
        EXPECT_EQ(changed, i <= top) << "down step " << i;
      }
    }
  }
}

TEST(StepWalk, AmplitudeRunsThroughOneAndTheMultiplesOfFive) {
  // The scale in order: 1, 5, 10, ..., 500.
  std::vector<int> scale{1};
  for (int v = 5; v <= 500; v += 5) scale.push_back(v);
  ASSERT_EQ(scale.size(), 101u);

  WaveParameters p = Sample(wmCircle);
  p.Amplitude = 1;
  for (std::size_t i = 1; i < scale.size(); ++i) {
    ASSERT_TRUE(p.AmplitudeUp()) << "from " << scale[i - 1];
    ASSERT_EQ(p.Amplitude, scale[i]);
  }
  EXPECT_FALSE(p.AmplitudeUp());
  EXPECT_EQ(p.Amplitude, 500);
  for (std::size_t i = scale.size() - 1; i > 0; --i) {
    ASSERT_TRUE(p.AmplitudeDown()) << "from " << scale[i];
    ASSERT_EQ(p.Amplitude, scale[i - 1]);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(p.AmplitudeDown());
    EXPECT_EQ(p.Amplitude, 1);
  }

  // From the default 50: nine steps down to 5, the tenth to 1.
  p.Amplitude = 50;
  for (int i = 1; i <= 9; ++i) {
    EXPECT_TRUE(p.AmplitudeDown());
    EXPECT_EQ(p.Amplitude, 50 - 5 * i);
  }
  EXPECT_TRUE(p.AmplitudeDown());
  EXPECT_EQ(p.Amplitude, 1);
}

TEST(StepWalk, SlowdownRunsThroughTheMultiplesOfTen) {
  WaveParameters p = Sample(wmRectangle);
  p.Slowdown = 10;
  for (int v = 20; v <= 200; v += 10) {
    EXPECT_TRUE(p.SlowdownUp());
    EXPECT_EQ(p.Slowdown, v);
  }
  EXPECT_FALSE(p.SlowdownUp());
  EXPECT_EQ(p.Slowdown, 200);
  for (int v = 190; v >= 10; v -= 10) {
    EXPECT_TRUE(p.SlowdownDown());
    EXPECT_EQ(p.Slowdown, v);
  }
  EXPECT_FALSE(p.SlowdownDown());
  EXPECT_EQ(p.Slowdown, 10);
}

// ---------------------------------------------------------------------------
// Shapes and captions

struct SelectCase {
  const char* name;
  TWaveMode from;
  std::int32_t x, y, ring;
  TWaveMode to;
  std::int32_t expectX, expectY;
};

const SelectCase kSelectCases[] = {
    {"circle_caps_both", wmRectangle, 7, 4, 6, wmCircle, 1, 1},
    {"circle_caps_x_only", wmRectangle, 10, 1, 0, wmCircle, 1, 1},
    {"circle_caps_y_only", wmRectangle, 0, 2, 0, wmCircle, 0, 1},
    {"circle_keeps_zero_and_one", wmString, 1, 0, 2, wmCircle, 1, 0},
    {"circle_from_string_keeps_hidden_y_capped", wmString, 3, 10, 0, wmCircle, 1, 1},
    {"circle_again_keeps_values", wmCircle, 1, 1, 9, wmCircle, 1, 1},
    {"rectangle_keeps_everything", wmString, 10, 9, 10, wmRectangle, 10, 9},
    {"rectangle_after_capping_keeps_1", wmCircle, 1, 1, 3, wmRectangle, 1, 1},
    {"string_keeps_y", wmRectangle, 2, 8, 0, wmString, 2, 8},
    {"string_from_circle", wmCircle, 0, 1, 5, wmString, 0, 1},
};

TEST(SelectShape, SetsTheModeCapsOnlyForTheCircleAndTouchesNothingElse) {
  for (const SelectCase& c : kSelectCases) {
    SCOPED_TRACE(c.name);
    WaveParameters p = Sample(c.from);
    p.XNodes = c.x;
    p.YNodes = c.y;
    p.RingNodes = c.ring;
    p.FramePos = 9;
    p.NeedsRender = false;
    const WaveParameters before = p;
    p.SelectShape(c.to);
    EXPECT_EQ(p.Mode, c.to);
    EXPECT_EQ(p.XNodes, c.expectX);
    EXPECT_EQ(p.YNodes, c.expectY);
    EXPECT_EQ(p.RingNodes, c.ring);
    EXPECT_EQ(p.Amplitude, before.Amplitude);
    EXPECT_EQ(p.Slowdown, before.Slowdown);
    // The caller's ApplyShape does the rest.
    EXPECT_EQ(p.FormulaText, before.FormulaText);
    EXPECT_EQ(p.FramePos, 9);
    EXPECT_FALSE(p.NeedsRender);
  }
}

TEST(SelectShape, CircleThenRectangleLeavesTheCappedCountsAtOne) {
  WaveParameters p = Sample(wmRectangle);
  p.XNodes = 7;
  p.YNodes = 4;
  p.SelectShape(wmCircle);
  p.ApplyShape();
  p.SelectShape(wmRectangle);
  p.ApplyShape();
  EXPECT_EQ(p.XNodes, 1);
  EXPECT_EQ(p.YNodes, 1);
}

struct CaptionCase {
  TWaveMode mode;
  const char* text;
  int characters;
};

const CaptionCase kCaptions[] = {
    {wmString, "Kitérés = f ( x , t )", 21},
    {wmCircle, "Kitérés = f ( x , y , t )", 25},
    {wmRectangle, "Kitérés = f ( x , y , t )", 25},
};

TEST(ApplyShape, AlwaysRewindsAndSetsTheCaptionOfTheShape) {
  for (const CaptionCase& c : kCaptions) {
    for (TWaveMode previous : {wmString, wmCircle, wmRectangle}) {
      for (bool needsRender : {false, true}) {
        for (std::int32_t pos : {0, 9, 15}) {
          SCOPED_TRACE(std::string(ModeName(previous)) + " -> " + ModeName(c.mode) + " pos " +
                       std::to_string(pos) + (needsRender ? " rendering" : " replaying"));
          WaveParameters p = Sample(previous);
          p.FramePos = pos;
          p.NeedsRender = needsRender;
          // Choosing the shape already in force rewinds too.
          p.SelectShape(c.mode);
          const WaveParameters before = p;
          p.ApplyShape();
          EXPECT_EQ(p.FramePos, 0);
          EXPECT_TRUE(p.NeedsRender);
          EXPECT_STREQ(p.FormulaText, c.text);
          EXPECT_EQ(p.Mode, before.Mode);
          EXPECT_EQ(p.XNodes, before.XNodes);
          EXPECT_EQ(p.YNodes, before.YNodes);
          EXPECT_EQ(p.RingNodes, before.RingNodes);
          EXPECT_EQ(p.Amplitude, before.Amplitude);
          EXPECT_EQ(p.Slowdown, before.Slowdown);
        }
      }
    }
  }
}

TEST(FormulaText, TextsAreExactUtf8WithTheirCharacterCounts) {
  for (const CaptionCase& c : kCaptions) {
    SCOPED_TRACE(ModeName(c.mode));
    const char* text = FormulaFor(c.mode);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(Utf8Characters(text), c.characters);
    // The accents are the precomposed é (U+00E9): "Kit" C3 A9 "r" C3 A9 "s".
    const unsigned char kiteres[] = {'K', 'i', 't', 0xC3, 0xA9, 'r', 0xC3, 0xA9, 's', ' ', '=', ' '};
    ASSERT_GE(std::strlen(text), sizeof kiteres);
    EXPECT_EQ(std::memcmp(text, kiteres, sizeof kiteres), 0);
  }
  EXPECT_STREQ(kFormulaString, FormulaFor(wmString));
  EXPECT_STREQ(kFormulaMembrane, FormulaFor(wmRectangle));
}

// ---------------------------------------------------------------------------
// Invalidation

struct NoteCase {
  bool needsRender;
  std::int32_t pos;
  bool changed;
  bool expectNeedsRender;
  std::int32_t expectPos;
};

TEST(NoteChange, RaisesButNeverLowersAndRewindsWhileRendering) {
  const NoteCase cases[] = {
      {false, 9, false, false, 9},  // complete cache, nothing changed: replay goes on
      {false, 0, false, false, 0},
      {false, 9, true, true, 0},    // a change starts a new pass
      {false, 15, true, true, 0},
      {true, 9, false, true, 0},    // pass under way: back to frame 0
      {true, 9, true, true, 0},
      {true, 0, false, true, 0},
  };
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "NeedsRender " << c.needsRender << " FramePos " << c.pos
                                      << " changed " << c.changed);
    WaveParameters p = Sample(wmRectangle);
    p.NeedsRender = c.needsRender;
    p.FramePos = c.pos;
    const WaveParameters before = p;
    p.NoteChange(c.changed);
    EXPECT_EQ(p.NeedsRender, c.expectNeedsRender);
    EXPECT_EQ(p.FramePos, c.expectPos);
    ExpectOthersUnchanged(before, p, "", "NoteChange");
  }
}

// Each node and amplitude step, in a state where it changes its value and
// in one where it cannot, against both states of the cursor.
struct InvalidationCase {
  const char* name;
  Step op;
  TWaveMode mode;
  Field field;
  std::int32_t changingStart;
  std::int32_t stuckStart;
};

const InvalidationCase kInvalidation[] = {
    {"XNodesUp", &WP::XNodesUp, wmRectangle, Field::X, 3, 10},
    {"XNodesUp_circle", &WP::XNodesUp, wmCircle, Field::X, 0, 1},
    {"XNodesDown", &WP::XNodesDown, wmRectangle, Field::X, 3, 0},
    {"YNodesUp", &WP::YNodesUp, wmRectangle, Field::Y, 0, 10},
    {"YNodesUp_circle", &WP::YNodesUp, wmCircle, Field::Y, 0, 1},
    {"YNodesDown", &WP::YNodesDown, wmString, Field::Y, 1, 0},
    {"RingNodesUp", &WP::RingNodesUp, wmCircle, Field::Ring, 0, 10},
    {"RingNodesDown", &WP::RingNodesDown, wmCircle, Field::Ring, 10, 0},
    {"AmplitudeUp", &WP::AmplitudeUp, wmCircle, Field::Amplitude, 1, 500},
    {"AmplitudeDown", &WP::AmplitudeDown, wmString, Field::Amplitude, 5, 1},
};

TEST(Invalidation, StepsRestartAPassOnlyWhenTheyChangeOrAPassIsUnderWay) {
  struct Cursor {
    bool needsRender;
    std::int32_t pos;
  };
  for (const InvalidationCase& c : kInvalidation) {
    for (Cursor cur : {Cursor{false, 9}, Cursor{true, 9}, Cursor{false, 0}, Cursor{true, 15}}) {
      for (bool changes : {true, false}) {
        SCOPED_TRACE(::testing::Message() << c.name << (changes ? " changing" : " stuck") << ", NeedsRender "
                                          << cur.needsRender << " FramePos " << cur.pos);
        WaveParameters p = Sample(c.mode);
        FieldOf(p, c.field) = changes ? c.changingStart : c.stuckStart;
        p.NeedsRender = cur.needsRender;
        p.FramePos = cur.pos;
        EXPECT_EQ((p.*c.op)(), changes);
        // A change, or a pass under way, begins the pass again at frame 0;
        // a step that changes nothing leaves a complete cache alone.
        const bool restart = changes || cur.needsRender;
        EXPECT_EQ(p.NeedsRender, restart);
        EXPECT_EQ(p.FramePos, restart ? 0 : cur.pos);
      }
    }
  }
}

TEST(Invalidation, SlowdownStepsNeverTouchTheCursor) {
  const Step ops[] = {&WP::SlowdownUp, &WP::SlowdownDown};
  for (Step op : ops) {
    for (std::int32_t start : {10, 100, 200}) {
      for (bool needsRender : {false, true}) {
        WaveParameters p = Sample(wmCircle);
        p.Slowdown = start;
        p.NeedsRender = needsRender;
        p.FramePos = 9;
        (p.*op)();
        EXPECT_EQ(p.NeedsRender, needsRender) << "slowdown " << start;
        EXPECT_EQ(p.FramePos, 9) << "slowdown " << start;
      }
    }
  }
}

// Any sequence of the operations the window offers keeps every value in
// range and the circle's cap, and never lowers NeedsRender.
TEST(Invalidation, RandomSequencesKeepTheInvariants) {
  std::mt19937 rng(20240611u);
  const Step steps[] = {&WP::XNodesUp,    &WP::XNodesDown,    &WP::YNodesUp,    &WP::YNodesDown,
                        &WP::RingNodesUp, &WP::RingNodesDown, &WP::AmplitudeUp, &WP::AmplitudeDown,
                        &WP::SlowdownUp,  &WP::SlowdownDown};
  WaveParameters p;
  p.ResetParameters();
  p.ApplyShape();
  for (int i = 0; i < 20000; ++i) {
    const unsigned pick = rng() % 14;
    const bool wasRendering = p.NeedsRender;
    if (pick < 10) {
      (p.*steps[pick])();
    } else if (pick < 13) {
      p.SelectShape(static_cast<TWaveMode>(pick - 10));
      p.ApplyShape();
    } else {
      // The player finishing a pass.
      p.NeedsRender = false;
      p.FramePos = static_cast<std::int32_t>(rng() % 16);
    }
    if (pick < 13 && wasRendering) {
      ASSERT_TRUE(p.NeedsRender) << "event " << i;
    }
    ASSERT_TRUE(p.XNodes >= 0 && p.XNodes <= 10 && p.YNodes >= 0 && p.YNodes <= 10 && p.RingNodes >= 0 &&
                p.RingNodes <= 10)
        << "event " << i;
    if (p.Mode == wmCircle) {
      ASSERT_TRUE(p.XNodes <= 1 && p.YNodes <= 1) << "event " << i;
    }
    ASSERT_TRUE(p.Amplitude == 1 || (p.Amplitude % 5 == 0 && p.Amplitude >= 5 && p.Amplitude <= 500))
        << "event " << i << " amplitude " << p.Amplitude;
    ASSERT_TRUE(p.Slowdown % 10 == 0 && p.Slowdown >= 10 && p.Slowdown <= 200) << "event " << i;
    ASSERT_STREQ(p.FormulaText, FormulaFor(p.Mode)) << "event " << i;
    ASSERT_TRUE(p.InvariantsHold()) << "event " << i;
  }
}

// ---------------------------------------------------------------------------
// Range checks used by the tools

TEST(ValidValues, RangesOfTheParameters) {
  struct Case {
    std::int64_t v;
    bool amplitude, slowdown, nodes;
  };
  const Case cases[] = {
      {-5, false, false, false}, {-1, false, false, false}, {0, false, false, true},
      {1, true, false, true},    {2, false, false, true},   {4, false, false, true},
      {5, true, false, true},    {7, false, false, true},   {10, true, true, true},
      {11, false, false, false}, {15, true, false, false},  {20, true, true, false},
      {195, true, false, false}, {200, true, true, false},  {210, true, false, false},
      {495, true, false, false}, {500, true, false, false}, {505, false, false, false},
      {510, false, false, false}, {std::int64_t{1} << 40, false, false, false},
      {(std::int64_t{1} << 32) + 5, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidAmplitude(c.v), c.amplitude) << c.v;
    EXPECT_EQ(IsValidSlowdown(c.v), c.slowdown) << c.v;
    EXPECT_EQ(IsValidNodeCount(c.v), c.nodes) << c.v;
  }
}

}  // namespace
}  // namespace quelmora
