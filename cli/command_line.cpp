#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace {

// The texts check and draw take: scale, size, X and Y.
constexpr std::size_t kQueryTexts = 4;

// Qt's own options, which the window's application takes out of its arguments
// before the program sees them: the Gui application's and the X11 platform's,
// and the Widgets application's.
constexpr std::array kQtOptionsWithValue{"platform",        "platformpluginpath",
                                         "platformtheme",   "plugin",
                                         "qwindowgeometry", "qwindowtitle",
                                         "qwindowicon",     "geometry",
                                         "title",           "icon",
                                         "display",         "name",
                                         "visual",          "session",
                                         "style",           "stylesheet",
                                         "qmljsdebugger"};
constexpr std::array kQtFlags{"reverse", "nograb", "dograb", "sync", "testability", "widgetcount"};

// Whether the argument is written as an option: "-" or "--" and a letter. The
// window's hexadecimal forms "-x1F" and "-X1F" are texts.
bool LooksLikeOption(std::string_view argument) {
  if (argument.size() < 2 || argument[0] != '-')
    return false;
  if (argument[1] == 'x' || argument[1] == 'X')
    return false;
  const std::size_t letter = argument[1] == '-' ? 2 : 1;
  if (letter >= argument.size())
    return false;
  const char first = argument[letter];
  return (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
}

// Every argument that is not an option goes to the parser as a stand-in naming
// its place, so that the parser never reads a negative number as an option, and
// the texts come back byte for byte, whatever their encoding. The mark is the
// one character no argument can hold, so no argument is taken for another.
constexpr QChar kStandInMark = u'\0';

QString StandIn(std::size_t index) {
  return kStandInMark + QString::number(index);
}

struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Показать эту справку и выйти.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Показать версию программы и выйти.")};
};

void Configure(QCommandLineParser& parser, const Options& options) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // A blank line after the usage line keeps the description a paragraph of its own,
  // in the help and in the manual page made from it.
  parser.setApplicationDescription(QStringLiteral(
      "\nОтвечает, принадлежит ли точка (X; Y) области размера R, и рисует её на графике\n"
      "в масштабе M. Без команды открывает окно программы."));
  parser.addOption(options.help);
  parser.addOption(options.version);
  for (const char* name : kQtOptionsWithValue) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlags) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  parser.addPositionalArgument(QStringLiteral("команда"),
                               QStringLiteral("check или draw, см. «Команды» ниже."),
                               QStringLiteral("[команда [M R X Y]]"));
}

