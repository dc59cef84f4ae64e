# WebAssembly with Debian's Emscripten (package emscripten): the Qt-free
# core, its tests (run under Node) and the web page's module (web/).
#
#   NODE_PATH=/usr/share/nodejs cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake
#
# (emcmake would add a Node option that Node 20 no longer knows.) Emscripten's
# optimizer finds its Node modules through NODE_PATH=/usr/share/nodejs.
# Node 20 hands the loader a fetch that refuses local paths: without it the
# loader reads the .wasm from the disk.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch CACHE STRING "Runs the tests")
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
