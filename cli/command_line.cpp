/*
 * Turns the program's arguments into a CommandLine, or into a Russian sentence saying why they
 * make none. ParseCommandLine fills that one structure in stages: the options before the command,
 * then the command with its default file, then the arguments after it, sorted into the command's
 * own options and plain texts. Rules that join several options, and the number of texts, are
 * checked only after all arguments are read, so their order does not matter. The reading functions
 * return an empty QString for success.
 */
#include "cli/command_line.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "logic/worksheet_points.h"

namespace {

// The texts check and draw take: scale, size, X and Y.
constexpr std::size_t kQueryTexts = 4;

// Qt's own options, which the window's application takes out of its arguments
// before the program sees them: the Gui application's and the X11 platform's,
// and the Widgets application's. They are known here so that their values are
// never taken for commands.
constexpr std::array<std::string_view, 17> kQtOptionsWithValue{
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowtitle",
    "qwindowicon",     "geometry",
    "title",           "icon",
    "display",         "name",
    "visual",          "session",
    "style",           "stylesheet",
    "qmljsdebugger"};
// None of these takes a value, so the argument after one is still read as an option or as the
// command: in "-sync check" the command is check.
constexpr std::array<std::string_view, 6> kQtFlags{"reverse", "nograb",      "dograb",
                                                   "sync",    "testability", "widgetcount"};

// Whether the argument is written as an option: "-" or "--" and a letter. The
// window's hexadecimal forms "-x1F" and "-X1F" are texts.
bool LooksLikeOption(std::string_view argument) {
  // The rest that are texts: "-" is too short, "--" has nothing after its dashes, and "-5" goes on
  // with a digit. The letter x is special only after a single dash, so "--xyz" is an option while
  // "-xyz" is a text.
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

// An option as written: its name without the dashes, and the value joined to it
// after "=", if any. "--scale=2" is scale with "2"; "-scale" is scale too.
struct WrittenOption {
  // Both views point into the argument that was read, so they may not outlive its text.
  std::string_view name;
  // Empty and absent differ: "--output=" joins an empty value, while "--output" has none and takes
  // the next argument instead.
  std::optional<std::string_view> joined_value;
};

// The argument must not be empty, since substr(1) would throw; callers get here only after a check
// that it has at least two characters. Only the first "=" splits, so "--name=a=b" is name with the
// value "a=b".
WrittenOption ReadWrittenOption(std::string_view argument) {
  const std::string_view word = argument.substr(argument.substr(0, 2) == "--" ? 2 : 1);
  const std::size_t equals = word.find('=');
  if (equals == std::string_view::npos)
    return {word, std::nullopt};
  return {word.substr(0, equals), word.substr(equals + 1)};
}

// Compares with the item's own ==: option names by their text, but the pointers in
// ReadCommandArguments by address, which tells whether the same table entry was met before.
bool Contains(const auto& list, const auto& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Arguments arrive as bytes in the system's encoding; messages must decode them that way to show
// the user what was typed.
QString Local(std::string_view bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Reads the options before the command into `line`, from `arguments[*next]` on,
// leaving `*next` at the command. Gives why they make no command line, or
// nothing. A value given where none is taken, or none where one is, is said
// over any unknown option, as Qt's own parser says it.
QString ReadLeadingOptions(const std::vector<std::string>& arguments, std::size_t* next,
                           CommandLine& line) {
  // Help and version are only noted here and acted on after the loop, so that a mistake later
  // among the leading options is still reported: "--help --nosuch" gives the unknown option, not
  // the help.
  bool help = false;
  bool version = false;
  QString value_error;
  QStringList unknown;
  std::size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (argument == "--") {
      // Steps over the mark, so that *next lies at the word after it: "tochka -- check 20 5 1 1"
      // still runs check.
      ++i;
      break;
    }
    if (!LooksLikeOption(argument))
      break;
    const WrittenOption written = ReadWrittenOption(argument);
    const std::string_view name = written.name;
    const bool is_help = name == "h" || name == "help";
    const bool is_version = name == "v" || name == "version";
    if (is_help || is_version || Contains(kQtFlags, name)) {
      if (written.joined_value) {
        value_error = QStringLiteral("Неожиданное значение после «%1».")
                          .arg(Local(argument.substr(0, argument.find('='))));
      }
      help = help || is_help;
      version = version || is_version;
    } else if (Contains(kQtOptionsWithValue, name)) {
      std::string_view value;
      if (written.joined_value) {
        value = *written.joined_value;
      } else if (i + 1 < arguments.size()) {
        // The next argument is the value whatever it looks like, and the loop must skip it: in
        // "-title check draw" the title is check and the command is draw.
        value = arguments[++i];
      } else {
        value_error = QStringLiteral("Отсутствует значение после «%1».").arg(Local(argument));
      }
      // Either option sets platform_named, and its value is kept in its own field. The values of
      // the other Qt options are only stepped over here.
      if (name == "platform" || name == "display") {
        line.platform_named = true;
        (name == "platform" ? line.platform : line.display) = Local(value);
      }
    } else {
      // Unknown names are gathered rather than refused at once, so that one message can list them
      // all. Whether such an option was meant to have a value cannot be known, so the next
      // argument is read on its own.
      unknown << Local(name);
    }
  }
  *next = i;
  // The order of these tests is the order of precedence: a wrong value, then unknown options, then
  // help, then version. With both "-v" and "-h" the command is therefore help, whichever was
  // written first.
  if (!value_error.isEmpty())
    return value_error;
  if (unknown.size() == 1)
    return QStringLiteral("Неизвестный параметр «%1».").arg(unknown.front());
  if (unknown.size() > 1)
    return QStringLiteral("Неизвестные параметры: %1.").arg(unknown.join(QStringLiteral(", ")));
  if (help) {
    line.command = Command::kHelp;
  } else if (version) {
    line.command = Command::kVersion;
  }
  return {};
}

// The help, as --help prints it.
const QString kHelp = QStringLiteral(
    "Использование: tochka [параметры] [команда [M R X Y]]\n"
    "\n"
    "Отвечает, принадлежит ли точка (X; Y) области размера R, и рисует её на графике\n"
    "в масштабе M. Без команды открывает окно программы.\n"
    "\n"
    "Параметры:\n"
    "  -h, --help     Показать эту справку и выйти.\n"
    "  -v, --version  Показать версию программы и выйти.\n"
    "\n"
    "Аргументы:\n"
    "  команда        check, draw, worksheet или practice, см. «Команды» ниже.\n"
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
    "  draw [-o ФАЙЛ] [--scale N] [--figure] [--no-point] M R X Y\n"
    "      Рисунок графика этого вопроса, 416 × 419 точек, тот же, что сохраняет\n"
    "      «Сохранить рисунок…» в окне. При неверных данных рисунок не пишется, а код\n"
    "      выхода 2.\n"
    "  draw [-o ФАЙЛ] [--scale N] [--figure] --no-point M R\n"
    "      Рисунок без точки: для него X и Y не нужны.\n"
    "  worksheet [-o ФАЙЛ] [--variants K] [--points N] [--seed S] [--size R]\n"
    "            [--large] [--no-key]\n"
    "      Рабочий лист для печати, PDF на листах A4: по странице на вариант —\n"
    "      строки для фамилии, класса и даты, задание, рисунок области на клетках,\n"
    "      точки и таблица для ответов; в конце — ответы с объяснениями.\n"
    "  worksheet [-o ФАЙЛ] --class ФАЙЛ [--large] [--no-key]\n"
    "      Лист из вопросов файла класса вместо случайных точек.\n"
    "  practice [--questions N] [--size R] [--seed S] [--name ИМЯ]\n"
    "           [--results ФАЙЛ] [--class ФАЙЛ]\n"
    "      Окно «Тренировка: точка и область»: ученик сам отвечает, принадлежит ли\n"
    "      точка области, клавишами 1 и 2 или кнопками, и сразу видит «Верно» или\n"
    "      «Неверно», а после ошибки — решение; в конце — итог и повтор ошибок.\n"
    "      Каждый ответ сразу дописывается строкой в файл результатов.\n"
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
    "                     .png, .bmp, .ppm или .xpm, форматы, что хранят рисунок\n"
    "                     целиком; без расширения — PNG; .pdf и .svg — рисунок\n"
    "                     в настоящую величину, рисунок для печати — в векторах.\n"
    "                     В рисунке записано разрешение 96·N точек на дюйм, так\n"
    "                     что он печатается в величину рисунка на экране. Файл с\n"
    "                     неизвестным расширением, пустым именем или именем не в\n"
    "                     кодировке системы не пишется, код выхода 2.\n"
    "  --scale N          draw: каждая точка рисунка — квадрат N × N, N от 1 до 4, как\n"
    "                     окно показывает график при 200, 300 и 400 %.\n"
    "  --no-point         draw: без метки точки и её подписи — только область, оси и\n"
    "                     деления, для рабочего листа.\n"
    "  --figure           draw: рисунок для печати вместо графика окна: клетки,\n"
    "                     область заштрихована, входящие границы сплошные, прочие\n"
    "                     пунктирные, 400·N точек в квадрате.\n"
    "  -o, --output ФАЙЛ  worksheet: файл листа или «-» для стандартного вывода;\n"
    "                     без него — «лист.pdf».\n"
    "  --variants K       worksheet: K вариантов, от 1 до 1000; без него — 2.\n"
    "  --points N         worksheet: N точек в варианте, от 1 до 16; без него — 8.\n"
    "                     Первые точки — по одной каждого рода: внутри каждой части\n"
    "                     области, на границе, что входит в область, и на той, что\n"
    "                     не входит, рядом с дугой и вне области.\n"
    "  --seed S           worksheet: номер листа, от 0 до 4294967295; тот же номер\n"
    "                     даёт тот же файл байт в байт. Без него номер случайный; он\n"
    "                     напечатан внизу каждой страницы.\n"
    "  --size R           worksheet: размер R у всех вариантов, от 1 до 20; без него\n"
    "                     у каждого варианта свой, от 3 до 10.\n"
    "  --large            worksheet: крупный шрифт и рисунок.\n"
    "  --no-key           worksheet: без страниц ответов.\n"
    "  --class ФАЙЛ       worksheet: точки — вопросы файла класса (см. «Файл класса»\n"
    "                     ниже), «-» — со стандартного ввода. Вариант — вопросы\n"
    "                     одного размера R по порядку строк, точки A, B, C, …, не\n"
    "                     больше 16 (дальше — следующий вариант того же R), повтор\n"
    "                     точки — один раз. Если в файле есть столбец фамилий, у\n"
    "                     каждого ученика свои варианты с его фамилией в заголовке.\n"
    "                     Неверная строка и точка дальше R + 1 от осей, за краем\n"
    "                     рисунка, пропускаются с сообщением о строке; код выхода,\n"
    "                     как у check, 0, а 2 — если верных вопросов нет.\n"
    "                     --variants, --points, --size и --seed с ним не задаются.\n"
    "  --questions N      practice: N вопросов, от 1 до 16, все о разных точках;\n"
    "                     без него — 10. Точки выбираются, как на рабочем листе.\n"
    "  --size R           practice: размер R области, от 1 до 20; без него — от 3\n"
    "                     до 10 по номеру --seed.\n"
    "  --seed S           practice: номер набора вопросов, от 0 до 4294967295: с тем\n"
    "                     же номером весь класс получает те же вопросы. Без него\n"
    "                     номер случайный.\n"
    "  --name ИМЯ         practice: имя ученика для файла результатов; без него\n"
    "                     окно спрашивает имя, его можно не писать.\n"
    "  --results ФАЙЛ     practice: файл результатов, CSV через «;» в UTF-8 с меткой\n"
    "                     порядка байтов; без него — tochka-тренировка-ГГГГ-ММ-ДД.csv\n"
    "                     в папке документов. Новые строки дописываются в конец:\n"
    "                     время, имя, R, X, Y, ответ ученика, верный ответ, проверка.\n"
    "                     tochka check --format csv < ФАЙЛ проверяет их заново.\n"
    "  --class ФАЙЛ       practice: вопросы — строки файла класса (см. «Файл\n"
    "                     класса» ниже), «-» — со стандартного ввода, по порядку,\n"
    "                     вместо выбранных; без --questions, --size и --seed.\n"
    "\n"
    "После команды параметры — только собственные параметры этой\n"
    "команды, записанные с одним или двумя дефисами; любой другой аргумент — текст,\n"
    "с чего бы он ни начинался: tochka check 20 5 -v 3 отвечает «Введены неверные\n"
    "данные!» с кодом 2. После «--» идут только тексты.\n"
    "\n"
    "Вопросы со стандартного ввода читаются так, как их сохраняют электронные\n"
    "таблицы: в UTF-8, с меткой порядка байтов или без, в UTF-16 с меткой, в\n"
    "любом порядке байтов, или в Windows-1251, если строка — не UTF-8; метка в\n"
    "начале любой строки (файлы, склеенные cat) пропускается. Строку кончает LF,\n"
    "CR или CR LF. Строка с «;» или табуляцией делится только по ним, так что\n"
    "запятая остаётся внутри текста («2,5» — неверное число), а пустые ячейки в\n"
    "конце строки не считаются; строка без них делится по любым пробелам и запятым\n"
    "(\"20 5 -2 3\", \"20, 5, -2, 3\"). Ячейка в кавычках читается по RFC 4180: в ней\n"
    "разделители и переводы строки — часть текста, две кавычки — одна. Текст\n"
    "длиннее 10 000 символов — неверные данные; строка длиннее 1 МиБ\n"
    "(1 048 576 байт) — тоже. В таблице (--format csv) пустая строка остаётся\n"
    "пустой.\n"
    "\n"
    "Файл класса: если первая строка называет столбцы M, R, X и Y (латинскими или\n"
    "русскими буквами, или «Масштаб», «Размер», в любом регистре) и в ней нет\n"
    "чисел, это заголовок, а не вопрос: вопросы берутся из названных столбцов в\n"
    "любом порядке, остальные столбцы (например, фамилия ученика) остаются в\n"
    "таблице на своих местах. Без столбца M вопросы задаются при наименьшем\n"
    "масштабе, 10. Столбец «Ответ» или «Ответ ученика» («принадлежит»,\n"
    "«да», «+», «не принадлежит», «нет», «−») проверяется: в таблице рядом с ним\n"
    "«Верный ответ» и «Проверка» — «верно» или «неверно», а в конце строка\n"
    "«Итого»: сколько ответов верны из скольких. Без столбца ответов ученика\n"
    "ответ программы стоит в столбце «Верный ответ», так что таблица, прочитанная\n"
    "снова, даёт ту же таблицу.\n"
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
    "check, draw и worksheet не нужен дисплей. Окно без дисплея открывается так:\n"
    "xvfb-run -a tochka.\n"
    "Параметры Qt (-platform, -display, -style и другие) окно принимает, как любая\n"
    "программа на Qt.\n");

// The options of check and draw, as they are written after the command.
struct CommandOption {
  std::string_view name;  // the long name, without dashes
  char short_name;        // the one-letter name, or 0
  Command command;        // the command whose option it is
  // When true, the value is the text after "=" or else the next argument. When false, nothing is
  // consumed, and the same name with "=" is no option at all.
  bool takes_value;
};

// One entry for each pair of command and option, so output, size, seed and class stand here twice,
// and the entry's command decides which request the value goes to. A new flag also needs its own
// branch in ReadCommandArguments, or it would be treated as taking a value. A new option with a
// value needs a branch in TakeValue or, if it is a number, a row among the limits in TakeNumber
// and a place to store it.
constexpr std::array kCommandOptions{
    CommandOption{"explain", 0, Command::kCheck, false},
    CommandOption{"solution", 0, Command::kCheck, false},
    CommandOption{"format", 0, Command::kCheck, true},
    CommandOption{"output", 'o', Command::kDraw, true},
    CommandOption{"scale", 0, Command::kDraw, true},
    CommandOption{"no-point", 0, Command::kDraw, false},
    CommandOption{"figure", 0, Command::kDraw, false},
    CommandOption{"output", 'o', Command::kWorksheet, true},
    CommandOption{"variants", 0, Command::kWorksheet, true},
    CommandOption{"points", 0, Command::kWorksheet, true},
    CommandOption{"seed", 0, Command::kWorksheet, true},
    CommandOption{"size", 0, Command::kWorksheet, true},
    CommandOption{"large", 0, Command::kWorksheet, false},
    CommandOption{"no-key", 0, Command::kWorksheet, false},
    CommandOption{"class", 0, Command::kWorksheet, true},
    CommandOption{"questions", 0, Command::kPractice, true},
    CommandOption{"size", 0, Command::kPractice, true},
    CommandOption{"seed", 0, Command::kPractice, true},
    CommandOption{"name", 0, Command::kPractice, true},
    CommandOption{"results", 0, Command::kPractice, true},
    CommandOption{"class", 0, Command::kPractice, true},
};

// The option of `command` that the argument names, or null when the argument is
// a text: "--explain=x" is a text like any other.
const CommandOption* NameOption(Command command, std::string_view argument) {
  // Arguments of fewer than two characters are texts; among them is "-", which names standard
  // input or output when it follows an option that takes a file. The test also guards the reading
  // of argument[0] from an empty argument.
  if (argument.size() < 2 || argument[0] != '-')
    return nullptr;
  const WrittenOption written = ReadWrittenOption(argument);
  for (const CommandOption& option : kCommandOptions) {
    if (option.command != command)
      continue;
    // The one-letter form must be the whole argument, with its value in the next one: "-o x.png"
    // is the option, while "-ox.png" and "-o=x.png" are texts.
    if (option.short_name != 0 && argument.size() == 2 && argument[1] == option.short_name)
      return &option;
    // One dash or two makes no difference to a long name, as ReadWrittenOption has taken them off.
    // A negative number such as "-2" has the name "2", matches no entry and so stays a text.
    if (written.name == option.name && (option.takes_value || !written.joined_value))
      return &option;
  }
  return nullptr;
}

// Only CountError asks for the name, and by then the command is one of the four, so the default
// stands for draw alone.
QString CommandName(Command command) {
  switch (command) {
    case Command::kCheck:
      return QStringLiteral("check");
    case Command::kWorksheet:
      return QStringLiteral("worksheet");
    case Command::kPractice:
      return QStringLiteral("practice");
    default:
      return QStringLiteral("draw");
  }
}

// The value as a decimal number from `low` to `high`, digits alone; nothing for
// any other text.
std::optional<std::int64_t> WholeNumber(std::string_view value, std::int64_t low,
                                        std::int64_t high) {
  std::int64_t number = 0;
  const char* end = value.data() + value.size();
  // from_chars would accept a leading minus, so the first character is tested by hand; this
  // refuses "-0" as well, which would otherwise pass as 0. The empty value must be refused before
  // value[0] is read.
  if (value.empty() || value[0] < '0' || value[0] > '9')
    return std::nullopt;
  const auto [stop, error] = std::from_chars(value.data(), end, number);
  // Each part refuses something different: the error a number too large for 64 bits, the stop
  // position trailing text as in "12a", and the limits the rest. Leading zeros are allowed, so
  // "007" is 7.
  if (error != std::errc() || stop != end || number < low || number > high)
    return std::nullopt;
  return number;
}

// Takes a number option of worksheet or practice into `line`; gives why it is
// refused, or nothing.
QString TakeNumber(Command command, std::string_view name, std::string_view value,
                   CommandLine& line) {
  // The limits are 64-bit because a seed goes up to 4294967295, which a 32-bit signed number
  // cannot hold.
  struct Limits {
    Command command;
    std::string_view name;
    std::int64_t low;
    std::int64_t high;
  };
  // The command is part of the key, since size and seed belong to both commands and each has a row
  // for either.
  constexpr std::array kLimits{
      Limits{Command::kWorksheet, "variants", 1, kMostWorksheetVariants},
      Limits{Command::kWorksheet, "points", 1, kMostWorksheetPoints},
      Limits{Command::kWorksheet, "seed", 0, UINT32_MAX},
      Limits{Command::kWorksheet, "size", kSmallestSize, kLargestWorksheetSize},
      Limits{Command::kPractice, "questions", 1, kMostPracticeQuestions},
      Limits{Command::kPractice, "seed", 0, UINT32_MAX},
      Limits{Command::kPractice, "size", kSmallestSize, kLargestWorksheetSize},
  };
  // The result is used without a test for the end of the table, so every option that TakeValue
  // passes on must have its row here.
  const Limits& limits = *std::find_if(kLimits.begin(), kLimits.end(), [&](const Limits& l) {
    return l.command == command && l.name == name;
  });
  const std::optional<std::int64_t> number = WholeNumber(value, limits.low, limits.high);
  if (!number) {
    // The user's value is put in last. Each arg call replaces the lowest marker left in the whole
    // string, so a value holding text like "%2" would otherwise be filled in by the calls after
    // it.
    return QStringLiteral("Значение --%1 — целое число от %2 до %3, а не «%4».")
        .arg(Local(name))
        .arg(limits.low)
        .arg(limits.high)
        .arg(Local(value));
  }
  WorksheetRequest& worksheet = line.worksheet;
  PracticeRequest& practice = line.practice;
  // Seed and size are shared names, and the command alone tells whose field they fill. The casts
  // lose nothing, because the limits above have already bounded the number. The last branch is
  // reached by size only, so a new number option must get its branch before it.
  const bool for_practice = command == Command::kPractice;
  if (name == "variants") {
    worksheet.variants = static_cast<int>(*number);
  } else if (name == "points") {
    worksheet.points = static_cast<int>(*number);
  } else if (name == "questions") {
    practice.questions = static_cast<int>(*number);
  } else if (name == "seed") {
    (for_practice ? practice.seed : worksheet.seed) = static_cast<std::uint32_t>(*number);
  } else {
    (for_practice ? practice.size : worksheet.size) = static_cast<std::int32_t>(*number);
  }
  return {};
}

// Takes the option's value into `line`; gives why it is refused, or nothing.
QString TakeValue(const CommandOption& option, std::string_view value, CommandLine& line) {
  if (option.name == "output") {
    line.output = value;
  } else if (option.name == "class") {
    (option.command == Command::kWorksheet ? line.worksheet.class_file : line.practice.class_file) =
        value;
  } else if (option.name == "name") {
    line.practice.name = std::string(value);
  } else if (option.name == "results") {
    // An empty name is refused here, while the command line is read, so that practice does not
    // begin with it.
    if (value.empty())
      return QStringLiteral("Имя файла результатов после --results пусто.");
    line.practice.results = value;
  } else if (option.name == "format") {
    if (value == "csv") {
      line.format = AnswerFormat::kCsv;
    } else if (value != "text") {
      return QStringLiteral("Формат ответов «%1» неизвестен: есть csv и text.").arg(Local(value));
    }
  } else if (option.name == "scale") {
    // A scale is exactly one digit, compared as a character: "3" passes, "0", "03" and "10" do
    // not. This holds only while kLargestPictureScale is at most 9, since '0' plus a larger number
    // is no longer a digit.
    if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kLargestPictureScale) {
      return QStringLiteral("Масштаб рисунка --scale — целое число от 1 до %1, а не «%2».")
          .arg(kLargestPictureScale)
          .arg(Local(value));
    }
    line.picture_scale = value[0] - '0';
  } else {
    // Whatever has no branch above is taken as a number of worksheet or practice.
    return TakeNumber(option.command, option.name, value, line);
  }
  return {};
}

// Reads what follows check or draw into `line`: its options and its texts.
// Gives why they make no command, or nothing.
QString ReadCommandArguments(const std::vector<std::string>& arguments, std::size_t first,
                             CommandLine& line) {
  // Points at entries of kCommandOptions, which live as long as the program. Since "-o" and
  // "--output" lead to the same entry, "-o a.png --output b.png" counts as given twice.
  std::vector<const CommandOption*> given;
  bool options_ended = false;
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!options_ended && argument == "--") {
      // Only the first "--" is the mark and is dropped. After it every argument is a text, a
      // second "--" included.
      options_ended = true;
      continue;
    }
    const CommandOption* option = options_ended ? nullptr : NameOption(line.command, argument);
    if (option == nullptr) {
      line.texts.emplace_back(argument);
      continue;
    }
    // The option as the user wrote it, dashes included but without a joined value, for the
    // messages: "-output=x.png" is named "-output".
    const QString written = Local(argument.substr(0, argument.find('=')));
    if (Contains(given, option))
      return QStringLiteral("Параметр %1 указан дважды.").arg(written);
    given.push_back(option);
    if (option->name == "explain") {
      line.explain = true;
      continue;
    }
    if (option->name == "solution") {
      line.solution = true;
      continue;
    }
    // The flags are handled before a value is looked for and leave the loop by continue; without
    // that, "--no-point 20 5" would lose its 20 as the flag's value.
    if (option->name == "no-point") {
      line.draw_point = false;
      continue;
    }
    if (option->name == "figure") {
      line.print_figure = true;
      continue;
    }
    if (option->name == "large") {
      line.worksheet.large = true;
      continue;
    }
    if (option->name == "no-key") {
      line.worksheet.key = false;
      continue;
    }
    std::string_view value;
    if (const std::optional<std::string_view> joined = ReadWrittenOption(argument).joined_value) {
      value = *joined;
    } else if (i + 1 < arguments.size()) {
      // Taken without asking whether it looks like an option, and even when it is "--": in "--name
      // --large" the name is "--large". The same step keeps the value from being read again as a
      // text.
      value = arguments[++i];
    } else {
      return QStringLiteral("После параметра %1 нет значения.").arg(written);
    }
    if (QString error = TakeValue(*option, value, line); !error.isEmpty())
      return error;
  }
  // A class file's questions make the variants and their points themselves.
  if (line.worksheet.class_file) {
    // Checked after the loop, so that --class may stand before or after the others. It goes by the
    // options written, not by their values, so even a value equal to the default is refused.
    for (const CommandOption* option : given) {
      if (option->name == "variants" || option->name == "points" || option->name == "size" ||
          option->name == "seed") {
        return QStringLiteral(
                   "С --class варианты и точки берутся из файла класса, а --%1 "
                   "к нему не задаётся.")
            .arg(Local(option->name));
      }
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
  // Helps when a misspelt option was counted among the texts: for "check --explian 20 5 1 1" the
  // message says that five came and adds that "--explian" was read as a text. Only the first such
  // text is named.
  for (const std::string& text : line.texts) {
    if (LooksLikeOption(text)) {
      // Both texts go into one arg call, which fills the markers in a single pass, so a "%2"
      // inside the user's text stays as typed.
      error += QStringLiteral(" «%1» после %2 — не параметр, а текст.")
                   .arg(Local(text), CommandName(line.command));
      break;
    }
  }
  return error;
}

}  // namespace

// An empty error means that command_line can be used. With an error it may be only partly filled,
// since each stage writes into it as it goes and returns at the first failure.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  ParsedCommandLine parsed;
  CommandLine& line = parsed.command_line;
  std::size_t command_at = 0;
  parsed.error = ReadLeadingOptions(arguments, &command_at, line);
  // Set before the first return, so it holds for help, version, the window and errors too: the
  // number of arguments before the command, with a "--" counted among them. For "-style fusion
  // check" it is 2.
  line.leading_arguments = command_at;
  // Help and version end the parsing here, so whatever follows them is not looked at: "--help
  // nonsense" is still help. With no argument left there is no command either, and the command
  // stays kWindow.
  if (!parsed.error.isEmpty() || line.command != Command::kWindow || command_at >= arguments.size())
    return parsed;

