#pragma once

// The name of the X display that Qt shows the windows on, as Qt opened it: from
// the -display option when one was given, else from DISPLAY at start-up. A
// second connection made from DISPLAY alone would reach another display when the
// two differ.

// Null when the windows are not on an X display, or its name is not known.
const char* ApplicationX11DisplayName();