const QString kCommandsHelp = QStringLiteral(
    "\n"
    "Команды:\n"
    "  check [--explain] [--format csv] M R X Y\n"
    "      Один вопрос: масштаб M, размер R и точка (X; Y). Печатает «Принадлежит»,\n"
    "      «Не принадлежит» или «Введены неверные данные!», с кодом выхода 0, 1 или 2.\n"
    "      Отрицательные числа пишутся как есть: tochka check 20 5 -2 3.\n"
    "  check --solution M R X Y\n"
    "      Ответ и решение: три системы неравенств области, в каждое неравенство\n"
    "      подставлена точка, по одному неравенству в строке, вывод и правило границ.\n"
    "  check [--explain | --solution] [--format csv]\n"
    "      Вопросы со стандартного ввода, по одному в строке. На каждую строку, и на\n"
    "      пустую тоже, даётся один ответ, по порядку. Код выхода 0, когда ответ дан\n"
    "      на все строки, и 2 при ошибке чтения или записи.\n"
    "  draw [-o ФАЙЛ] [--scale N] [--no-point] M R X Y\n"
    "      Рисунок графика этого вопроса, 416 × 419 точек, тот же, что сохраняет\n"
    "      «Сохранить рисунок…» в окне. При неверных данных рисунок не пишется, а код\n"
    "      выхода 2.\n"
    "\n"
    "Параметры команд:\n"
    "  --explain          check: после ответа — табуляция и объяснение: в какой\n"
    "                     части плоскости лежит точка и какое неравенство решило ответ.\n"
    "  --solution         check: с вопросами со стандартного ввода или с --format csv\n"
    "                     решение идёт в одну строку после табуляции или столбцом.\n"
    "  --format csv       check: ответы таблицей для электронных таблиц: строка\n"
    "                     заголовка, затем для каждого вопроса его четыре текста, ответ\n"
    "                     и, с --explain, объяснение, через «;», в кавычках по RFC 4180,\n"
    "                     в UTF-8 с меткой порядка байтов, строки кончаются CR LF.\n"
    "                     --format text — ответы по одному в строке, как без параметра.\n"
    "  -o, --output ФАЙЛ  draw: файл рисунка или «-» для стандартного вывода (PNG);\n"
    "                     без него — «график.png». Формат — по расширению имени:\n"
    "                     .png, .bmp, .jpg или .jpeg (с наилучшим качеством) и другие,\n"
    "                     что пишет Qt (.ppm, .xpm, .ico…); без расширения — PNG. Файл с\n"
    "                     неизвестным расширением, пустым именем или именем не в\n"
    "                     кодировке системы не пишется, код выхода 2.\n"
    "  --scale N          draw: каждая точка рисунка — квадрат N × N, N от 1 до 4, как\n"
    "                     окно показывает график при 200, 300 и 400 %.\n"
    "  --no-point         draw: без метки точки и её подписи — только область, оси и\n"
    "                     деления, для рабочего листа.\n"
    "\n"
    "После check и draw параметры — только собственные параметры этой команды,\n"
    "записанные с одним или двумя дефисами; любой другой аргумент — текст, с чего бы\n"
    "он ни начинался: tochka check 20 5 -v 3 отвечает «Введены неверные данные!» с\n"
    "кодом 2. После «--» идут только тексты.\n"
    "\n"
    "Вопросы со стандартного ввода читаются так, как их сохраняют электронные\n"
    "таблицы: в UTF-8, с меткой порядка байтов или без, или в UTF-16 с меткой, в\n"
    "любом порядке байтов; строку кончает LF, CR или CR LF. Строка с «;» или\n"
    "табуляцией делится только по ним, так что запятая остаётся внутри текста\n"
    "(«2,5» — неверное число), а пустые ячейки в конце строки не считаются; строка\n"
    "без них делится по любым пробелам и запятым (\"20 5 -2 3\", \"20, 5, -2, 3\").\n"
    "Текст длиннее 10 000 символов — неверные данные.\n"
    "\n"
    "Числа читаются так же, как в полях окна: десятичные или шестнадцатеричные\n"
    "($1F, 0x1F), со знаком или без, от -2147483648 до 2147483647. Допустимы\n"
    "M ≥ 10, R ≥ 1 и M·R ≤ 200.\n"
    "\n"
    "Область размера R — объединение трёх частей: четверти круга радиуса R во II\n"
    "координатной четверти (x < 0, y > 0) с дугой; четверти кольца между\n"
    "окружностями радиусов R/2 и R в I четверти (x ≥ 0, y > 0) с обеими дугами; и\n"
    "треугольника с вершинами (0; 0), (−R; 0) и (0; −R) со сторонами. Положительная\n"
    "полуось x в область не входит.\n"
    "\n"
    "Коды выхода: 0 — точка принадлежит области (check с одним вопросом) или\n"
    "работа сделана; 1 — точка не принадлежит; 2 — неверные данные, неверная\n"
    "командная строка, непригодный файл или ошибка чтения или записи.\n"
    "\n"
    "check и draw не нужен дисплей. Окно без дисплея открывается так: xvfb-run -a tochka.\n"
    "Параметры Qt (-platform, -display, -style и другие) окно принимает, как любая\n"
    "программа на Qt.\n");

// The options of check and draw, as they are written after the command.
struct CommandOption {
  const char* name;  // the long name, without dashes
  char short_name;   // the one-letter name, or 0
  Command command;   // the command whose option it is
  bool takes_value;
};

