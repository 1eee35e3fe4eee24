#pragma once

#include <QWidget>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/table_kind.h"

class QComboBox;
class QFrame;

namespace glyphwell {

// The toolbar's copy forms: one "Copy:" frame per table, only the opened table's on show. Each
// list holds the table's numbered forms first and, after a separator, the forms chosen by name
// (U+ notation, UTF-8, the escapes of today's languages).
class CopyFormBar : public QWidget {
  Q_OBJECT

 public:
  // formWidth: the least width of a form's drop-down list, in pixels.
  explicit CopyFormBar(int formWidth, QWidget* parent = nullptr);

  // The numbered form in force: the chosen one, or while a named form is chosen the numbered one
  // chosen last, which the settings keep for it. -1 with none.
  int Form(TableKind table) const;
  void SetForm(TableKind table, int form);
  int FormCount(TableKind table) const;  // of the numbered forms
  // The named form chosen, by its key ("python"); nothing while a numbered one is.
  std::optional<std::string> NamedForm(TableKind table) const;
  void SetNamedForm(TableKind table, std::string_view key);  // an unknown key changes nothing
  QString FormCaption(TableKind table) const;  // the chosen form as the list shows it
  void ShowFor(TableKind table);

  // The Unicode view's frame, whose list holds the named forms alone, the character first.
  void ShowUnicodeForms();
  std::string UnicodeForm() const;  // its key
  void SetUnicodeForm(std::string_view key);  // an unknown key changes nothing
  QString UnicodeFormCaption() const;

 private:
  QComboBox* Box(TableKind table) const;
  static std::size_t IndexOf(TableKind table) { return static_cast<std::size_t>(table) - 1; }

  std::array<QFrame*, 4> frames_{};  // ASCII, HTML, keys, Unicode
  std::array<QComboBox*, 3> boxes_{};
  std::array<int, 3> numberedForms_{};  // the numbered form chosen last, by table
  QComboBox* unicodeBox_ = nullptr;
};

}  // namespace glyphwell
