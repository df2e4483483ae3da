# The folders of the build mapped out of what it compiles: debug information,
# __FILE__ and the like name the sources relative to the source folder and the
# generated files relative to the build folder, so the same commit gives the
# same bytes wherever it is built, the build ID included (it is a hash of them).
# The interface library tochka_build_paths, which every target takes (through
# tochka_build_flags). A build folder inside the source folder is mapped first,
# as the compiler takes the last matching map.

add_library(tochka_build_paths INTERFACE)
target_compile_options(tochka_build_paths INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
