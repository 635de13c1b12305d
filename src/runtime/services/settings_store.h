#pragma once

#include <string>

/// Integers, floats and strings by key, in "settings.json" of the data folder. Every change is on disk before the
/// call returns. A key that is absent or holds another type answers the fallback. A file that is damaged or can't be
/// written is logged, and the values then last for the run.
namespace Morwick::SettingsStore {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();

/// Tries again to write changes that could not be written.
void Save();

}  // namespace Morwick::SettingsStore
