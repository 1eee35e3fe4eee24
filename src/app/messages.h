#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace glyphwell {

enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRecord {
  QString text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
  QString title;
};

// Every message box of the program goes through here. Titles default to the product name.
MessageAnswer ShowMessage(const QString& text, MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok, const QString& title = QString(),
                          QWidget* parent = nullptr);

// Tests answer messages instead of showing modal boxes; an empty hook restores the real boxes.
using MessageHook = std::function<MessageAnswer(const MessageRecord&)>;
void SetMessageHook(MessageHook hook);

}  // namespace glyphwell
