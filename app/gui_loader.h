#pragma once

// Loading the module of the window and the draw command (app/gui_module.h).

#include <optional>

#include "app/gui_module.h"

struct GuiModule {
  RunWindowFunction run_window;
  RunDrawFunction run_draw;
};

// Loads the module from beside the program; when it cannot be loaded, says why
// on standard error and gives nothing.
std::optional<GuiModule> LoadGuiModule();
