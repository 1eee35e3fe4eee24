/*
 * Builds the modal About dialog: the program icon, the product name and version, a description, a
 * credit line, a separator, and the support and website links beside an OK button. The constructor
 * creates every widget as a child of the dialog, then stacks them in a heading row, the text
 * labels and a grid of links. After that it fixes the dialog's size from the finished layout and
 * centres it. Lengths come in twips and go through TwipsToPixels. Each link's click is handed to
 * services_.Open, so Qt never opens the link itself.
 */
#include "app/about_window.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "product.h"
#include "services/desktop.h"
#include "services/desktop_services.h"
#include "services/pictures.h"
#include "services/product_text.h"
#include "services/twips.h"

namespace glyphwell {

namespace {

QFont TrebuchetFont(double points, bool bold) {
  QFont font(QStringLiteral("Trebuchet MS"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// The index both makes the object name (0 gives lblInfo0) and matches the caller's slot in
// infoLabels_; the dialog, as parent, owns the label.
QLabel* AddInfoLabel(QWidget* parent, const QString& text, const QFont& font, int index) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QStringLiteral("lblInfo%1").arg(index));
  label->setFont(font);
  return label;
}

}  // namespace

AboutWindow::AboutWindow(DesktopServices& services, QWidget* parent) : QDialog(parent), services_(services) {
  setObjectName("frmAbout");
  setWindowTitle(tr("About"));
  setWindowIcon(ProgramIcon());
  setModal(true);
  // CustomizeWindowHint drops the default buttons, so only the title, the system menu and the
  // close button listed here remain.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

  icon_ = new QLabel(this);
  icon_->setObjectName("imgIcon");
  icon_->setAccessibleName(tr("%1 icon").arg(ProductText(kProductName)));
  const int iconSize = TwipsToPixels(480);
  // The pixmap is asked for at the widget's device pixel ratio, so it stays sharp on high-density
  // screens.
  icon_->setPixmap(ProgramIcon().pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
  icon_->setFixedSize(iconSize, iconSize);

  infoLabels_[0] = AddInfoLabel(
      this, QStringLiteral("%1 %2").arg(ProductText(kProductName), ProductText(kProductVersion)),
      TrebuchetFont(12, true), 0);
  infoLabels_[1] = AddInfoLabel(this,
                            tr("A reference of character and key codes\n"
                               "for programmers and web authors.\n"
                               "Free to use and to pass on, provided as is,\n"
                               "without warranty of any kind."),
                            TrebuchetFont(8.25, true), 1);
  infoLabels_[2] = AddInfoLabel(this, tr("Glyphwell developers, 2026"), TrebuchetFont(9, true), 2);
  infoLabels_[3] = AddInfoLabel(this, tr("Free tech support:"), TrebuchetFont(8.25, false), 3);
  infoLabels_[5] = AddInfoLabel(this, tr("Official website:"), TrebuchetFont(8.25, false), 5);

  separator_ = new QFrame(this);
  separator_->setObjectName("lnSeparator0");
  // Drawn in the window's text colour: black on a light window, and still visible on a dark one.
  separator_->setFrameStyle(QFrame::HLine | QFrame::Plain);

  // The support link shows the bare address but targets it with mailto:, while the web address is
  // both the text and the target.
  const QString support = ProductText(kSupportEmail);
  const QString web = ProductText(kProductWebAddress);
  supportLink_ = CreateLink(support, QStringLiteral("mailto:") + support, "lblSupport");
  webLink_ = CreateLink(web, web, "lblWeb");

  closeButton_ = new QPushButton(tr("&OK"), this);
  closeButton_->setObjectName("cmdClose");
  closeButton_->setDefault(true);
  closeButton_->setMinimumWidth(TwipsToPixels(1080));
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

  auto* heading = new QHBoxLayout();
  heading->addWidget(icon_, 0, Qt::AlignTop);
  heading->addSpacing(TwipsToPixels(120));
  heading->addWidget(infoLabels_[0], 1, Qt::AlignVCenter);

  auto* links = new QGridLayout();
  links->setHorizontalSpacing(TwipsToPixels(105));
  links->addWidget(infoLabels_[3], 0, 0);
  links->addWidget(supportLink_, 0, 1);
  links->addWidget(infoLabels_[5], 1, 0);
  links->addWidget(webLink_, 1, 1);
  links->setColumnStretch(2, 1);
  // The OK button spans both link rows in column 3, and the stretch on the empty column 2 pushes
  // it to the right edge.
  links->addWidget(closeButton_, 0, 3, 2, 1, Qt::AlignRight | Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(TwipsToPixels(210), TwipsToPixels(210), TwipsToPixels(150), TwipsToPixels(120));
  layout->addLayout(heading);
  layout->addSpacing(TwipsToPixels(120));
  layout->addWidget(infoLabels_[1]);
  layout->addSpacing(TwipsToPixels(60));
  layout->addWidget(infoLabels_[2]);
  layout->addSpacing(TwipsToPixels(120));
  layout->addWidget(separator_);
  layout->addLayout(links);

  // The box may not be resized, yet a wider substitute font must not cut its texts.
  layout->activate();
  // sizeHint is only valid once activate has run; expandedTo keeps at least the 4995 by 3015 twip
  // size and grows past it when the texts need more.
  setFixedSize(sizeHint().expandedTo(QSize(TwipsToPixels(4995), TwipsToPixels(3015))));

  // With no parent, no screen is passed.
  CenterOnScreen(*this, parent ? parent->screen() : nullptr);
}

QLabel* AboutWindow::CreateLink(const QString& text, const QString& target, const char* name) {
  // Pure blue reads badly on a dark window; there the theme's own link colour takes its place.
  const bool darkWindow = palette().color(QPalette::Window).lightness() < 128;
  // Lightness runs from 0 to 255, so a window background below 128 counts as dark.
  const QString colour = darkWindow ? palette().color(QPalette::Link).name() : QStringLiteral("#0000ff");
  auto* link = new QLabel(this);
  link->setObjectName(name);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setUnderline(true);
  link->setFont(font);
  link->setTextFormat(Qt::RichText);
  // Target and text are HTML-escaped, so an ampersand or a quote in an address cannot break the
  // anchor markup.
  link->setText(QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:underline;\">%3</a>")
                    .arg(target.toHtmlEscaped(), colour, text.toHtmlEscaped()));
  link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  // Qt's own link opening stays off, so every activation reaches services_.Open through the
  // connection below.
  link->setOpenExternalLinks(false);
  link->setCursor(Qt::PointingHandCursor);
  link->setToolTip(target);
  connect(link, &QLabel::linkActivated, this, [this](const QString& href) { services_.Open(href); });
  return link;
}

}  // namespace glyphwell
