#pragma once

// The launcher's icon as built into the program: packaging/tochka.png, the same
// picture that the package installs, as a Qt resource.

#include <QIcon>

// The built-in icon, for a program that runs where no icon theme has one.
QIcon BuiltInWindowIcon();
