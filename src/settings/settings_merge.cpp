/*
 * Saves settings without undoing changes another writer made since start-up. MakeBaseline records,
 * per key, the text loaded and the value applied; SaveMerged later locks the file, rereads it and
 * lets MergeSave decide key by key what to write.
 */
#include "settings/settings_merge.h"

#include <algorithm>
#include <cerrno>

#include "files/file_lock.h"
#include "files/file_writer.h"

namespace glyphwell {

SettingsBaseline MakeBaseline(const std::vector<SettingEntry>& applied, const ProfileDocument& loaded) {
  SettingsBaseline baseline;
  baseline.entries.reserve(applied.size());
  for (const SettingEntry& entry : applied) {
    baseline.entries.push_back({entry.section, entry.key, loaded.Get(entry.section, entry.key), entry.value});
  }
  return baseline;
}

bool MergeSave(ProfileDocument& file, const std::vector<SettingEntry>& save, const SettingsBaseline& baseline) {
  bool changed = false;
  for (const SettingEntry& entry : save) {
    const auto loaded = std::find_if(baseline.entries.begin(), baseline.entries.end(), [&](const SettingsBaseline::Entry& b) {
      return b.section == entry.section && b.key == entry.key;
    });
    const bool changedHere = loaded == baseline.entries.end() || loaded->applied != entry.value;
    // Example: this copy applied "1" and still saves "1", but the file now reads "0" instead of
    // the "1" found at load, so the key keeps "0". A key absent from the baseline is always
    // written.
    if (!changedHere && file.Get(entry.section, entry.key) != loaded->found) continue;
    // Set comes first so that it still runs once changed is true.
    changed = file.Set(entry.section, entry.key, entry.value) || changed;
  }
  return changed;
}

std::error_code SaveMerged(const std::filesystem::path& file, const std::vector<SettingEntry>& save,
                           const SettingsBaseline& baseline, std::chrono::milliseconds patience) {
  const FileLock lock(file, patience);
  FileContent content = ReadRegularFile(file);
  // A missing file is merged as an empty document.
  if (content.error && content.error.value() != ENOENT) return content.error;
  ProfileDocument document(std::move(content.bytes));
  if (!MergeSave(document, save, baseline)) return {};
  const std::vector<std::string_view> pieces = document.Pieces();
  return WriteFileContent(file, pieces);
}

}  // namespace glyphwell