  const std::string& command = arguments[command_at];
  if (command == "check") {
    line.command = Command::kCheck;
  } else if (command == "draw") {
    line.command = Command::kDraw;
    // The default must be set before the command's arguments are read, or it would overwrite the
    // name given with --output.
    line.output = DefaultDrawingFile();
  } else if (command == "worksheet") {
    line.command = Command::kWorksheet;
    line.output = DefaultWorksheetFile();
  } else if (command == "practice") {
    line.command = Command::kPractice;
  } else {
    parsed.error =
        QStringLiteral("Неизвестная команда «%1»: есть только check, draw, worksheet и practice.")
            .arg(Local(command));
    return parsed;
  }
  parsed.error = ReadCommandArguments(arguments, command_at + 1, line);
  if (!parsed.error.isEmpty())
    return parsed;

  // The two are options of check alone, and both set what follows the answer, so at most one of
  // them can be given.
  if (line.explain && line.solution) {
    parsed.error = QStringLiteral("Параметры --explain и --solution не указываются вместе.");
    return parsed;
  }
  const PracticeRequest& practice = line.practice;
  // The same rule for practice as ReadCommandArguments applies to a worksheet, tested here by the
  // fields that were filled.
  if (practice.class_file && (practice.questions || practice.size || practice.seed)) {
    parsed.error = QStringLiteral(
        "С --class вопросы берутся из файла класса: --questions, --size и --seed не "
        "указываются.");
    return parsed;
  }
  // The number of texts depends on the options, so it is judged last. Here check takes four, or
  // none for standard input; draw takes four, or also two with --no-point; worksheet and practice
  // take none. So "draw --no-point 20 5" passes, and the same without --no-point is refused. The
  // texts themselves are not examined: "check a b c d" passes here.
  const std::size_t count = line.texts.size();
  if (line.command == Command::kCheck && count != 0 && count != kQueryTexts) {
    parsed.error = CountError(line, QStringLiteral("четыре числа M R X Y или ни одного"));
  } else if (line.command == Command::kDraw && !line.draw_point && count != kQueryTexts &&
             count != kQueryTexts - 2) {
    parsed.error = CountError(line, QStringLiteral("числа M R или M R X Y"));
  } else if (line.command == Command::kDraw && line.draw_point && count != kQueryTexts) {
    parsed.error = CountError(line, QStringLiteral("четыре числа M R X Y"));
  } else if ((line.command == Command::kWorksheet || line.command == Command::kPractice) &&
             count != 0) {
    parsed.error = CountError(line, QStringLiteral("только параметры, без чисел"));
  }
  return parsed;
}

// Returns a copy that shares its text with kHelp, so the call is cheap. It must not be made while
// other files' static objects are being built, when kHelp may not exist yet.
QString HelpText() {
  return kHelp;
}

// TOCHKA_VERSION must be a macro that expands to a string literal, because it is joined to the
// text before it during compilation.
QString VersionText() {
  return QStringLiteral("tochka " TOCHKA_VERSION);
}

// The help text states this name as the default of draw, so the two must change together. The
// extension matters as well, since the help promises that the format follows it.
std::string DefaultDrawingFile() {
  return "график.png";
}

// Also written out in the help text, under the worksheet's --output.
std::string DefaultWorksheetFile() {
  return "лист.pdf";
}
