/*
 * Joins the module's C++ to the page's script: the imports at the top run short pieces of
 * JavaScript on Module.page, and the web:: functions below wrap them in C++ types. Outgoing text
 * is passed as a pointer into the module's memory, with its length or ended by a zero. Text coming
 * back is a malloc'ed copy that takeString() turns into a std::string and frees. pageStart() has
 * to run before states, boxes or events are exchanged, because it creates the decoder and encoder
 * they use. Only waitForPage() suspends the module; the other calls run straight through.
 */
#include "page_bridge.h"

#include <emscripten.h>

#include <cstdlib>

// Each import calls a method of the page object that the page handed to the module at start
// (Module.page, see page/bridge.js).

EM_ASYNC_JS(void, kuflomat_wait_for_page, (double timeoutMs), { await Module.page.wait(timeoutMs); });

EM_JS(int, kuflomat_take_event, (), { return Module.page.takeEvent(); });
// A field's text (a long paste's, say) encoded by the browser at once, into memory the module frees.
EM_JS(char*, kuflomat_event_field, (int i), {
    const bytes = Module.utf8Out.encode(String(Module.page.eventField(i)));
    const text = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, text);
    HEAPU8[text + bytes.length] = 0;
    return text;
});
EM_JS(double, kuflomat_tempo, (), { return Module.page.tempo; });
// allocateUTF8 copies the text into malloc'ed memory that the C++ side owns; takeString() frees
// it.
EM_JS(char*, kuflomat_decimal_separator, (), { return allocateUTF8(String(Module.page.decimalSeparator)); });
// Returned as a double because seconds since 1970 outgrow a 32-bit int in 2038, while a double
// still holds them exactly.
EM_JS(double, kuflomat_calendar_seconds, (), { return Math.floor(Date.now() / 1000); });
// The long texts (the layout, every state, a box's text) go by their length, decoded at once by
// the browser rather than scanned for their end a byte at a time.
EM_JS(void, kuflomat_page_start, (const char* layout, int length),
      { Module.page.start(Module.utf8.decode(HEAPU8.subarray(layout, layout + length))); });
// subarray is a view, not a copy; decode makes the JavaScript string before the call returns, so
// the caller may drop its buffer afterwards.
EM_JS(void, kuflomat_show_state, (const char* state, int length),
      { Module.page.showState(Module.utf8.decode(HEAPU8.subarray(state, state + length))); });
EM_JS(void, kuflomat_add_box, (int id, const char* text, int length, const char* caption, int icon), {
    Module.page.addBox(id, Module.utf8.decode(HEAPU8.subarray(text, text + length)), UTF8ToString(caption), icon);
});
// One decoder and one encoder are kept on Module and reused by every call that needs them.
EM_JS(void, kuflomat_page_prepare, (), {
    Module.utf8 = new TextDecoder();
    Module.utf8Out = new TextEncoder();
});
EM_JS(void, kuflomat_remove_box, (int id), { Module.page.removeBox(id); });
EM_JS(void, kuflomat_lock_input, (int id), { Module.page.lockInput(id); });
EM_JS(void, kuflomat_beep, (), { Module.page.beep(); });
EM_JS(void, kuflomat_open_url, (const char* url), { Module.page.openUrl(UTF8ToString(url)); });
EM_JS(void, kuflomat_game_ended, (), { Module.page.gameEnded(); });
EM_JS(void, kuflomat_paused, (int paused), { Module.page.paused(!!paused); });
EM_JS(void, kuflomat_ask_new_game, (int underWay), { Module.page.askNewGame(!!underWay); });
EM_JS(void, kuflomat_show_messages, (), { Module.page.showMessages(); });
EM_JS(void, kuflomat_say, (const char* text), { Module.page.say(UTF8ToString(text)); });
// The length bounds the read, since a string_view need not end in a zero.
EM_JS(char*, kuflomat_translated, (const char* text, int length),
      { return allocateUTF8(Module.page.translated(UTF8ToString(text, length))); });
EM_JS(void, kuflomat_add_messages, (const char* messages), { Module.page.addMessages(UTF8ToString(messages)); });
// The answer's first letter: "1" the text follows, "0" there is none, "!" the refusal follows.
EM_JS(char*, kuflomat_storage_get, (const char* key),
      { return allocateUTF8(Module.page.storageGet(UTF8ToString(key))); });
EM_JS(char*, kuflomat_storage_set, (const char* key, const char* text),
      { return allocateUTF8(Module.page.storageSet(UTF8ToString(key), UTF8ToString(text))); });
