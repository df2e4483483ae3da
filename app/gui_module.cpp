/*
 * Forwards the program's two calls, looked up by name with dlsym, to the window and draw code.
 */
#include "app/gui_module.h"

#include "app/module_version.h"
#include "app/window.h"
#include "cli/draw/draw_command.h"

extern "C" {

// The version the program checks before loading the module.
TOCHKA_MODULE_VERSION_ATTRIBUTES const char kTochkaModuleVersion[] = TOCHKA_VERSION;

// Default visibility lets dlsym find the name; LoadGuiModule refuses a module lacking either one.
__attribute__((visibility("default"))) int TochkaRunWindow(int* argc, char** argv,
                                                           const CommandLine* command_line) {
  return RunWindow(*argc, argv, *command_line);
}

__attribute__((visibility("default"))) int TochkaRunDraw(const CommandLine* command_line) {
  return RunDraw(*command_line);
}
}
