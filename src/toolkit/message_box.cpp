#include "message_box.h"

#include "application.h"
#include "classic_box.h"
#include "classic_style.h"
#include "key_guard.h"
#include "menu_bar.h"
#include "nested_loops.h"
#include "window_placement.h"

#include <QApplication>
#include <QBackingStore>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QShortcutEvent>
#include <QTextLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

QMessageBox::Icon qtIcon(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

int openBoxes = 0;
// The property that holds the whole text of a box that shows it fitted.
constexpr const char* kWholeText = "toolkit-whole-text";
// The property that marks a box as one of the game's, for closeEveryBox.
constexpr const char* kGameBox = "toolkit-game-box";
// The box that filled the limit; it alone takes input while it is open.
QPointer<QMessageBox> boxAtTheLimit;

struct Resumption {
    QPointer<QObject> context;
    std::function<void()> resume;
};
std::vector<Resumption> waitingForRoom;

// Counts a box from its showing until its wait is over; the close of a box at the limit lets
// whatever waits for room go on.
class CountedBox {
public:
    CountedBox() { ++openBoxes; }
    ~CountedBox()
    {
        if (openBoxes-- < kMaxOpenBoxes)
            return;
        holdMenuEntriesAtTheBoxLimit(false);
        std::vector<Resumption> waiting;
        waiting.swap(waitingForRoom);
        for (Resumption& r : waiting)
            if (r.context)
                QMetaObject::invokeMethod(r.context.data(), std::move(r.resume), Qt::QueuedConnection);
    }
    CountedBox(const CountedBox&) = delete;
    CountedBox& operator=(const CountedBox&) = delete;
};

}  // namespace

QString wholeText(const QMessageBox* box)
{
    const QVariant whole = box->property(kWholeText);
    return whole.isValid() ? whole.toString() : box->text();
}

bool boxLimitReached()
{
    return openBoxes >= kMaxOpenBoxes;
}

void resumeBelowBoxLimit(QObject* context, std::function<void()> resume)
{
    waitingForRoom.push_back({context, std::move(resume)});
}

namespace {

// The window an event's receiver belongs to, as a widget: a widget's own window, or the widget
// behind a native window.
const QWidget* windowOf(const QObject* receiver)
{
    if (receiver->isWidgetType())
        return static_cast<const QWidget*>(receiver)->window();
    if (receiver->isWindowType())
        return QWidget::find(static_cast<const QWindow*>(receiver)->winId());
    return nullptr;
}

}  // namespace

bool heldAtTheBoxLimit(const QObject* receiver, const QEvent* event)
{
    if (openBoxes < kMaxOpenBoxes)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Shortcut) {
        // The quit key ends the game from any window; a menu bar's keys (Alt with a title's
        // letter, F10) open its menus, where only the entries that end the game are enabled.
        if (static_cast<const QShortcutEvent*>(event)->key() == QKeySequence(QKeySequence::Quit))
            return false;
        const QObject* owner = receiver->isWidgetType() ? receiver : receiver->parent();
        return !(owner && owner->isWidgetType() && MenuBar::isPartOfOne(static_cast<const QWidget*>(owner)));
    }
    if (type != QEvent::Close && type != QEvent::ToolTip && type != QEvent::WhatsThis && !event->isInputEvent())
        return false;
    // Qt's own modality would keep the main window's close from the window manager, the quit key
    // and the menus away as well, so the box at the limit is not modal: this keeps everything else.
    const QWidget* window = windowOf(receiver);
    if (!window || window == boxAtTheLimit)
        return false;
    if (type == QEvent::Close && window->testAttribute(Qt::WA_QuitOnClose))
        return false;
    if (receiver->isWidgetType())
        return !MenuBar::isPartOfOne(static_cast<const QWidget*>(receiver));
    // The window system's input reaches a window with a menu bar: its widgets each decide above.
    return !(MenuBar::isPartOfOne(window) || window->findChild<const MenuBar*>(QString(), Qt::FindDirectChildrenOnly));
}

