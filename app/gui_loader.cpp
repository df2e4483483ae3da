#include "app/gui_loader.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "app/module_version.h"
#include "cli/descriptor_io.h"
#include "cli/system_error_text.h"

namespace {

// The program's own path as the kernel knows it, whatever the path it was
// started by; nothing when it cannot be known (no /proc, as in some containers
// and chroots).
std::optional<std::string> ProgramPath() {
  // Longer install paths than PATH_MAX are read whole, the buffer growing as
  // far as readlink needs.
  for (std::size_t size = 256; size <= (std::size_t{1} << 20); size *= 2) {
    std::string path(size, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), size);
    if (length <= 0)
      return std::nullopt;
    if (static_cast<std::size_t>(length) < size) {
      path.resize(static_cast<std::size_t>(length));
      return path;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<GuiModule> LoadGuiModule() {
  // The module is taken from beside the program only: a path relative to the
  // current folder would load whatever lies there.
  const std::optional<std::string> program = ProgramPath();
  if (!program || program->front() != '/') {
    ReportError(
        "Не удаётся узнать, где лежит сама программа (не читается /proc/self/exe), а модуль "
        "окна берётся только из её папки: окно и команда draw не запускаются.");
    return std::nullopt;
  }
  const std::string path = program->substr(0, program->rfind('/')) + "/" TOCHKA_GUI_MODULE;

  // The version is read from the file before it is loaded: loading runs the
  // module's initialisers, which must not run for a module of another build.
  const OwnedDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.get() < 0) {
    ReportError("Не удалось загрузить окно программы: модуль «" + path +
                "» недоступен: " + SystemErrorText(errno) + ".");
    return std::nullopt;
  }
  const std::optional<std::string> version = ReadModuleVersion(file.get());
  if (version != TOCHKA_VERSION) {
    ReportError("Модуль окна " + path + " собран не для этой версии программы (" +
                (version ? "его версия " + *version : std::string("версии в нём нет")) +
                ", версия программы " TOCHKA_VERSION "): установите программу заново.");
    return std::nullopt;
  }

  // The module stays loaded until the program ends. Bound as a program's own
  // libraries are at its start: the module, built with bind-now, has its calls
  // bound at once, and a library Debian built to bind its calls when first made
  // (the font and GL ones among them) keeps doing so, where RTLD_NOW would bind
  // every call it has, most of which the window never makes.
  void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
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
