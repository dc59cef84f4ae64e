// The window measured in screen pixels, whatever the desktop announces.
#pragma once

namespace quelmora {

// Every position, size and font of the window is in screen pixels, whatever
// the desktop says about its dots per inch or scale: removes the variables
// through which Qt would scale the window or its fonts, and turns scaling
// off. Call before the application object exists.
void UseScreenPixels();

}  // namespace quelmora
