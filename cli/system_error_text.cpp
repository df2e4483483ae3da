/*
 * Maps an errno value to fixed wording. The value comes from the caller and errno itself is not
 * read here, so one saved before other calls works as well.
 */
#include "cli/system_error_text.h"

#include <cerrno>

std::string SystemErrorText(int error) {
  switch (error) {
    case ENOSPC:
      return "на диске нет места";
    case EDQUOT:
      return "исчерпана дисковая квота";
    case EFBIG:
      return "файл стал бы больше, чем позволяет система";
    case EACCES:
    case EPERM:
      return "нет доступа";
    case EROFS:
      return "диск доступен только для чтения";
    case ENOENT:
      return "такого файла или папки нет";
    case EISDIR:
      return "это папка, а не файл";
    case ENOTDIR:
      return "часть пути — не папка";
    case EPIPE:
      return "программа, читавшая вывод, закрыла канал";
    case ECONNRESET:
      return "соединение разорвано";
    case EBADF:
      return "поток закрыт";
    // On Linux EWOULDBLOCK equals EAGAIN, so a case of its own would be a duplicate label and
    // would not compile there.
    case EAGAIN:
      return "поток не готов, а ждать его нельзя";
    case EIO:
      return "ошибка ввода-вывода устройства";
    case ENAMETOOLONG:
      return "слишком длинное имя файла";
    case ELOOP:
      return "символические ссылки образуют петлю";
    case ENXIO:
    case ENODEV:
      return "такого устройства нет";
    case EINVAL:
      return "этот поток не поддерживает такую операцию";
    case ENOMEM:
      return "не хватает памяти";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case ETXTBSY:
      return "файл занят";
    // A value without wording of its own keeps its number, so that it can still be looked up: 0
    // gives "системная ошибка с номером 0".
    default:
      return "системная ошибка с номером " + std::to_string(error);
  }
}
