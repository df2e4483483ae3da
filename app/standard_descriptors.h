#pragma once

// A program started with standard input, output or error closed (`2>&-`, as
// some launchers start programs) gives the next file it opens that descriptor:
// the X connection would become standard error, and the first warning anyone
// writes there would go into the X socket and break the connection.

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, so that
// they stay taken for as long as the program runs. Call it first in main.
void OpenClosedStandardDescriptors();
