// A label that acts on a click, the mouse pressed and released on it, and that Tab reaches: Enter
// or Space then acts as the click does. Its focus is drawn around its text.
#pragma once

#include <QLabel>

namespace forms {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace forms
