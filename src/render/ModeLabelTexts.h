// The pieces the exact modes' label is composed of (ModeLabel.cpp): the
// mode's numbers and its frequency ratio between them, and the note where
// the true speed cannot be shown. quelmora_label_cells pre-renders each in
// the label font beside the picture's labels of every language.
#pragma once

namespace quelmora {

constexpr const char* kModeLabelTexts[] = {
    "(", ", ", ") módus — f = ", ". harmonikus — f = ", "nem valós idejű", ") mode — f = ", " harmonic — f = ",
    "st", "nd", "rd", "th", "not to scale", " f₁", "f₁", ",", ".",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
};

}  // namespace quelmora
