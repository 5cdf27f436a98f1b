// The classic look of a few controls, over whatever style the desktop gives: a track bar's tick
// marks hang right under its pointed thumb, a group box's caption sits on its frame line, the
// control with the focus has a dotted frame from the first showing on (not only after a key), and
// the menu title the keyboard is on stands out raised.
#pragma once

#include <QProxyStyle>

namespace toolkit {

class ClassicStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ClassicStyle(QStyle* base = nullptr);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option, const QPoint& point,
                                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget) const override;

    // The delay before a hint shows (Qt has no application-wide one); negative: the base style's.
    void setHintDelay(int milliseconds) { hintDelay_ = milliseconds; }

private:
    int hintDelay_ = -1;
};

// Puts the classic look over the application's style, once; every game window asks for it.
void useClassicLook();

}  // namespace toolkit