constexpr std::array kCommandOptions{
    CommandOption{"explain", 0, Command::kCheck, false},
    CommandOption{"solution", 0, Command::kCheck, false},
    CommandOption{"format", 0, Command::kCheck, true},
    CommandOption{"output", 'o', Command::kDraw, true},
    CommandOption{"scale", 0, Command::kDraw, true},
    CommandOption{"no-point", 0, Command::kDraw, false},
};

// The option of `command` that the argument names, with the value written after
// "=", if any: "--scale=2" names scale with "2".
struct NamedOption {
  const CommandOption* option = nullptr;
  std::optional<std::string> joined_value;
};

NamedOption NameOption(Command command, const std::string& argument) {
  if (argument.size() < 2 || argument[0] != '-')
    return {};
  const std::string_view word =
      std::string_view(argument).substr(argument.compare(0, 2, "--") == 0 ? 2 : 1);
  const std::size_t equals = word.find('=');
  const std::string_view name = word.substr(0, equals);
  for (const CommandOption& option : kCommandOptions) {
    if (option.command != command)
      continue;
    const bool short_form =
        option.short_name != 0 && argument.size() == 2 && argument[1] == option.short_name;
    if (!short_form && name != option.name)
      continue;
    if (equals != std::string_view::npos && !short_form) {
      if (!option.takes_value)
        return {};  // "--explain=x" is a text like any other
      return {&option, std::string(word.substr(equals + 1))};
    }
    return {&option, std::nullopt};
  }
  return {};
}

QString CommandName(Command command) {
  return command == Command::kCheck ? QStringLiteral("check") : QStringLiteral("draw");
}

// Reads what follows check or draw into `line`: its options and its texts.
// Gives why they make no command, or nothing.
QString ReadCommandArguments(const std::vector<std::string>& arguments, std::size_t first,
                             CommandLine& line) {
  std::vector<const CommandOption*> given;
  bool options_ended = false;
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!options_ended && argument == "--") {
      options_ended = true;
      continue;
    }
    const NamedOption named = options_ended ? NamedOption{} : NameOption(line.command, argument);
    if (named.option == nullptr) {
      line.texts.push_back(argument);
      continue;
    }
    const CommandOption& option = *named.option;
    const QString written = QString::fromLocal8Bit(argument.substr(0, argument.find('=')));
    for (const CommandOption* earlier : given) {
      if (earlier == &option)
        return QStringLiteral("Параметр %1 указан дважды.").arg(written);
    }
    given.push_back(&option);
    std::string value;
    if (option.takes_value) {
      if (named.joined_value) {
        value = *named.joined_value;
      } else if (i + 1 < arguments.size()) {
        value = arguments[++i];
      } else {
        return QStringLiteral("После параметра %1 нет значения.").arg(written);
      }
    }
    const std::string_view name = option.name;
    if (name == "explain") {
      line.explain = true;
    } else if (name == "solution") {
      line.solution = true;
    } else if (name == "no-point") {
      line.draw_point = false;
    } else if (name == "output") {
      line.output = value;
    } else if (name == "format") {
      if (value == "csv") {
        line.format = AnswerFormat::kCsv;
      } else if (value != "text") {
        return QStringLiteral("Формат ответов «%1» неизвестен: есть csv и text.")
            .arg(QString::fromLocal8Bit(value));
      }
    } else if (name == "scale") {
      if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kLargestPictureScale) {
        return QStringLiteral("Масштаб рисунка --scale — целое число от 1 до %1, а не «%2».")
            .arg(kLargestPictureScale)
            .arg(QString::fromLocal8Bit(value));
      }
      line.picture_scale = value[0] - '0';
    }
  }
  return {};
}

