# AddressSanitizer and UndefinedBehaviorSanitizer: the interface library
# tochka_sanitizers, empty unless TOCHKA_SANITIZE is on. Every target takes it
# (through tochka_build_flags), so the code under test is instrumented both when
# it compiles and when it links. What the sanitizers do at run time is set once,
# in tests/sanitizer-options.env.
option(TOCHKA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(tochka_sanitizers INTERFACE)
if(TOCHKA_SANITIZE)
  set(tochka_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                            -fno-omit-frame-pointer)
  target_compile_options(tochka_sanitizers INTERFACE ${tochka_sanitize_flags})
  target_link_options(tochka_sanitizers INTERFACE ${tochka_sanitize_flags})
endif()

# The sanitizers' run-time options, from tests/sanitizer-options.env, for every
# test ctest runs in this build: ctest reads the script below as it loads the
# tests and passes its environment on to each of them.
if(TOCHKA_SANITIZE)
  set(TOCHKA_SOURCE_DIR ${PROJECT_SOURCE_DIR})
  set(options_file ${PROJECT_SOURCE_DIR}/tests/sanitizer-options.env)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${options_file})
  file(STRINGS ${options_file} option_lines REGEX "^[A-Z_]+=")
  set(environment_script "")
  foreach(line IN LISTS option_lines)
    string(CONFIGURE "${line}" line)
    string(REGEX MATCH "^([A-Z_]+)=(.*)$" line "${line}")
    string(APPEND environment_script "set(ENV{${CMAKE_MATCH_1}} [==[${CMAKE_MATCH_2}]==])\n")
  endforeach()
  file(WRITE ${PROJECT_BINARY_DIR}/sanitizer-options.cmake "${environment_script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                                         ${PROJECT_BINARY_DIR}/sanitizer-options.cmake)
endif()
