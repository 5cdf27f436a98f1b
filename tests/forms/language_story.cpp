// The windows in the player's language, with the decimal separator of the same locale: run once
// under an English locale and once under a Polish one. The price field takes the locale's
// separator, refuses the other with the box that names the separator taken, and the help says
// the same; the windows' texts are of that language, and under English each fits its place (set
// KUFLOMAT_SHOTS to a folder for a picture of every window).
#include "main_window_fixture.h"

#include "spoken_news.h"
#include "window_designs.h"

#include "application.h"
#include "catalogue.h"
#include "fonts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>

namespace {

struct Language {
    QString separator;
    QString wrongPrice;
    QString rightPrice;
    QString fieldWarning;
    QString cashLabel;
    QString helpSays;
    QString gameMenu;
    QString standingSays;  // the screen reader's summary, up to the cash
};

const Language kEnglish{
    QStringLiteral("."),      QStringLiteral("1,5"),
    QStringLiteral("1.5"),    QStringLiteral("Only numbers and a decimal point may be typed in this field!!!"),
    QStringLiteral("Cash: "), QStringLiteral("Only \nthe decimal point is allowed!!!"),
    QStringLiteral("&Game"),  QStringLiteral("Cash: ")};
const Language kPolish{QStringLiteral(","),
                       QStringLiteral("1.5"),
                       QStringLiteral("1,5"),
                       QStringLiteral("W tym polu można wpisywać tylko liczby i przecinek!!!"),
                       QStringLiteral("Ilość kasy: "),
                       QStringLiteral("jest tylko i wyłącznie przecinek!!!"),
                       QStringLiteral("&Gra"),
                       QStringLiteral("Kasa: ")};

QString name(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The boxes a step shows, read and closed.
QStringList boxesOf(const std::function<void()>& step)
{
    QStringList texts;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) {
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
    });
    closer.start(10);
    step();
    return texts;
}

// What of a control's text does not fit the control, or "" when it all does.
QString clipped(const QWidget* widget)
{
    if (widget->isHidden())
        return {};
    const QFontMetrics metrics(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty() || label->pixmap().isNull() == false)
            return {};
        const int needs =
            label->wordWrap() ? label->heightForWidth(label->width()) : metrics.horizontalAdvance(label->text());
        const int has = label->wordWrap() ? label->height() : label->width();
        return needs > has ? QStringLiteral("needs %1 px, has %2").arg(needs).arg(has) : QString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        const int needs = qobject_cast<const QCheckBox*>(widget) ? button->sizeHint().width()
                                                                 : metrics.horizontalAdvance(button->text()) + 4;
        return needs > button->width() ? QStringLiteral("needs %1 px, has %2").arg(needs).arg(button->width())
                                       : QString();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        const int needs = metrics.horizontalAdvance(group->title()) + 16;
        return needs > group->width() ? QStringLiteral("title needs %1 px, has %2").arg(needs).arg(group->width())
                                      : QString();
    }
    return {};
}

}  // namespace

class LanguageStory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        toolkit::installFontSubstitutions();
        i18n::chooseLanguage();
        i18n::setDecimalSeparator(toolkit::decimalSeparator());
    }

    void separatorAndTextsComeTogether();
    void everyEnglishTextFits();
};

