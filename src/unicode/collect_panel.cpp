/*
 * Builds the "characters to copy" panel: a line edit with Append and Clear beside it, and below it
 * a row that picks a line form and copies. SetSelected stores what Append adds and enables that
 * button, while typing, pasting and Append fill the line. Copy All, or Enter in the line, hands
 * the line's code points, the chosen form's key and the sequence namer to CopyCollected, then puts
 * the result on the clipboard. Load fills the line and the form from the settings and records what
 * the file held, so that SettingsToSave can write the line back and write the form only where
 * needed.
 */
#include "unicode/collect_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "services/clipboard.h"
#include "settings/settings.h"
#include "settings/settings_keys.h"
#include "unicode/kept_characters.h"
#include "unicode/kept_lists.h"

namespace glyphwell {

namespace {

// Only exactly one takes the singular, so 3 gives "3 characters" and 0 gives "0 characters".
QString CharacterCount(std::size_t count) {
  return count == 1 ? CollectPanel::tr("1 character") : CollectPanel::tr("%1 characters").arg(count);
}

}  // namespace

CollectPanel::CollectPanel(DesktopServices& services, SequenceNamer sequenceName, QWidget* parent)
    : QWidget(parent), services_(services), sequenceName_(std::move(sequenceName)) {
  setObjectName(QStringLiteral("fraCollect"));
  // One row high, below a list that takes whatever height the window has to give.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  label_ = new QLabel(tr("Characters to copy:"), this);
  label_->setObjectName(QStringLiteral("lblCollected"));
  line_ = new QLineEdit(this);
  line_->setObjectName(QStringLiteral("txtCollected"));
  // UTF-16 units: never more code points than the settings keep.
  line_->setMaxLength(static_cast<int>(kMostCollected));
  label_->setBuddy(line_);
  appendButton_ = new QPushButton(tr("Append"), this);
  appendButton_->setObjectName(QStringLiteral("cmdAppend"));
  appendButton_->setToolTip(tr("Append the selected character to the line"));
  appendButton_->setEnabled(false);
  clearButton_ = new QPushButton(tr("Clear"), this);
  clearButton_->setObjectName(QStringLiteral("cmdClearCollected"));
  clearButton_->setAccessibleName(tr("Clear the characters to copy"));
  // Access keys only where the window has letters left: the Unicode view's filters, the tabs and
  // the menus take most of them. The line is reached by Tab, Append by Enter in the view.
  formLabel_ = new QLabel(tr("Copy All &gives:"), this);
  formLabel_->setObjectName(QStringLiteral("lblLineForm"));
  formBox_ = new QComboBox(this);
  formBox_->setObjectName(QStringLiteral("cmbLineForm"));
  formBox_->setAccessibleName(tr("Line form"));
  // Each item shows the form's caption and carries the form's key as item data; LineForm and
  // SetLineForm work on the key, so the saved setting does not depend on the shown caption.
  for (const CharForm& form : LineForms()) {
    formBox_->addItem(QString::fromUtf8(form.caption.data(), static_cast<qsizetype>(form.caption.size())),
                      QString::fromUtf8(form.key.data(), static_cast<qsizetype>(form.key.size())));
  }
  formLabel_->setBuddy(formBox_);
  copyAllButton_ = new QPushButton(tr("Cop&y All"), this);
  copyAllButton_->setObjectName(QStringLiteral("cmdCopyAll"));
  // Keeps each button from becoming a default button that Enter would press, which leaves Enter in
  // the line to returnPressed.
  for (QPushButton* button : {appendButton_, clearButton_, copyAllButton_}) button->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(label_, 0, 0);
  layout->addWidget(line_, 0, 1);
  layout->addWidget(appendButton_, 0, 2);
  layout->addWidget(clearButton_, 0, 3);
  auto* copyRow = new QHBoxLayout;
  copyRow->addStretch(1);
  copyRow->addWidget(formLabel_);
  copyRow->addWidget(formBox_);
  copyRow->addWidget(copyAllButton_);
  layout->addLayout(copyRow, 1, 0, 1, 4);
  layout->setColumnStretch(1, 1);

  // Appends whatever SetSelected stored last; the button is enabled only while that is non-empty.
  connect(appendButton_, &QPushButton::clicked, this, [this] { Append(selected_); });
  connect(clearButton_, &QPushButton::clicked, line_, &QLineEdit::clear);
  connect(copyAllButton_, &QPushButton::clicked, this, &CollectPanel::CopyAll);
  // Enter in the line copies it all, as a dialog's default button would.
  connect(line_, &QLineEdit::returnPressed, this, &CollectPanel::CopyAll);
}

// Converts the line's UTF-16 text to code points, so a surrogate pair counts as one.
std::u32string CollectPanel::Text() const { return ToCodePoints(line_->text()); }

std::string CollectPanel::LineForm() const { return formBox_->currentData().toString().toStdString(); }

void CollectPanel::SetLineForm(const std::string& key) {
  const int index = formBox_->findData(QString::fromStdString(key));
  // An unknown or empty key leaves the current choice unchanged, which after construction is the
  // first form.
  if (index >= 0) formBox_->setCurrentIndex(index);
}

void CollectPanel::SetSelected(const std::u32string& chars) {
  selected_ = chars;
  appendButton_->setEnabled(!chars.empty());
}

void CollectPanel::Append(const std::u32string& chars) {
  if (chars.empty()) return;
  const QString added = FromCodePoints(chars);
  if (line_->text().size() + added.size() > line_->maxLength()) {
    emit status(tr("The line holds %1 characters at most: copy or clear it first.").arg(line_->maxLength()));
    return;
  }
  line_->setText(line_->text() + added);
  line_->setCursorPosition(static_cast<int>(line_->text().size()));  // the end, where it went, in sight
  emit status(tr("Added to the characters to copy: %1").arg(added));
}

void CollectPanel::CopyAll() {
  const QString caption = formBox_->currentText();
  const CollectedCopy copy = CopyCollected(Text(), LineForm(), sequenceName_);
  // An empty result means either that the form left out every character or that the line was
  // empty; left_out tells the two apart for the message.
  if (copy.text.empty()) {
    emit status(copy.left_out > 0 ? tr("Nothing copied: \"%1\" has nothing for these characters.").arg(caption)
                                  : tr("Nothing copied: there are no characters to copy."));
    return;
  }
  if (!SetClipboardUnicodeText(services_, QString::fromStdString(copy.text))) {
    emit status(tr("Nothing copied: the clipboard did not take the text."));
    return;
  }
  QString message = tr("Copied as %1: %2").arg(caption, CharacterCount(copy.characters));
  // With 4 characters where the form has text for 3, this reads "Copied as …: 3 characters; 1
  // character left out, …".
  if (copy.left_out > 0) message += tr("; %1 left out, \"%2\" has nothing for them").arg(CharacterCount(copy.left_out), caption);
  emit status(message);
}

void CollectPanel::Load(const StoredSettings& stored) {
  const KeptValuesRead collected = ReadKeptValues(stored, kCollectedKey);
  // Remembers how many numbered keys held the line, so that saving a shorter line can empty the
  // rest.
  collectedKeysRead_ = collected.keys;
  line_->setText(FromCodePoints(ReadCollected(collected.values)));
  const QString form = stored.Value(settings_keys::kExtras, kCollectFormKey).trimmed();
  // A key that is present but unknown still counts as read, so the save writes whichever form is
  // then shown.
  formRead_ = !form.isEmpty();
  SetLineForm(form.toStdString());
}

std::vector<SettingEntry> CollectPanel::SettingsToSave() const {
  std::vector<SettingEntry> entries;
  // The line goes out one code point per entry, through the same numbered keys that Load read.
  AppendKeptEntries(entries, kCollectedKey, CollectedValues(Text()), collectedKeysRead_);
  const std::string form = LineForm();
  // A file that never chose a form gets no key until one other than the first is chosen.
  if (formRead_ || formBox_->currentIndex() != 0) {
    entries.push_back(Entry(settings_keys::kExtras, kCollectFormKey, QString::fromStdString(form)));
  }
  return entries;
}

}  // namespace glyphwell
