/*
 * Builds a strip of four frames, each holding a "Copy:" label and a drop-down list. There is one
 * frame for each table kind and one for Unicode character forms, and ShowFor or ShowUnicodeForms
 * shows one of them and hides the rest. A table's list holds its numbered copy forms, then a
 * separator, then named row forms that carry their key as item data. numberedForms_ keeps the last
 * numbered form picked, so Form still gives a number while a named form is selected, and NamedForm
 * gives a key only then.
 */
#include "lookup/copy_form_bar.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include <string_view>

#include "chars/char_forms.h"
#include "lookup/copy_forms.h"
#include "services/utf8_text.h"

namespace glyphwell {

CopyFormBar::CopyFormBar(int formWidth, QWidget* parent) : QWidget(parent) {
  auto* holderLayout = new QHBoxLayout(this);
  holderLayout->setContentsMargins(0, 0, 0, 0);
  struct Names {
    TableKind table;
    const char* frame;
    const char* box;
    QString accessible;
  };
  // All three share the label "Copy:", and a drop-down list is otherwise announced by its value.
  const Names names[] = {
      {TableKind::Ascii, "fraCopyASCII", "cmbCopyASCII", tr("ASCII copy form")},
      {TableKind::Html, "fraCopyHTML", "cmbCopyHTML", tr("HTML copy form")},
      {TableKind::VirtualKey, "fraCopyVK", "cmbCopyVK", tr("Virtual key copy form")},
  };
  for (const Names& name : names) {
    auto* frame = new QFrame(this);
    frame->setObjectName(name.frame);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Copy:"), frame);
    auto* box = new QComboBox(frame);
    box->setObjectName(name.box);
    box->setEditable(false);
    box->setMinimumWidth(formWidth);
    box->setAccessibleName(name.accessible);
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    holderLayout->addWidget(frame);
    // The slot is the table kind's value less one, which is the same mapping ShowFor uses; slot 3
    // holds the Unicode frame.
    const auto index = static_cast<std::size_t>(name.table) - 1;
    frames_[index] = frame;
    boxes_[index] = box;
  }
  {
    auto* frame = new QFrame(this);
    frame->setObjectName("fraCopyUnicode");
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Copy:"), frame);
    unicodeBox_ = new QComboBox(frame);
    unicodeBox_->setObjectName("cmbCopyUnicode");
    unicodeBox_->setMinimumWidth(formWidth);
    unicodeBox_->setAccessibleName(tr("Unicode copy form"));
    label->setBuddy(unicodeBox_);
    layout->addWidget(label);
    layout->addWidget(unicodeBox_);
    holderLayout->addWidget(frame);
    frames_[3] = frame;
    const auto add = [this](const CharForm& form) {
      unicodeBox_->addItem(QString::fromUtf8(form.caption.data(), static_cast<qsizetype>(form.caption.size())),
                           QString::fromUtf8(form.key.data(), static_cast<qsizetype>(form.key.size())));
    };
    // The two passes put the "character" form first and then the others in CharForms order.
    for (const CharForm& form : CharForms()) {
      if (form.key == "character") add(form);
    }
    for (const CharForm& form : CharForms()) {
      if (form.key != "character") add(form);
    }
  }
  // At start only the frame in slot 0 stays visible.
  frames_[1]->hide();
  frames_[2]->hide();
  frames_[3]->hide();
  for (TableKind table : {TableKind::Ascii, TableKind::Html, TableKind::VirtualKey}) {
    QComboBox* box = Box(table);
    for (std::string_view form : CopyFormNames(table)) {
      box->addItem(QStringFromUtf8(form));
    }
    // The separator sits at index FormCount, so named forms start at FormCount + 1; the index
    // checks in Form, NamedForm and SetNamedForm rely on this.
    box->insertSeparator(box->count());
    for (const CharForm& form : RowForms(table)) {
      box->addItem(QStringFromUtf8(form.caption), QStringFromUtf8(form.key));
    }
    // Only picks among the numbered forms are stored, so choosing a named form keeps the last
    // number.
    connect(box, &QComboBox::currentIndexChanged, this, [this, table](int index) {
      if (index >= 0 && index < FormCount(table)) numberedForms_[IndexOf(table)] = index;
    });
  }
}

QComboBox* CopyFormBar::Box(TableKind table) const { return boxes_[IndexOf(table)]; }

int CopyFormBar::Form(TableKind table) const {
  const int index = Box(table)->currentIndex();
  // When a named form is selected this falls back to the remembered number, while -1 from an empty
  // list is returned unchanged.
  return index < FormCount(table) ? index : numberedForms_[IndexOf(table)];
}

void CopyFormBar::SetForm(TableKind table, int form) {
  // A number out of range is ignored and the current selection stays.
  if (form >= 0 && form < FormCount(table)) Box(table)->setCurrentIndex(form);
}

int CopyFormBar::FormCount(TableKind table) const { return static_cast<int>(CopyFormNames(table).size()); }

std::optional<std::string> CopyFormBar::NamedForm(TableKind table) const {
  const QVariant key = Box(table)->currentData();
  // A numbered form, or an item without data such as the separator, gives nothing.
  if (Box(table)->currentIndex() < FormCount(table) || !key.isValid()) return std::nullopt;
  return key.toString().toStdString();
}

void CopyFormBar::SetNamedForm(TableKind table, std::string_view key) {
  const int index = Box(table)->findData(QStringFromUtf8(key));
  // findData gives -1 for an unknown key, which fails this test, so the selection is left alone.
  if (index > FormCount(table)) Box(table)->setCurrentIndex(index);
}

QString CopyFormBar::FormCaption(TableKind table) const { return Box(table)->currentText(); }

void CopyFormBar::ShowFor(TableKind table) {
  // The outgoing frame goes first: with two frames shown at once, even for a moment, the copy form
  // no longer fits the toolbar, which then moves it behind its extension button for good.
  for (std::size_t index = 0; index < frames_.size(); ++index) {
    // Slot index holds table kind index + 1; the Unicode slot is hidden here as well.
    if (static_cast<int>(index) + 1 != static_cast<int>(table)) frames_[index]->hide();
  }
  frames_[static_cast<std::size_t>(table) - 1]->show();
}

void CopyFormBar::ShowUnicodeForms() {
  // This hides every table frame before showing the Unicode frame, which is last in frames_,
  // keeping the same hide-first order as ShowFor.
  for (std::size_t index = 0; index + 1 < frames_.size(); ++index) frames_[index]->hide();
  frames_.back()->show();
}

// This is the selected item's key, and empty when nothing is selected.
std::string CopyFormBar::UnicodeForm() const { return unicodeBox_->currentData().toString().toStdString(); }

void CopyFormBar::SetUnicodeForm(std::string_view key) {
  const int index = unicodeBox_->findData(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
  // An unknown key leaves the current form as it is.
  if (index >= 0) unicodeBox_->setCurrentIndex(index);
}

QString CopyFormBar::UnicodeFormCaption() const { return unicodeBox_->currentText(); }

}  // namespace glyphwell
