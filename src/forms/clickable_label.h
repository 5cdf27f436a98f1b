// A label that acts on a click: the mouse pressed and released on it.
#pragma once

#include <QLabel>

namespace forms {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace forms
