#pragma once

// Loading the module of the window and the draw command (app/gui_module.h).

#include <optional>

#include "app/gui_module.h"

struct GuiModule {
  RunWindowFunction run_window;
  RunDrawFunction run_draw;
};

// Loads the module from beside the program's own path, once its version is the
// program's; when the program's path cannot be known, or the module cannot be
// loaded or is of another version, says why on standard error in one line and
// gives nothing.
std::optional<GuiModule> LoadGuiModule();
