# GoogleTest built from Debian's sources (libgtest-dev installs them under
# /usr/src/googletest) for a target that has no prebuilt library, such as
# WebAssembly. Defines GTest::gtest and GTest::gtest_main as find_package
# would.
set(QUELMORA_GTEST_SRC /usr/src/googletest/googletest CACHE PATH "GoogleTest's sources")
if(NOT TARGET quelmora_gtest)
  add_library(quelmora_gtest STATIC ${QUELMORA_GTEST_SRC}/src/gtest-all.cc)
  target_include_directories(quelmora_gtest SYSTEM PUBLIC ${QUELMORA_GTEST_SRC}/include
                             PRIVATE ${QUELMORA_GTEST_SRC})
  # One thread: no pthreads in the test binaries.
  target_compile_definitions(quelmora_gtest PUBLIC GTEST_HAS_PTHREAD=0)
  target_compile_options(quelmora_gtest PRIVATE -w)
  # What every test binary links with: it runs under Node, grows its memory
  # as it needs, and its exit status is its verdict. -O1: the code is
  # compiled with the build's optimisation, and the whole-module passes of
  # -O2 and above take seconds per test binary and do not change its run
  # time.
  target_link_options(quelmora_gtest INTERFACE -O1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  add_library(quelmora_gtest_main STATIC ${QUELMORA_GTEST_SRC}/src/gtest_main.cc)
  target_link_libraries(quelmora_gtest_main PUBLIC quelmora_gtest)
  target_compile_options(quelmora_gtest_main PRIVATE -w)
  add_library(GTest::gtest ALIAS quelmora_gtest)
  add_library(GTest::gtest_main ALIAS quelmora_gtest_main)
endif()
