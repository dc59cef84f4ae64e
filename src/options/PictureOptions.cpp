#include "PictureOptions.h"

#include <limits>

#include "QuoteValue.h"

namespace quelmora {

namespace {

const PictureOptionInfo kOptions[] = {
    {"--shape", PictureOption::Shape, "string, circle or rectangle"},
    {"--x-nodes", PictureOption::XNodes, "a whole number from 0 to 10 (0 or 1 with the circle)"},
    {"--y-nodes", PictureOption::YNodes, "a whole number from 0 to 10 (0 or 1 with the circle)"},
    {"--ring-nodes", PictureOption::RingNodes, "a whole number from 0 to 10"},
    {"--amplitude", PictureOption::Amplitude, "1 or a multiple of 5 from 5 to 500"},
    {"--slowdown", PictureOption::Slowdown, "a multiple of 10 from 10 to 200 (milliseconds)"},
};

bool RangeOk(PictureOption id, std::int64_t v) {
  switch (id) {
    case PictureOption::XNodes:
    case PictureOption::YNodes:
    case PictureOption::RingNodes:
      return IsValidNodeCount(v);
    case PictureOption::Amplitude:
      return IsValidAmplitude(v);
    case PictureOption::Slowdown:
      return IsValidSlowdown(v);
    case PictureOption::Shape:
      break;
  }
  return false;
}

// Reads a number; "-0" is refused: nobody who means 0 types a minus sign,
// and silently taking it as 0 would hide the slip.
bool ReadNumber(const char* name, const char* takes, const std::string& value, std::int64_t& v,
                std::string& message) {
  bool negativeZero = false;
  if (!ParseStrictInt(value, v, negativeZero)) {
    message = BadOptionValue(name, takes, value);
    return false;
  }
  if (negativeZero) {
    message = BadOptionValue(name, takes, value) + " (no sign is allowed)";
    return false;
  }
  return true;
}

}  // namespace

std::string BadOptionValue(const char* name, const char* takes, const std::string& value) {
  if (value.empty()) return std::string(name) + " takes " + takes + ", not an empty value";
  return std::string(name) + " takes " + takes + ", not " + QuoteValue(value);
}

const PictureOptionInfo* FindPictureOption(const std::string& name) {
  for (const PictureOptionInfo& o : kOptions)
    if (name == o.name) return &o;
  return nullptr;
}

const char* PictureOptionList() { return "--shape, --x-nodes, --y-nodes, --ring-nodes, --amplitude, --slowdown"; }

bool ParseStrictInt(const std::string& text, std::int64_t& value, bool& negativeZero) {
  negativeZero = false;
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) i = 1;
  if (i == text.size()) return false;
  std::int64_t v = 0;
  // Anything beyond 32 bits is out of every range; stopping there keeps the
  // accumulator far from overflow.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > kLimit) return false;
  }
  negativeZero = negative && v == 0;
  value = negative ? -v : v;
  return true;
}

bool ParseOptionInt(const char* name, const char* takes, const std::string& value, std::int64_t lo,
                    std::int64_t hi, std::int32_t& out, std::string& message) {
  std::int64_t v = 0;
  if (!ReadNumber(name, takes, value, v, message)) return false;
  if (v < lo || v > hi) {
    message = BadOptionValue(name, takes, value);
    return false;
  }
  out = static_cast<std::int32_t>(v);
  return true;
}

bool SetPictureOption(const PictureOptionInfo& o, const std::string& value, PictureOptions& out,
                      std::string& message) {
  if (o.id == PictureOption::Shape) {
    if (value == "string")
      out.Shape = wmString;
    else if (value == "circle")
      out.Shape = wmCircle;
    else if (value == "rectangle")
      out.Shape = wmRectangle;
    else {
      message = BadOptionValue(o.name, o.takes, value);
      return false;
    }
    return true;
  }
  std::int64_t v = 0;
  if (!ReadNumber(o.name, o.takes, value, v, message)) return false;
  if (!RangeOk(o.id, v)) {
    message = BadOptionValue(o.name, o.takes, value);
    return false;
  }
  const auto n = static_cast<std::int32_t>(v);
  switch (o.id) {
    case PictureOption::XNodes:
      out.XNodes = n;
      out.XNodesText = value;
      break;
    case PictureOption::YNodes:
      out.YNodes = n;
      out.YNodesText = value;
      break;
    case PictureOption::RingNodes:
      out.RingNodes = n;
      break;
    case PictureOption::Amplitude:
      out.Amplitude = n;
      break;
    case PictureOption::Slowdown:
      out.Slowdown = n;
      break;
    case PictureOption::Shape:
      break;
  }
  return true;
}

bool CheckPictureOptions(const PictureOptions& options, std::string& message) {
  // The window caps both counts of the circle at 1; on the command line a
  // larger count is a mistake to report.
  if (options.Shape != wmCircle) return true;
  if (options.XNodes > 1) {
    message = "--x-nodes takes 0 or 1 with the circle (0 to 10 with --shape string or rectangle), not " +
              QuoteValue(options.XNodesText);
    return false;
  }
  if (options.YNodes > 1) {
    message = "--y-nodes takes 0 or 1 with the circle (0 to 10 with --shape string or rectangle), not " +
              QuoteValue(options.YNodesText);
    return false;
  }
  return true;
}

void ApplyPictureOptions(const PictureOptions& options, WaveParameters& params) {
  params.ResetParameters();
  params.XNodes = options.XNodes;
  params.YNodes = options.YNodes;
  params.RingNodes = options.RingNodes;
  params.Amplitude = options.Amplitude;
  params.Slowdown = options.Slowdown;
  params.SelectShape(options.Shape);
  params.ApplyShape();
}

}  // namespace quelmora
