#include "app/gui_loader.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "cli/descriptor_io.h"
#include "cli/system_error_text.h"

namespace {

// The folder the program was started from, as the kernel knows it, whatever the
// path it was started by.
std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0)
    return ".";
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

}  // namespace

std::optional<GuiModule> LoadGuiModule() {
  const std::string path = ProgramFolder() + "/" TOCHKA_GUI_MODULE;
  // The module stays loaded until the program ends.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    // A module that is not there, or cannot be read, is said in Russian; the
    // loader's own English is kept only for what it alone knows, such as a
    // library the module needs.
    const std::string loader_error = dlerror();
    if (access(path.c_str(), R_OK) != 0) {
      ReportError("Не удалось загрузить окно программы: модуль «" + path +
                  "» недоступен: " + SystemErrorText(errno) + ".");
    } else {
      ReportError("Не удалось загрузить окно программы из модуля «" + path +
                  "» (загрузчик сообщает: " + loader_error + ").");
    }
    return std::nullopt;
  }
  auto* run_window = reinterpret_cast<RunWindowFunction>(dlsym(module, "TochkaRunWindow"));
  auto* run_draw = reinterpret_cast<RunDrawFunction>(dlsym(module, "TochkaRunDraw"));
  if (run_window == nullptr || run_draw == nullptr) {
    ReportError("Модуль окна " + path + " неполон: " + dlerror());
    return std::nullopt;
  }
  return GuiModule{run_window, run_draw};
}
