// The module's only contact with the page: the calls it makes into the page's script, and the one
// place where it waits. The page never calls into the module; it only queues events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace web {

// What the player did in the page, in the order it happened.
enum class PageEventKind { None = 0, Click = 1, Text = 2, Check = 3, Slide = 4, Close = 5, BoxClosed = 6 };

struct PageEvent {
    PageEventKind kind = PageEventKind::None;
    std::string window;  // the design's window name: "MainForm", "ReklamaForm", ...
    std::string name;    // the control's design name; for BoxClosed the box's number
    std::string value;   // the new text, "1"/"0" for a check box, the track bar's position
};

// Waits until the page has queued an event or `timeoutMs` has passed (0: only lets the page run).
// The module's event loop calls this, and nothing else waits.
void waitForPage(double timeoutMs);
// Takes the oldest queued event; kind None when there is none.
PageEvent takePageEvent();

double nowMs();                  // a monotonic clock in milliseconds
double tempo();                  // ?tempo=N divides every timer interval by N (tests only); 1 unless set
std::string decimalSeparator();  // the browser locale's, read at start
long long calendarSeconds();     // the calendar time in whole seconds

void pageStart(std::string_view layoutJson);
void pageShowState(const std::string& stateJson);
void pageAddBox(int id, const std::string& text, const std::string& caption, int icon);
void pageRemoveBox(int id);
// 0: every window takes input as usual; else only the box with that number does.
void pageLockInput(int boxId);
void pageBeep();
void pageOpenUrl(const std::string& url);
void pageGameEnded();
// The game stands still (every timer held) or goes on again: the main window shows it.
void pagePaused(bool paused);
// "Nowa gra": the page asks first while the game is under way, then starts afresh.
void pageAskNewGame(bool underWay);
// "Wiadomości": the page's list of the game's boxes, shown; and the boxes shown since the last
// call, oldest first, as a JSON array of {"day","caption","text"}.
void pageShowMessages();
// Has a screen reader say `text` once, politely; nothing for an empty text.
void pageSay(const std::string& text);
// A design text in the visitor's language, from the page's catalogue (the text itself in Polish).
std::string pageTranslated(std::string_view text);
// Marks a text written as a constant for the catalogue's template; looked up with pageTranslated().
#define N_(text) text
void pageAddMessages(const std::string& messagesJson);

// The page's localStorage. Reading: the text under the key, or nothing when there is none or the
// storage refuses (then `refusal` says why). Writing: false when refused or full, with why.
std::optional<std::string> pageStorageGet(const std::string& key, std::string& refusal);
bool pageStorageSet(const std::string& key, const std::string& text, std::string& refusal);
// How the game ended, for the end screen (a JSON object, see best_games_storage.h).
void pageShowResult(const std::string& resultJson);
// Shows or updates one of the page's own windows ("Wykres", "NajlepszeWyniki") with its figures.
void pageShowOwnWindow(const std::string& window, const std::string& json);

}  // namespace web
