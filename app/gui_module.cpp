#include "app/gui_module.h"

#include "app/window.h"
#include "cli/draw/draw_command.h"

extern "C" {

__attribute__((visibility("default"))) int TochkaRunWindow(int* argc, char** argv,
                                                           bool platform_named) {
  return RunWindow(*argc, argv, platform_named);
}

__attribute__((visibility("default"))) int TochkaRunDraw(const CommandLine* command_line) {
  return RunDraw(command_line->texts, command_line->output);
}
}
