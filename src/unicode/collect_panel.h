#pragma once

#include <QWidget>

#include <cstddef>
#include <string>
#include <vector>

#include "settings/settings_merge.h"
#include "unicode/collected_lines.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace glyphwell {

class DesktopServices;
class StoredSettings;

// The "characters to copy" line: characters gathered one by one (or typed, or pasted), then
// copied together, as the text itself or one line per character in a chosen line form. Enter in
// the line copies it all, as Copy All does.
class CollectPanel : public QWidget {
  Q_OBJECT

 public:
  CollectPanel(DesktopServices& services, SequenceNamer sequenceName, QWidget* parent = nullptr);

  std::u32string Text() const;
  std::string LineForm() const;  // its key: "text", "described", "python", ...

  void Load(const StoredSettings& stored);
  std::vector<SettingEntry> SettingsToSave() const;

 public slots:
  // Puts a character or emoji sequence at the end of the line; refused, with a word, when the line
  // has no room left for all of it.
  void Append(const std::u32string& chars);
  // What the Append button appends; nothing (an empty text) disables it.
  void SetSelected(const std::u32string& chars);
  void CopyAll();

 signals:
  // What an append or a copy did, for the status line.
  void status(const QString& message);

 private:
  void SetLineForm(const std::string& key);

  DesktopServices& services_;
  SequenceNamer sequenceName_;
  std::u32string selected_;
  std::size_t collectedKeysRead_ = 0;
  bool formRead_ = false;  // the settings file had a line form
  QLabel* label_ = nullptr;
  QLineEdit* line_ = nullptr;
  QPushButton* appendButton_ = nullptr;
  QPushButton* clearButton_ = nullptr;
  QLabel* formLabel_ = nullptr;
  QComboBox* formBox_ = nullptr;
  QPushButton* copyAllButton_ = nullptr;
};

}  // namespace glyphwell
