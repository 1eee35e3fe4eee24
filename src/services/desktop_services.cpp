#include "services/desktop_services.h"

#include "product.h"

namespace glyphwell {

MessageAnswer DesktopServices::ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                                           const QString& title, QWidget* parent) {
  return ShowMessageBox({text, icon, buttons,
                         title.isEmpty() ? QString::fromUtf8(kProductName.data(), kProductName.size()) : title},
                        parent);
}

}  // namespace glyphwell
