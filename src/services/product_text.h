#pragma once

#include <QString>

#include <string_view>

namespace glyphwell {

// One of the product's texts (product.h) as the windows show it.
inline QString ProductText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace glyphwell
