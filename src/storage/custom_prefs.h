#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/math.h"

/// Further types of value on top of the settings store, which holds only integers, floats and strings.
/// A setter answers whether it stored the value. An entry of another form is logged, and left as it is.
namespace Morwick::CustomPrefs {

bool SetBool(const std::string& key, bool value);
/// True only for a stored 1.
bool GetBool(const std::string& key, bool defaultValue = false);

/// Kept as two integers, under the key plus "_lowBits" and "_highBits". A missing half is that of `defaultValue`.
void SetLong(const std::string& key, std::int64_t value);
std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
/// The low and the high 32 bits.
std::pair<int, int> SplitLong(std::int64_t input);

// Kept as arrays of floats. The default answers only for a missing key: an unreadable entry gives zero, or no rotation.
bool SetVector2(const std::string& key, Vec2 value);
bool SetVector3(const std::string& key, Vec3 value);
bool SetQuaternion(const std::string& key, Quat value);
bool SetColor(const std::string& key, Color value);
Vec2 GetVector2(const std::string& key, Vec2 defaultValue = {});
Vec3 GetVector3(const std::string& key, Vec3 defaultValue = {});
Quat GetQuaternion(const std::string& key, Quat defaultValue = {});
Color GetColor(const std::string& key, Color defaultValue = Color::Clear);

/// The first byte of a stored array.
enum class ArrayType { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };
/// That of the stored array; none for a missing key or an unknown type. It logs nothing.
std::optional<ArrayType> ShowArrayType(const std::string& key);

// An empty array is refused, and so is a string of more than 255 UTF-16 units.
bool SetFloatArray(const std::string& key, const std::vector<float>& values);
bool SetIntArray(const std::string& key, const std::vector<int>& values);
bool SetBoolArray(const std::string& key, const std::vector<bool>& values);
bool SetStringArray(const std::string& key, const std::vector<std::string>& values);
bool SetVector2Array(const std::string& key, const std::vector<Vec2>& values);
bool SetVector3Array(const std::string& key, const std::vector<Vec3>& values);
bool SetQuaternionArray(const std::string& key, const std::vector<Quat>& values);
bool SetColorArray(const std::string& key, const std::vector<Color>& values);

// A missing key gives `size` copies of `fill`, and an unreadable entry no elements. Text that is not base64 throws
// `FormatError`.
std::vector<float> GetFloatArray(const std::string& key, float fill = 0, std::size_t size = 0);
std::vector<int> GetIntArray(const std::string& key, int fill = 0, std::size_t size = 0);
std::vector<bool> GetBoolArray(const std::string& key, bool fill = false, std::size_t size = 0);
std::vector<std::string> GetStringArray(const std::string& key, const std::string& fill = {}, std::size_t size = 0);
std::vector<Vec2> GetVector2Array(const std::string& key, Vec2 fill = {}, std::size_t size = 0);
std::vector<Vec3> GetVector3Array(const std::string& key, Vec3 fill = {}, std::size_t size = 0);
std::vector<Quat> GetQuaternionArray(const std::string& key, Quat fill = {}, std::size_t size = 0);
std::vector<Color> GetColorArray(const std::string& key, Color fill = {}, std::size_t size = 0);

}  // namespace Morwick::CustomPrefs
