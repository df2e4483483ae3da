#pragma once

// Copying and saving the drawing. Ctrl+C puts the drawing on the clipboard as an
// image when no edit field holds the focus (in a field Ctrl+C copies the field's
// text, as always); Ctrl+S, anywhere in the window, saves it as a file chosen in
// a save dialog, PNG or another format that keeps the picture whole, by the
// suffix of the file written. A right click on the plot field, or the menu key
// while the window itself holds the focus, opens a menu with both. A save that fails says
// why in a message box, and the save dialog opens again on the name it refused;
// nothing else of the window changes either way.

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QWidget;

class DrawingExport : public QObject {
  Q_OBJECT

 public:
  // Asks for the file to save into, starting at the proposed path; an empty
  // answer means the user cancelled.
  using FileChooser = std::function<QString(QWidget* parent, const QString& proposed_path)>;

  // The actions act on the window and the menu opens on the plot field; the
  // picture is taken from `drawing` each time it is needed.
  DrawingExport(QWidget* window, QWidget* field, std::function<QImage()> drawing);

  // Puts the drawing on the clipboard as PNG data.
  void CopyDrawing() const;
  // Asks for a file and writes the drawing there; reports a failure.
  void SaveDrawing() const;

  // Replaces the save dialog, which by default is the desktop's own chooser
  // where Qt's platform theme offers one, and Qt's own elsewhere.
  void SetFileChooser(FileChooser chooser) { choose_file_ = std::move(chooser); }

  // Adds `action` to the plot's menu, after copying and saving.
  void AddMenuAction(QAction* action) { more_actions_.push_back(action); }

  // "график.png" in the user's pictures folder, or in the home folder when
  // there is no pictures folder.
  static QString ProposedPath();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMenu(QPoint global_position) const;

  QWidget* window_;
  QWidget* field_;
  std::function<QImage()> drawing_;
  QAction* copy_;
  QAction* save_;
  FileChooser choose_file_;
  std::vector<QAction*> more_actions_;
};
