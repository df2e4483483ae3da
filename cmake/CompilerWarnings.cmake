# The strict warnings every target of the project compiles with: the interface
# library tochka_warnings, which holds nothing but warnings. The last group only
# g++ knows (clang, which builds the fuzzers, has no such options).
option(TOCHKA_WERROR "Treat compiler warnings as errors" OFF)

add_library(tochka_warnings INTERFACE)
target_compile_options(
  tochka_warnings
  INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast
            -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wcast-qual -Wmisleading-indentation
            $<$<CXX_COMPILER_ID:GNU>:-Wduplicated-cond -Wduplicated-branches -Wlogical-op
            -Wuseless-cast>
            $<$<BOOL:${TOCHKA_WERROR}>:-Werror>)
