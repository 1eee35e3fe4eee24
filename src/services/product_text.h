#pragma once

#include <QString>

#include <string_view>

#include "services/utf8_text.h"

namespace glyphwell {

// One of the product's texts (product.h) as the windows show it.
inline QString ProductText(std::string_view text) {
  return QStringFromUtf8(text);
}

}  // namespace glyphwell
