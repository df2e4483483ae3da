# libFuzzer's coverage instrumentation: the interface library tochka_fuzzing,
# empty unless TOCHKA_FUZZ is on. Every target takes it (through
# tochka_build_flags), the code under test included, so that each reports the
# edges it takes back to the fuzzer; only the fuzzers themselves link libFuzzer's
# main() (fuzz/CMakeLists.txt). The fuzz targets need clang and live in a build
# directory of their own.
option(TOCHKA_FUZZ "Build the libFuzzer targets of fuzz/ (needs clang++)" OFF)

add_library(tochka_fuzzing INTERFACE)
if(TOCHKA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TOCHKA_FUZZ needs clang++ (libFuzzer); configure with "
                        "-DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  target_compile_options(tochka_fuzzing INTERFACE -fsanitize=fuzzer-no-link)
endif()
