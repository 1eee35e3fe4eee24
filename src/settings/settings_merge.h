#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "settings/profile_file.h"

namespace glyphwell {

// One key of the settings file with its value, as the program writes it.
struct SettingEntry {
  std::string section;
  std::string key;
  std::string value;
};

// What this copy of the program took from the file at start-up, key by key: the text the file held
// then, and what a save right after start-up would have written for it.
struct SettingsBaseline {
  struct Entry {
    std::string section;
    std::string key;
    std::string found;
    std::string applied;
  };
  std::vector<Entry> entries;
};

SettingsBaseline MakeBaseline(const std::vector<SettingEntry>& applied, const ProfileDocument& loaded);

// Puts a save into the file as it reads now. Another copy of the program, or the user, may have
// changed the file since this copy loaded it: a key whose text changed meanwhile keeps the new
// text, unless this copy changed that option too. Every other key is written as this copy has it.
// True when the document changed.
bool MergeSave(ProfileDocument& file, const std::vector<SettingEntry>& save, const SettingsBaseline& baseline);

// Reads the file, merges the save into it (MergeSave) and writes it when it changed, holding the
// file's lock throughout, so that two copies saving at once both keep their changes. A file that
// cannot be read as settings (not there is fine) is left alone; the error says why it was not written.
std::error_code SaveMerged(const std::filesystem::path& file, const std::vector<SettingEntry>& save,
                           const SettingsBaseline& baseline, std::chrono::milliseconds patience = kProfileLockPatience);

}  // namespace glyphwell
