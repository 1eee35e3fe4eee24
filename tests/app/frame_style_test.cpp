#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "app/frame_style.h"

using namespace glyphwell;

// A group box frame drawn from the cached strip looks exactly as the style draws it, at any
// height, with or without a title, at device pixel ratio 1 and 2.
class FrameStyleTest : public QObject {
  Q_OBJECT

  // What DRAW paints on a window-coloured picture SIZE big at RATIO.
  template <typename Draw>
  static QImage Painted(QSize size, qreal ratio, Draw draw) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(239, 239, 239));
    QPainter painter(&image);
    draw(painter);
    return image;
  }

  static QImage Draw(QStyle* style, QGroupBox& box, QSize size, qreal ratio) {
    return Painted(size, ratio, [&](QPainter& painter) {
      QStyleOptionGroupBox option;
      option.initFrom(&box);
      option.rect = QRect(QPoint(0, 0), size);
      style->drawPrimitive(QStyle::PE_FrameGroupBox, &option, &painter, &box);
    });
  }

 private slots:
  void drawsTheStylesOwnPixels_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("title");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("just above the strip") << FrameStyle::kTopRows + FrameStyle::kMiddleRows + FrameStyle::kBottomRows + 1
                                          << QStringLiteral("Options") << 1.0;
    QTest::newRow("middle piece repeated, last one cut") << 613 << QStringLiteral("Options") << 1.0;
    QTest::newRow("no title") << 300 << QString() << 1.0;
    QTest::newRow("short, kept whole") << 90 << QStringLiteral("Display") << 1.0;
    QTest::newRow("as tall as the strip") << FrameStyle::kTopRows + FrameStyle::kMiddleRows + FrameStyle::kBottomRows
                                          << QStringLiteral("Fast Search") << 2.0;
    QTest::newRow("ratio 2") << 451 << QStringLiteral("Display") << 2.0;
  }
  void drawsTheStylesOwnPixels() {
    QFETCH(int, height);
    QFETCH(QString, title);
    QFETCH(qreal, ratio);
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    auto* cached = new FrameStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    std::unique_ptr<QStyle> owner(cached);
    QGroupBox box(title);
    const QSize size(199, height);
    const QImage expected = Draw(fusion.get(), box, size, ratio);
    QCOMPARE(Draw(cached, box, size, ratio), expected);
    QCOMPARE(Draw(cached, box, size, ratio), expected);  // again, from the kept strip
  }

  // Row and cell panels of a list (plain, alternate, selected, current) are Fusion's own.
  void listPanelsAreFusions() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    FrameStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QTreeWidget list;
    list.setColumnCount(3);
    list.setAlternatingRowColors(true);
    list.setAllColumnsShowFocus(true);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.resize(300, 160);
    for (int row = 0; row < 8; ++row) {
      new QTreeWidgetItem(&list, {QString::number(row), QStringLiteral("x%1").arg(row), QStringLiteral("row %1").arg(row)});
    }
    list.setCurrentItem(list.topLevelItem(2));
    list.topLevelItem(5)->setSelected(true);
    list.setStyle(fusion.get());
    const QImage expected = list.grab().toImage();
    list.setStyle(&cached);
    QCOMPARE(list.grab().toImage(), expected);
    list.setStyle(nullptr);
  }

  // A check box's box drawn from the kept picture is Fusion's, in every state, enabled or not, at
  // ratio 1 and 2; laying the picture over the background may round the few half-covered corner
  // pixels by one step, as Fusion's own cached buttons do.
  void checkBoxesAreFusions() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    FrameStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QCheckBox box(QStringLiteral("Letters"));
    for (qreal ratio : {1.0, 2.0}) {
      for (bool enabled : {true, false}) {
        for (QStyle::State state : {QStyle::State(QStyle::State_On), QStyle::State(QStyle::State_Off),
                                    QStyle::State(QStyle::State_NoChange), QStyle::State_On | QStyle::State_Sunken,
                                    QStyle::State_Off | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange}) {
          QStyleOptionButton option;
          box.setEnabled(enabled);
          option.initFrom(&box);
          option.state |= state;
          option.rect = QRect(QPoint(3, 2), QSize(fusion->pixelMetric(QStyle::PM_IndicatorWidth, &option, &box),
                                                  fusion->pixelMetric(QStyle::PM_IndicatorHeight, &option, &box)));
          auto draw = [&](QStyle* style) {
            return Painted(QSize(24, 20), ratio, [&](QPainter& painter) {
              style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &box);
            });
          };
          const QImage expected = draw(fusion.get());
          for (int pass = 0; pass < 2; ++pass) {  // drawn, then from the kept picture
            const QImage got = draw(&cached);
            int differing = 0;
            for (int y = 0; y < got.height(); ++y) {
              for (int x = 0; x < got.width(); ++x) {
                const QRgb a = got.pixel(x, y);
                const QRgb b = expected.pixel(x, y);
                if (a == b) continue;
                ++differing;
                QVERIFY2(std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
                             std::abs(qBlue(a) - qBlue(b)) <= 1,
                         qPrintable(QStringLiteral("pixel %1,%2 of state %3").arg(x).arg(y).arg(int(state))));
              }
            }
            QVERIFY2(differing <= 4, qPrintable(QStringLiteral("%1 pixels differ in state %2").arg(differing).arg(int(state))));
          }
        }
      }
    }
  }

  // A tall scroll bar drawn from its kept picture is Fusion's own, wherever its slider stands,
  // enabled or not, at ratio 1 and 2; moving the slider and back gives the right picture each time.
  void scrollBarsAreFusions() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    FrameStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QScrollBar bar(Qt::Vertical);
    bar.setStyle(fusion.get());
    for (qreal ratio : {1.0, 2.0}) {
      for (bool enabled : {true, false}) {
        bar.setEnabled(enabled);
        for (int value : {0, 170, 400, 0}) {
          QStyleOptionSlider option;
          option.initFrom(&bar);
          option.orientation = Qt::Vertical;
          option.minimum = 0;
          option.maximum = 400;
          option.pageStep = 60;
          option.singleStep = 1;
          option.sliderPosition = option.sliderValue = value;
          option.subControls = QStyle::SC_All;
          option.rect = QRect(0, 0, bar.sizeHint().width(), 317);  // a bar widget's own origin
          auto draw = [&](QStyle* style) {
            return Painted(QSize(30, 330), ratio, [&](QPainter& painter) {
              painter.setClipRect(option.rect);  // as a widget's painting is: the style draws a little past it
              style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
            });
          };
          const QImage expected = draw(fusion.get());
          QCOMPARE(draw(&cached), expected);
          QCOMPARE(draw(&cached), expected);  // again, from the kept picture
        }
      }
    }
  }

  // The same through a real widget's painting.
  void scrollBarWidgetIsFusions() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    FrameStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 400);
    bar.setValue(120);
    bar.resize(bar.sizeHint().width(), 300);
    bar.setStyle(fusion.get());
    const QImage expected = bar.grab().toImage();
    bar.setStyle(&cached);
    QCOMPARE(bar.grab().toImage(), expected);
    bar.setStyle(nullptr);
  }

  // The toolbar's and menu bar's extension arrows, read without Qt's image reader, are Fusion's own.
  void extensionArrowsAreFusions() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    FrameStyle cached(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    const QStyleOption* options[] = {nullptr, &rightToLeft};
    for (const QStyleOption* option : options) {
      for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon expected = fusion->standardIcon(which, option);
        const QIcon icon = cached.standardIcon(which, option);
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        for (int size : {8, 16, 22, 32}) {
          for (qreal ratio : {1.0, 2.0}) {
            QCOMPARE(icon.pixmap(QSize(size, size), ratio).toImage(), expected.pixmap(QSize(size, size), ratio).toImage());
          }
        }
      }
    }
  }

  // The style the user chose stays the one that draws; it is wrapped once however often asked.
  void wrapsTheApplicationsStyleOnce() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    InstallFrameStyle();
    QStyle* installed = QApplication::style();
    InstallFrameStyle();
    QCOMPARE(QApplication::style(), installed);
    auto* style = qobject_cast<FrameStyle*>(installed);
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("windows"));
  }
};

QTEST_MAIN(FrameStyleTest)
#include "frame_style_test.moc"
