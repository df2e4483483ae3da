# Debian's hardening flags, as dpkg-buildflags gives them with every hardening
# feature on: fortified libc calls (_FORTIFY_SOURCE), the stack protector, and
# relocations resolved and made read-only at start (relro, bind-now). Only the
# hardening flags are taken; the optimisation and debug flags stay the build
# type's. They are the interface library tochka_hardening, which every target
# takes (through tochka_build_flags).
#
# _FORTIFY_SOURCE needs an optimised build and the sanitizers bring checks of
# their own, so the hardening is left out of both.
option(TOCHKA_HARDENING "Compile and link with Debian's hardening flags" ON)

add_library(tochka_hardening INTERFACE)

# TOCHKA_HARDENED tells the package test whether this build's binaries are fit to
# ship: only a hardened build makes the package that lintian judges.
set(TOCHKA_HARDENED OFF)
if(TOCHKA_HARDENING AND NOT TOCHKA_SANITIZE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(TOCHKA_HARDENED ON)
  find_program(TOCHKA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  set(hardening_compile_flags "")
  set(hardening_link_flags "")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${TOCHKA_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-(D_FORTIFY_SOURCE|fstack-protector|fstack-clash-protection|fcf-protection)")
        list(APPEND hardening_compile_flags ${flag})
      elseif(flag MATCHES "^-Wl,-z,")
        list(APPEND hardening_link_flags ${flag})
      endif()
    endforeach()
  endforeach()
  message(STATUS "Debian hardening: ${hardening_compile_flags} ${hardening_link_flags}")
  target_compile_options(tochka_hardening INTERFACE ${hardening_compile_flags})
  target_link_options(tochka_hardening INTERFACE ${hardening_link_flags})
endif()
