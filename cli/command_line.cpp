#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <array>
#include <cstddef>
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
// the texts come back byte for byte, whatever their encoding.
constexpr QChar kStandInMark = u'\x01';

QString StandIn(std::size_t index) {
  return kStandInMark + QString::number(index);
}

struct Options {
  QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                          QStringLiteral("Показать эту справку и выйти.")};
  QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                             QStringLiteral("Показать версию программы и выйти.")};
  QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")},
                            QStringLiteral("Файл, в который draw пишет рисунок, или «-» для "
                                           "стандартного вывода; без него — «%1».")
                                .arg(DefaultDrawingFile()),
                            QStringLiteral("ФАЙЛ")};
  QCommandLineOption explain{QStringLiteral("explain"),
                             QStringLiteral("После ответа check — табуляция и объяснение: "
                                            "в какой части плоскости лежит точка и какое "
                                            "неравенство решило ответ.")};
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
  parser.addOption(options.output);
  parser.addOption(options.explain);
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
    "  check [--explain] M R X Y\n"
    "      Один вопрос: масштаб M, размер R и точка (X; Y). Печатает «Принадлежит»,\n"
    "      «Не принадлежит» или «Введены неверные данные!», с кодом выхода 0, 1 или 2.\n"
    "      Отрицательные числа пишутся как есть: tochka check 20 5 -2 3. С --explain\n"
    "      после ответа идут табуляция и объяснение.\n"
    "  check [--explain]\n"
    "      Вопросы со стандартного ввода, по одному в строке: четыре числа через любые\n"
    "      пробелы, табуляции, запятые и точки с запятой (\"20, 5, -2, 3\", \"20;5;-2;3\").\n"
    "      На каждую строку, и на пустую тоже, печатается одна строка ответа. Код\n"
    "      выхода 0, когда ответ дан на все строки, и 2 при ошибке чтения или записи.\n"
    "  draw [-o ФАЙЛ] M R X Y\n"
    "      Рисунок графика этого вопроса в формате PNG, 416 × 419 точек, тот же, что\n"
    "      сохраняет «Сохранить рисунок…» в окне. При неверных данных рисунок не\n"
    "      пишется, а код выхода 2.\n"
    "\n"
    "Числа читаются так же, как в полях окна: десятичные или шестнадцатеричные\n"
    "($1F, 0x1F), со знаком или без, от -2147483648 до 2147483647. Допустимы\n"
    "M ≥ 10, R ≥ 1 и M·R ≤ 200.\n"
    "\n"
    "check и draw не нужен дисплей. Окно без дисплея открывается так: xvfb-run -a tochka.\n"
    "Параметры Qt (-platform, -display, -style и другие) окно принимает, как любая\n"
    "программа на Qt.\n");

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  QStringList parser_arguments{QStringLiteral("tochka")};
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (!options_ended && argument == "--") {
      options_ended = true;
      parser_arguments << QStringLiteral("--");
    } else if (!options_ended && LooksLikeOption(argument)) {
      parser_arguments << QString::fromLocal8Bit(argument);
    } else {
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

  std::vector<std::string> positional;
  for (const QString& text : parser.positionalArguments())
    positional.push_back(original(text));
  if (!positional.empty()) {
    const std::string& command = positional.front();
    if (command == "check") {
      line.command = Command::kCheck;
    } else if (command == "draw") {
      line.command = Command::kDraw;
    } else {
      parsed.error = QStringLiteral("Неизвестная команда «%1»: есть только check и draw.")
                         .arg(QString::fromLocal8Bit(command));
      return parsed;
    }
    line.texts.assign(positional.begin() + 1, positional.end());
  }

  const std::size_t count = line.texts.size();
  if (line.command == Command::kCheck && count != 0 && count != kQueryTexts) {
    parsed.error =
        QStringLiteral("check ждёт четыре числа M R X Y или ни одного, а их %1.").arg(count);
  } else if (line.command == Command::kDraw && count != kQueryTexts) {
    parsed.error = QStringLiteral("draw ждёт четыре числа M R X Y, а их %1.").arg(count);
  }
  if (parser.isSet(options.output)) {
    if (line.command != Command::kDraw) {
      parsed.error = QStringLiteral("Параметр -o нужен только команде draw.");
    } else {
      line.output = QString::fromLocal8Bit(original(parser.value(options.output)));
    }
  } else if (line.command == Command::kDraw) {
    line.output = DefaultDrawingFile();
  }
  line.explain = parser.isSet(options.explain);
  if (line.explain && line.command != Command::kCheck)
    parsed.error = QStringLiteral("Параметр --explain нужен только команде check.");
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

QString DefaultDrawingFile() {
  return QStringLiteral("график.png");
}