void LanguageStory::separatorAndTextsComeTogether()
{
    const bool english = i18n::language() == QLatin1String("en");
    const Language& expected = english ? kEnglish : kPolish;
    QCOMPARE(toolkit::decimalSeparator(), expected.separator);

    GameWindows windows;
    windows.game.setDecimalSeparator(toolkit::decimalSeparator().toStdString());
    QVERIFY(windows.showStill());
    QCOMPARE(windows.control<QLabel>("Label1")->text(), expected.cashLabel);
    QCOMPARE(MainForm->menuBar()->actions().front()->text(), expected.gameMenu);
    const auto* help = designedWindow("HelpForm")->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(help);
    QVERIFY2(help->toPlainText().contains(expected.helpSays), "the help names the separator the prices take");

    auto* price = windows.control<QLineEdit>("Edit1");
    // Typed, then the day that reads it.
    const auto typedAndADay = [&](const QString& typed) {
        return boxesOf([&] {
            price->setText(typed);
            windows.game.Timer1Timer();
        });
    };
    const QStringList refused = typedAndADay(expected.wrongPrice);
    QVERIFY2(refused.contains(expected.fieldWarning), qPrintable(refused.join(u'\n')));
    const QStringList quiet = typedAndADay(expected.rightPrice);
    QVERIFY2(!quiet.contains(expected.fieldWarning), qPrintable(quiet.join(u'\n')));

    // What the screen reader says of the standing: the language's words, the cash as the window
    // writes it (half a złoty on top, so that the separator shows).
    windows.game.main.cash.step(0.5);
    typedAndADay(expected.rightPrice);
    const QString cash = windows.control<QLabel>("lKasa")->text().trimmed();
    QVERIFY2(cash.contains(expected.separator), qPrintable(cash));
    const QString said = QString::fromStdString(layout::standing(windows.game, i18n::translatedUtf8));
    QVERIFY2(said.startsWith(expected.standingSays + cash + QStringLiteral(" zł, ")), qPrintable(said));
}

void LanguageStory::everyEnglishTextFits()
{
    if (i18n::language() != QLatin1String("en"))
        QSKIP("the design's own texts fit by design");
    GameWindows windows;
    QStringList faults;
    const QString shots = QString::fromLocal8Bit(qgetenv("KUFLOMAT_SHOTS"));
    for (const layout::Window* design : layout::kWindows) {
        QWidget* top = designedWindow(design->name);
        QVERIFY2(top, design->name.data());
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        for (const layout::Control& control : design->controls) {
            const QWidget* widget = top->findChild<QWidget*>(name(control.name));
            if (widget == nullptr)
                continue;
            if (const QString fault = clipped(widget); !fault.isEmpty())
                faults << QStringLiteral("%1.%2 \"%3\": %4")
                              .arg(name(design->name), name(control.name), name(control.text), fault);
        }
        // A text another control lies over, or two texts that meet, as in the design's own check.
        for (const layout::Control& control : design->controls) {
            const QWidget* widget = top->findChild<QWidget*>(name(control.name));
            if (!(qobject_cast<const QLabel*>(widget) || qobject_cast<const QCheckBox*>(widget)) || widget->isHidden())
                continue;
            const QRect ink(widget->pos(),
                            QSize(std::min(widget->sizeHint().width(), widget->width()), widget->height()));
            const QObjectList& siblings = widget->parentWidget()->children();
            const qsizetype own = siblings.indexOf(const_cast<QWidget*>(widget));
            for (qsizetype i = 0; i < siblings.size(); ++i) {
                const auto* other = qobject_cast<const QWidget*>(siblings[i]);
                if (other == nullptr || other == widget || other->isHidden() ||
                    !other->findChildren<QWidget*>().isEmpty())
                    continue;
                const bool text = qobject_cast<const QLabel*>(other) || qobject_cast<const QCheckBox*>(other);
                const QRect otherInk =
                    text ? QRect(other->pos(),
                                 QSize(std::min(other->sizeHint().width(), other->width()), other->height()))
                         : other->geometry();
                // A control made before the text lies below it, as the design has it (a text made
                // after it lies above).
                if ((text || i > own) && ink.intersects(otherInk))
                    faults << QStringLiteral("%1.%2 \"%3\" meets %4")
                                  .arg(name(design->name), name(control.name), name(control.text), other->objectName());
            }
        }
        if (!shots.isEmpty())
            top->grab().save(QDir(shots).filePath(name(design->name) + QStringLiteral(".png")));
        if (top != MainForm)
            top->hide();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(LanguageStory)

#include "language_story.moc"
