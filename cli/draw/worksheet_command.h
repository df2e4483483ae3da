#pragma once

// `tochka worksheet`: a worksheet of variants with its key, as an A4 PDF made
// without a display (plot/worksheet_pages.h), its points drawn from a seed or
// the questions of a class file (cli/draw/class_worksheet.h).

#include "cli/command_line.h"

// Makes the worksheet the command line asks for and writes each page as it is
// made to its output file, all or nothing (plot/picture_file.h), or to
// standard output when the output is "-". Gives 0 once it is written, a class
// file's wrong lines said one a line; when it cannot be written under that
// name, or the class file cannot be read or asks no question a sheet holds,
// says why in one line and gives 2, leaving no file.
int RunWorksheet(const CommandLine& command_line);
