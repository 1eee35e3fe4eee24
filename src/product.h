/*
 * Compile-time string views naming the program for display: its name, version, web home, host name
 * and support mail.
 */
#pragma once

#include <string_view>

namespace glyphwell {

inline constexpr std::string_view kProductName = "Glyphwell";
inline constexpr std::string_view kProductVersion = "1.0";
inline constexpr std::string_view kProductWebAddress = "https://glyphwell.example.org";
inline constexpr std::string_view kProductHostName = "glyphwell.example.org";
inline constexpr std::string_view kSupportEmail = "support@glyphwell.example.org";

}  // namespace glyphwell
