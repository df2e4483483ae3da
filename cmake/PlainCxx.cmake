# The layers below the plot are plain C++: the point query core and the pixel
# algorithms know nothing of Qt, so that they can be tested, fuzzed and reused on
# their own. Their libraries link no Qt, so a Qt header would not even be found;
# this check says so outright, at configure time, naming the file and the line.
function(tochka_refuse_qt_includes target)
  get_target_property(source_dir ${target} SOURCE_DIR)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.h ${source_dir}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q")
    if(qt_includes)
      message(FATAL_ERROR "${source} includes Qt; ${target} stays plain C++: ${qt_includes}")
    endif()
  endforeach()
endfunction()
