#pragma once

// What a screen reader is told each widget is, where Qt's defaults mislead it:
// Qt presents a plain top-level widget as a filler and every QFrame as a frame,
// so the window and its panels read the wrong way round; a stand-in that draws
// nothing reads as a filler rather than the picture it stands for; a read-only
// line edit reports itself editable as well; and a caption that appears to
// report a problem reads as a mere label rather than as an alert.
//
// Each function marks the widget for the interface made when the widget's
// accessibility is first asked for, which any change of its name, description
// or state does: mark a widget right after creating it.

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// The program's window, named by its title.
void PresentAsWindow(QWidget& window);

// A panel that groups the controls inside it, named after its caption. An
// empty name leaves an anonymous group, which screen readers pass over. Its
// children left out of the tree (LeaveOutOfTree) are not among its children.
void PresentAsGroup(QWidget& panel, const QString& name);

// A picture: its description says what it shows.
void PresentAsPicture(QWidget& stand_in);

// A text field that can be read, selected and copied, but not edited.
void PresentAsReadOnlyText(QLineEdit& field);

// A caption that appears to report a problem: an alert, named by its text,
// which screen readers announce as it shows.
void PresentAsAlert(QLabel& caption);

// Leaves a widget drawn only for the eye out of its group's children, so that
// a screen reader passes it over. Its group must be presented as a group.
void LeaveOutOfTree(QWidget& widget);
