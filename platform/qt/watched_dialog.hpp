#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

namespace tarvex::platform::qt {

// A dialog after it ran: its answer, and the dialog to read the choice from, which is
// nullptr when a window that went while it ran took it along.
template <typename D>
struct EndedDialog {
  int result = QDialog::Rejected;
  std::unique_ptr<D> dialog;

  // Ended with its accept: a dialog that went with its window counts as cancelled.
  bool Accepted() const { return dialog && result == QDialog::Accepted; }
};

// Runs `made`, a dialog made on the heap with the window it blocks as parent, and takes it
// back. Watched while it runs rather than kept on the caller's stack: a parent deleted
// meanwhile deletes its children, which a dialog on the stack would not survive.
template <typename D>
EndedDialog<D> RunWatched(D* made) {
  const QPointer<D> watched = made;
  const int result = made->exec();
  return {result, std::unique_ptr<D>(watched.data())};
}

}  // namespace tarvex::platform::qt
