#include "app/gui_module.h"

#include "app/window.h"
#include "cli/draw/draw_command.h"

extern "C" {

__attribute__((visibility("default"))) int TochkaRunWindow(int* argc, char** argv,
                                                           const CommandLine* command_line) {
  return RunWindow(*argc, argv, *command_line);
}

__attribute__((visibility("default"))) int TochkaRunDraw(const CommandLine* command_line) {
  return RunDraw(*command_line);
}
}
