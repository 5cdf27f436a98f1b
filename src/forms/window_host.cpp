#include "window_host.h"

#include "Main.h"
#include "best_games_window.h"
#include "catalogue.h"
#include "course_window.h"
#include "designed_dialog.h"

#include "game.h"

#include "application.h"
#include "classic_box.h"
#include "message_box.h"

#include <QDateTime>
#include <QMessageBox>

#include <cstdio>

namespace {

toolkit::BoxIcon boxIcon(kuflomat::Icon icon)
{
    switch (icon) {
    case kuflomat::Icon::Warning:
        return toolkit::BoxIcon::Warning;
    case kuflomat::Icon::Stop:
        return toolkit::BoxIcon::Stop;
    case kuflomat::Icon::Information:
        break;
    }
    return toolkit::BoxIcon::Information;
}

}  // namespace

void WindowHost::attach(TMainForm* mainWindow, std::vector<forms::DesignedDialog*> dialogs)
{
    mainWindow_ = mainWindow;
    dialogs_ = std::move(dialogs);
}

void WindowHost::detach()
{
    mainWindow_ = nullptr;
    course_ = nullptr;  // the main window's own
    bestGames_ = nullptr;
    game_ = nullptr;
    dialogs_.clear();
}

void WindowHost::showMessage(const std::string& text, const std::string& caption, kuflomat::Icon icon)
{
    if (retired_)
        return;
    toolkit::showMessageBox(i18n::translated(text), i18n::translated(caption), boxIcon(icon));
}

void WindowHost::beep()
{
    if (retired_)
        return;
    toolkit::beep();
}

void WindowHost::requestEnd()
{
    if (retired_)
        return;  // the end of a game replaced is not the program's
    toolkit::requestEnd();
}

void WindowHost::closeMainWindow()
{
    if (retired_)
        return;
    // The main window's close handler makes the end request.
    if (mainWindow_)
        mainWindow_->close();
}

void WindowHost::openUrl(const std::string& url)
{
    if (retired_)
        return;
    toolkit::openUrl(QString::fromStdString(url));
}

std::int64_t WindowHost::clockSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

void WindowHost::stateChanged()
{
    if (retired_)
        return;
    // The windows are created after the game and attached at once. Each writes only what changed;
    // a hidden dialog catches up when it is shown.
    if (mainWindow_)
        mainWindow_->refresh();
    for (forms::DesignedDialog* dialog : dialogs_)
        dialog->refresh();
    showCourse();
    if (alsoRefresh_)
        alsoRefresh_();
}

void WindowHost::recordResult(const kuflomat::GameResult& result)
{
    if (retired_)
        return;  // a game given up for a new one leaves no result
    thisGame_ = result;
    if (results_ == nullptr)
        return;
    recorded_ = results_->record(result);
    if (!recorded_->notice.isEmpty())
        std::fprintf(stderr, "kuflomat: %s\n", qPrintable(recorded_->notice));
    if (bestGames_ != nullptr)
        bestGames_->showList(*recorded_, thisGame_);
}

void WindowHost::openCourse(const kuflomat::Game& game)
{
    if (mainWindow_ == nullptr)
        return;
    game_ = &game;
    if (course_ == nullptr) {
        QString error;
        course_ = loadCourseWindow(mainWindow_, error);
        if (course_ == nullptr) {
            std::fprintf(stderr, "kuflomat: %s\n", qPrintable(error));
            auto* box =
                new QMessageBox(QMessageBox::Warning, i18n::translated("Wykres"), error, QMessageBox::Ok, mainWindow_);
            toolkit::dressClassicBox(box);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setWindowModality(Qt::NonModal);
            box->show();
            return;
        }
        courseDaysShown_ = 0;
    }
    QWidget* window = course_->widget();
    window->show();
    window->raise();
    window->activateWindow();
    showCourse();
}

void WindowHost::showCourse()
{
    if (course_ == nullptr || game_ == nullptr || !course_->widget()->isVisible())
        return;
    const std::vector<kuflomat::DayRecord>& days = game_->course.days();
    // Drawn anew only when a day has closed.
    if (days.size() == courseDaysShown_ && !days.empty() && days.back().day == courseLastDayShown_)
        return;
    course_->showCourse(days);
    courseDaysShown_ = days.size();
    courseLastDayShown_ = days.empty() ? 0 : days.back().day;
}

void WindowHost::openBestGames()
{
    if (mainWindow_ == nullptr)
        return;
    if (bestGames_ == nullptr)
        bestGames_ = new BestGamesWindow(mainWindow_);
    // A result recorded by this game already says how its keeping went; otherwise the file as it
    // is now, which another game may have changed.
    BestGamesFile::Reading reading;
    if (recorded_)
        reading = *recorded_;
    else if (results_ != nullptr)
        reading = results_->read();
    bestGames_->showList(reading, thisGame_);
    bestGames_->show();
    bestGames_->raise();
    bestGames_->activateWindow();
}