EM_JS(void, kuflomat_show_result, (const char* result), { Module.page.showResult(UTF8ToString(result)); });
EM_JS(void, kuflomat_show_own_window, (const char* window, const char* json),
      { Module.page.showOwnWindow(UTF8ToString(window), UTF8ToString(json)); });

namespace web {

namespace {

// Takes ownership of `utf8`: the bytes are copied before the memory is freed. Null gives an empty
// string, and free() accepts null.
std::string takeString(char* utf8)
{
    std::string text = utf8 ? utf8 : "";
    std::free(utf8);
    return text;
}

}  // namespace

void waitForPage(double timeoutMs)
{
    // The native stack, with every box loop nested on it, stays suspended until the page's promise
    // settles; the page's own script runs meanwhile. The event loop passes -1 when there is no
    // deadline to wait for.
    kuflomat_wait_for_page(timeoutMs);
}

PageEvent takePageEvent()
{
    PageEvent event;
    // The page's numbers have to match PageEventKind, as they are cast without a check; 0 means
    // the queue was empty, and the fields then stay empty.
    event.kind = static_cast<PageEventKind>(kuflomat_take_event());
    if (event.kind == PageEventKind::None)
        return event;
    // The fields are asked for by number alone, with no event named, so all three must be read
    // before the next event is taken.
    event.window = takeString(kuflomat_event_field(0));
    event.name = takeString(kuflomat_event_field(1));
    event.value = takeString(kuflomat_event_field(2));
    return event;
}

double nowMs()
{
    return emscripten_get_now();
}
double tempo()
{
    return kuflomat_tempo();
}
std::string decimalSeparator()
{
    return takeString(kuflomat_decimal_separator());
}
long long calendarSeconds()
{
    return static_cast<long long>(kuflomat_calendar_seconds());
}

void pageStart(std::string_view layoutJson)
{
    // Has to come first: the start call below already decodes the layout with the decoder made
    // here.
    kuflomat_page_prepare();
    kuflomat_page_start(layoutJson.data(), static_cast<int>(layoutJson.size()));
}
void pageShowState(const std::string& stateJson)
{
    kuflomat_show_state(stateJson.data(), static_cast<int>(stateJson.size()));
}
void pageAddBox(int id, const std::string& text, const std::string& caption, int icon)
{
    kuflomat_add_box(id, text.data(), static_cast<int>(text.size()), caption.c_str(), icon);
}
void pageRemoveBox(int id)
{
    kuflomat_remove_box(id);
}
void pageLockInput(int boxId)
{
    kuflomat_lock_input(boxId);
}
void pageBeep()
{
    kuflomat_beep();
}
void pageOpenUrl(const std::string& url)
{
    kuflomat_open_url(url.c_str());
}
void pagePaused(bool paused)
{
    kuflomat_paused(paused ? 1 : 0);
}
void pageAskNewGame(bool underWay)
{
    kuflomat_ask_new_game(underWay ? 1 : 0);
}
void pageSay(const std::string& text)
{
    // Callers pass on whatever news they worked out, often none, so the empty case is stopped
    // here.
    if (!text.empty())
        kuflomat_say(text.c_str());
}
void pageShowMessages()
{
    kuflomat_show_messages();
}
std::string pageTranslated(std::string_view text)
{
    return takeString(kuflomat_translated(text.data(), static_cast<int>(text.size())));
}
void pageAddMessages(const std::string& messagesJson)
{
    kuflomat_add_messages(messagesJson.c_str());
}
void pageGameEnded()
{
    kuflomat_game_ended();
}

// The answer "1abc" gives "abc", and "1" alone gives an empty text, which is not the same as
// nothing stored.
std::optional<std::string> pageStorageGet(const std::string& key, std::string& refusal)
{
    std::string answer = takeString(kuflomat_storage_get(key.c_str()));
    if (answer.starts_with('1'))
        return answer.substr(1);
    // `refusal` is written only here; after "0" it keeps its old value, so a caller that tells the
    // two apart must pass it in empty.
    if (answer.starts_with('!'))
        refusal = answer.substr(1);
    return std::nullopt;
}

bool pageStorageSet(const std::string& key, const std::string& text, std::string& refusal)
{
    // The page answers with the reason, or with an empty text on success, so `refusal` is
    // overwritten by each call, unlike in pageStorageGet().
    refusal = takeString(kuflomat_storage_set(key.c_str(), text.c_str()));
    return refusal.empty();
}

void pageShowResult(const std::string& resultJson)
{
    kuflomat_show_result(resultJson.c_str());
}

void pageShowOwnWindow(const std::string& window, const std::string& json)
{
    kuflomat_show_own_window(window.c_str(), json.c_str());
}

}  // namespace web