// Says how many texts the command was given, and, when one of them looks like
// an option, that it was read as a text.
QString CountError(const CommandLine& line, const QString& expected) {
  QString error = QStringLiteral("%1 ждёт %2, а их %3.")
                      .arg(CommandName(line.command), expected)
                      .arg(line.texts.size());
  for (const std::string& text : line.texts) {
    if (LooksLikeOption(text)) {
      error += QStringLiteral(" «%1» после %2 — не параметр, а текст.")
                   .arg(QString::fromLocal8Bit(text), CommandName(line.command));
      break;
    }
  }
  return error;
}

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  // No arguments, as the desktop's launcher starts the program, is the window with
  // nothing named. Setting up Qt's parser to learn that took half a millisecond
  // of the window's start-up.
  if (arguments.empty())
    return {};
  // The command is the first argument that is neither an option nor the value of
  // one of Qt's options; what follows it is the command's alone.
  QStringList parser_arguments{QStringLiteral("tochka")};
  std::size_t command_at = arguments.size();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      command_at = i + 1;
      break;
    }
    if (!LooksLikeOption(argument)) {
      command_at = i;
      break;
    }
    parser_arguments << QString::fromLocal8Bit(argument);
    const std::string_view word =
        std::string_view(argument).substr(argument.compare(0, 2, "--") == 0 ? 2 : 1);
    const bool takes_value = std::find(kQtOptionsWithValue.begin(), kQtOptionsWithValue.end(),
                                       word) != kQtOptionsWithValue.end();
    if (takes_value && i + 1 < arguments.size()) {
      ++i;
      parser_arguments << StandIn(i);
    }
  }
  const auto original = [&](const QString& text) -> std::string {
    if (text.startsWith(kStandInMark)) {
      bool ok = false;
      const auto index = static_cast<std::size_t>(text.mid(1).toULongLong(&ok));
      if (ok && index < arguments.size())
        return arguments[index];
    }
    return text.toStdString();
  };

  const Options options;
  QCommandLineParser parser;
  Configure(parser, options);
  ParsedCommandLine parsed;
  if (!parser.parse(parser_arguments)) {
    parsed.error = parser.errorText();
    return parsed;
  }
  CommandLine& line = parsed.command_line;
  line.platform_named =
      parser.isSet(QStringLiteral("platform")) || parser.isSet(QStringLiteral("display"));
  line.platform = QString::fromLocal8Bit(original(parser.value(QStringLiteral("platform"))));
  line.display = QString::fromLocal8Bit(original(parser.value(QStringLiteral("display"))));
  if (parser.isSet(options.help)) {
    line.command = Command::kHelp;
    return parsed;
  }
  if (parser.isSet(options.version)) {
    line.command = Command::kVersion;
    return parsed;
  }
  if (command_at >= arguments.size())
    return parsed;

  const std::string& command = arguments[command_at];
  if (command == "check") {
    line.command = Command::kCheck;
  } else if (command == "draw") {
    line.command = Command::kDraw;
    line.output = DefaultDrawingFile();
  } else {
    parsed.error = QStringLiteral("Неизвестная команда «%1»: есть только check и draw.")
                       .arg(QString::fromLocal8Bit(command));
    return parsed;
  }
  parsed.error = ReadCommandArguments(arguments, command_at + 1, line);
  if (!parsed.error.isEmpty())
    return parsed;

  if (line.explain && line.solution) {
    parsed.error = QStringLiteral("Параметры --explain и --solution не указываются вместе.");
    return parsed;
  }
  const std::size_t count = line.texts.size();
  if (line.command == Command::kCheck && count != 0 && count != kQueryTexts) {
    parsed.error = CountError(line, QStringLiteral("четыре числа M R X Y или ни одного"));
  } else if (line.command == Command::kDraw && count != kQueryTexts) {
    parsed.error = CountError(line, QStringLiteral("четыре числа M R X Y"));
  }
  return parsed;
}

QString HelpText() {
  const Options options;
  QCommandLineParser parser;
  Configure(parser, options);
  return parser.helpText() + kCommandsHelp;
}

QString VersionText() {
  return QStringLiteral("tochka " TOCHKA_VERSION);
}

std::string DefaultDrawingFile() {
  return "график.png";
}
