#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;

namespace glyphwell {

// The modal About box: the product's name and version and links to its web site and support address.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

  // The links hand their targets to this; tests replace it to see what would have been opened.
  std::function<void(const QString& target)> opener;

  QLabel* imgIcon = nullptr;
  std::array<QLabel*, 6> lblInfo{};  // indexed as the labels are named; there is no lblInfo4
  QLabel* lblSupport = nullptr;
  QLabel* lblWeb = nullptr;
  QFrame* lnSeparator = nullptr;
  QPushButton* cmdClose = nullptr;

 private:
  QLabel* CreateLink(const QString& text, const QString& target, const char* name);
};

}  // namespace glyphwell
