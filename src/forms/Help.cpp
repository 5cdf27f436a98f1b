#include "Help.h"

#include "dialog_parts.h"
#include "fonts.h"
#include "help_text.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

THelpForm* HelpForm = nullptr;

THelpForm::THelpForm(QWidget* mainWindow, kuflomat::Game&)
    : toolkit::Dialog(mainWindow, "Pomoc", QSize(472, 393))
{
    setFont(forms::baseFont());

    QStringList lines;
    for (const char* line : forms::kHelpLines)
        lines << QString::fromUtf8(line);

    auto* memo1 = new QPlainTextEdit(this);
    memo1->setObjectName("Memo1");
    memo1->setGeometry(8, 8, 457, 345);
    memo1->setFont(toolkit::designFont("Times New Roman", 16));
    memo1->setReadOnly(true);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo1->setPlainText(lines.join('\n'));

    QPushButton* button1 = forms::button(this, "Button1", {200, 360, 75, 25}, "OK");
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, &THelpForm::accept);

    forms::tabOrder({memo1, button1});
}

void THelpForm::refresh() {}
