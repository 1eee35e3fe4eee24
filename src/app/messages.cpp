/*
 * Shows the program's message boxes, or hands each message to a test hook instead. The hook lives
 * in one static that both ShowMessage and SetMessageHook use, so a hook set once answers every
 * later message until an empty one is set.
 */
#include "app/messages.h"

#include <QMessageBox>

#include "product.h"

namespace glyphwell {

namespace {

MessageHook& Hook() {
  static MessageHook hook;
  return hook;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons, const QString& title,
                          QWidget* parent) {
  MessageRecord record{text, icon, buttons,
                       title.isEmpty() ? QString::fromUtf8(kProductName.data(), kProductName.size()) : title};
  // While a hook is set, its answer is returned and no box is shown.
  if (Hook()) return Hook()(record);

  QMessageBox box(ToQt(icon), record.title, text,
                  buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
  const int pressed = box.exec();
  // With only Ok offered, the answer is Ok whatever exec returned.
  if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
  // Anything but Yes counts as No, including closing the box.
  return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

}  // namespace glyphwell
