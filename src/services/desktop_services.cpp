/*
 * Fills an empty title with the product name and hands the record to the derived class's
 * ShowMessageBox, returning its answer.
 */
#include "services/desktop_services.h"

#include "product.h"
#include "services/product_text.h"

namespace glyphwell {

MessageAnswer DesktopServices::ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons,
                                           const QString& title, QWidget* parent) {
  return ShowMessageBox({text, icon, buttons, title.isEmpty() ? ProductText(kProductName) : title}, parent);
}

}  // namespace glyphwell
