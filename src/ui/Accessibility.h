// What assistive technology (a screen reader, through AT-SPI) learns of the
// window's own controls: the spin buttons as spin boxes named after their
// caption, with their value and two actions; the labels as text tied to
// their spin button; the picture as an image that describes what it shows;
// the banner as a heading; the window as a frame, and only the windows on
// the screen as the program's. Qt's own buttons need only their names.
#pragma once

namespace quelmora {

// Registers the interfaces with Qt's accessibility; safe to call again.
void InstallAccessibility();

}  // namespace quelmora