namespace {

// A run of letters longer than this is no word of any language: it is broken where the line ends.
constexpr int kLongestWord = 40;
// Room the box keeps around its text (icon, margins, the row with OK, the frame) and what is left
// of the screen around the box; every figure generous.
constexpr int kRoomBeside = 120;
constexpr int kRoomAbove = 160;
// A box reads as a message, not a document: a text of more lines than this is cut, even where the
// screen would hold more (and each of a thousand boxes lays out only what it shows).
constexpr int kMostLines = 30;
const QChar kBreak(0x200B);  // zero width space: a place to break a line that shows nothing
const QChar kEllipsis(0x2026);

// The text as the box shows it on a screen whose available area is `room`: a run longer than any
// word may break anywhere, and a text taller than the box may grow is cut after its last line that
// fits, with an ellipsis. A text that fits and has no such run is returned as it is.
QString fittedText(const QString& text, const QFont& font, const QRect& room)
{
    const QFontMetrics metrics(font);
    // The box wraps a long text at Qt's usual width, half the screen and at most 500 pixels.
    const int lineWidth = std::max(std::min(room.width() / 2, 500) - kRoomBeside, 10 * metrics.averageCharWidth());
    const int mostLines = std::clamp((room.height() - kRoomAbove) / std::max(metrics.lineSpacing(), 1), 1, kMostLines);
    // No more letters than the area could hold if every one were half the average width: what the
    // layout below sees is bounded however long the text.
    const qsizetype mostLetters =
        qsizetype(mostLines + 1) * (2 * lineWidth / std::max(metrics.averageCharWidth(), 1) + 1);

    QString shown;
    bool changed = text.size() > mostLetters;
    const QString head = text.left(mostLetters);
    shown.reserve(head.size() + head.size() / 4);
    int run = 0;
    for (const QChar c : head) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > kLongestWord && run % 4 == 1) {
            shown += kBreak;
            changed = true;
        }
        shown += c;
    }
    if (!changed && text.count(QLatin1Char('\n')) < mostLines / 2 && text.size() < mostLines * 8)
        return text;  // an ordinary message: short enough to be left to Qt as it is

    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    // A fitted text is given its lines ready made, so that the box lays out plain lines rather
    // than wrapping the text again and again as it sizes itself.
    QString lines;
    int count = 0;
    qsizetype end = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        if (++count > mostLines) {
            changed = true;
            break;
        }
        if (count > 1 && !lines.endsWith(QLatin1Char('\n')))
            lines += QLatin1Char('\n');
        lines += QStringView(shown).mid(line.textStart(), line.textLength()).trimmed();
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    if (!changed)
        return text;
    lines.remove(kBreak);
    if (end < shown.size() || text.size() > mostLetters) {
        lines.chop(1);
        lines += kEllipsis;
    }
    return lines;
}

// Gives the box its text, fitted to the screen. Not part of showMessageBox, whose frame waits on the
// stack as long as the box is open, a thousand times over at the limit.
[[gnu::noinline]] void giveText(QMessageBox* box, const QString& text)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QString shown = screen ? fittedText(text, box->font(), screen->availableGeometry()) : text;
    box->setText(shown);
    if (shown.size() != text.size() || shown != text)
        box->setProperty(kWholeText, text);
}

// A box's picture (its backing store) is most of what it costs: a thousand boxes of long texts
// would hold gigabytes. A box that a newer one covers gives its picture up and draws nothing
// while covered; it draws itself anew while the player turns to it, and for good once the box over
// it closes. A window manager frames each box, makes it active and shows it once it gets to it: on
// a busy machine long after the next box has covered it. A covered box draws itself for such a
// showing and gives its picture up again once it is drawn or no longer active.
class SparedPicture : public QObject {
public:
    explicit SparedPicture(QWidget* box) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        box->windowHandle()->installEventFilter(this);
    }

    // A newer box covers this one.
    void cover()
    {
        covered_ = true;
        spare();
    }

    // The box over this one has closed.
    void uncover()
    {
        covered_ = false;
        restore();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
            restore();
            break;
        case QEvent::WindowDeactivate:
            spareOnceDrawn();
            break;
        case QEvent::UpdateRequest:
            // A repaint that was due when the picture was given up takes a whole one again,
            // though it draws nothing into it.
            if (spared_)
                spareOnceDrawn();
            break;
        case QEvent::Expose:
            // Before the window system's showing reaches the box, so that the whole picture is
            // drawn again rather than the spared one shown. The window draws it as it handles
            // the showing.
            restore();
            spareOnceDrawn();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool unneeded() const { return covered_ && !box_->isActiveWindow(); }

    void spareOnceDrawn()
    {
        if (!unneeded() || spareQueued_)
            return;
        spareQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                spareQueued_ = false;
                if (unneeded())
                    spare();
            },
            Qt::QueuedConnection);
    }

    void spare()
    {
        QBackingStore* store = box_->backingStore();
        if (!store)
            return;
        box_->setUpdatesEnabled(false);
        if (store->size() != QSize(1, 1))
            store->resize(QSize(1, 1));
        spared_ = true;
    }

    void restore()
    {
        if (!spared_)
            return;
        spared_ = false;
        box_->setUpdatesEnabled(true);  // marks the whole box for painting
    }

    QWidget* box_;
    bool covered_ = false;
    bool spared_ = false;
    bool spareQueued_ = false;
};

