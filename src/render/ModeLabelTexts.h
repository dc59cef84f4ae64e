// The pieces of the exact modes' label (ModeLabel.cpp) that no translation
// changes: the digits, the fundamental's symbol, and the English ordinals,
// which ModeLabel.cpp adds by rule (1st, 2nd, 3rd, 4th, 11th). Every
// language's own pieces are its label set's (PictureLanguage.h).
// quelmora_label_cells pre-renders these beside the picture's labels.
#pragma once

namespace quelmora {

constexpr const char* kLabelDigits[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr char kFundamental[] = "f₁";        // f = f₁
constexpr char kTimesFundamental[] = " f₁";  // f = 3 f₁
// st, nd, rd, th.
constexpr const char* kEnglishOrdinals[4] = {"st", "nd", "rd", "th"};

}  // namespace quelmora
