#include "question.h"

#include "classic_box.h"
#include "key_guard.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>

#include <utility>

namespace toolkit {

void askYesNo(QWidget* window, const QString& caption, const QString& text, const Answers& answers,
              std::function<void(bool yes)> answered)
{
    auto* box = new QMessageBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, window);
    box->setTextFormat(Qt::PlainText);
    // Each answer's first letter chooses it, alone or with Alt, underlined.
    box->button(QMessageBox::Yes)->setText(QLatin1Char('&') + answers.yes);
    box->button(QMessageBox::No)->setText(QLatin1Char('&') + answers.no);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    dressClassicBox(box);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setAttribute(Qt::WA_DeleteOnClose, true);
    QObject::connect(box, &QMessageBox::finished, box, [box, answered = std::move(answered)] {
        const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
        // From the event loop: what the answer does may close windows the box belongs to.
        QMetaObject::invokeMethod(
            box->parent() ? box->parent() : box, [answered, yes] { answered(yes); }, Qt::QueuedConnection);
    });
    // The key that asked (held, or pressed twice) must not answer as well.
    guardKeys(box);
    box->open();
}

}  // namespace toolkit