// The boxes shown, the newest last, each with its picture.
struct ShownBox {
    QPointer<QMessageBox> box;
    SparedPicture* picture;  // the box's child
};
std::vector<ShownBox> shownBoxes;

[[gnu::noinline]] void coverTheBoxBefore(QMessageBox* box)
{
    while (!shownBoxes.empty() && !(shownBoxes.back().box && shownBoxes.back().box->isVisible()))
        shownBoxes.pop_back();
    if (!shownBoxes.empty())
        shownBoxes.back().picture->cover();
    shownBoxes.push_back({box, new SparedPicture(box)});
}

// The box now on top draws itself again.
[[gnu::noinline]] void uncoverTheBoxBefore(QMessageBox* box)
{
    while (!shownBoxes.empty() &&
           (!shownBoxes.back().box || shownBoxes.back().box == box || !shownBoxes.back().box->isVisible()))
        shownBoxes.pop_back();
    if (!shownBoxes.empty() && !endRequested())
        shownBoxes.back().picture->uncover();
}

}  // namespace

void showMessageBox(const QString& text, const QString& caption, BoxIcon icon)
{
    if (endRequested())
        return;
    const CountedBox counted;
    // Before the box asks the style for its icon: else the first box would look it up in the
    // desktop's icon theme, only to have it replaced by the bundled one.
    useClassicLook();
    // No parent: the box belongs to no window, and no window waits for it.
    QPointer<QMessageBox> box = new QMessageBox(qtIcon(icon), caption, QString(), QMessageBox::Ok, nullptr);
    dressClassicBox(box);
    box->setTextFormat(Qt::PlainText);
    // Never wider or taller than the screen, whatever the text: OK stays in reach.
    giveText(box, text);
    // A fresh QMessageBox is application-modal even when shown with show(); the game's boxes are
    // not. The one at the limit keeps the player's input to itself (heldAtTheBoxLimit).
    box->setWindowModality(Qt::NonModal);
    if (boxLimitReached()) {
        boxAtTheLimit = box.data();
        holdMenuEntriesAtTheBoxLimit(true);
    }
    keepOverTheMainWindow(box);
    // An open box must not keep the program alive after the main window has closed.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setProperty(kGameBox, true);

    const NestedLoop nested;
    QEventLoop loop;
    QObject::connect(box.data(), &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(box.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    // A box comes when the game says so, often while the player is typing into another window.
    guardKeys(box);
    box->show();
    coverTheBoxBefore(box);
    // Dispatches everything else meanwhile: timers fire (nested) and every window takes input.
    // Once the end of the application has been requested this returns at once.
    loop.exec();
    uncoverTheBoxBefore(box);
    // Deleting it is safe here: the click that closed it has been handled to its end.
    delete box.data();
}

void hideEveryBoxForTheEnd()
{
    // Oldest first: each box then leaves from under newer ones, so the window system uncovers,
    // exposes and activates none of the others on its way out, and each box's window, already
    // hidden, is later destroyed without a round of its own to the display.
    for (const ShownBox& shown : shownBoxes)
        if (shown.box && shown.box->isVisible())
            shown.box->hide();
}

void closeEveryBox()
{
    // Every box waits in a loop of its own; each loop returns once control is back in it.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->property(kGameBox).toBool() && box->isVisible())
            box->done(QMessageBox::Ok);
}

}  // namespace toolkit
