// Every kind of bad command line, shared by the parser's tests and the
// tests that run the program. "@" stands for the output file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quelmora::testing {

// Where "@" points when the program runs.
enum class TargetKind {
  ExistingFile,      // a file that is there before the run and must survive it
  Directory,         // "@" is a directory
  MissingDirectory,  // "@" lies in a directory that does not exist
  ParentIsFile,      // "@" lies below a regular file
  ProcFs,            // "@" lies in /proc, where nobody may create files
  ReadOnlyDirectory, // "@" lies in a directory of mode 0555 (run as nobody under root)
  LinkLoop,          // "@" is a symbolic link in a loop of two
  LoopInDirectory,   // "@" lies below a symbolic link that points at itself
  DanglingIntoMissingDirectory,  // "@" is a link to a file in a directory that does not exist
  Socket,            // "@" is a listening Unix socket
  ClosedDescriptor,  // "@" is /dev/fd/9, and descriptor 9 is not open
  ReadOnlyStdin,     // "@" is /dev/stdin, open for reading only
  NameTooLong,       // "@" is a name of 256 bytes, one more than the file system takes
};

struct BadArgumentCase {
  const char* label;
  std::vector<std::string> args;
  const char* option;  // the option the message must name
  const char* values;  // a phrase of the values it takes, or nullptr
  TargetKind target = TargetKind::ExistingFile;
};

// Names the case in test reports.
inline void PrintTo(const BadArgumentCase& c, std::ostream* os) { *os << c.label; }

// The kinds of target the parser cannot judge; only the program refuses them.
inline bool RefusedOnlyWhenWriting(const BadArgumentCase& c) {
  return c.target != TargetKind::ExistingFile;
}

