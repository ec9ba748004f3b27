#pragma once
// Acts in the modal dialogs a command opens, one step per dialog as each
// becomes the active modal window: a file dialog, then the box it asks with,
// then the file dialog again, and so on. Each step drives the dialog as a
// user does (keys to its window). The watcher polls the event loop, also
// the nested loops the dialogs run, and gives up after `turns` polls.

#include <functional>
#include <memory>
#include <vector>

#include <QStringList>
#include <Qt>

class QWidget;

class ModalScript {
public:
  using Step = std::function<void(QWidget *modal)>;
  explicit ModalScript(std::vector<Step> steps, int turns = 500);
  ~ModalScript();
  ModalScript(const ModalScript &) = delete;
  ModalScript &operator=(const ModalScript &) = delete;

  // The class names of the modal windows seen, in order (a window seen
  // again after another counts again).
  const QStringList &Seen() const { return seen_; }
  bool AllStepsDone() const { return next_ == steps_.size(); }

private:
  void Poll();

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int turnsLeft_;
  QWidget *last_ = nullptr;
  QStringList seen_;
  std::shared_ptr<bool> alive_;
};

// Steps for the dialogs of the plan's commands.
// Closes the dialog with Esc.
void PressEscape(QWidget *modal);
// Types a path into the save dialog's file name field (after selecting what
// it holds) and presses Return.
void TypePathAndReturn(QWidget *modal, const QString &path);

// Presses the key with the modifiers in the window (made active first: a
// window manager gives it its activation back when a dialog closes, the
// offscreen platform has none) and plays the steps in the dialogs that
// follow; true when every step ran and every dialog closed. `seen` gets the
// classes of the dialogs seen.
bool PressWithSteps(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    std::vector<ModalScript::Step> steps, QStringList *seen);
