# AddressSanitizer and UndefinedBehaviorSanitizer: the interface library
# tochka_sanitizers, empty unless TOCHKA_SANITIZE is on. Every target takes it
# (through tochka_build_flags), so the code under test is instrumented both when
# it compiles and when it links.
option(TOCHKA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(tochka_sanitizers INTERFACE)
if(TOCHKA_SANITIZE)
  set(tochka_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                            -fno-omit-frame-pointer)
  target_compile_options(tochka_sanitizers INTERFACE ${tochka_sanitize_flags})
  target_link_options(tochka_sanitizers INTERFACE ${tochka_sanitize_flags})
endif()