inline const std::vector<BadArgumentCase>& BadArgumentCases() {
  static const std::vector<BadArgumentCase> kCases = {
      // Unknown options and stray arguments.
      {"UnknownOption", {"--bogus", "1", "--gif", "@"}, "'--bogus'", "see --help"},
      {"SingleDashOption", {"-frame", "1", "--png", "@"}, "'-frame'", "two dashes: --frame"},
      {"SingleDashSharedOption", {"-lang", "en", "--gif", "@"}, "'-lang'", "two dashes: --lang"},
      {"StrayArgument", {"--gif", "@", "extra"}, "'extra'", "every value follows its option"},
      {"HelpWithValue", {"--help=yes", "--gif", "@"}, "--help", "no value"},
      // Missing values.
      {"MissingValueAtEnd", {"--gif", "@", "--amplitude"}, "--amplitude", "multiple of 5"},
      {"MissingValueBeforeOption", {"--frame", "--png", "@"}, "--frame", "0 to 15"},
      {"MissingFileName", {"--frame", "0", "--png"}, "--png", "file name"},
      {"MissingShape", {"--gif", "@", "--shape"}, "--shape", "string, circle or rectangle"},
      // Empty strings.
      {"EmptyAmplitude", {"--amplitude", "", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"EmptyAfterEquals", {"--slowdown=", "--gif", "@"}, "--slowdown", "multiple of 10"},
      {"EmptyShape", {"--shape", "", "--gif", "@"}, "--shape", "string, circle or rectangle"},
      {"EmptyFileName", {"--frame", "0", "--png", ""}, "--png", "file name"},
      // Not numbers, or numbers with more around them.
      {"WordForNumber", {"--x-nodes", "two", "--shape", "rectangle", "--gif", "@"}, "--x-nodes", "0 to 10"},
      {"PlusSign", {"--amplitude", "+50", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"LeadingBlank", {"--frame", " 1", "--png", "@"}, "--frame", "0 to 15"},
      {"TrailingGarbage", {"--amplitude", "5x", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"TrailingBlank", {"--ring-nodes", "1 ", "--gif", "@"}, "--ring-nodes", "0 to 10"},
      {"DecimalPoint", {"--frame", "3.0", "--png", "@"}, "--frame", "0 to 15"},
      {"Exponent", {"--slowdown", "1e2", "--gif", "@"}, "--slowdown", "multiple of 10"},
      {"HexNumber", {"--y-nodes", "0x1", "--gif", "@"}, "--y-nodes", "0 to 10"},
      {"LoneMinus", {"--ring-nodes", "-", "--gif", "@"}, "--ring-nodes", "0 to 10"},
      // Overflow, including values that wrap to a valid one in 32 bits.
      {"HugeAmplitude", {"--amplitude", "99999999999999999999", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"FrameWrapsToZero", {"--frame", "4294967296", "--png", "@"}, "--frame", "0 to 15"},
      {"SlowdownWrapsToTwenty", {"--slowdown", "4294967316", "--gif", "@"}, "--slowdown", "multiple of 10"},
      {"RingNodesWrapToOne", {"--ring-nodes", "18446744073709551617", "--gif", "@"}, "--ring-nodes", "0 to 10"},
      // Negative zero, for every numeric option.
      {"NegativeZeroXNodes", {"--x-nodes", "-0", "--gif", "@"}, "--x-nodes", "0 to 10"},
      {"NegativeZeroYNodes", {"--y-nodes", "-0", "--gif", "@"}, "--y-nodes", "0 to 10"},
      {"NegativeZeroRingNodes", {"--ring-nodes", "-0", "--gif", "@"}, "--ring-nodes", "0 to 10"},
      {"NegativeZeroAmplitude", {"--amplitude", "-0", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"NegativeZeroSlowdown", {"--slowdown", "-00", "--gif", "@"}, "--slowdown", "multiple of 10"},
      {"NegativeZeroFrame", {"--frame", "-0", "--png", "@"}, "--frame", "0 to 15"},
      {"NegativeFrame", {"--frame", "-1", "--png", "@"}, "--frame", "0 to 15"},
      // Between the steps.
      {"AmplitudeSeven", {"--amplitude", "7", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"AmplitudeTwo", {"--amplitude", "2", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"SlowdownFifteen", {"--slowdown", "15", "--gif", "@"}, "--slowdown", "multiple of 10"},
      {"SlowdownFive", {"--slowdown", "5", "--gif", "@"}, "--slowdown", "multiple of 10"},
      // One beyond each end of each range.
      {"AmplitudeZero", {"--amplitude", "0", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"Amplitude505", {"--amplitude", "505", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"SlowdownZero", {"--slowdown", "0", "--gif", "@"}, "--slowdown", "multiple of 10"},
      {"Slowdown210", {"--slowdown", "210", "--gif", "@"}, "--slowdown", "multiple of 10"},
      {"XNodesEleven", {"--shape", "rectangle", "--x-nodes", "11", "--gif", "@"}, "--x-nodes", "0 to 10"},
      {"YNodesEleven", {"--shape", "rectangle", "--y-nodes", "11", "--gif", "@"}, "--y-nodes", "0 to 10"},
      {"RingNodesEleven", {"--ring-nodes", "11", "--gif", "@"}, "--ring-nodes", "0 to 10"},
      {"XNodesMinusOne", {"--shape", "string", "--x-nodes", "-1", "--gif", "@"}, "--x-nodes", "0 to 10"},
      {"Frame16", {"--frame", "16", "--png", "@"}, "--frame", "0 to 15"},
      {"ZoomZero", {"--zoom", "0", "--gif", "@"}, "--zoom", "1 to 6"},
      {"Zoom7", {"--zoom", "7", "--frame", "0", "--png", "@"}, "--zoom", "1 to 6"},
      {"ZoomFitIsTheWindowsOnly", {"--zoom", "fit", "--gif", "@"}, "--zoom", "1 to 6"},
      {"ZoomTwice", {"--zoom", "2", "--zoom", "2", "--gif", "@"}, "--zoom", "twice"},
      // The language of the labels: a translation's code, in lower case, once.
      {"UnknownLanguage", {"--lang", "fr", "--gif", "@"}, "--lang", "hu, en, de, hr, ro, sk, sl, sr, sr@latin or uk"},
      {"CapitalisedLanguage", {"--lang", "EN", "--frame", "0", "--png", "@"}, "--lang", "hu, en, de, hr, ro, sk, sl, sr, sr@latin or uk"},
      {"LanguageWithRegion", {"--lang=en_GB", "--gif", "@"}, "--lang", "hu, en, de, hr, ro, sk, sl, sr, sr@latin or uk"},
      {"EmptyLanguage", {"--lang=", "--gif", "@"}, "--lang", "hu, en, de, hr, ro, sk, sl, sr, sr@latin or uk"},
      {"MissingLanguage", {"--gif", "@", "--lang"}, "--lang", "hu, en, de, hr, ro, sk, sl, sr, sr@latin or uk"},
      {"LanguageTwice", {"--lang", "en", "--lang", "hu", "--gif", "@"}, "--lang", "twice"},
      // The circle's cap, whichever order the options come in.
      {"CircleByDefaultXNodes2", {"--x-nodes", "2", "--gif", "@"}, "--x-nodes", "0 or 1 with the circle"},
      {"CircleYNodes2", {"--shape", "circle", "--y-nodes", "2", "--gif", "@"}, "--y-nodes", "0 or 1 with the circle"},
      {"CircleChosenAfterNodes", {"--x-nodes", "10", "--shape", "circle", "--frame", "0", "--png", "@"},
       "--x-nodes", "0 or 1 with the circle"},
      // Values shown back: control characters escaped, never sent raw.
      {"EscapesInValue", {"--shape", "\x1b]0;pwned\a\x1b[2J", "--gif", "@"}, "--shape", "'\\e]0;pwned\\a\\e[2J'"},
      {"NewlineInValue", {"--amplitude", "5\n0", "--gif", "@"}, "--amplitude", "'5\\n0'"},
      {"EscapesInOptionName", {"--\abell", "--gif", "@"}, "'--\\abell'", "see --help"},
      // Shapes.
      {"UnknownShape", {"--shape", "square", "--gif", "@"}, "--shape", "string, circle or rectangle"},
      {"CapitalisedShape", {"--shape", "Circle", "--gif", "@"}, "--shape", "string, circle or rectangle"},
      // Combinations.
      {"NoOutput", {"--amplitude", "100"}, "--png", "--gif"},
      {"NoOutputNamesTheTone", {"--amplitude", "100"}, "--png", "--sound FILE"},
      {"PngAndGif", {"--frame", "0", "--png", "@", "--gif", "other.gif"}, "--gif", "exactly one"},
      {"PngWithoutFrame", {"--png", "@"}, "--frame", "0 to 15"},
      {"FrameWithGif", {"--frame", "3", "--gif", "@"}, "--frame", "--png"},
      {"SlowdownWithPng", {"--slowdown", "50", "--frame", "3", "--png", "@"}, "--slowdown", "--gif"},
      {"GifAndSound", {"--gif", "@", "--sound", "other.wav"}, "--sound", "exactly one"},
      {"FrameWithSound", {"--frame", "3", "--sound", "@"}, "--frame", "--png"},
      {"SlowdownWithSound", {"--slowdown", "50", "--sound", "@"}, "--slowdown", "--gif"},
      {"SoundFileNameLikeAnOption", {"--sound", "-x.wav"}, "--sound", "file name"},
      {"DuplicateAmplitude", {"--amplitude", "5", "--amplitude", "10", "--gif", "@"}, "--amplitude", "multiple of 5"},
      {"DuplicateShape", {"--shape", "string", "--shape=string", "--gif", "@"}, "--shape", "string, circle or rectangle"},
      {"DuplicateGif", {"--gif", "@", "--gif", "@"}, "--gif", "file name"},
      {"FileNameLikeAnOption", {"--frame", "0", "--png=-x.png"}, "--png", "file name"},
      // Targets that cannot be written.
      {"TargetIsADirectory", {"--gif", "@"}, "--gif", nullptr, TargetKind::Directory},
      {"PngTargetIsADirectory", {"--frame", "1", "--png", "@"}, "--png", nullptr, TargetKind::Directory},
      {"MissingDirectory", {"--frame", "1", "--png", "@"}, "--png", nullptr, TargetKind::MissingDirectory},
      {"ParentIsAFile", {"--gif", "@"}, "--gif", nullptr, TargetKind::ParentIsFile},
      {"UnwritableDirectory", {"--gif", "@"}, "--gif", nullptr, TargetKind::ProcFs},
      {"ReadOnlyDirectory", {"--gif", "@"}, "--gif", "Permission denied", TargetKind::ReadOnlyDirectory},
      {"LinkLoop", {"--frame", "2", "--png", "@"}, "--png", "loop", TargetKind::LinkLoop},
      {"LoopInDirectory", {"--gif", "@"}, "--gif", "loop", TargetKind::LoopInDirectory},
      {"DanglingLinkIntoMissingDirectory", {"--frame", "2", "--png", "@"}, "--png", "No such file",
       TargetKind::DanglingIntoMissingDirectory},
      {"Socket", {"--gif", "@"}, "--gif", "socket", TargetKind::Socket},
      {"ClosedDescriptor", {"--frame", "0", "--png", "@"}, "--png", "descriptor 9 is not open",
       TargetKind::ClosedDescriptor},
      {"ReadOnlyStdin", {"--gif", "@"}, "--gif", "descriptor 0 is open for reading only", TargetKind::ReadOnlyStdin},
      {"NameTooLong", {"--gif", "@"}, "--gif", "too long", TargetKind::NameTooLong},
      {"SoundTargetIsADirectory", {"--sound", "@"}, "--sound", nullptr, TargetKind::Directory},
      {"SoundInAMissingDirectory", {"--sound", "@"}, "--sound", nullptr, TargetKind::MissingDirectory},
  };
  return kCases;
}

}  // namespace quelmora::testing
