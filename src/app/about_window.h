#pragma once

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace glyphwell {

class DesktopServices;

// The modal About box: the product's name and version and links to its web site and support address.
class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // The links open their targets through `services`.
  explicit AboutWindow(DesktopServices& services, QWidget* parent = nullptr);

 private:
  QLabel* CreateLink(const QString& text, const QString& target, const char* name);

  DesktopServices& services_;
  QLabel* icon_ = nullptr;
  std::array<QLabel*, 6> infoLabels_{};  // indexed as the labels are named; there is no lblInfo4
  QLabel* supportLink_ = nullptr;
  QLabel* webLink_ = nullptr;
  QFrame* separator_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace glyphwell
