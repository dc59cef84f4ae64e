#include "SharedOptions.h"

#include <utility>

#include "QuoteValue.h"

namespace quelmora {

const char* const kZoomTakes = "a whole number from 1 to 6 (the window also takes fit)";
const char* const kModesTakes = "designed or exact";

bool ParseModeModel(const std::string& value, ModeModel& out) {
  if (value == "designed") {
    out = ModeModel::Designed;
    return true;
  }
  if (value == "exact") {
    out = ModeModel::Exact;
    return true;
  }
  return false;
}

const char* ModeModelName(ModeModel modes) { return modes == ModeModel::Exact ? "exact" : "designed"; }

namespace {

// Every language's code, as the messages list them.
const std::string kLangTakes = PictureLanguageChoices();

// The shared options beside the picture options, in the order of `seen`
// after them.
enum class Shared { Zoom, Lang, Modes, Count };
const char* const kSharedNames[] = {"--zoom", "--lang", "--modes"};
const char* const kSharedTakes[] = {kZoomTakes, kLangTakes.c_str(), kModesTakes};
constexpr std::size_t kPictureCount = 6;
constexpr std::size_t kSharedCount = static_cast<std::size_t>(Shared::Count);

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Whether `name` (with two dashes) is an option of this program.
bool Known(const std::string& name, const ProgramRules& rules) {
  if (name == "--help" || name == "--version" || FindPictureOption(name)) return true;
  for (const char* n : kSharedNames)
    if (name == n) return true;
  for (const OwnOption& o : rules.own)
    if (name == o.name) return true;
  return false;
}

std::string UnknownOption(const std::string& name, const ProgramRules& rules) {
  // "-lang": one dash short of an option.
  if (name.size() > 2 && name[0] == '-' && name[1] != '-' && Known("-" + name, rules))
    return "unknown option " + QuoteValue(name) + "; options take two dashes: -" + name;
  return "unknown option " + QuoteValue(name) + " (see --help)";
}

bool SetShared(Shared which, const std::string& value, const ProgramRules& rules, SharedOptions& out,
               std::string& message) {
  const char* const name = kSharedNames[static_cast<std::size_t>(which)];
  const char* const takes = kSharedTakes[static_cast<std::size_t>(which)];
  if (which == Shared::Modes) {
    if (ParseModeModel(value, out.Modes)) return true;
    message = BadOptionValue(name, takes, value);
    return false;
  }
  if (which == Shared::Lang) {
    if (ParsePictureLanguage(value, out.Language)) return true;
    message = BadOptionValue(name, takes, value);
    return false;
  }
  if (rules.zoomFit && value == "fit") {
    out.ZoomFit = true;
    return true;
  }
  return ParseOptionInt(name, takes, value, 1, kMaxZoom, out.Zoom, message);
}

}  // namespace

std::string UnknownArgumentMessage(const std::string& arg) {
  if (arg.size() >= 2 && arg[0] == '-') return "unknown option " + QuoteValue(arg) + " (see --help)";
  return "unexpected argument " + QuoteValue(arg) + "; every value follows its option (see --help)";
}

ParseOutcome ParseOptions(const std::vector<std::string>& args, const ProgramRules& rules, SharedOptions& out,
                          std::string& message) {
  // Given once: the picture options in PictureOption order, then the
  // shared ones, then the program's own.
  std::vector<bool> seen(kPictureCount + kSharedCount + rules.own.size(), false);
  const auto fail = [&message](std::string text) {
    message = std::move(text);
    return ParseOutcome::Error;
  };

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (rules.other) {
      std::string refusal;
      const std::size_t taken = rules.other(args, i, refusal);
      if (!refusal.empty()) return fail(refusal);
      if (taken > 0) {
        i += taken - 1;
        continue;
      }
    }
    if (arg == "--help" || arg == "-h") return ParseOutcome::Help;
    if (arg == "--version") return ParseOutcome::Version;
    if (arg.size() < 2 || arg[0] != '-') return fail(UnknownArgumentMessage(arg));

    // "--name value" or "--name=value".
    std::string name = arg;
    std::string value;
    bool haveValue = false;
    const std::size_t eq = arg.find('=');
    if (StartsWith(arg, "--") && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
      haveValue = true;
    }
    if (name == "--help" || name == "--version") return fail(name + " takes no value");

    const PictureOptionInfo* picture = FindPictureOption(name);
    std::size_t index = seen.size();
    const char* optName = nullptr;
    const char* takes = nullptr;
    if (picture) {
      index = static_cast<std::size_t>(picture->id);
      optName = picture->name;
      takes = picture->takes;
    }
    for (std::size_t k = 0; k < kSharedCount && !optName; ++k) {
      if (name == kSharedNames[k]) {
        index = kPictureCount + k;
        optName = kSharedNames[k];
        takes = kSharedTakes[k];
      }
    }
    for (std::size_t k = 0; k < rules.own.size() && !optName; ++k) {
      if (name == rules.own[k].name) {
        index = kPictureCount + kSharedCount + k;
        optName = rules.own[k].name;
        takes = rules.own[k].takes;
      }
    }
    if (!optName) return fail(UnknownOption(name, rules));
    if (seen[index]) return fail(std::string(optName) + " is given twice; give it once, with " + takes);
    seen[index] = true;

    if (!haveValue) {
      // The next argument is the value, unless there is none or it is the
      // next option: "--amplitude --shape x" lacks the amplitude, it does
      // not name it "--shape".
      if (i + 1 >= args.size() || StartsWith(args[i + 1], "--"))
        return fail(std::string(optName) + " needs a value: " + takes);
      value = args[++i];
    }

    std::string refusal;
    bool ok = true;
    if (picture) {
      out.HasPreset = true;
      out.Given[index] = true;
      ok = SetPictureOption(*picture, value, out, refusal);
    } else if (index < kPictureCount + kSharedCount) {
      ok = SetShared(static_cast<Shared>(index - kPictureCount), value, rules, out, refusal);
    } else {
      ok = rules.setOwn(index - kPictureCount - kSharedCount, value, refusal);
    }
    if (!ok) return fail(refusal);
  }

  std::string refusal;
  if (rules.finish && !rules.finish(out, refusal)) return fail(refusal);
  if (!CheckPictureOptions(out, refusal)) return fail(refusal);
  return ParseOutcome::Run;
}

int LargestZoomThatFits(int width, int height, int availableWidth, int availableHeight) {
  int zoom = 0;
  while (zoom < kMaxZoom && width * (zoom + 1) <= availableWidth && height * (zoom + 1) <= availableHeight) ++zoom;
  return zoom;
}

}  // namespace quelmora
