# Writes a C++ source that holds a file's bytes as an array, so that the program
# carries data it must not decode at run time.
#
#   cmake -DINPUT=file -DSIZE=bytes -DOUTPUT=file.cpp -DNAME=kName -DHEADER=dir/name.h
#         -P EmbedBytes.cmake
#
# The source defines `const unsigned char NAME[SIZE]`, declared by HEADER; a file
# of another size stops the build.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
if(NOT size EQUAL SIZE)
  message(FATAL_ERROR "${INPUT} has ${size} bytes, not ${SIZE}")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes a line keep the file readable in an editor.
string(REPEAT "0x[0-9a-f][0-9a-f]," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}"
     "// Generated from ${INPUT} by EmbedBytes.cmake.\n#include \"${HEADER}\"\n\n"
     "const unsigned char ${NAME}[${SIZE}] = {\n${bytes}\n};\n")
