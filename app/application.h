#pragma once
// The program's application object. It owns the windows (the first one
// created is the main window) and runs the event loop.

#include <memory>
#include <vector>

#include <QApplication>
#include <QWidget>

class TApplication : public QApplication {
  Q_OBJECT

public:
  TApplication(int &argc, char **argv);
  ~TApplication() override;

  // Creates a window owned by the application, hidden.
  template <class TForm>
  TForm *CreateForm() {
    auto form = std::make_unique<TForm>();
    TForm *created = form.get();
    forms_.push_back(std::move(form));
    return created;
  }

  // Shows the main window (the first one created) unless it shows already,
  // and runs the event loop until it closes.
  void Run();

  // Backstop only: every handler already runs through RunGuarded. An
  // exception reaching this point has unwound through Qt's own code.
  bool notify(QObject *receiver, QEvent *event) override;

private:
  std::vector<std::unique_ptr<QWidget>> forms_;
};
