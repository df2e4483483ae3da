#pragma once

// `tochka worksheet`: a worksheet of variants with its key, as an A4 PDF made
// without a display (plot/worksheet_pages.h).

#include "cli/command_line.h"

// Makes the worksheet the command line asks for and writes each page as it is
// made to its output file, all or nothing (plot/picture_file.h), or to
// standard output when the output is "-". Gives 0 once it is written; when it cannot be written
// under that name, says why in one line and gives 2, leaving no file.
int RunWorksheet(const CommandLine& command_line);
